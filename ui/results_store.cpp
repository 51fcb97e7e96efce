#include "ui/results_store.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/profile.h"

namespace {

constexpr int kDefaultLevel = 1;
constexpr int kNoResults = 0;

constexpr std::array<const char*, 3> kResultKeys = {kYouWon, kDrawn, kIWon};

// What this process has changed but not yet written: a level, a clearing of the totals (before
// the results added after it), and results to add to whatever the file holds.
struct Pending {
  std::optional<int> level;
  bool clear = false;
  std::array<std::int64_t, 3> added{};
  bool Empty() const {
    return !level && !clear &&
           std::all_of(added.begin(), added.end(), [](auto n) { return n == 0; });
  }
};

Pending pending;
StoreTrouble trouble;

std::size_t KeyIndex(const char* key) {
  for (std::size_t i = 0; i < kResultKeys.size(); ++i)
    if (std::string_view(kResultKeys[i]) == key) return i;
  return kResultKeys.size();
}

// Records how a write ended; false when it was not written.
bool Note(ProfileWrite result, const std::string& path) {
  using Cause = StoreTrouble::Cause;
  switch (result) {
    case ProfileWrite::kWritten:
      trouble = {};
      return true;
    case ProfileWrite::kBusy:
      return false;
    case ProfileWrite::kNoLock:
      trouble = {true, path, Cause::kNoLock};
      return false;
    case ProfileWrite::kUnreadable:
      trouble = {true, path, Cause::kUnreadable};
      return false;
    case ProfileWrite::kReadOnly:
      trouble = {true, path, Cause::kReadOnly};
      return false;
    case ProfileWrite::kTooLarge:
      trouble = {true, path, Cause::kTooLarge};
      return false;
    case ProfileWrite::kNoFolder:
      trouble = {true, path, Cause::kNoPlace};
      return false;
    case ProfileWrite::kNotWritten:
      break;
  }
  trouble = {true, path, Cause::kNotWritten};
  return false;
}

int Clamped(std::int64_t total) {
  return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

bool WritePending(std::chrono::milliseconds wait) {
  if (pending.Empty()) return true;
  TProfile statistics(kStatisticsSection, kProfileFileName);
  TProfile settings(kSettingsSection, kProfileFileName);
  // Another copy of the game must not write between a read and its write.
  const ProfileLock lock = statistics.Lock(wait);
  if (!lock.Held()) {
    if (lock.Busy()) return false;
    return Note(statistics.Path().empty() || lock.NoFolder() ? ProfileWrite::kNoFolder
                                                             : ProfileWrite::kNoLock,
                statistics.Path());
  }
  // Each part is forgotten once it is in the file, so a part that fails is tried again whole
  // and nothing is written twice.
  if (pending.clear) {
    for (const char* key : kResultKeys)
      if (!Note(statistics.WriteInt(key, 0), statistics.Path())) return false;
    pending.clear = false;
  }
  for (std::size_t i = 0; i < kResultKeys.size(); ++i) {
    if (pending.added[i] == 0) continue;
    const int total = statistics.GetInt(kResultKeys[i], kNoResults);
    // A total at the top of the range stays there rather than wrapping round to a negative count.
    if (!Note(statistics.WriteInt(kResultKeys[i], Clamped(std::int64_t{total} + pending.added[i])),
              statistics.Path()))
      return false;
    pending.added[i] = 0;
  }
  if (pending.level) {
    if (!Note(settings.WriteInt(kLevelKey, *pending.level), settings.Path())) return false;
    pending.level.reset();
  }
  return true;
}

int LoadLevel() {
  if (pending.level) return *pending.level;
  return TProfile(kSettingsSection, kProfileFileName).GetInt(kLevelKey, kDefaultLevel);
}

void SaveLevel(int level) {
  pending.level = level;
  WritePending(kStoreLockWait);
}

void AddResult(const char* key) {
  const std::size_t index = KeyIndex(key);
  if (index < kResultKeys.size()) ++pending.added[index];
  WritePending(kStoreLockWait);
}

int ReadResult(const char* key) {
  WritePending(kStoreLockWait);
  const std::size_t index = KeyIndex(key);
  const int stored = pending.clear
                         ? kNoResults
                         : TProfile(kStatisticsSection, kProfileFileName).GetInt(key, kNoResults);
  return index < kResultKeys.size() ? Clamped(std::int64_t{stored} + pending.added[index]) : stored;
}

void ClearResults() {
  // The three totals are cleared together, with no other copy's result in between; results
  // this run has not yet written are cleared with them.
  pending.clear = true;
  pending.added = {};
  WritePending(kStoreLockWait);
}

StoreTrouble CurrentStoreTrouble() {
  return trouble;
}

void ForgetUnwrittenForTests() {
  pending = {};
  trouble = {};
}
