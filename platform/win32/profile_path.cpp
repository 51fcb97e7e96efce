// The profile on Windows is read and written with the rules every backend shares
// (core/profile_file.cpp), not with GetPrivateProfileIntA and WritePrivateProfileStringA: those
// read "12abc" as 12 and a value past the int range as a wrapped number, rewrite the file in
// place (a crash half-way leaves it torn), may keep it in the registry instead of the file (an
// IniFileMapping), and look for a bare file name in the Windows folder.
//
// Where a profile file lives on Windows: a bare name in the user's roaming application data
// folder (%APPDATA% when it holds an absolute path, otherwise the folder the shell knows as
// FOLDERID_RoamingAppData); a name with a folder in it as it stands. Never the current folder
// nor the Windows folder.
#include "platform/profile.h"

#include "platform/win32/win32.h"
// After windows.h, which the shell's header needs.
#include <knownfolders.h>
#include <shlobj.h>

namespace {

// "C:\..." or "\\server\share\...": a path that does not depend on the current folder.
bool IsAbsolute(const std::wstring& path) {
  if (path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')) return true;
  return path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\';
}

// The folder the shell knows as the user's roaming application data. The shell is loaded only
// when this is asked, which is rarely (%APPDATA% is set for every user's process): linked in, the
// shell and COM libraries would cost every start of the program a good part of its time.
std::wstring KnownRoamingAppData() {
  using GetKnownFolder = HRESULT(WINAPI*)(REFKNOWNFOLDERID, DWORD, HANDLE, PWSTR*);
  using FreeTaskMemory = void(WINAPI*)(LPVOID);
  HMODULE shell = LoadLibraryW(L"shell32.dll");
  HMODULE com = LoadLibraryW(L"ole32.dll");
  const auto getKnownFolder = shell ? reinterpret_cast<GetKnownFolder>(reinterpret_cast<void*>(
                                          GetProcAddress(shell, "SHGetKnownFolderPath")))
                                    : nullptr;
  const auto freeTaskMemory = com ? reinterpret_cast<FreeTaskMemory>(reinterpret_cast<void*>(
                                        GetProcAddress(com, "CoTaskMemFree")))
                                  : nullptr;
  std::wstring folder;
  PWSTR known = nullptr;
  if (getKnownFolder && freeTaskMemory &&
      SUCCEEDED(getKnownFolder(FOLDERID_RoamingAppData, 0, nullptr, &known)) && known) {
    folder = known;
  }
  if (known && freeTaskMemory) freeTaskMemory(known);
  if (com) FreeLibrary(com);
  if (shell) FreeLibrary(shell);
  return folder;
}

std::wstring RoamingAppData() {
  const wchar_t* variable = _wgetenv(L"APPDATA");
  if (variable && IsAbsolute(variable)) return variable;
  const std::wstring folder = KnownRoamingAppData();
  return IsAbsolute(folder) ? folder : std::wstring();
}

}  // namespace

std::string ProfileFilePath(const std::string& fileName) {
  if (fileName.empty()) return {};
  if (fileName.find_first_of("\\/:") != std::string::npos) return fileName;
  std::wstring folder = RoamingAppData();
  if (folder.empty()) return {};
  if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
  return NarrowText(folder) + fileName;
}
