// The version data on Windows. The system reads the version resource out of the file (the
// file name crosses as UTF-16, so a folder with any letters works); the texts are then given
// out as UTF-8 from the shared version data layout. The system's own VerQueryValueA would give
// them in the ANSI code page, which is not the program's narrow text.
#include "platform/core/version_data.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/windows/system_headers.h"
#include "platform/winres/version_block.h"

namespace {

// The version resource of the file at `path` (UTF-8) as GetFileVersionInfoW reads it: the
// VS_VERSIONINFO block alone, without what the system adds behind it. Empty when the file
// cannot be read or has no version resource.
std::vector<std::uint8_t> FileVersionBlock(const std::string& path) {
  const std::wstring wide = WideText(path);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(wide.c_str(), &handle);
  if (size == 0) return {};
  std::vector<std::uint8_t> data(size);
  if (!GetFileVersionInfoW(wide.c_str(), 0, size, data.data())) return {};
  // The block's own length is its first word; the system keeps room for its own use after it.
  if (data.size() < 2) return {};
  std::uint16_t length = 0;
  std::memcpy(&length, data.data(), sizeof length);
  if (length > data.size()) return {};
  data.resize(length);
  return data;
}

}  // namespace

std::vector<std::uint8_t> ReadVersionData(const char* path) {
  if (path == nullptr || *path == '\0') return {};
  const std::vector<std::uint8_t> block = FileVersionBlock(path);
  if (block.empty()) return {};
  return BuildVersionData(block);
}
