#pragma once
// Reading a small file whole and replacing it whole, which each system does on its own file
// system. Paths are UTF-8.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
// do: the file's new length is reserved on the disk first, so a full disk fails the write before
// any byte changes; then the bytes from the first one that differs are overwritten, the length
// set and the file flushed. A crash or a failing disk in the middle can still leave the file
// torn, and a reader at that moment can see it half written.
bool ReplaceWholeFile(const std::string& path, std::string_view contents);

enum class NewFile { kMade, kExists, kFailed };

// Makes the file `path`, which must not exist yet, holding `contents`, flushed to the disk.
// kExists when something stands at `path` already; on any other failure (kFailed) what was made
// is removed again. A reader may see the file before all of it is written.
NewFile CreateNewFile(const std::string& path, std::string_view contents);

// Removes the file `path` (not a folder). True when it is gone, also when it was never there.
bool RemoveFile(const std::string& path);

// True when the file `path` was last written at least `age` ago.
bool IsOlderThan(const std::string& path, std::chrono::seconds age);

// The paths of the regular files whose paths start with `pathPrefix` and that lie in the folder
// it names up to its last separator, sorted; a link is no regular file here.
std::vector<std::string> FilesStartingWith(const std::string& pathPrefix);
