// The version data on Linux: the version resource out of the executable's .rsrc section.
#include "platform/core/version_data.h"

#include <vector>

#include "platform/linux/elf_section.h"
#include "platform/module.h"
#include "platform/winres/version_block.h"

std::vector<std::uint8_t> ReadVersionData(const char* path) {
  if (path == nullptr || *path == '\0') return {};
  const std::optional<std::vector<std::uint8_t>> image = ReadElfSection(path, ".rsrc");
  if (!image) return {};
  const std::optional<ResourceBytes> resource = FindResourceInImage(*image, RT_VERSION, 1);
  if (!resource) return {};
  return BuildVersionData(*resource);
}
