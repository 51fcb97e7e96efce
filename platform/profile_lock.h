#pragma once
// The lock that makes each change of a profile file one step for every process.

#include <chrono>
#include <cstdint>
#include <string>

// The companion file ".NAME.lock" beside the profile file at `path`, in the directory named by
// `path` itself (a link there is not followed, so every copy of the program finds the same one).
std::string ProfileLockPath(const std::string& path);

// How long the lock is waited for unless the taker says otherwise. Its holder keeps it only
// while it reads and replaces one small file; a copy that keeps it longer is stopped or stuck.
inline constexpr std::chrono::milliseconds kProfileLockWait{2000};

// While it lives, holds two exclusive locks for the profile file at `path`: one on the
// companion lock file (created, with its directory, when missing; mode 0600; never removed, so
// no process can lock a file another has just unlinked), and one on the folder that lock file
// lies in, which nothing can plant in its place (on POSIX a flock on the folder, on Windows a
// named mutex of the lock file's path). Every copy takes both in that order, and the lock counts
// as held when at least one of them is: a lock file that is a directory, a link, a FIFO or
// cannot be made leaves the folder's lock, and a file system that cannot lock folders (NFS)
// leaves the file's, alike for every copy. When neither can be had the lock is not held, and the
// profile is then never written: another copy may be writing. The profile file itself is
// replaced by rename and so cannot carry the lock; readers need none, as they always see one
// whole file.
//
// Taking the lock waits at most `wait` for its holder; the system drops it when its holder
// dies, so a crashed copy never leaves it taken.
//
// A lock of the same file taken again on the same thread while one is held is part of the first,
// so a step made of steps that lock themselves stays one step.
class ProfileLock {
 public:
  explicit ProfileLock(const std::string& path, std::chrono::milliseconds wait = kProfileLockWait);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  // Whether the lock is held.
  bool Held() const { return held_; }
  // When it is not: whether another holder kept it past the wait (rather than it being
  // impossible to take).
  bool Busy() const { return busy_; }
  // Or whether the folder the lock file lies in cannot be made.
  bool NoFolder() const { return noFolder_; }

 private:
  std::string lockPath_;
  bool held_ = false;
  bool busy_ = false;
  bool noFolder_ = false;
};
