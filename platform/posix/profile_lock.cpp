#include "platform/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "platform/posix/atomic_file.h"

namespace {

struct HeldLock {
  int fd;
  int depth;
};

// The locks this thread holds, by lock file. A flock conflicts with every other open file
// description, this process's own included, so a nested lock must reuse the outer one; one
// table per thread keeps two threads from sharing a lock and so still orders them too.
thread_local std::map<std::string, HeldLock> heldLocks;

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

}  // namespace

std::string ProfileLockPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return directory + "." + name + ".lock";
}

ProfileLock::ProfileLock(const std::string& path) : lockPath_(ProfileLockPath(path)) {
  if (path.empty()) return;
  const auto held = heldLocks.find(lockPath_);
  if (held != heldLocks.end()) {
    ++held->second.depth;
    held_ = true;
    return;
  }
  const std::size_t slash = lockPath_.rfind('/');
  if (slash != std::string::npos && slash > 0 && !CreateDirectories(lockPath_.substr(0, slash))) {
    return;
  }
  const int fd = OpenLockFile(lockPath_);
  if (fd < 0) return;
  int locked = 0;
  do {
    locked = flock(fd, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    close(fd);
    return;
  }
  heldLocks.emplace(lockPath_, HeldLock{fd, 1});
  held_ = true;
}

ProfileLock::~ProfileLock() {
  if (!held_) return;
  const auto held = heldLocks.find(lockPath_);
  if (held == heldLocks.end() || --held->second.depth > 0) return;
  // Closing the only descriptor of the open file drops the lock.
  close(held->second.fd);
  heldLocks.erase(held);
}
