#pragma once
// Drawing: points and rectangles in a window's client coordinates, device-independent bitmaps
// from a module's resources, the display bitmaps made from them, and device contexts that copy
// pixels between them. Everything is drawn in whole pixels without smoothing, so on a screen
// with an integer scale factor each picture pixel becomes a crisp square of device pixels.

#include <QPixmap>
#include <cstdint>
#include <stdexcept>

#include "dib.h"
#include "module.h"

class QPainter;
class QRect;

struct TPoint {
  int x = 0;
  int y = 0;
};

// Right and bottom edges are exclusive.
struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  TRect() = default;
  TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  explicit TRect(const QRect& rect);

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  QRect ToQRect() const;
};

// Raster operation of BitBlt: copy the source as it is.
#define SRCCOPY 0x00CC0020u

// Raised when a bitmap resource is missing or cannot be decoded.
class TDibError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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

  // Bitmap resource `resId` of `module`; throws TDibError when it is missing or damaged.
  TDib(const TModule& module, unsigned resId);

  // Replaces the first palette entry of each colour named in `mapColors` by the desktop's
  // current colour for it.
  void MapUIColors(unsigned mapColors);

  const DibImage& Image() const { return image_; }

 private:
  DibImage image_;
};

// A bitmap ready for the display, made from a DIB with its palette as it stands.
class TBitmap {
 public:
  explicit TBitmap(const TDib& dib);

  const QPixmap& Pixmap() const { return pixmap_; }

 private:
  QPixmap pixmap_;
};

// A device context: where BitBlt copies to (a painter on a window) or from (a bitmap).
class TDC {
 public:
  explicit TDC(QPainter& painter);
  virtual ~TDC() = default;
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  // Copies the w by h pixels at (srcX, srcY) of `src`'s bitmap to (x, y) of this context.
  // Only SRCCOPY is known; false, with nothing drawn, for another operation, for a source
  // without a bitmap or for a context that cannot be drawn on.
  bool BitBlt(int x, int y, int w, int h, const TDC& src, int srcX, int srcY,
              std::uint32_t rop = SRCCOPY);

 protected:
  TDC() = default;
  QPainter* painter_ = nullptr;
  const QPixmap* bitmap_ = nullptr;
};

// A context with a bitmap selected into it, the source of BitBlt.
class TMemoryDC : public TDC {
 public:
  explicit TMemoryDC(const TBitmap& bitmap);
};
