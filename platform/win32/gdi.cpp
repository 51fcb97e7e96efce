// Drawing on Windows: a bitmap resource is decoded by the portable reader, its palette mapped
// to the desktop's colours from GetSysColor, and made into a DIB section that stays selected
// into a memory DC of its own, from which BitBlt copies it.
#include "platform/gdi.h"

#include "platform/win32/win32.h"

void TDib::MapUIColors(unsigned mapColors) {
  struct Mapping {
    unsigned flag;
    DibColour from;
    int to;
  };
  const Mapping mappings[] = {
      {MapFace, {192, 192, 192}, COLOR_BTNFACE},
      {MapText, {0, 0, 0}, COLOR_BTNTEXT},
      {MapShadow, {128, 128, 128}, COLOR_BTNSHADOW},
      {MapHighlight, {255, 255, 255}, COLOR_BTNHIGHLIGHT},
      {MapFrame, {255, 0, 255}, COLOR_WINDOWFRAME},
  };
  // Entries are found by their stored colours, so one mapping never feeds another.
  const std::vector<DibColour> stored = image_.palette;
  for (const Mapping& mapping : mappings) {
    if ((mapColors & mapping.flag) == 0) continue;
    for (std::size_t i = 0; i < stored.size(); ++i) {
      if (stored[i] == mapping.from) {
        const COLORREF colour = GetSysColor(mapping.to);
        image_.palette[i] = DibColour{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
        break;
      }
    }
  }
}

struct TBitmap::TImpl {
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  HGDIOBJ previous = nullptr;
};

TBitmap::TBitmap(const TDib& dib) : impl_(std::make_unique<TImpl>()) {
  const DibImage& image = dib.Image();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;  // top row first, as the image holds it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  impl_->bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!impl_->bitmap || !bits) return;
  auto* pixel = static_cast<std::uint8_t*>(bits);
  for (std::size_t i = 0; i < image.pixels.size(); ++i, pixel += 4) {
    const std::uint8_t index = image.pixels[i];
    const DibColour colour = index < image.palette.size() ? image.palette[index] : DibColour{};
    pixel[0] = colour.blue;
    pixel[1] = colour.green;
    pixel[2] = colour.red;
    pixel[3] = 0;
  }
  impl_->dc = CreateCompatibleDC(nullptr);
  if (impl_->dc) impl_->previous = SelectObject(impl_->dc, impl_->bitmap);
}

TBitmap::~TBitmap() {
  if (impl_->dc) {
    SelectObject(impl_->dc, impl_->previous);
    DeleteDC(impl_->dc);
  }
  if (impl_->bitmap) DeleteObject(impl_->bitmap);
}

TDC::TDC(TDCHandle surface) : surface_(surface) {}

bool TDC::BitBlt(int x, int y, int w, int h, const TDC& src, int srcX, int srcY,
                 std::uint32_t rop) {
  HDC target = HdcOf(surface_);
  if (rop != SRCCOPY || target == nullptr || src.bitmap_ == nullptr) return false;
  HDC source = src.bitmap_->Impl().dc;
  if (source == nullptr) return false;
  return ::BitBlt(target, x, y, w, h, source, srcX, srcY, SRCCOPY) != FALSE;
}

TMemoryDC::TMemoryDC(const TBitmap& bitmap) {
  bitmap_ = &bitmap;
}
