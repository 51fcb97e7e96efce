#pragma once
// The system's lock objects a profile's lock is made of: the companion lock file and the lock of
// the folder it lies in. The protocol over them is written once (core/profile_lock.cpp); each
// system opens, tries and closes them its own way (posix/profile_lock.cpp,
// windows/profile_lock.cpp).

#include <cstdint>
#include <string>

// The companion lock file ".NAME.lock" beside the file at `path`, in the folder that `path` names
// up to its last separator (one of `separators`: a system's path separators).
inline std::string LockPathBeside(const std::string& path, const char* separators) {
  const std::size_t last = path.find_last_of(separators);
  const std::size_t nameStart = last == std::string::npos ? 0 : last + 1;
  return path.substr(0, nameStart) + "." + path.substr(nameStart) + ".lock";
}

// An open lock object of the system (a descriptor, a handle); kNoLockObject for none.
using LockObject = std::intptr_t;
inline constexpr LockObject kNoLockObject = -1;

// What one try for a lock found.
enum class LockTry {
  kTaken,        // the lock is this caller's now
  kBusy,         // another holds it
  kUnsupported,  // it cannot be had at all (a file system that keeps no such locks)
};

// The lock file at `lockPath`, opened (and created, mode 0600, when missing), or only opened for
// reading when it may not be written. kNoLockObject when it cannot be opened, or is no regular
// file (a directory, a link, a FIFO in its place).
LockObject OpenLockFile(const std::string& lockPath);
// Tries once for the exclusive lock of the open lock file, without waiting.
LockTry TryLockFile(LockObject file);
// Closes the lock file, which drops its lock when `taken` says it was taken.
void CloseLockFile(LockObject file, bool taken);

// The lock of the folder the lock file at `lockPath` lies in, which nothing in the folder can
// stand in for: the folder itself on POSIX, a named mutex of the lock file's path on Windows.
// kNoLockObject when it cannot be opened.
LockObject OpenFolderLock(const std::string& lockPath);
// Tries once for the folder's exclusive lock, without waiting.
LockTry TryLockFolder(LockObject folder);
// Lets go of the folder's lock when `taken` says it was taken, and closes it.
void CloseFolderLock(LockObject folder, bool taken);
