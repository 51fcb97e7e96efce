#pragma once
// What the game remembers between runs: the level and the totals of results, kept in the
// profile file and read afresh on every access, so nothing is cached here.

// The profile file every access uses.
inline constexpr char kProfileFileName[] = "BRISOL.INI";

inline constexpr char kSettingsSection[] = "Settings";
inline constexpr char kLevelKey[] = "Level";

// The section of the totals, and the result keys that name its entries.
inline constexpr char kStatisticsSection[] = "Statistics";
inline constexpr char kYouWon[] = "YouWon";
inline constexpr char kDrawn[] = "Drawn";
inline constexpr char kIWon[] = "IWon";

// The stored level, 1 when there is none; a value outside 0..2 is returned as it stands.
int LoadLevel();
void SaveLevel(int level);

// Adds one to the total named by key (kYouWon, kDrawn or kIWon).
void AddResult(const char* key);
// The total named by key, 0 when there is none.
int ReadResult(const char* key);
// Writes 0 to the three totals, in the order YouWon, Drawn, IWon.
void ClearResults();
