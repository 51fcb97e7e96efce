#pragma once
// The system's locks for a profile, which each backend takes its own way.

#include <chrono>
#include <cstdint>
#include <string>

// The companion lock file ".NAME.lock" beside the file at `path`, in the folder that `path` names
// up to its last separator (one of `separators`: a system's path separators).
inline std::string LockPathBeside(const std::string& path, const char* separators) {
  const std::size_t last = path.find_last_of(separators);
  const std::size_t nameStart = last == std::string::npos ? 0 : last + 1;
  return path.substr(0, nameStart) + "." + path.substr(nameStart) + ".lock";
}

// What a taken lock holds: the open lock file and the folder's lock object, -1 for either one
// that could not be had.
struct HeldLockFiles {
  std::intptr_t file = -1;
  std::intptr_t folder = -1;
};

enum class LockOutcome { kHeld, kBusy, kNoFolder, kUnavailable };

// Makes the folder of the lock file at `lockPath`, opens the file and takes its exclusive lock,
// then the lock of the folder, waiting at most `wait` for both together. kHeld when at least
// one of the two is held (`held` then says which), kBusy when a holder kept one past the wait,
// kNoFolder when the folder cannot be made, kUnavailable when neither lock can be had.
LockOutcome TakeLockFiles(const std::string& lockPath, std::chrono::milliseconds wait,
                          HeldLockFiles& held);

// Drops what TakeLockFiles took.
void DropLockFiles(const HeldLockFiles& held);
