// Arbitrary profile text, with a section, a key and a value picked by the first bytes: reading
// must not crash, and setting the entry must change nothing else. Then the whole store on a
// file of those bytes in a folder of its own: every key written, each read back, and the file
// kept in its own encoding (or, when it cannot be written, left as it was).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/ini_text.h"
#include "platform/core/profile_encoding.h"
#include "platform/profile.h"

namespace {

// Plain names in several spellings, and names a file cannot hold.
constexpr std::string_view kNames[] = {"Settings", "Statistics", "Level",  "YouWon", "Drawn",
                                       "IWon",     "LEVEL",      "youwon", "a b",    "x",
                                       "",         "a=b",        " x",     "x]",     "[x"};
constexpr std::size_t kNameCount = std::size(kNames);

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

// The configuration folder of the run, made once, in memory where the system has a place for
// it: every input is written there.
const std::string& ConfigFolder() {
  static const std::string folder = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "brisol-profile-fuzz-XXXXXX").string();
    Check(mkdtemp(pattern.data()) != nullptr);
    setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
    return pattern;
  }();
  // Removed when the run ends.
  static const bool removed = std::atexit([] { std::filesystem::remove_all(ConfigFolder()); }) == 0;
  (void)removed;
  return folder;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CheckStore(std::string_view bytes, int value) {
  const std::string path = ConfigFolder() + "/BRISOL.INI";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<long>(bytes.size()));
  const ProfileEncoding encoding = DecodeProfileFile(bytes).encoding;
  const std::pair<const char*, const char*> entries[] = {{"Settings", "Level"},
                                                         {"Statistics", "YouWon"},
                                                         {"Statistics", "Drawn"},
                                                         {"Statistics", "IWon"}};
  for (const auto& [section, key] : entries) {
    TProfile profile(section, "BRISOL.INI");
    profile.GetInt(key, 0);
    const std::string before = FileBytes(path);
    if (profile.WriteInt(key, value) == ProfileWrite::kWritten) {
      Check(profile.GetInt(key, ~value) == value);
      Check(DecodeProfileFile(FileBytes(path)).encoding == encoding);
    } else {
      Check(FileBytes(path) == before);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const std::string_view section = kNames[data[0] % kNameCount];
  const std::string_view key = kNames[data[1] % kNameCount];
  std::int32_t value = 0;
  std::memcpy(&value, data + 2, sizeof value);
  const std::string_view text(reinterpret_cast<const char*>(data + 6), size - 6);
  CheckStore(text, value);

  FindProfileInt(text, section, key);
  const std::string after = SetProfileInt(text, section, key, value);
  if (!IsPlainProfileName(section) || !IsPlainProfileName(key)) {
    Check(after == text);
    return 0;
  }
  Check(FindProfileInt(after, section, key) == value);
  Check(SetProfileInt(after, section, key, value) == after);

  // No line is lost or merged: whatever was taken out of the old text lies within one line.
  std::size_t prefix = 0;
  while (prefix < text.size() && prefix < after.size() && text[prefix] == after[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < text.size() - prefix && suffix < after.size() - prefix &&
         text[text.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  Check(text.substr(prefix, text.size() - prefix - suffix).find('\n') == std::string_view::npos);

  // Every other entry keeps its value.
  for (std::string_view otherSection : kNames) {
    for (std::string_view otherKey : kNames) {
      if (SameIgnoringCase(otherSection, section) && SameIgnoringCase(otherKey, key)) continue;
      Check(FindProfileInt(after, otherSection, otherKey) ==
            FindProfileInt(text, otherSection, otherKey));
    }
  }
  return 0;
}
