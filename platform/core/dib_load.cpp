// A bitmap resource read into a TDib by the portable decoder, alike on every backend.
#include <utility>

#include "platform/gdi.h"

std::optional<TDib> TDib::Load(const TModule& module, unsigned resId) {
  const std::optional<ResourceBytes> bytes =
      module.FindResource(RT_BITMAP, static_cast<std::uint16_t>(resId));
  if (!bytes) return std::nullopt;
  std::optional<DibImage> image = DecodeDib(*bytes);
  if (!image) return std::nullopt;
  return TDib(std::move(*image));
}
