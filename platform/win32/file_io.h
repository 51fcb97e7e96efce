#pragma once
// Reading a small file whole and replacing it whole, the Windows way. Paths are UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

enum class FileReadStatus {
  kRead,      // the file's bytes are in `text`
  kMissing,   // there is no such file, or no such folder above it
  kUnusable,  // the file exists but cannot be used: unreadable, a folder or device, too large
};

struct FileText {
  FileReadStatus status = FileReadStatus::kMissing;
  std::string text;
};

FileText ReadWholeFile(const std::string& path, std::size_t maxBytes);

// True when the file at `path` exists and carries the read-only attribute.
bool IsReadOnlyFile(const std::string& path);

// Creates the folder `path` and its missing parents. True when the folder exists afterwards.
bool CreateFolders(const std::string& path);

// Replaces the file at `path` with `contents`: a new file beside it is written and flushed to
// disk, then moved over the old one with MoveFileExW (MOVEFILE_REPLACE_EXISTING |
// MOVEFILE_WRITE_THROUGH), so a reader sees the old file or the new one, never a torn one. On
// any failure the old file is untouched, the new one deleted, and false returned.
bool ReplaceWholeFile(const std::string& path, std::string_view contents);
