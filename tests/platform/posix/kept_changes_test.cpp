// Changes kept aside beside the profile file when it cannot take them: read by every copy, added
// to the file by the next write under the lock exactly once (also when the writer is killed in
// the middle), and made by several copies at once without the lock.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "platform/core/profile_journal.h"
#include "platform/profile.h"
#include "tests/support/config_dir.h"

namespace {

using Names = std::vector<std::string>;
using Kind = ProfileChange::Kind;

const Names kFileAndLock{".BRISOL.INI.lock", "BRISOL.INI"};

class KeptChangesTest : public ConfigDirTest {
 protected:
  int Read(const char* section, const char* key) const {
    return TProfile(section, "BRISOL.INI").GetInt(key, -1);
  }
  ProfileWrite Write(const std::vector<ProfileChange>& changes) const {
    return WriteProfileChanges(IniPath(), changes).outcome;
  }
  // The kept entries and the fold's note beside the file.
  Names Companions() const {
    Names names;
    for (const std::string& name : DirectoryEntries(ConfigDir()))
      if (name.starts_with(".BRISOL.INI.kept-") || name == ".BRISOL.INI.folding")
        names.push_back(name);
    return names;
  }
};

ProfileChange Add(const char* key, std::int64_t amount) {
  return {"Statistics", key, Kind::kAdd, amount};
}

TEST_F(KeptChangesTest, KeptChangesCountInReadsAndTheNextWriteAddsThemOnce) {
  WriteIni("; mine\n[Statistics]\nYouWon=5\n");
  ASSERT_TRUE(KeepProfileChanges(IniPath(), {Add("YouWon", 2)}));
  ASSERT_TRUE(
      KeepProfileChanges(IniPath(), {{"Settings", "Level", Kind::kSet, 0}, Add("YouWon", 1)}));
  EXPECT_TRUE(HasKeptProfileChanges(IniPath()));
  EXPECT_EQ(Companions().size(), 2u);
  // The file itself is untouched until a write holds the lock.
  EXPECT_EQ(ReadIni(), "; mine\n[Statistics]\nYouWon=5\n");
  EXPECT_EQ(Read("Statistics", "YouWon"), 8);
  EXPECT_EQ(Read("settings", "LEVEL"), 0);

  EXPECT_EQ(Write({Add("IWon", 1)}), ProfileWrite::kWritten);
  EXPECT_EQ(ReadIni(), "; mine\n[Statistics]\nYouWon=8\nIWon=1\n[Settings]\nLevel=0\n");
  EXPECT_EQ(DirectoryEntries(ConfigDir()), kFileAndLock);
  EXPECT_FALSE(HasKeptProfileChanges(IniPath()));
  EXPECT_EQ(Read("Statistics", "YouWon"), 8);
  // A write of one entry adds them too.
  ASSERT_TRUE(KeepProfileChanges(IniPath(), {Add("Drawn", 4)}));
  TProfile("Settings", "BRISOL.INI").WriteInt("Level", 2);
  EXPECT_EQ(ReadIni(), "; mine\n[Statistics]\nYouWon=8\nIWon=1\nDrawn=4\n[Settings]\nLevel=2\n");
}

// Copies ending at once each keep their changes under a name of their own, without the lock.
TEST_F(KeptChangesTest, CopiesKeepingAtOnceLoseNothing) {
  constexpr int kCopies = 4;
  constexpr int kKeepsPerCopy = 25;
  EXPECT_TRUE(RunCopiesAtOnce(
      kCopies,
      [this](int) {
        bool kept = true;
        for (int keep = 0; keep < kKeepsPerCopy; ++keep)
          kept = KeepProfileChanges(IniPath(), {Add("YouWon", 1)}) && kept;
        return kept;
      },
      false));
  EXPECT_EQ(Companions().size(), static_cast<std::size_t>(kCopies * kKeepsPerCopy));
  EXPECT_EQ(Read("Statistics", "YouWon"), kCopies * kKeepsPerCopy);
  EXPECT_EQ(Write({}), ProfileWrite::kWritten);
  EXPECT_EQ(ReadIni(), "[Statistics]\nYouWon=" + std::to_string(kCopies * kKeepsPerCopy) + "\n");
  EXPECT_EQ(DirectoryEntries(ConfigDir()), kFileAndLock);
}

// What a fold leaves when its writer dies at one moment or another, found again by the next
// write: nothing done yet, the note made, the file written, the entries removed.
enum class FoldState { kUntouched, kNoted, kWritten, kDone };

// The entries the rounds keep: amounts no sum of others can make, so an entry added twice or
// lost shows in the total.
constexpr std::int64_t kAmounts[] = {1, 10, 100};
constexpr int kBase = 1000;

TEST_F(KeptChangesTest, AFoldKilledAtAnyMomentAddsEachEntryOnce) {
  std::mt19937 random(20270101);
  int seen[4] = {};
  // Rounds until a kill has landed after the file was written and before the fold ended a few
  // times, and at most a thousand rounds on a machine too busy to land one.
  int round = 0;
  for (; round < 1000 && (seen[static_cast<int>(FoldState::kWritten)] < 3 || round < 100);
       ++round) {
    WriteIni("[Statistics]\nYouWon=" + std::to_string(kBase) + "\n");
    for (const std::int64_t amount : kAmounts)
      ASSERT_TRUE(KeepProfileChanges(IniPath(), {Add("YouWon", amount)}));
    // A fold takes a few milliseconds (its flushes); the kills spread over it.
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      WriteProfileChanges(IniPath(), {});
      pause();
      _exit(0);
    }
    usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ASSERT_EQ(kill(writer, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);

    const Names left = Companions();
    const bool noted = std::find(left.begin(), left.end(), ".BRISOL.INI.folding") != left.end();
    const bool written = ReadIni() != "[Statistics]\nYouWon=" + std::to_string(kBase) + "\n";
    const FoldState state = !written       ? (noted ? FoldState::kNoted : FoldState::kUntouched)
                            : left.empty() ? FoldState::kDone
                                           : FoldState::kWritten;
    ++seen[static_cast<int>(state)];
    // Readers meanwhile see each entry once, whatever the state.
    ASSERT_EQ(Read("Statistics", "YouWon"), kBase + 111) << "round " << round;

    ASSERT_EQ(Write({}), ProfileWrite::kWritten);
    ASSERT_EQ(ReadIni(), "[Statistics]\nYouWon=" + std::to_string(kBase + 111) + "\n")
        << "round " << round << ", left " << left.size();
    // (A kill in a replace may leave its new file behind, which a later write removes.)
    ASSERT_EQ(Companions(), Names{}) << "round " << round;
  }
  std::cout << round << " rounds: " << seen[0] << " untouched, " << seen[1] << " noted, " << seen[2]
            << " written with entries left, " << seen[3] << " done\n";
  EXPECT_GT(seen[static_cast<int>(FoldState::kWritten)], 0) << "no kill landed mid-fold";
}

// An entry its writer did not finish (killed while it wrote it) counts for nothing; once it is a
// minute old the next write removes it. A note that is not whole is forgotten.
TEST_F(KeptChangesTest, AnUnfinishedEntryCountsForNothingAndGoesWhenOld) {
  WriteIni("[Statistics]\nYouWon=5\n");
  const std::string whole = KeptEntryText({Add("YouWon", 2)});
  const std::string cut = ConfigDir() + "/.BRISOL.INI.kept-0000000000000001-00000000";
  WriteFileBytes(cut, whole.substr(0, whole.size() - 2));
  WriteFileBytes(ConfigDir() + "/.BRISOL.INI.folding", "Brisol is adding");
  EXPECT_EQ(Read("Statistics", "YouWon"), 5);
  EXPECT_EQ(Write({}), ProfileWrite::kWritten);
  EXPECT_EQ(ReadIni(), "[Statistics]\nYouWon=5\n");
  EXPECT_EQ(Companions(), Names{".BRISOL.INI.kept-0000000000000001-00000000"});
  const struct timespec past[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, cut.c_str(), past, 0), 0);
  EXPECT_EQ(Write({}), ProfileWrite::kWritten);
  EXPECT_EQ(DirectoryEntries(ConfigDir()), kFileAndLock);
}

TEST(KeptEntryText, HoldsTheChangesAndNothingCutShort) {
  const std::vector<ProfileChange> changes = {
      Add("YouWon", 3), {"Settings", "Level", Kind::kSet, -2}, Add("a b", -4)};
  const std::string text = KeptEntryText(changes);
  const std::optional<std::vector<ProfileChange>> back = ParseKeptEntry(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), changes.size());
  for (std::size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ((*back)[i].section, changes[i].section);
    EXPECT_EQ((*back)[i].key, changes[i].key);
    EXPECT_EQ((*back)[i].kind, changes[i].kind);
    EXPECT_EQ((*back)[i].amount, changes[i].amount);
  }
  for (std::size_t length = 0; length < text.size(); ++length)
    EXPECT_FALSE(ParseKeptEntry(text.substr(0, length))) << length;
}

}  // namespace
