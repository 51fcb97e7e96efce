#pragma once
// Where a profile file lives.

#include <string>

// The path of the profile file `fileName`: a bare name lives in the user's configuration
// directory ($XDG_CONFIG_HOME when it is absolute, otherwise ~/.config); a name with a '/' in it
// is used as it stands. Empty when there is nowhere to put the file.
std::string ProfileFilePath(const std::string& fileName);
