#pragma once
// The profile's lock held by another process, as a copy of the game that was stopped, or is
// stuck on a network file system, holds it: a child takes it and keeps it until it is let go.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/profile_lock.h"

class LockHeldByAnotherProcess {
 public:
  // Starts the child for the profile file at `iniPath` and waits until it holds the lock.
  explicit LockHeldByAnotherProcess(const std::string& iniPath) {
    int ready[2];
    int release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    holder_ = fork();
    if (holder_ == 0) {
      close(release[1]);
      const ProfileLock lock(iniPath);
      char byte = lock.Held() ? 1 : 0;
      if (write(ready[1], &byte, 1) != 1) _exit(1);
      while (read(release[0], &byte, 1) < 0) {
      }
      _exit(0);
    }
    close(release[0]);
    close(ready[1]);
    release_ = release[1];
    char byte = 0;
    held_ = holder_ > 0 && read(ready[0], &byte, 1) == 1 && byte == 1;
    close(ready[0]);
  }
  ~LockHeldByAnotherProcess() { LetGo(); }
  LockHeldByAnotherProcess(const LockHeldByAnotherProcess&) = delete;
  LockHeldByAnotherProcess& operator=(const LockHeldByAnotherProcess&) = delete;

  // Whether the child holds the lock now.
  bool Held() const { return held_; }

  // The child lets go of the lock and ends; this returns once it has.
  void LetGo() {
    if (release_ >= 0) close(release_);
    release_ = -1;
    if (holder_ > 0) {
      int status = 0;
      EXPECT_EQ(waitpid(holder_, &status, 0), holder_);
    }
    holder_ = -1;
    held_ = false;
  }

 private:
  pid_t holder_ = -1;
  int release_ = -1;
  bool held_ = false;
};
