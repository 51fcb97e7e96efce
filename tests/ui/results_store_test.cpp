#include "ui/results_store.h"

#include "platform/profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/config_dir.h"
#include "tests/support/lock_holder.h"
#include "tests/support/profile_encodings.h"

namespace {

// The store keeps what it could not write for the rest of the process; each case starts as a
// new process would.
class ResultsStoreTest : public ConfigDirTest {
 protected:
  void TearDown() override {
    ForgetUnwrittenForTests();
    ConfigDirTest::TearDown();
  }
};

TEST_F(ResultsStoreTest, WithNoFileTheLevelIsIntermediateAndTheTotalsZero) {
  EXPECT_EQ(LoadLevel(), 1);
  for (const char* key : {kYouWon, kDrawn, kIWon}) EXPECT_EQ(ReadResult(key), 0) << key;
  EXPECT_FALSE(ReadFileBytes(IniPath()));
}

TEST_F(ResultsStoreTest, TheFirstResultCreatesTheFileWithThatResultAtOne) {
  for (const char* key : {kYouWon, kDrawn, kIWon}) {
    std::filesystem::remove_all(ConfigDir());
    AddResult(key);
    EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\n" + std::string(key) + "=1\n");
  }
}

TEST_F(ResultsStoreTest, LevelsAndTotalsMakeTheSixLineFile) {
  SaveLevel(2);
  for (int i = 0; i < 3; ++i) AddResult(kYouWon);
  AddResult(kDrawn);
  for (int i = 0; i < 5; ++i) AddResult(kIWon);
  EXPECT_EQ(ReadFileBytes(IniPath()),
            "[Settings]\nLevel=2\n[Statistics]\nYouWon=3\nDrawn=1\nIWon=5\n");
  EXPECT_EQ(LoadLevel(), 2);
  EXPECT_EQ(ReadResult(kYouWon), 3);
  EXPECT_EQ(ReadResult(kDrawn), 1);
  EXPECT_EQ(ReadResult(kIWon), 5);
}

TEST_F(ResultsStoreTest, AnyStoredLevelIsReturnedUnchanged) {
  for (int level : {0, 1, 2, -1, 3, 7, INT_MIN, INT_MAX}) {
    SaveLevel(level);
    EXPECT_EQ(LoadLevel(), level);
  }
  WriteIni("[Settings]\nLevel=0\n");
  EXPECT_EQ(LoadLevel(), 0);
  WriteIni("[settings]\r\nlevel = 42\r\n");
  EXPECT_EQ(LoadLevel(), 42);
  WriteIni("[Settings]\nLevel=Expert\n");
  EXPECT_EQ(LoadLevel(), 1);
}

TEST_F(ResultsStoreTest, EachResultAddsOneToWhatTheFileHoldsNow) {
  AddResult(kYouWon);
  WriteIni("[Statistics]\nYouWon=41\n");
  EXPECT_EQ(ReadResult(kYouWon), 41);
  AddResult(kYouWon);
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\nYouWon=42\n");
  WriteIni("[Statistics]\nDrawn=-3\nIWon=twelve\n");
  AddResult(kDrawn);
  AddResult(kIWon);
  // The person's "twelve" reads as none, and stays beside the count, as a comment.
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\nDrawn=-2\n; IWon=twelve\nIWon=1\n");
}

TEST_F(ResultsStoreTest, ATotalAtTheTopOfTheRangeDoesNotWrapRound) {
  WriteIni("[Statistics]\nIWon=2147483647\n");
  AddResult(kIWon);
  EXPECT_EQ(ReadResult(kIWon), INT_MAX);
}

TEST_F(ResultsStoreTest, ClearWritesThreeZeroEntriesInOrder) {
  ClearResults();
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\nYouWon=0\nDrawn=0\nIWon=0\n");
  WriteIni("[Settings]\nLevel=0\n[Statistics]\nIWon=5\n; note\n");
  ClearResults();
  EXPECT_EQ(ReadFileBytes(IniPath()),
            "[Settings]\nLevel=0\n[Statistics]\nIWon=0\nYouWon=0\nDrawn=0\n; note\n");
  for (const char* key : {kYouWon, kDrawn, kIWon}) EXPECT_EQ(ReadResult(key), 0) << key;
  EXPECT_EQ(LoadLevel(), 0);
}

// Each file is read as it is and written back in its own encoding and line ends, every other
// byte as it was.
TEST_F(ResultsStoreTest, EveryEncodingIsReadAndWrittenBackInItsOwnBytes) {
  for (const ProfileEncodingCase& c : ProfileEncodingCases()) {
    WriteIni(c.before);
    EXPECT_EQ(ReadResult(kYouWon), 5) << c.name;
    EXPECT_EQ(ReadResult(kIWon), 4) << c.name;
    EXPECT_EQ(ReadResult(kDrawn), 0) << c.name;
    AddResult(kYouWon);
    AddResult(kDrawn);
    EXPECT_EQ(ReadFileBytes(IniPath()), c.after) << c.name;
  }
}

// A file the program cannot write back in kind is read as holding nothing, told, and left as it
// is; the results of the run are still counted.
TEST_F(ResultsStoreTest, AnEncodingThatCannotBeWrittenBackIsToldAndLeftAlone) {
  for (const UnwritableEncodingCase& c : UnwritableEncodingCases()) {
    WriteIni(c.bytes);
    EXPECT_EQ(ReadResult(kYouWon), 0) << c.name;
    AddResult(kYouWon);
    EXPECT_EQ(CurrentStoreTrouble().cause, StoreTrouble::Cause::kUnreadable) << c.name;
    EXPECT_EQ(ReadResult(kYouWon), 1) << c.name;
    EXPECT_EQ(ReadFileBytes(IniPath()), c.bytes) << c.name;
    ForgetUnwrittenForTests();
  }
}

// UTF-16 that would not come back byte for byte (an odd byte count, an unpaired surrogate) is
// read, but never rewritten.
TEST_F(ResultsStoreTest, Utf16ThatCannotComeBackWholeIsReadButNotRewritten) {
  for (const std::string& bytes : {Utf16File(u"[Statistics]\r\nYouWon=5\r\n", false) + "x",
                                   Utf16File(u"[Statistics]\r\nYouWon=5\r\n", false, false) + "x",
                                   Utf16File(u"; \xD800\r\n[Statistics]\r\nYouWon=5\r\n", true)}) {
    WriteIni(bytes);
    EXPECT_EQ(TProfile(kStatisticsSection, kProfileFileName).GetInt(kYouWon, 0), 5);
    EXPECT_EQ(TProfile(kStatisticsSection, kProfileFileName).WriteInt(kYouWon, 6),
              ProfileWrite::kUnreadable);
    EXPECT_EQ(ReadFileBytes(IniPath()), bytes);
  }
}

// Another process keeps the lock (a stopped copy): a result waits for it only briefly, is
// counted meanwhile, and reaches the file at the next chance after the holder lets go.
TEST_F(ResultsStoreTest, AResultKeptFromTheFileByAHeldLockIsWrittenLater) {
  WriteIni("[Statistics]\nYouWon=5\n");
  LockHeldByAnotherProcess holder(IniPath());
  ASSERT_TRUE(holder.Held());
  AddResult(kYouWon);
  SaveLevel(0);
  EXPECT_FALSE(CurrentStoreTrouble().cannotWrite);
  EXPECT_EQ(ReadResult(kYouWon), 6);
  EXPECT_EQ(LoadLevel(), 0);
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\nYouWon=5\n");
  EXPECT_FALSE(WritePending(std::chrono::milliseconds(10)));
  holder.LetGo();
  AddResult(kYouWon);
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\nYouWon=7\n[Settings]\nLevel=0\n");
  EXPECT_TRUE(WritePending(std::chrono::milliseconds(0)));
}

// A file that cannot be written is reported with its path and cause; the results of the run are
// still counted, and written once the file can be written again.
TEST_F(ResultsStoreTest, AFileThatCannotBeWrittenIsReportedAndItsResultsKept) {
  std::filesystem::create_directories(IniPath());
  AddResult(kIWon);
  AddResult(kIWon);
  StoreTrouble trouble = CurrentStoreTrouble();
  EXPECT_TRUE(trouble.cannotWrite);
  EXPECT_EQ(trouble.path, IniPath());
  EXPECT_EQ(trouble.cause, StoreTrouble::Cause::kUnreadable);
  EXPECT_EQ(ReadResult(kIWon), 2);
  std::filesystem::remove(IniPath());
  WriteIni(std::string(kMaxProfileFileBytes + 1, ';'));
  SaveLevel(2);
  EXPECT_EQ(CurrentStoreTrouble().cause, StoreTrouble::Cause::kTooLarge);
  WriteIni("[Statistics]\nIWon=1\n");
  EXPECT_TRUE(WritePending(std::chrono::milliseconds(0)));
  EXPECT_FALSE(CurrentStoreTrouble().cannotWrite);
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\nIWon=3\n[Settings]\nLevel=2\n");
}

// The configuration folder lies deeper than any path can reach: the write fails, it does not
// crash.
TEST_F(ResultsStoreTest, AConfigurationFolderOfFiftyThousandPartsFailsQuietly) {
  std::string deep = Root();
  for (int part = 0; part < 50000; ++part) deep += "/d";
  SetEnvironment("XDG_CONFIG_HOME", deep);
  AddResult(kYouWon);
  EXPECT_EQ(CurrentStoreTrouble().cause, StoreTrouble::Cause::kNoPlace);
  EXPECT_EQ(ReadResult(kYouWon), 1);
  // Kept until there is a place for the file again.
  SetEnvironment("XDG_CONFIG_HOME", ConfigDir());
  EXPECT_TRUE(WritePending(kStoreLockWait));
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\nYouWon=1\n");
}

}  // namespace
