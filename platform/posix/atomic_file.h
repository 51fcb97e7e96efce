#pragma once
// Reading a small text file whole, and replacing it so that no reader ever sees it torn.

#include <cstddef>
#include <string>
#include <string_view>

enum class FileReadStatus {
  kRead,      // the file's bytes are in `text`
  kMissing,   // there is no such file (a symbolic link to nowhere included)
  kUnusable,  // the file exists but cannot be used: unreadable, not a regular file, too large
};

struct FileText {
  FileReadStatus status = FileReadStatus::kMissing;
  std::string text;
};

// Reads the regular file at `path`, following symbolic links, when it holds at most maxBytes.
FileText ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Creates the directory `path` and its missing parents (mode 0700, as the base directory rules
// ask of configuration directories). True when the directory exists afterwards.
bool CreateDirectories(const std::string& path);

// Replaces the file at `path` with `contents`: a new file beside it (created exclusively, mode
// 0600 or the old file's mode) is written, flushed to disk and renamed over the old one, and the
// directory is flushed too. A link at `path` is followed and the file it names replaced, so the
// link stays. On any failure the old file is untouched, the new one removed, and false returned.
// New files left beside it by earlier replaces that died before their rename (named as this
// names its new files, ".NAME." and six letters or digits, regular files of this user, and
// untouched for a minute) are removed first; nothing else in the directory is touched.
bool ReplaceFile(const std::string& path, std::string_view contents);
