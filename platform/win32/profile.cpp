// The profile on Windows. The file is read and written with the rules every backend shares
// (platform/core/ini_text), not with GetPrivateProfileIntA and WritePrivateProfileStringA: those
// read "12abc" as 12 and a value past the int range as a wrapped number, rewrite the file in
// place (a crash half-way leaves it torn), may keep it in the registry instead of the file (an
// IniFileMapping), and look for a bare file name in the Windows folder. Here the file is in the
// user's application data folder and is replaced whole or not at all.
#include "platform/profile.h"

#include "platform/core/ini_text.h"
#include "platform/profile.h"
#include "platform/win32/file_io.h"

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
  const std::size_t separator = path_.find_last_of("\\/");
  if (separator != std::string::npos && separator > 0 &&
      !CreateFolders(path_.substr(0, separator))) {
    return;
  }
  ReplaceWholeFile(path_, text);
}
