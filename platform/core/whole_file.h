#pragma once
// Reading a small file whole and replacing it whole, which each backend does on its own file
// system. Paths are UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

enum class FileReadStatus {
  kRead,      // the file's bytes are in `text`
  kMissing,   // there is no such file, nor folder above it (a link to nowhere included)
  kUnusable,  // the file exists but cannot be used: unreadable, no regular file
  kTooLarge,  // the file holds more than the limit
};

struct FileText {
  FileReadStatus status = FileReadStatus::kMissing;
  std::string text;
};

// Reads the regular file at `path` when it holds at most maxBytes.
FileText ReadWholeFile(const std::string& path, std::size_t maxBytes);

// True when the file at `path`, which exists, may not be written.
bool IsReadOnlyFile(const std::string& path);

// Creates the folder `path` names its file in, and its missing parents; a path without a folder
// needs none. True when the folder exists afterwards.
bool CreateParentFolder(const std::string& path);

// Replaces the file at `path` with `contents` so that a reader sees the old file or the new one,
// never a torn one. On failure the old file is untouched and false is returned.
//
// When no new file can be made beside it (a folder the user may not write, holding a file the
// user may write), the file is written in place instead, as the system's own profile functions
// do: its bytes are overwritten from the start and its length set, then flushed. That keeps the
// write, but a crash or a full disk in the middle can leave the file torn, and a reader at that
// moment can see it half written.
bool ReplaceWholeFile(const std::string& path, std::string_view contents);
