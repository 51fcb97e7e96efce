// ProfileLock over the system's lock objects: the companion lock file's lock, then the folder's,
// each waited for until one deadline; and a lock taken again on the same thread is part of the
// one already held.
#include "platform/profile_lock.h"

#include <map>
#include <thread>

#include "platform/core/profile_lock_file.h"
#include "platform/core/whole_file.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often a lock another holds is tried again while it is waited for.
constexpr std::chrono::milliseconds kRetryInterval{5};

struct HeldLockObjects {
  LockObject file = kNoLockObject;
  LockObject folder = kNoLockObject;
};

void Drop(const HeldLockObjects& held) {
  if (held.file != kNoLockObject) CloseLockFile(held.file, true);
  if (held.folder != kNoLockObject) CloseFolderLock(held.folder, true);
}

// Tries `tryLock` on `object` until it is taken, cannot be had, or the deadline has passed.
LockTry TakeBy(LockTry (*tryLock)(LockObject), LockObject object, Clock::time_point deadline) {
  for (;;) {
    const LockTry result = tryLock(object);
    if (result != LockTry::kBusy || Clock::now() >= deadline) return result;
    std::this_thread::sleep_for(kRetryInterval);
  }
}

// Takes the lock of `object` (kNoLockObject: none could be opened) by the deadline, keeping it in
// `held`, or closes it again.
LockTry Take(LockObject object, LockTry (*tryLock)(LockObject), void (*close)(LockObject, bool),
             Clock::time_point deadline, LockObject& held) {
  if (object == kNoLockObject) return LockTry::kUnsupported;
  const LockTry result = TakeBy(tryLock, object, deadline);
  if (result == LockTry::kTaken) {
    held = object;
  } else {
    close(object, false);
  }
  return result;
}

enum class LockOutcome { kHeld, kBusy, kNoFolder, kUnavailable };

// Makes the lock file's folder, then takes the lock file's lock and the folder's, in that order
// (every copy takes them so), waiting at most `wait` for both together. kHeld when at least one
// of the two is held (`held` then says which), kBusy when a holder kept one past the wait, with
// nothing held, kNoFolder when the folder cannot be made, kUnavailable when neither lock can be
// had.
LockOutcome TakeBoth(const std::string& lockPath, std::chrono::milliseconds wait,
                     HeldLockObjects& held) {
  held = {};
  if (!CreateParentFolder(lockPath)) return LockOutcome::kNoFolder;
  const Clock::time_point deadline = Clock::now() + wait;
  if (Take(OpenLockFile(lockPath), TryLockFile, CloseLockFile, deadline, held.file) ==
      LockTry::kBusy)
    return LockOutcome::kBusy;
  if (Take(OpenFolderLock(lockPath), TryLockFolder, CloseFolderLock, deadline, held.folder) ==
      LockTry::kBusy) {
    Drop(held);
    held = {};
    return LockOutcome::kBusy;
  }
  return held.file != kNoLockObject || held.folder != kNoLockObject ? LockOutcome::kHeld
                                                                    : LockOutcome::kUnavailable;
}

struct HeldLock {
  HeldLockObjects objects;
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
  HeldLockObjects objects;
  const LockOutcome outcome = TakeBoth(lockPath_, wait, objects);
  busy_ = outcome == LockOutcome::kBusy;
  noFolder_ = outcome == LockOutcome::kNoFolder;
  if (outcome != LockOutcome::kHeld) return;
  heldLocks.emplace(lockPath_, HeldLock{objects, 1});
  held_ = true;
}

ProfileLock::~ProfileLock() {
  if (!held_) return;
  const auto held = heldLocks.find(lockPath_);
  if (held == heldLocks.end() || --held->second.depth > 0) return;
  Drop(held->second.objects);
  heldLocks.erase(held);
}
