#include "platform/core/profile_journal.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <random>

#include "platform/core/ini_text.h"
#include "platform/core/whole_file.h"

namespace {

constexpr std::string_view kEntryHeader =
    "Brisol keeps these changes for the profile file beside it, to make once it can be written.";
constexpr std::string_view kNoteHeader =
    "Brisol is adding the kept changes named below to the profile file beside it.";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kEntryNameStart = "kept-";
constexpr std::string_view kNoteName = "folding";

// An entry not whole after this long belongs to a copy that died while it wrote it.
constexpr std::chrono::seconds kStaleEntryAge{60};

// The start of the companion files' paths beside the file at `path`: ".NAME." in its folder,
// found as its lock file is.
std::string CompanionStart(const std::string& path) {
  const std::string lock = ProfileLockPath(path);
  constexpr std::string_view kLockEnd = "lock";
  return lock.substr(0, lock.size() - kLockEnd.size());
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      // A text that does not end its last line is cut short.
      lines.push_back(text);
      lines.emplace_back();
      return lines;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

std::optional<std::int64_t> ParseAmount(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// The lines between a header and the end line; nothing when the text is not whole.
std::optional<std::vector<std::string_view>> Body(std::string_view text, std::string_view header) {
  std::vector<std::string_view> lines = Lines(text);
  if (lines.size() < 2 || lines.front() != header || lines.back() != kEnd) return std::nullopt;
  return std::vector<std::string_view>(lines.begin() + 1, lines.end() - 1);
}

std::optional<std::string> ReadSmallFile(const std::string& path) {
  // An entry or a note is a few lines; anything larger is none of ours.
  constexpr std::size_t kLargest = 64 * 1024;
  FileText file = ReadWholeFile(path, kLargest);
  if (file.status != FileReadStatus::kRead) return std::nullopt;
  return std::move(file.text);
}

// A name no copy can be making at the same moment: the time, to the microsecond, for the order
// the entries were kept in, and a random number beside it.
std::string NewEntryName() {
  const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  static std::random_device source;
  char name[64];
  std::snprintf(name, sizeof name, "%s%016llx-%08x", std::string(kEntryNameStart).c_str(),
                static_cast<unsigned long long>(now.count()), static_cast<unsigned>(source()));
  return name;
}

Journal Collect(const std::string& path, std::string_view fileBytes, bool writer) {
  const std::string start = CompanionStart(path);
  const std::string notePath = start + std::string(kNoteName);
  std::vector<std::string> added;
  if (const std::optional<std::string> text = ReadSmallFile(notePath)) {
    const std::optional<FoldNote> note = ParseFoldNote(*text);
    if (note && note->fingerprint == Fingerprint(fileBytes)) added = note->entries;
  }
  Journal journal;
  for (const std::string& entryPath : FilesStartingWith(start + std::string(kEntryNameStart))) {
    KeptEntry entry{entryPath, entryPath.substr(start.size()), {}};
    if (std::find(added.begin(), added.end(), entry.name) != added.end()) {
      if (writer) RemoveFile(entry.path);
      continue;
    }
    const std::optional<std::string> text = ReadSmallFile(entryPath);
    std::optional<std::vector<ProfileChange>> changes = text ? ParseKeptEntry(*text) : std::nullopt;
    if (!changes) {
      if (writer && IsOlderThan(entryPath, kStaleEntryAge)) RemoveFile(entryPath);
      continue;
    }
    entry.changes = std::move(*changes);
    journal.entries.push_back(std::move(entry));
  }
  if (writer) RemoveFile(notePath);
  return journal;
}

}  // namespace

int ChangedValue(const ProfileChange& change, std::optional<int> old) {
  const std::int64_t value =
      change.kind == ProfileChange::Kind::kAdd ? old.value_or(0) + change.amount : change.amount;
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

std::string ApplyProfileChanges(std::string text, const std::vector<ProfileChange>& changes,
                                std::string_view newFileLineEnding) {
  for (const ProfileChange& change : changes) {
    const int value = ChangedValue(change, FindProfileInt(text, change.section, change.key));
    text = SetProfileInt(text, change.section, change.key, value, newFileLineEnding);
  }
  return text;
}

std::string KeptEntryText(const std::vector<ProfileChange>& changes) {
  std::string text(kEntryHeader);
  text += '\n';
  for (const ProfileChange& change : changes) {
    text += change.kind == ProfileChange::Kind::kAdd ? "add" : "set";
    text += '\t' + change.section + '\t' + change.key + '\t' + std::to_string(change.amount) + '\n';
  }
  return text.append(kEnd).append("\n");
}

std::optional<std::vector<ProfileChange>> ParseKeptEntry(std::string_view text) {
  const std::optional<std::vector<std::string_view>> body = Body(text, kEntryHeader);
  if (!body) return std::nullopt;
  std::vector<ProfileChange> changes;
  for (const std::string_view line : *body) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 4 || (fields[0] != "add" && fields[0] != "set")) return std::nullopt;
    if (!IsPlainProfileName(fields[1]) || !IsPlainProfileName(fields[2])) return std::nullopt;
    const std::optional<std::int64_t> amount = ParseAmount(fields[3]);
    if (!amount) return std::nullopt;
    changes.push_back({std::string(fields[1]), std::string(fields[2]),
                       fields[0] == "add" ? ProfileChange::Kind::kAdd : ProfileChange::Kind::kSet,
                       *amount});
  }
  return changes;
}

std::string FoldNoteText(const FoldNote& note) {
  char fingerprint[32];
  std::snprintf(fingerprint, sizeof fingerprint, "%016llx",
                static_cast<unsigned long long>(note.fingerprint));
  std::string text(kNoteHeader);
  text.append("\n").append(fingerprint).append("\n");
  for (const std::string& entry : note.entries) text.append(entry).append("\n");
  return text.append(kEnd).append("\n");
}

std::optional<FoldNote> ParseFoldNote(std::string_view text) {
  const std::optional<std::vector<std::string_view>> body = Body(text, kNoteHeader);
  if (!body || body->empty() || body->front().size() != 16) return std::nullopt;
  FoldNote note;
  for (const char c : body->front()) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    note.fingerprint = note.fingerprint << 4 | static_cast<std::uint64_t>(digit);
  }
  for (auto entry = body->begin() + 1; entry != body->end(); ++entry) {
    if (!entry->starts_with(kEntryNameStart)) return std::nullopt;
    note.entries.emplace_back(*entry);
  }
  return note;
}

