#include "platform/module.h"
#include "platform/winres/resource_bytes.h"

// The build's resource object defines these around the compiled image. They are weak so that
// an executable linked without that object still links and simply has no resources.
extern "C" {
extern const std::uint8_t brisol_resource_image_begin[] __attribute__((weak));
extern const std::uint8_t brisol_resource_image_end[] __attribute__((weak));
}

ResourceBytes EmbeddedResourceImage() {
  if (brisol_resource_image_begin == nullptr || brisol_resource_image_end == nullptr) return {};
  return ResourceBytes(brisol_resource_image_begin, brisol_resource_image_end);
}
