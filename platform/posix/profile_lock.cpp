// The profile's locks on Linux: a flock on the companion lock file and one on its folder. A
// flock conflicts with every other open file description, this process's own included, which is
// why nested locks share one.
#include "platform/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/core/profile_lock_file.h"
#include "platform/posix/atomic_file.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often a lock taken by another is tried again while it is waited for.
constexpr std::chrono::milliseconds kRetryInterval{5};

// The lock file, opened for writing, or only for reading when it exists and may not be written
// (flock needs neither). -1 when it cannot be opened or is no regular file.
int OpenLockFile(const std::string& lockPath) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = open(lockPath.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Takes the flock of `fd` by the deadline. True when taken; `busy` tells a holder that kept it
// from a file system that keeps no such locks.
bool LockBy(int fd, Clock::time_point deadline, bool& busy) {
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return false;
    if (Clock::now() >= deadline) {
      busy = true;
      return false;
    }
    std::this_thread::sleep_for(kRetryInterval);
  }
}

}  // namespace

std::string ProfileLockPath(const std::string& path) {
  return LockPathBeside(path, "/");
}

LockOutcome TakeLockFiles(const std::string& lockPath, std::chrono::milliseconds wait,
                          HeldLockFiles& held) {
  held = {};
  if (!CreateParentFolder(lockPath)) return LockOutcome::kNoFolder;
  const Clock::time_point deadline = Clock::now() + wait;
  bool busy = false;
  const int file = OpenLockFile(lockPath);
  if (file >= 0 && LockBy(file, deadline, busy)) {
    held.file = file;
  } else if (file >= 0) {
    close(file);
  }
  if (!busy) {
    const int folder =
        open(FolderOf(lockPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (folder >= 0 && LockBy(folder, deadline, busy)) {
      held.folder = folder;
    } else if (folder >= 0) {
      close(folder);
    }
  }
  if (busy) {
    DropLockFiles(held);
    held = {};
    return LockOutcome::kBusy;
  }
  return held.file >= 0 || held.folder >= 0 ? LockOutcome::kHeld : LockOutcome::kUnavailable;
}

// Closing the only descriptor of an open file drops its lock.
void DropLockFiles(const HeldLockFiles& held) {
  if (held.file >= 0) close(static_cast<int>(held.file));
  if (held.folder >= 0) close(static_cast<int>(held.folder));
}
