// The profile, read and written with the shared INI rules (core/ini_text) on every system, with
// the changes kept aside beside it (core/profile_journal); the file's place and the file
// system's parts are each system's.
#include <string_view>

#include "platform/core/ascii.h"
#include "platform/core/ini_text.h"
#include "platform/core/profile_encoding.h"
#include "platform/core/profile_journal.h"
#include "platform/core/whole_file.h"
#include "platform/profile.h"

namespace {

// A new file's line ends are the system's own, as its editors write them.
#ifdef _WIN32
constexpr std::string_view kNewFileLineEnding = "\r\n";
#else
constexpr std::string_view kNewFileLineEnding = "\n";
#endif

bool Plain(const ProfileChange& change) {
  return IsPlainProfileName(change.section) && IsPlainProfileName(change.key);
}

ProfileWriteResult Outcome(ProfileWrite outcome, std::size_t changes) {
  return {outcome, std::vector<bool>(changes, outcome == ProfileWrite::kWritten)};
}

// After a write that failed, which changes the file holds all the same: each entry that now
// reads as the write would have made it, where that differs from what it held before.
std::vector<bool> LandedChanges(const std::string& path, const std::vector<ProfileChange>& changes,
                                std::string_view before, std::string_view intended) {
  std::vector<bool> landed(changes.size(), false);
  const FileText file = ReadWholeFile(path, kMaxProfileFileBytes);
  if (file.status != FileReadStatus::kRead) return landed;
  const std::string now = DecodeProfileFile(file.text).text;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const std::optional<int> wanted = FindProfileInt(intended, changes[i].section, changes[i].key);
    landed[i] = wanted != FindProfileInt(before, changes[i].section, changes[i].key) &&
                FindProfileInt(now, changes[i].section, changes[i].key) == wanted;
  }
  return landed;
}

}  // namespace

ProfileWriteResult WriteProfileChanges(const std::string& path,
                                       const std::vector<ProfileChange>& changes,
                                       std::chrono::milliseconds wait) {
  if (path.empty()) return Outcome(ProfileWrite::kNoFolder, changes.size());
  // A name no file can hold is never written; nothing could find it again.
  std::vector<ProfileChange> plain;
  for (const ProfileChange& change : changes)
    if (Plain(change)) plain.push_back(change);
  // The read and the replace are one step for every copy of the program, and never made while
  // another may be writing.
  const ProfileLock lock(path, wait);
  if (lock.NoFolder()) return Outcome(ProfileWrite::kNoFolder, changes.size());
  if (!lock.Held())
    return Outcome(lock.Busy() ? ProfileWrite::kBusy : ProfileWrite::kNoLock, changes.size());
  const FileText file = ReadWholeFile(path, kMaxProfileFileBytes);
  if (file.status == FileReadStatus::kTooLarge)
    return Outcome(ProfileWrite::kTooLarge, changes.size());
  if (file.status == FileReadStatus::kUnusable)
    return Outcome(ProfileWrite::kUnreadable, changes.size());
  // A file the user has made read-only keeps what it holds, as it would if written in place.
  if (file.status == FileReadStatus::kRead && IsReadOnlyFile(path))
    return Outcome(ProfileWrite::kReadOnly, changes.size());
  const ProfileText old = DecodeProfileFile(file.text);
  if (!old.exact) return Outcome(ProfileWrite::kUnreadable, changes.size());

  // What earlier copies kept aside comes first, in the order they kept it.
  Journal journal = TakeJournal(path, file.text);
  std::string before = old.text;
  for (const KeptEntry& entry : journal.entries)
    before = ApplyProfileChanges(std::move(before), entry.changes, kNewFileLineEnding);
  std::string text = ApplyProfileChanges(before, plain, kNewFileLineEnding);
  std::string bytes = EncodeProfileFile(text, old);
  if (!journal.entries.empty() && !BeginFold(path, journal, Fingerprint(bytes))) {
    // Without its note the kept changes cannot be added safely; they wait for a later write.
    journal.entries.clear();
    before = old.text;
    text = ApplyProfileChanges(before, plain, kNewFileLineEnding);
    bytes = EncodeProfileFile(text, old);
  }
  const auto fail = [&](ProfileWrite outcome) {
    EndFold(path, journal, false);
    return Outcome(outcome, changes.size());
  };
  if (bytes.size() > kMaxProfileFileBytes) return fail(ProfileWrite::kTooLarge);
  // A write never makes the file read as another encoding (a bytes file with many NULs put in
  // by a change, say).
  const ProfileText reread = DecodeProfileFile(bytes);
  if (reread.encoding != old.encoding || reread.marked != old.marked || !reread.exact)
    return fail(ProfileWrite::kUnreadable);
  // A missing file holds nothing, so no write makes an empty one.
  if (bytes != file.text) {
    if (!CreateParentFolder(path)) return fail(ProfileWrite::kNoFolder);
    if (!ReplaceWholeFile(path, bytes)) {
      // A write reported as failed may have reached the file, whole or in part: what the file
      // holds now decides what is still to be written.
      const FileText now = ReadWholeFile(path, kMaxProfileFileBytes);
      if (now.status != FileReadStatus::kRead || now.text != bytes) {
        EndFold(path, journal, false);
        ProfileWriteResult result{ProfileWrite::kNotWritten, {}};
        const std::vector<bool> landed = LandedChanges(path, plain, before, text);
        for (std::size_t i = 0, next = 0; i < changes.size(); ++i)
          result.landed.push_back(!Plain(changes[i]) || landed[next++]);
        return result;
      }
    }
  }
  EndFold(path, journal, true);
  return Outcome(ProfileWrite::kWritten, changes.size());
}

TProfile::TProfile(const char* section, const char* fileName)
    : section_(section != nullptr ? section : ""),
      path_(fileName != nullptr ? ProfileFilePath(fileName) : "") {}

int TProfile::GetInt(const char* key, int defaultValue) {
  if (key == nullptr || path_.empty()) return defaultValue;
  const FileText file = ReadWholeFile(path_, kMaxProfileFileBytes);
  const std::string_view bytes =
      file.status == FileReadStatus::kRead ? std::string_view(file.text) : std::string_view();
  std::optional<int> value = FindProfileInt(DecodeProfileFile(bytes).text, section_, key);
  for (const KeptEntry& entry : ReadJournal(path_, bytes).entries) {
    for (const ProfileChange& change : entry.changes) {
      if (SameAsciiName(change.section, section_) && SameAsciiName(change.key, key))
        value = ChangedValue(change, value);
    }
  }
  return value.value_or(defaultValue);
}

ProfileWrite TProfile::WriteInt(const char* key, int value) {
  if (key == nullptr) return ProfileWrite::kWritten;
  return WriteProfileChanges(path_, {{section_, key, ProfileChange::Kind::kSet, value}}).outcome;
}
