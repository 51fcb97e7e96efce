// The profile on Windows is read and written with the rules every system shares
// (core/profile_file.cpp), not with GetPrivateProfileIntA and WritePrivateProfileStringA: those
// read "12abc" as 12 and a value past the int range as a wrapped number, rewrite the file in
// place (a crash half-way leaves it torn), may keep it in the registry instead of the file (an
// IniFileMapping), and look for a bare file name in the Windows folder.
//
// Where a profile file lives on Windows: a bare name in the user's roaming application data
// folder (%APPDATA% when it holds an absolute path, otherwise the folder the shell knows as
// FOLDERID_RoamingAppData); a name with a folder in it as it stands. Never the current folder
// nor the Windows folder, where the program's first version kept it (Windows' own profile
// functions put a bare name there): a file found there while none is in the application data
// folder is copied over once, so a person coming from that version keeps the level and the
// totals, and the old file is left as it was.
#include "platform/profile.h"

#include "platform/windows/file_io.h"
#include "platform/windows/system_headers.h"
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

// Copies the file of the first version, in the Windows folder, to `path` when there is none
// there yet. The copy is made only where no file stands, so it never overwrites one.
void MoveInFromWindowsFolder(const std::string& fileName, const std::string& path) {
  const std::wstring target = WideText(path);
  if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  std::wstring windows(MAX_PATH, L'\0');
  const UINT length = GetWindowsDirectoryW(windows.data(), static_cast<UINT>(windows.size()));
  if (length == 0 || length >= windows.size()) return;
  windows.resize(length);
  if (windows.back() != L'\\') windows += L'\\';
  const std::wstring old = windows + WideText(fileName);
  const DWORD attributes = GetFileAttributesW(old.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return;
  if (CreateParentFolder(path)) CopyFileW(old.c_str(), target.c_str(), TRUE);
}

}  // namespace

std::string ProfileFilePath(const std::string& fileName) {
  if (fileName.empty()) return {};
  if (fileName.find_first_of("\\/:") != std::string::npos) return fileName;
  std::wstring folder = RoamingAppData();
  if (folder.empty()) return {};
  if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
  const std::string path = NarrowText(folder) + fileName;
  MoveInFromWindowsFolder(fileName, path);
  return path;
}
