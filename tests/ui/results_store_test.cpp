#include "ui/results_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "tests/support/config_dir.h"

namespace {

class ResultsStoreTest : public ConfigDirTest {};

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
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\nDrawn=-2\nIWon=1\n");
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

}  // namespace
