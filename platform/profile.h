#pragma once
// Private profile access: integer entries of one section of an INI file, read and written the
// way the program's settings and totals need them.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/profile_lock.h"

// The largest profile file that is read or written. A larger one is left alone: it reads as
// missing, and writes to it are refused rather than cutting it short.
inline constexpr std::size_t kMaxProfileFileBytes = std::size_t{4} << 20;

// The path of the profile file `fileName`: a bare name lives in the user's configuration
// directory ($XDG_CONFIG_HOME when it is absolute, otherwise ~/.config); a name with a '/' in it
// is used as it stands. Empty when there is nowhere to put the file.
std::string ProfileFilePath(const std::string& fileName);

// What became of a write.
enum class ProfileWrite {
  kWritten,
  kBusy,        // another copy kept the file's lock past the wait
  kNoLock,      // the file's lock cannot be had at all, so the file is not written
  kUnreadable,  // the file exists but cannot be read, is no regular file or is not plain text
  kReadOnly,    // the user may not write the file
  kTooLarge,    // the file, or what it would become, is over kMaxProfileFileBytes
  kNoFolder,    // there is no place for the file, or its folder cannot be made
  kNotWritten,  // the system refused to write it (a full disk, a folder the user may not write)
};

// A change of one entry of a profile file: set to a value, or raised by an amount from what the
// file holds then (a missing entry, or one that reads as missing, counting as 0), kept within
// the range of int.
struct ProfileChange {
  enum class Kind { kSet, kAdd };
  std::string section;
  std::string key;
  Kind kind = Kind::kSet;
  std::int64_t amount = 0;
};

// What became of a write of several changes.
struct ProfileWriteResult {
  ProfileWrite outcome = ProfileWrite::kWritten;
  // Which of the changes the file holds, each true when the write was made; after a write that
  // failed part way (a disk failing while the file was written in place) as read back.
  std::vector<bool> landed;
};

// Makes `changes`, in order, to the profile file at `path` (ProfileFilePath) in one replace,
// under its lock (waiting at most `wait`), with every rule TProfile::WriteInt keeps. Changes an
// earlier copy kept aside (KeepProfileChanges) are made first, in the order they were kept, in
// the same replace, and are then removed: each exactly once, also when a copy is killed in the
// middle (a note beside the file says which were added and what the file then holds, and the
// next write under the lock finishes or forgets the step). A change whose names no file can hold
// is left out, as made.
ProfileWriteResult WriteProfileChanges(const std::string& path,
                                       const std::vector<ProfileChange>& changes,
                                       std::chrono::milliseconds wait = kProfileLockWait);

// Keeps `changes` aside beside the profile file at `path`, in a small file of their own
// (".NAME.kept-..."), without taking the lock, for a later write (of any copy) to make: for
// changes the file cannot take now, when the program ends. Two copies keeping at once never
// meet. True when they are kept (or there are none); false when no file can be made there.
bool KeepProfileChanges(const std::string& path, const std::vector<ProfileChange>& changes);

// Whether changes are kept aside for the profile file at `path`, waiting for a write.
bool HasKeptProfileChanges(const std::string& path);

class TProfile {
 public:
  // The section `section` of the profile file `fileName`. A bare file name means that file in
  // the user's configuration directory, looked up now, for this access only.
  TProfile(const char* section, const char* fileName);

  // The entry's integer value, or defaultValue when the file, the section, the entry or a
  // well-formed value is missing, or the file cannot be read; with the changes kept aside for
  // the file (KeepProfileChanges) made to it, as the next write will make them.
  int GetInt(const char* key, int defaultValue);

  // Sets the entry to the base-10 text of value, creating the file, its directory, the section
  // and the entry as needed and leaving every other byte of the file as it was, in the file's
  // own encoding (bytes, UTF-8 with a byte-order mark, UTF-16 with one or without) and line
  // ends; a new file is plain text with the system's line ends (LF, on Windows CR LF). The file
  // is replaced whole or not at all (see ReplaceWholeFile for a folder the user may not write).
  // A file that exists but cannot be read (or is too large, or no regular file, or UTF-16 that
  // would not come back byte for byte, or in an encoding that cannot be written back, or one
  // the change would make read as another), or that the user may not write, is never replaced.
  // The changes kept aside for the file are made in the same replace (WriteProfileChanges). A
  // symbolic link is followed: the file it names is replaced and the link stays; a link to
  // nowhere makes the write create the file it names, when that file's directory exists. The
  // write is one step for every process that locks the file (see Lock), and is never made
  // without that lock: it cannot undo another copy's write made between its read and its
  // replace.
  ProfileWrite WriteInt(const char* key, int value);

  // The lock of this profile's file, held while the result lives, waiting at most `wait`:
  // reads and writes made under it, through this or any other TProfile of the file, are one
  // step for other processes, so a value read and the value written from it cannot be split by
  // another copy's write.
  [[nodiscard]] ProfileLock Lock(std::chrono::milliseconds wait = kProfileLockWait) const {
    return ProfileLock(path_, wait);
  }

  // The file's path, empty when there is nowhere to put it.
  const std::string& Path() const { return path_; }

 private:
  std::string section_;
  std::string path_;
};
