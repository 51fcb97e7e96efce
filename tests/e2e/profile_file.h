#pragma once
// The value of an entry in a profile file as the program under test wrote it.

#include <filesystem>
#include <fstream>
#include <string>

// The text after "key=" in section `section` of the INI file `file`; empty when there is none.
inline std::string IniValue(const std::filesystem::path& file, const std::string& section,
                            const std::string& key) {
  std::ifstream in(file);
  std::string current;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[')
      current = line.substr(1, line.find(']') - 1);
    else if (current == section && line.rfind(key + "=", 0) == 0)
      return line.substr(key.size() + 1);
  }
  return "";
}
