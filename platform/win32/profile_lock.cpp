// The profile's lock on Windows: a byte-range lock (LockFileEx) on the companion lock file,
// which the system drops when its holder's handle closes, a crashed holder's included.
#include "platform/profile_lock.h"

#include "platform/core/profile_lock_file.h"
#include "platform/win32/file_io.h"
#include "platform/win32/win32.h"

namespace {

// The lock file, opened for reading and writing, or only for reading when it may not be written
// (a lock needs either). INVALID_HANDLE_VALUE when it cannot be opened.
HANDLE OpenLockFile(const std::string& lockPath) {
  const std::wstring path = WideText(lockPath);
  constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShare, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
    file = CreateFileW(path.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  return file;
}

}  // namespace

std::string ProfileLockPath(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  const std::string folder = separator == std::string::npos ? "" : path.substr(0, separator + 1);
  const std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  return folder + "." + name + ".lock";
}

std::optional<std::intptr_t> TakeLockFile(const std::string& lockPath) {
  if (!CreateParentFolder(lockPath)) return std::nullopt;
  HANDLE file = OpenLockFile(lockPath);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  OVERLAPPED whole{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole)) {
    CloseHandle(file);
    return std::nullopt;
  }
  return reinterpret_cast<std::intptr_t>(file);
}

// Closing the only handle of the lock file drops the lock.
void DropLockFile(std::intptr_t file) {
  CloseHandle(reinterpret_cast<HANDLE>(file));
}
