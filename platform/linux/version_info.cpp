// The version data on Linux: the version resource out of the executable's .rsrc section. For
// the running executable it is read from the resources in memory, which are the running
// program's whatever has since become of its file (a package upgrade replaces it).
#include "platform/core/version_data.h"

#include <vector>

#include "platform/linux/elf_section.h"
#include "platform/module.h"
#include "platform/winres/resource_bytes.h"
#include "platform/winres/version_block.h"

std::vector<std::uint8_t> ReadVersionData(const char* path) {
  if (path == nullptr || *path == '\0') return {};
  const ResourceBytes running = EmbeddedResourceImage();
  if (!running.empty() && path == RunningExecutablePath()) {
    const std::optional<ResourceBytes> resource = FindResourceInImage(running, RT_VERSION, 1);
    return resource ? BuildVersionData(*resource) : std::vector<std::uint8_t>{};
  }
  const std::optional<std::vector<std::uint8_t>> image = ReadElfSection(path, ".rsrc");
  if (!image) return {};
  const std::optional<ResourceBytes> resource = FindResourceInImage(*image, RT_VERSION, 1);
  if (!resource) return {};
  return BuildVersionData(*resource);
}
