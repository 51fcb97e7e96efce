// The profile, read and written with the shared INI rules (core/ini_text) on every backend; the
// file's place and the file system's parts are each backend's.
#include <string_view>

#include "platform/core/ini_text.h"
#include "platform/core/profile_encoding.h"
#include "platform/core/whole_file.h"
#include "platform/profile.h"

namespace {

// A new file's line ends are the system's own, as its editors write them.
#ifdef _WIN32
constexpr std::string_view kNewFileLineEnding = "\r\n";
#else
constexpr std::string_view kNewFileLineEnding = "\n";
#endif

}  // namespace

TProfile::TProfile(const char* section, const char* fileName)
    : section_(section != nullptr ? section : ""),
      path_(fileName != nullptr ? ProfileFilePath(fileName) : "") {}

int TProfile::GetInt(const char* key, int defaultValue) {
  if (key == nullptr || path_.empty()) return defaultValue;
  const FileText file = ReadWholeFile(path_, kMaxProfileFileBytes);
  if (file.status != FileReadStatus::kRead) return defaultValue;
  return FindProfileInt(DecodeProfileFile(file.text).text, section_, key).value_or(defaultValue);
}

ProfileWrite TProfile::WriteInt(const char* key, int value) {
  if (path_.empty()) return ProfileWrite::kNoFolder;
  // A name no file can hold is never written; nothing could find it again.
  if (key == nullptr || !IsPlainProfileName(section_) || !IsPlainProfileName(key)) {
    return ProfileWrite::kWritten;
  }
  // The read and the replace are one step for every copy of the program, and never made while
  // another may be writing.
  const ProfileLock lock = Lock();
  if (lock.NoFolder()) return ProfileWrite::kNoFolder;
  if (!lock.Held()) return lock.Busy() ? ProfileWrite::kBusy : ProfileWrite::kNoLock;
  const FileText file = ReadWholeFile(path_, kMaxProfileFileBytes);
  if (file.status == FileReadStatus::kTooLarge) return ProfileWrite::kTooLarge;
  if (file.status == FileReadStatus::kUnusable) return ProfileWrite::kUnreadable;
  // A file the user has made read-only keeps what it holds, as it would if written in place.
  if (file.status == FileReadStatus::kRead && IsReadOnlyFile(path_)) return ProfileWrite::kReadOnly;
  const ProfileText old = DecodeProfileFile(file.text);
  if (!old.exact) return ProfileWrite::kUnreadable;
  const std::string bytes =
      EncodeProfileFile(SetProfileInt(old.text, section_, key, value, kNewFileLineEnding), old);
  if (bytes.size() > kMaxProfileFileBytes) return ProfileWrite::kTooLarge;
  // A write never makes the file read as another encoding (a bytes file with many NULs put in
  // by a change, say).
  const ProfileText reread = DecodeProfileFile(bytes);
  if (reread.encoding != old.encoding || reread.marked != old.marked || !reread.exact)
    return ProfileWrite::kUnreadable;
  if (!CreateParentFolder(path_)) return ProfileWrite::kNoFolder;
  return ReplaceWholeFile(path_, bytes) ? ProfileWrite::kWritten : ProfileWrite::kNotWritten;
}
