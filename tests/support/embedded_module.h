#pragma once
// The test executable's own resources, reached the way the program reaches them: the image
// embedded in the running executable.

#include <gtest/gtest.h>

#include "platform/module.h"
#include "platform/winres/resource_bytes.h"

// On Windows the system's loader holds the program's resources and there is no image of them in
// memory: the cases that read the image skip with this (win32_module_test compares what the
// loader finds with brisol.res).
inline constexpr const char* kNoImageOnWindows =
    "the system's loader holds the resources, with no image of them in memory";

inline const TModule& Resources() {
  static const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  return module;
}

// The bytes of a resource that must exist; an empty view (and a failed check) if it does not.
inline ResourceBytes MustFind(std::uint16_t type, std::uint16_t id) {
  const std::optional<ResourceBytes> bytes = Resources().FindResource(type, id);
  if (!bytes) ADD_FAILURE() << "no resource of type " << type << " and id " << id;
  return bytes.value_or(ResourceBytes());
}
