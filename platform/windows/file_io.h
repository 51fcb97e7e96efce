#pragma once
// Reading a small file whole and replacing it whole, the Windows way: the functions of
// core/whole_file.h on Win32.
//
// IsReadOnlyFile asks for the read-only attribute. ReplaceWholeFile follows a link to the file
// it names, writes a new file beside that one (NAME.<process>-<tick>.tmp), flushes it to disk,
// gives it the old file's attributes and access rights and moves it over the old one with
// MoveFileExW (MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), one step; on any failure the
// new file is deleted.
// New files left by earlier writes that died before their move (named so, and not written for a
// minute) are removed first. When the folder lets no new file be made, the file is written in
// place (core/whole_file.h).

#include <string>

#include "platform/core/whole_file.h"

// Creates the folder `path` and its missing parents. True when the folder exists afterwards.
bool CreateFolders(const std::string& path);
