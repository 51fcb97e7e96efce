// The results store at the program's end, on both systems: what the profile file cannot take
// then (another copy keeps its lock past the end) is kept beside it, counted by the next run and
// added to the file once, by the next write that gets the lock; where nothing can be kept either,
// that is said.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "platform/profile.h"
#include "tests/support/config_dir.h"
#include "ui/results_store.h"

namespace {

// The profile's lock as another copy keeps it (stopped, or stuck): taken by a thread of its
// own, which holds the system's locks as another process would.
class LockHeldByAnotherThread {
 public:
  explicit LockHeldByAnotherThread(const std::string& path) {
    std::promise<bool> taken;
    std::future<bool> held = taken.get_future();
    holder_ = std::thread([path, &taken, release = release_.get_future()] {
      const ProfileLock lock(path);
      taken.set_value(lock.Held());
      release.wait();
    });
    held_ = held.get();
  }
  ~LockHeldByAnotherThread() { LetGo(); }
  LockHeldByAnotherThread(const LockHeldByAnotherThread&) = delete;
  LockHeldByAnotherThread& operator=(const LockHeldByAnotherThread&) = delete;
  bool Held() const { return held_; }
  void LetGo() {
    if (!holder_.joinable()) return;
    release_.set_value();
    holder_.join();
  }

 private:
  std::promise<void> release_;
  std::thread holder_;
  bool held_ = false;
};

class StoreEndTest : public ConfigDirTest {
 protected:
  // What is kept unwritten is forgotten, as a new process would start.
  void TearDown() override {
    ForgetUnwrittenForTests();
    ConfigDirTest::TearDown();
  }
};

TEST_F(StoreEndTest, ALockHeldPastTheEndLosesNoResult) {
  WriteIni("[Statistics]\nYouWon=5\n");
  {
    LockHeldByAnotherThread holder(IniPath());
    ASSERT_TRUE(holder.Held());
    AddResult(kYouWon);
    SaveLevel(2);
    EXPECT_FALSE(WritePending(std::chrono::milliseconds(10)));
    EXPECT_EQ(CurrentStoreTrouble().cause, StoreTrouble::Cause::kBusy);
    EXPECT_TRUE(KeepPendingAside());
    // The next run, the lock still held.
    ForgetUnwrittenForTests();
    EXPECT_EQ(ReadResult(kYouWon), 6);
    EXPECT_EQ(LoadLevel(), 2);
    EXPECT_EQ(ReadIni(), "[Statistics]\nYouWon=5\n");
  }
  EXPECT_EQ(ReadResult(kYouWon), 6);
  EXPECT_EQ(ReadIni(), "[Statistics]\nYouWon=6\n[Settings]\nLevel=2\n");
  EXPECT_EQ(DirectoryEntries(ConfigDir()),
            (std::vector<std::string>{".BRISOL.INI.lock", "BRISOL.INI"}));
}

TEST_F(StoreEndTest, ResultsThatCannotBeKeptAsideAreSaidToBeLost) {
  // The configuration folder is a file, so nothing can be made in it.
  const std::string plain = (std::filesystem::path(Root()) / "plain").string();
  WriteFileBytes(plain, "x");
  SetEnvironment(kConfigVariable, plain);
  AddResult(kYouWon);
  EXPECT_FALSE(WritePending(std::chrono::milliseconds(0)));
  EXPECT_FALSE(KeepPendingAside());
  EXPECT_TRUE(WritePending(std::chrono::milliseconds(0)));
}

}  // namespace
