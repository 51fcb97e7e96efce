#include "ui/results_store.h"

#include <limits>

#include "platform/profile.h"

namespace {

constexpr int kDefaultLevel = 1;
constexpr int kNoResults = 0;

}  // namespace

int LoadLevel() {
  return TProfile(kSettingsSection, kProfileFileName).GetInt(kLevelKey, kDefaultLevel);
}

void SaveLevel(int level) {
  TProfile(kSettingsSection, kProfileFileName).WriteInt(kLevelKey, level);
}

void AddResult(const char* key) {
  TProfile profile(kStatisticsSection, kProfileFileName);
  // Another copy of the game must not write between the read and the write.
  const ProfileLock lock = profile.Lock();
  const int total = profile.GetInt(key, kNoResults);
  // A total at the top of the range stays there rather than wrapping round to a negative count.
  if (total == std::numeric_limits<int>::max()) return;
  profile.WriteInt(key, total + 1);
}

int ReadResult(const char* key) {
  return TProfile(kStatisticsSection, kProfileFileName).GetInt(key, kNoResults);
}

void ClearResults() {
  TProfile profile(kStatisticsSection, kProfileFileName);
  // The three totals are cleared together, with no other copy's result in between.
  const ProfileLock lock = profile.Lock();
  for (const char* key : {kYouWon, kDrawn, kIWon}) profile.WriteInt(key, 0);
}
