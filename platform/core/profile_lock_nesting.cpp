// ProfileLock over the system's locks of each backend: a lock taken again on the same thread is
// part of the one already held.
#include <map>

#include "platform/core/profile_lock_file.h"
#include "platform/profile_lock.h"

namespace {

struct HeldLock {
  HeldLockFiles files;
  int depth;
};

// The locks this thread holds, by lock file. The system's lock taken on a second opening of the
// same file waits for the first, this process's own included, so a nested lock reuses the outer
// one; one table per thread keeps two threads from sharing a lock and so still orders them too.
thread_local std::map<std::string, HeldLock> heldLocks;

}  // namespace

ProfileLock::ProfileLock(const std::string& path, std::chrono::milliseconds wait)
    : lockPath_(ProfileLockPath(path)) {
  if (path.empty()) return;
  const auto held = heldLocks.find(lockPath_);
  if (held != heldLocks.end()) {
    ++held->second.depth;
    held_ = true;
    return;
  }
  HeldLockFiles files;
  const LockOutcome outcome = TakeLockFiles(lockPath_, wait, files);
  busy_ = outcome == LockOutcome::kBusy;
  noFolder_ = outcome == LockOutcome::kNoFolder;
  if (outcome != LockOutcome::kHeld) return;
  heldLocks.emplace(lockPath_, HeldLock{files, 1});
  held_ = true;
}

ProfileLock::~ProfileLock() {
  if (!held_) return;
  const auto held = heldLocks.find(lockPath_);
  if (held == heldLocks.end() || --held->second.depth > 0) return;
  DropLockFiles(held->second.files);
  heldLocks.erase(held);
}
