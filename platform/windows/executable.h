#pragma once
// The running executable's own resources, as the system's loader finds them in its .rsrc
// section.

#include <cstdint>
#include <optional>

#include "platform/winres/resource_bytes.h"

// The resource of numeric `type` and `id`, or nothing; its bytes stay mapped for the life of
// the process.
std::optional<ResourceBytes> ExecutableResource(std::uint16_t type, std::uint16_t id);
