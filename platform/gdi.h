#pragma once
// Drawing: points and rectangles in a window's client coordinates, device-independent bitmaps
// from a module's resources, the display bitmaps made from them, and device contexts that copy
// pixels between them. Everything is drawn in whole pixels without smoothing, so on a screen
// with an integer scale factor each picture pixel becomes a crisp square of device pixels.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/geometry.h"
#include "platform/module.h"
#include "platform/native.h"
#include "platform/windef.h"

// A bitmap as the display holds it.
struct TDriverBitmap;

// A bitmap resource decoded into its palette and pixel indices.
class TDib {
 public:
  // Which palette colours MapUIColors replaces with the desktop's 3-D colours.
  enum TMapFlags : unsigned {
    MapFace = 0x01,       // light grey (192, 192, 192)
    MapText = 0x02,       // black
    MapShadow = 0x04,     // grey (128, 128, 128)
    MapHighlight = 0x08,  // white
    MapFrame = 0x10,      // magenta (255, 0, 255)
  };

  // Bitmap resource `resId` of `module`; nothing when it is missing or damaged.
  static std::optional<TDib> Load(const TModule& module, unsigned resId);

  // Replaces the first palette entry of each colour named in `mapColors` by the desktop's
  // current colour for it.
  void MapUIColors(unsigned mapColors);

  TDib(TDib&&) noexcept;
  TDib& operator=(TDib&&) noexcept;
  ~TDib();

  // The decoded picture, as the window layer reads it.
  struct TImage;
  const TImage& Image() const { return *image_; }

 private:
  explicit TDib(std::unique_ptr<TImage> image);

  std::unique_ptr<TImage> image_;
};

// A bitmap ready for the display, made from a DIB with its palette as it stands.
class TBitmap {
 public:
  explicit TBitmap(const TDib& dib);
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  // The display's bitmap, null when the display could not make one.
  TDriverBitmap* Handle() const { return bitmap_; }

 private:
  TDriverBitmap* bitmap_;
};

// A device context: where BitBlt copies to (a painter on a window) or from (a bitmap).
class TDC {
 public:
  // A context that draws on `surface`, a surface of the driver's.
  explicit TDC(TDCHandle surface);
  virtual ~TDC() = default;
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  // Copies the w by h pixels at (srcX, srcY) of `src`'s bitmap to (x, y) of this context.
  // Only SRCCOPY is known; false, with nothing drawn, for another operation, for a source
  // without a bitmap or for a context that cannot be drawn on.
  bool BitBlt(int x, int y, int w, int h, const TDC& src, int srcX, int srcY,
              std::uint32_t rop = SRCCOPY);

  // The surface drawn on, null for a memory context.
  TDCHandle GetHandle() const { return surface_; }

 protected:
  TDC() = default;
  TDCHandle surface_ = nullptr;
  const TBitmap* bitmap_ = nullptr;
};

// A context with a bitmap selected into it, the source of BitBlt.
class TMemoryDC : public TDC {
 public:
  explicit TMemoryDC(const TBitmap& bitmap);
};
