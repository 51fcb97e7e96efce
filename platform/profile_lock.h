#pragma once
// The lock that makes each change of a profile file one step for every process.

#include <string>

// The companion file ".NAME.lock" beside the profile file at `path`, in the directory named by
// `path` itself (a link there is not followed, so every copy of the program finds the same one).
std::string ProfileLockPath(const std::string& path);

// While it lives, holds an exclusive advisory lock (flock) on the companion lock file of the
// profile file at `path`, creating its directory and the lock file (mode 0600) when missing. The
// lock file is never removed, so no process can lock a file that another has just unlinked. The
// profile file itself is replaced by rename and so cannot carry the lock; readers need none, as
// they always see one whole file.
//
// Taking the lock waits for its holder, who holds it only while reading and replacing one small
// file; the kernel drops it when its holder dies, so a crashed copy never leaves it taken.
//
// A lock of the same file taken again on the same thread while one is held is part of the first,
// so a step made of steps that lock themselves stays one step.
//
// When the lock cannot be had (the directory is read-only, the file system keeps no locks), the
// holder goes on without it: a write that could be done before still is, and only a race with
// another running copy is no longer ruled out, which is better than losing the write always.
class ProfileLock {
 public:
  explicit ProfileLock(const std::string& path);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  // Whether the lock is held, false when it could not be had.
  bool Held() const { return held_; }

 private:
  std::string lockPath_;
  bool held_ = false;
};
