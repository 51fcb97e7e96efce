#pragma once
// What the game remembers between runs: the level and the totals of results, kept in the
// profile file and read afresh on every access.
//
// A change that cannot be written at once (another copy keeps the file's lock, the file or its
// folder refuses the write) is kept in this process and written, added to what the file then
// holds, at the next store operation, by WritePending, and at the latest when the program ends
// (the board window's end). What even then cannot be written is kept aside beside the file
// (KeepPendingAside), where the next copy that can write the file adds it. Meanwhile the reads
// here count both, so the person sees nothing lost. No operation here waits for the lock longer
// than kStoreLockWait.

#include <chrono>
#include <string>

// The profile file every access uses.
inline constexpr char kProfileFileName[] = "BRISOL.INI";

inline constexpr char kSettingsSection[] = "Settings";
inline constexpr char kLevelKey[] = "Level";

// The section of the totals, and the result keys that name its entries.
inline constexpr char kStatisticsSection[] = "Statistics";
inline constexpr char kYouWon[] = "YouWon";
inline constexpr char kDrawn[] = "Drawn";
inline constexpr char kIWon[] = "IWon";

// How long a store operation waits for another copy's lock: short enough that the window never
// seems stuck, long enough for any copy that is only writing.
inline constexpr std::chrono::milliseconds kStoreLockWait{150};
// How long the last write, at the program's end, waits.
inline constexpr std::chrono::milliseconds kExitLockWait{3000};

// The stored level, 1 when there is none; a value outside 0..2 is returned as it stands.
int LoadLevel();
void SaveLevel(int level);

// Adds one to the total named by key (kYouWon, kDrawn or kIWon).
void AddResult(const char* key);
// The total named by key, 0 when there is none.
int ReadResult(const char* key);
// Writes 0 to the three totals, in the order YouWon, Drawn, IWon.
void ClearResults();

// Writes what is kept unwritten, and what earlier copies kept aside, waiting at most `wait` for
// the lock. True when nothing of this run is left.
bool WritePending(std::chrono::milliseconds wait);

// At the program's end, for what WritePending could not write: keeps it aside beside the file,
// for the next copy that can write it, and forgets it here. True when it is kept (or there was
// nothing); false when it could not be kept either, and is lost. Also done, without a word,
// when the process ends without the board window's end (the display went away).
bool KeepPendingAside();

// Why the last write could not be done, for the person: the file and the cause. `cannotWrite`
// is false while the writes succeed, and also while they only wait for another copy (the cause
// is then kBusy).
struct StoreTrouble {
  bool cannotWrite = false;
  std::string path;
  enum class Cause { kNoPlace, kNoLock, kUnreadable, kReadOnly, kTooLarge, kNotWritten, kBusy };
  Cause cause = Cause::kNotWritten;
};
StoreTrouble CurrentStoreTrouble();

// Tests only: forgets what is kept unwritten and the trouble, as a new process would start.
void ForgetUnwrittenForTests();
