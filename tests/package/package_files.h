#pragma once
// Where the tests of the desktop files find them: in the build tree, or, when
// BRISOL_PACKAGE_ROOT names a directory the Debian package was unpacked into (or "/" where it is
// installed), where the package puts them.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::filesystem::path PackageRoot() {
  const char* root = std::getenv("BRISOL_PACKAGE_ROOT");
  return root ? root : "";
}

inline std::filesystem::path IconFile(int size) {
  const std::string dir = std::to_string(size) + "x" + std::to_string(size);
  if (!PackageRoot().empty())
    return PackageRoot() / "usr/share/icons/hicolor" / dir / "apps/org.brisol.Brisol.png";
  return std::filesystem::path(BRISOL_BUILT_DESKTOP_FILES) / "icons" / dir /
         "org.brisol.Brisol.png";
}

inline std::filesystem::path DesktopEntry() {
  if (!PackageRoot().empty())
    return PackageRoot() / "usr/share/applications/org.brisol.Brisol.desktop";
  return std::filesystem::path(BRISOL_BUILT_DESKTOP_FILES) / "org.brisol.Brisol.desktop";
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The value of `key` in the desktop entry (it has one group), or "" when it has none.
inline std::string DesktopEntryValue(const std::string& key) {
  std::istringstream entry(ReadFile(DesktopEntry()));
  for (std::string line; std::getline(entry, line);)
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return "";
}
