#include "ui/results_store.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "platform/profile.h"

namespace {

constexpr int kDefaultLevel = 1;
constexpr int kNoResults = 0;

constexpr std::array<const char*, 3> kResultKeys = {kYouWon, kDrawn, kIWon};

// What this process has done to one total but not yet written: cleared it (the total is then
// what was added since), and results to add.
struct PendingTotal {
  bool cleared = false;
  std::int64_t added = 0;
  bool Empty() const { return !cleared && added == 0; }
};

// What this process has changed but not yet written: a level, and the three totals.
struct Pending {
  std::optional<int> level;
  std::array<PendingTotal, 3> totals{};
  bool Empty() const {
    return !level && std::all_of(totals.begin(), totals.end(), [](auto t) { return t.Empty(); });
  }
};

Pending pending;
StoreTrouble trouble;

std::size_t KeyIndex(const char* key) {
  for (std::size_t i = 0; i < kResultKeys.size(); ++i)
    if (std::string_view(kResultKeys[i]) == key) return i;
  return kResultKeys.size();
}

std::string ProfilePath() {
  return ProfileFilePath(kProfileFileName);
}

// Records how a write ended.
void Note(ProfileWrite result, const std::string& path) {
  using Cause = StoreTrouble::Cause;
  switch (result) {
    case ProfileWrite::kWritten:
      trouble = {};
      return;
    case ProfileWrite::kBusy:
      trouble = {false, path, Cause::kBusy};
      return;
    case ProfileWrite::kNoLock:
      trouble = {true, path, Cause::kNoLock};
      return;
    case ProfileWrite::kUnreadable:
      trouble = {true, path, Cause::kUnreadable};
      return;
    case ProfileWrite::kReadOnly:
      trouble = {true, path, Cause::kReadOnly};
      return;
    case ProfileWrite::kTooLarge:
      trouble = {true, path, Cause::kTooLarge};
      return;
    case ProfileWrite::kNoFolder:
      trouble = {true, path, Cause::kNoPlace};
      return;
    case ProfileWrite::kNotWritten:
      break;
  }
  trouble = {true, path, Cause::kNotWritten};
}

// The pending changes as changes of the file, each with the part of `pending` it stands for.
struct PendingChange {
  ProfileChange change;
  std::optional<std::size_t> total;  // which total; none for the level
};

std::vector<PendingChange> PendingChanges() {
  std::vector<PendingChange> changes;
  for (std::size_t i = 0; i < kResultKeys.size(); ++i) {
    const PendingTotal& total = pending.totals[i];
    if (total.Empty()) continue;
    // A cleared total is set to what was added since, with no other copy's result in between.
    const auto kind = total.cleared ? ProfileChange::Kind::kSet : ProfileChange::Kind::kAdd;
    changes.push_back({{kStatisticsSection, kResultKeys[i], kind, total.added}, i});
  }
  if (pending.level)
    changes.push_back(
        {{kSettingsSection, kLevelKey, ProfileChange::Kind::kSet, *pending.level}, {}});
  return changes;
}

std::vector<ProfileChange> FileChanges(const std::vector<PendingChange>& changes) {
  std::vector<ProfileChange> file;
  for (const PendingChange& change : changes) file.push_back(change.change);
  return file;
}

void Forget(const PendingChange& change) {
  if (change.total) {
    pending.totals[*change.total] = {};
  } else {
    pending.level.reset();
  }
}

// The process may end without the board window's end: the toolkit ends it when the display
// goes away. What is pending then is written or kept aside all the same.
void KeepPendingAtExit() {
  if (pending.Empty() || WritePending(kStoreLockWait)) return;
  if (!KeepPendingAside()) std::fputs("brisol: this run's results could not be saved\n", stderr);
}

void KeepPendingAtExitOnce() {
  static const bool registered = std::atexit(KeepPendingAtExit) == 0;
  (void)registered;
}

int Clamped(std::int64_t total) {
  return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

bool WritePending(std::chrono::milliseconds wait) {
  const std::string path = ProfilePath();
  if (pending.Empty() && !HasKeptProfileChanges(path)) return true;
  const std::vector<PendingChange> changes = PendingChanges();
  const ProfileWriteResult result = WriteProfileChanges(path, FileChanges(changes), wait);
  // What the file holds now, after a write that failed part way too, is written no more.
  for (std::size_t i = 0; i < changes.size(); ++i)
    if (result.landed[i]) Forget(changes[i]);
  Note(result.outcome, path);
  return pending.Empty();
}

bool KeepPendingAside() {
  const std::vector<ProfileChange> changes = FileChanges(PendingChanges());
  pending = {};
  return KeepProfileChanges(ProfilePath(), changes);
}

int LoadLevel() {
  KeepPendingAtExitOnce();
  WritePending(kStoreLockWait);
  if (pending.level) return *pending.level;
  return TProfile(kSettingsSection, kProfileFileName).GetInt(kLevelKey, kDefaultLevel);
}

void SaveLevel(int level) {
  KeepPendingAtExitOnce();
  pending.level = level;
  WritePending(kStoreLockWait);
}

void AddResult(const char* key) {
  KeepPendingAtExitOnce();
  const std::size_t index = KeyIndex(key);
  if (index < kResultKeys.size()) ++pending.totals[index].added;
  WritePending(kStoreLockWait);
}

int ReadResult(const char* key) {
  WritePending(kStoreLockWait);
  const std::size_t index = KeyIndex(key);
  if (index >= kResultKeys.size())
    return TProfile(kStatisticsSection, kProfileFileName).GetInt(key, kNoResults);
  const PendingTotal& total = pending.totals[index];
  const int stored = total.cleared
                         ? kNoResults
                         : TProfile(kStatisticsSection, kProfileFileName).GetInt(key, kNoResults);
  return Clamped(std::int64_t{stored} + total.added);
}

void ClearResults() {
  KeepPendingAtExitOnce();
  // The three totals are cleared together, with no other copy's result in between; results
  // this run has not yet written are cleared with them.
  for (PendingTotal& total : pending.totals) total = {true, 0};
  WritePending(kStoreLockWait);
}

StoreTrouble CurrentStoreTrouble() {
  return trouble;
}

void ForgetUnwrittenForTests() {
  pending = {};
  trouble = {};
}
