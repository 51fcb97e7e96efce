#pragma once
// The files the version tests read: test blocks compiled at build time, and their bytes.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A file made by the build beside the test, e.g. "build_note.elf".
inline std::string VersionTestFile(const std::string& name) {
  return std::string(VERSION_TEST_DIR) + "/" + name;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
