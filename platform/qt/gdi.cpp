#include "platform/gdi.h"

#include "platform/qt/bitmap_impl.h"
#include "platform/qt/handles.h"
#include "platform/qt/palette_image.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <string>

namespace {

DibColour FromQColor(const QColor& colour) {
  return DibColour{static_cast<std::uint8_t>(colour.red()),
                   static_cast<std::uint8_t>(colour.green()),
                   static_cast<std::uint8_t>(colour.blue())};
}

}  // namespace

void TDib::MapUIColors(unsigned mapColors) {
  // The desktop's 3-D colours as Qt names them: the face of a raised control is Button and its
  // text ButtonText; Dark is the shadow on its lower and right edges and Light the highlight
  // on its upper and left ones; Shadow, the darkest shade (black by default), stands for the
  // window frame colour.
  const QPalette palette = QApplication::palette();
  struct Mapping {
    unsigned flag;
    DibColour from;
    QPalette::ColorRole to;
  };
  const Mapping mappings[] = {
      {MapFace, {192, 192, 192}, QPalette::Button},
      {MapText, {0, 0, 0}, QPalette::ButtonText},
      {MapShadow, {128, 128, 128}, QPalette::Dark},
      {MapHighlight, {255, 255, 255}, QPalette::Light},
      {MapFrame, {255, 0, 255}, QPalette::Shadow},
  };
  // Entries are found by their stored colours, so one mapping never feeds another.
  const std::vector<DibColour> stored = image_.palette;
  for (const Mapping& mapping : mappings) {
    if ((mapColors & mapping.flag) == 0) continue;
    for (std::size_t i = 0; i < stored.size(); ++i) {
      if (stored[i] == mapping.from) {
        image_.palette[i] = FromQColor(palette.color(QPalette::Active, mapping.to));
        break;
      }
    }
  }
}

TBitmap::TBitmap(const TDib& dib)
    : impl_(std::make_unique<TImpl>(TImpl{QPixmap::fromImage(QImageOf(dib.Image()))})) {}

TBitmap::~TBitmap() = default;

TDC::TDC(TDCHandle surface) : surface_(surface) {}

bool TDC::BitBlt(int x, int y, int w, int h, const TDC& src, int srcX, int srcY,
                 std::uint32_t rop) {
  QPainter* painter = PainterOf(surface_);
  if (rop != SRCCOPY || painter == nullptr || src.bitmap_ == nullptr) return false;
  // Whole pixels only: a scaled painter repeats each source pixel, never blends neighbours.
  painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter->drawPixmap(QRect(x, y, w, h), src.bitmap_->Impl().pixmap, QRect(srcX, srcY, w, h));
  return true;
}

TMemoryDC::TMemoryDC(const TBitmap& bitmap) {
  bitmap_ = &bitmap;
}
