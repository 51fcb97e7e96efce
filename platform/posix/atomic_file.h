#pragma once
// Reading a small text file whole, and replacing it so that no reader ever sees it torn: the
// functions of core/whole_file.h on POSIX.
//
// ReadWholeFile follows symbolic links. IsReadOnlyFile asks whether this user may write the
// file. ReplaceWholeFile writes a new file beside the old one (created exclusively, mode 0600 or
// the old file's mode), flushes it to disk and renames it over the old one, then flushes the
// directory too. A link at the path is followed and the file it names replaced, so the link
// stays; on any failure the new file is removed. New files left beside it by earlier replaces
// that died before their rename (named as it names its new files, ".NAME." and six letters or
// digits, regular files of this user, and untouched for a minute) are removed first; nothing
// else in the directory is touched. The new file takes the old one's owner and group where the
// system allows (its group, where the user is a member of it). When the directory does not let
// a new file be made, the file is written in place (core/whole_file.h).

#include <string>

#include "platform/core/whole_file.h"

// Creates the directory `path` and its missing parents (mode 0700, as the base directory rules
// ask of configuration directories). True when the directory exists afterwards.
bool CreateDirectories(const std::string& path);
