#include "platform/win32/profile_path.h"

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

std::wstring RoamingAppData() {
  const wchar_t* variable = _wgetenv(L"APPDATA");
  if (variable && IsAbsolute(variable)) return variable;
  PWSTR known = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known)) && known)
    folder = known;
  CoTaskMemFree(known);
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
