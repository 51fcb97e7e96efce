// Drawing: bitmaps decoded by the portable reader, their palettes mapped to the desktop's
// colours, uploaded to the display and copied from there onto a paint surface.
#include "platform/gdi.h"

#include <utility>

#include "platform/windowing/driver.h"

struct TDib::TImage {
  DibImage image;
};

TDib::TDib(std::unique_ptr<TImage> image) : image_(std::move(image)) {}
// The moves and the destructor are defined here, where TImage is complete, because unique_ptr
// needs the whole type to delete it.
TDib::TDib(TDib&&) noexcept = default;
TDib& TDib::operator=(TDib&&) noexcept = default;
TDib::~TDib() = default;

// Gives nothing when the resource is missing or does not decode, so Load never hands out a TDib
// without an image.
std::optional<TDib> TDib::Load(const TModule& module, unsigned resId) {
  const std::optional<ResourceBytes> bytes =
      module.FindResource(RT_BITMAP, static_cast<std::uint16_t>(resId));
  if (!bytes) return std::nullopt;
  std::optional<DibImage> image = DecodeDib(*bytes);
  if (!image) return std::nullopt;
  return TDib(std::make_unique<TImage>(TImage{std::move(*image)}));
}

// Changes the palette in place, so colours are mapped before a TBitmap is built, which uploads the
// image as it stands then. An empty palette is left alone.
void TDib::MapUIColors(unsigned mapColors) {
  struct Mapping {
    unsigned flag;
    DibColour from;
    TSystemColour to;
  };
  const Mapping mappings[] = {
      {MapFace, {192, 192, 192}, TSystemColour::Face},
      {MapText, {0, 0, 0}, TSystemColour::Text},
      {MapShadow, {128, 128, 128}, TSystemColour::Shadow},
      {MapHighlight, {255, 255, 255}, TSystemColour::Highlight},
      {MapFrame, {255, 0, 255}, TSystemColour::Frame},
  };
  // Entries are found by their stored colours, so one mapping never feeds another.
  std::vector<DibColour>& palette = image_->image.palette;
  const std::vector<DibColour> stored = palette;
  for (const Mapping& mapping : mappings) {
    if ((mapColors & mapping.flag) == 0) continue;
    for (std::size_t i = 0; i < stored.size(); ++i) {
      // Only the first match is replaced: with {192, 192, 192} at entries 7 and 9, MapFace changes
      // 7 and leaves 9.
      if (stored[i] == mapping.from) {
        palette[i] = Driver().SystemColour(mapping.to);
        break;
      }
    }
  }
}

TBitmap::TBitmap(const TDib& dib) : bitmap_(Driver().UploadBitmap(dib.Image().image)) {}

TBitmap::~TBitmap() {
  if (bitmap_) Driver().DestroyBitmap(bitmap_);
}

TDC::TDC(TDCHandle surface) : surface_(surface) {}

bool TDC::BitBlt(int x, int y, int w, int h, const TDC& src, int srcX, int srcY,
                 std::uint32_t rop) {
  if (rop != SRCCOPY || surface_ == nullptr || src.bitmap_ == nullptr || !src.bitmap_->Handle())
    return false;
  // The rectangle takes edges, not a size: x = 10 and w = 32 span 10 to 42.
  return Driver().Blit(surface_, TRect(x, y, x + w, y + h), src.bitmap_->Handle(),
                       TPoint{srcX, srcY});
}

TMemoryDC::TMemoryDC(const TBitmap& bitmap) {
  // Only the address is kept, so the bitmap must outlive this DC.
  bitmap_ = &bitmap;
}
