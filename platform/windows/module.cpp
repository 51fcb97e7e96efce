// A module on Windows: a module given a resource image (tests give damaged ones) reads it with
// the portable readers; the program's own module has no image and asks the system's loader for
// the resources linked into the running executable's .rsrc section.
#include "platform/module.h"

#include "platform/windows/executable.h"

TModule* Module = nullptr;

TModule::TModule(TResourceData image, std::string fileName)
    : image_(image), fileName_(std::move(fileName)) {}

TModule::~TModule() = default;

std::optional<TResourceData> TModule::FindResource(std::uint16_t type, std::uint16_t id) const {
  if (!image_.empty()) return FindResourceInImage(image_, type, id);
  return ExecutableResource(type, id);
}