std::uint64_t Fingerprint(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

Journal ReadJournal(const std::string& path, std::string_view fileBytes) {
  return Collect(path, fileBytes, false);
}

Journal TakeJournal(const std::string& path, std::string_view fileBytes) {
  return Collect(path, fileBytes, true);
}

bool BeginFold(const std::string& path, const Journal& journal, std::uint64_t fingerprint) {
  FoldNote note{fingerprint, {}};
  for (const KeptEntry& entry : journal.entries) note.entries.push_back(entry.name);
  return ReplaceWholeFile(CompanionStart(path) + std::string(kNoteName), FoldNoteText(note));
}

void EndFold(const std::string& path, const Journal& journal, bool added) {
  if (added)
    for (const KeptEntry& entry : journal.entries) RemoveFile(entry.path);
  RemoveFile(CompanionStart(path) + std::string(kNoteName));
}

bool KeepProfileChanges(const std::string& path, const std::vector<ProfileChange>& changes) {
  if (changes.empty()) return true;
  if (path.empty() || !CreateParentFolder(path)) return false;
  const std::string text = KeptEntryText(changes);
  // A name another copy took at the same microsecond is tried again with another.
  for (int attempt = 0; attempt < 8; ++attempt) {
    switch (CreateNewFile(CompanionStart(path) + NewEntryName(), text)) {
      case NewFile::kMade:
        return true;
      case NewFile::kExists:
        continue;
      case NewFile::kFailed:
        return false;
    }
  }
  return false;
}

bool HasKeptProfileChanges(const std::string& path) {
  return !path.empty() &&
         !FilesStartingWith(CompanionStart(path) + std::string(kEntryNameStart)).empty();
}
