#pragma once
// Where a profile file lives on Windows.

#include <string>

// The path of the profile file `fileName`: a bare name lives in the user's roaming application
// data folder (%APPDATA% when it holds an absolute path, otherwise the folder the shell knows as
// FOLDERID_RoamingAppData); a name with a folder in it is used as it stands. Empty when there is
// nowhere to put the file: never the current folder nor the Windows folder.
std::string ProfileFilePath(const std::string& fileName);
