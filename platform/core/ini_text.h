#pragma once
// The text of a private profile (INI) file: finding an integer entry and setting one, as pure
// functions over the file's bytes. Nothing here touches the disk.

#include <optional>
#include <string>
#include <string_view>

// True when `name` can stand as a section or key name in a profile file and be found again:
// not empty, no control characters, none of '[', ']' and '=', and no blank at either end.
bool IsPlainProfileName(std::string_view name);

// The integer value of `key` in the first section called `section`, or nothing when the
// section, the key or a well-formed value is missing, or when a name is not plain.
std::optional<int> FindProfileInt(std::string_view text, std::string_view section,
                                  std::string_view key);

// `text` with the entry `key` of the first section called `section` set to the base-10 text of
// `value`. Only the old value's characters change, and an old value that reads as missing (but
// is not blank) is kept as a comment line above the entry ("; " and the old line); a missing
// entry becomes a new line after the section's last entry, a missing section a new section at
// the end, all in the file's own line ending style (that of its first line; `newFileLineEnding`
// for a text without one). Every other byte stays as it was. Names that are not plain leave
// `text` as it is.
std::string SetProfileInt(std::string_view text, std::string_view section, std::string_view key,
                          int value, std::string_view newFileLineEnding = "\n");
