// The version data on Windows. The system reads the version resource out of the file (the
// file name crosses as UTF-16, so a folder with any letters works); the texts are then given
// out as UTF-8 from the shared version data layout. The system's own VerQueryValueA would give
// them in the ANSI code page, which is not the program's narrow text.
#include "platform/core/version_data.h"

#include <vector>

#include "platform/win32/system.h"
#include "platform/winres/version_block.h"

std::vector<std::uint8_t> ReadVersionData(const char* path) {
  if (path == nullptr || *path == '\0') return {};
  const std::vector<std::uint8_t> block = FileVersionBlock(path);
  if (block.empty()) return {};
  return BuildVersionData(block);
}
