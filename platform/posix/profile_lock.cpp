// The profile's lock on Linux: a flock on the companion lock file. A flock conflicts with every
// other open file description, this process's own included, which is why nested locks share one.
#include "platform/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/profile_lock_file.h"
#include "platform/posix/atomic_file.h"

namespace {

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

std::optional<std::intptr_t> TakeLockFile(const std::string& lockPath) {
  if (!CreateParentFolder(lockPath)) return std::nullopt;
  const int fd = OpenLockFile(lockPath);
  if (fd < 0) return std::nullopt;
  int locked = 0;
  do {
    locked = flock(fd, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    close(fd);
    return std::nullopt;
  }
  return fd;
}

// Closing the only descriptor of the open file drops the lock.
void DropLockFile(std::intptr_t file) {
  close(static_cast<int>(file));
}
