#pragma once
// Reading a small file whole and replacing it whole, the Windows way: the functions of
// core/whole_file.h on Win32.
//
// IsReadOnlyFile asks for the read-only attribute. ReplaceWholeFile writes a new file beside the
// old one, flushes it to disk and moves it over the old one with MoveFileExW
// (MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH); on any failure the new file is deleted.

#include <string>

#include "platform/core/whole_file.h"

// Creates the folder `path` and its missing parents. True when the folder exists afterwards.
bool CreateFolders(const std::string& path);
