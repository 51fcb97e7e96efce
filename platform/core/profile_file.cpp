// The profile, read and written with the shared INI rules (core/ini_text) on every backend; the
// file's place and the file system's parts are each backend's.
#include "platform/core/ini_text.h"
#include "platform/core/whole_file.h"
#include "platform/profile.h"

TProfile::TProfile(const char* section, const char* fileName)
    : section_(section != nullptr ? section : ""),
      path_(fileName != nullptr ? ProfileFilePath(fileName) : "") {}

int TProfile::GetInt(const char* key, int defaultValue) {
  if (key == nullptr || path_.empty()) return defaultValue;
  const FileText file = ReadWholeFile(path_, kMaxProfileFileBytes);
  if (file.status != FileReadStatus::kRead) return defaultValue;
  return FindProfileInt(file.text, section_, key).value_or(defaultValue);
}

void TProfile::WriteInt(const char* key, int value) {
  if (key == nullptr || path_.empty()) return;
  if (!IsPlainProfileName(section_) || !IsPlainProfileName(key)) return;
  // The read and the replace are one step for every copy of the program.
  const ProfileLock lock = Lock();
  const FileText file = ReadWholeFile(path_, kMaxProfileFileBytes);
  if (file.status == FileReadStatus::kUnusable) return;
  // A file the user has made read-only keeps what it holds, as it would if written in place.
  if (file.status == FileReadStatus::kRead && IsReadOnlyFile(path_)) return;
  const std::string text = SetProfileInt(file.text, section_, key, value);
  if (text.size() > kMaxProfileFileBytes) return;
  if (!CreateParentFolder(path_)) return;
  ReplaceWholeFile(path_, text);
}
