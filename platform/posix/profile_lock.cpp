// The profile's lock objects on POSIX: a flock on the companion lock file and one on its folder.
// A flock conflicts with every other open file description, this process's own included, which
// is why nested locks share one; the system drops it when its holder dies.
#include "platform/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/profile_lock_file.h"

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// flock needs neither read nor write access, so a folder or a file opened for reading will do.
LockTry TryFlock(LockObject object) {
  for (;;) {
    if (flock(static_cast<int>(object), LOCK_EX | LOCK_NB) == 0) return LockTry::kTaken;
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? LockTry::kBusy : LockTry::kUnsupported;
  }
}

}  // namespace

std::string ProfileLockPath(const std::string& path) {
  return LockPathBeside(path, "/");
}

LockObject OpenLockFile(const std::string& lockPath) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = open(lockPath.c_str(), O_RDONLY | kFlags);
  if (fd < 0) return kNoLockObject;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return kNoLockObject;
  }
  return fd;
}

LockTry TryLockFile(LockObject file) {
  return TryFlock(file);
}

// Closing the only descriptor of an open file drops its lock.
void CloseLockFile(LockObject file, bool) {
  close(static_cast<int>(file));
}

LockObject OpenFolderLock(const std::string& lockPath) {
  const int fd = open(FolderOf(lockPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
  return fd >= 0 ? fd : kNoLockObject;
}

LockTry TryLockFolder(LockObject folder) {
  return TryFlock(folder);
}

void CloseFolderLock(LockObject folder, bool) {
  close(static_cast<int>(folder));
}
