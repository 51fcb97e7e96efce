/*
 * Holds the current module and answers resource lookups from the image given at construction.
 */
#include "platform/module.h"
#include "platform/winres/resource_bytes.h"

TModule* Module = nullptr;

TModule::TModule(ResourceBytes image, std::string fileName)
    : image_(image), fileName_(std::move(fileName)) {}

TModule::~TModule() = default;

// Each call walks the image again, and the first matching entry wins.
std::optional<ResourceBytes> TModule::FindResource(std::uint16_t type, std::uint16_t id) const {
  return FindResourceInImage(image_, type, id);
}
