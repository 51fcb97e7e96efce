// The profile's lock on Windows: a byte-range lock (LockFileEx) on the companion lock file,
// which the system drops when its holder's handle closes, a crashed holder's included.
#include "platform/profile_lock.h"

#include <map>

#include "platform/win32/file_io.h"
#include "platform/win32/win32.h"

namespace {

struct HeldLock {
  HANDLE file;
  int depth;
};

// The locks this thread holds, by lock file. A lock taken on a second handle of the same file
// waits for the first, this process's own included, so a nested lock reuses the outer one; one
// table per thread keeps two threads from sharing a lock.
thread_local std::map<std::string, HeldLock> heldLocks;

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

ProfileLock::ProfileLock(const std::string& path) : lockPath_(ProfileLockPath(path)) {
  if (path.empty()) return;
  const auto held = heldLocks.find(lockPath_);
  if (held != heldLocks.end()) {
    ++held->second.depth;
    held_ = true;
    return;
  }
  const std::size_t separator = lockPath_.find_last_of("\\/");
  if (separator != std::string::npos && separator > 0 &&
      !CreateFolders(lockPath_.substr(0, separator))) {
    return;
  }
  HANDLE file = OpenLockFile(lockPath_);
  if (file == INVALID_HANDLE_VALUE) return;
  OVERLAPPED whole{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole)) {
    CloseHandle(file);
    return;
  }
  heldLocks.emplace(lockPath_, HeldLock{file, 1});
  held_ = true;
}

ProfileLock::~ProfileLock() {
  if (!held_) return;
  const auto held = heldLocks.find(lockPath_);
  if (held == heldLocks.end() || --held->second.depth > 0) return;
  // Closing the only handle of the lock file drops the lock.
  CloseHandle(held->second.file);
  heldLocks.erase(held);
}
