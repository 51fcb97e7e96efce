#include "platform/profile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home)) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      !IsAbsolute(found->pw_dir)) {
    return {};
  }
  return found->pw_dir;
}

// The user's configuration directory by the XDG base directory rules: $XDG_CONFIG_HOME when it
// holds an absolute path, otherwise ~/.config (the home directory from $HOME when it is an
// absolute path, otherwise from the user database). Empty when no home directory can be found.
std::string ConfigDirectory() {
  // A relative $XDG_CONFIG_HOME would depend on the current directory, which the base
  // directory rules forbid; it is ignored like an unset one.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (IsAbsolute(configHome)) return configHome;
  const std::string home = HomeDirectory();
  if (home.empty()) return {};
  return home + "/.config";
}

}  // namespace

std::string ProfileFilePath(const std::string& fileName) {
  if (fileName.empty()) return {};
  if (fileName.find('/') != std::string::npos) return fileName;
  const std::string directory = ConfigDirectory();
  if (directory.empty()) return {};
  return directory + "/" + fileName;
}
