/*
 * Reads and writes single integer entries of an INI section, loading the whole file on each call
 * and caching nothing between calls. The constructor settles the path once; while it is empty,
 * reads give the default and writes do nothing. A write edits the loaded text and passes the full
 * result to ReplaceFile.
 */
#include "platform/profile.h"

#include <unistd.h>

#include "platform/core/ini_text.h"
#include "platform/posix/atomic_file.h"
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
  const ProfileLock lock(path_);
  const FileText file = ReadWholeFile(path_, kMaxProfileFileBytes);
  if (file.status == FileReadStatus::kUnusable) return;
  // A file the user has made read-only keeps what it holds, as it would if written in place.
  if (file.status == FileReadStatus::kRead && access(path_.c_str(), W_OK) != 0) return;
  const std::string text = SetProfileInt(file.text, section_, key, value);
  if (text.size() > kMaxProfileFileBytes) return;
  // For "/a.ini" the slash is at 0, so there is no folder to make.
  const std::size_t slash = path_.rfind('/');
  if (slash != std::string::npos && slash > 0 && !CreateDirectories(path_.substr(0, slash))) {
    return;
  }
  ReplaceFile(path_, text);
}
