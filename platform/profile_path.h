#pragma once
// Where a profile file lives.

#include <string>

// The user's configuration directory by the XDG base directory rules: $XDG_CONFIG_HOME when it
// holds an absolute path, otherwise ~/.config (the home directory from $HOME when it is an
// absolute path, otherwise from the user database). Empty when no home directory can be found.
std::string ConfigDirectory();

// The path of the profile file `fileName`: a bare name lives in the configuration directory;
// a name with a '/' in it is used as it stands. Empty when there is nowhere to put the file.
std::string ProfileFilePath(const std::string& fileName);
