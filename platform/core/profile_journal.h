#pragma once
// Changes of a profile file kept aside beside it until the file can take them: the kept entries
// and the note of a fold, their texts and the files that hold them.
//
// Beside the file NAME (in the folder its path names, as its lock file ".NAME.lock"):
// - ".NAME.kept-<time>-<random>": one kept entry, made whole by the copy that keeps it, without
//   the lock, under a name no other copy can be making; read by every reader, and added to the
//   file by the next write under the lock, in the order of the names (the order they were kept).
// - ".NAME.folding": the note a write under the lock leaves while it adds kept entries to the
//   file: which entries, and the fingerprint of the bytes the file holds once they are in. It is
//   made before the file is replaced and removed after the entries are, so a copy killed at any
//   moment leaves either entries not yet added (the note does not match the file, and is
//   forgotten) or entries added but not yet removed (the note matches, and they are removed
//   unread). No step adds an entry twice.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile.h"

// `text` (a profile's text) with `changes` made in order; `newFileLineEnding` as in
// SetProfileInt.
std::string ApplyProfileChanges(std::string text, const std::vector<ProfileChange>& changes,
                                std::string_view newFileLineEnding);

// The value an entry holds after `change`, from `old` (nothing when it reads as missing).
int ChangedValue(const ProfileChange& change, std::optional<int> old);

// The text of a kept entry, and the changes back from it; nothing from a text that is no whole
// entry (cut short by a kill while it was written, or damaged).
std::string KeptEntryText(const std::vector<ProfileChange>& changes);
std::optional<std::vector<ProfileChange>> ParseKeptEntry(std::string_view text);

// The note of a fold: the fingerprint of the file's bytes once the entries are in, and the
// entries, by the ends of their names after ".NAME." ("kept-...").
struct FoldNote {
  std::uint64_t fingerprint = 0;
  std::vector<std::string> entries;
};
std::string FoldNoteText(const FoldNote& note);
std::optional<FoldNote> ParseFoldNote(std::string_view text);

// A fingerprint of a file's bytes (64-bit FNV-1a).
std::uint64_t Fingerprint(std::string_view bytes);

// The kept entries of the profile file at `path`, in the order they were kept.
struct KeptEntry {
  std::string path;
  std::string name;  // the end of its name, as a fold's note names it
  std::vector<ProfileChange> changes;
};

struct Journal {
  std::vector<KeptEntry> entries;
};

// The whole kept entries of the profile file at `path`, whose bytes are `fileBytes`, without
// those a fold's note says the file holds already. For a reader: it changes nothing.
Journal ReadJournal(const std::string& path, std::string_view fileBytes);

// The same for a writer holding the lock, who first finishes what a fold killed in its middle
// left: the entries its note says the file holds are removed, then the note. Entries that are
// not whole and are a minute old (their writer died) are removed too.
Journal TakeJournal(const std::string& path, std::string_view fileBytes);

// Leaves the note that `journal`'s entries are being added and the file will hold bytes of
// `fingerprint`. False when it cannot be made: the entries must then not be added.
bool BeginFold(const std::string& path, const Journal& journal, std::uint64_t fingerprint);

// Removes `journal`'s entries, then the note: the file holds them now. With `added` false, the
// write failed and only the note goes.
void EndFold(const std::string& path, const Journal& journal, bool added);

// KeepProfileChanges and HasKeptProfileChanges (platform/profile.h) are defined with these:
// HasKeptProfileChanges is true for any kept entry, whole or not.
