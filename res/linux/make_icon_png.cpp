// Build-time tool: writes the one image of an icon file (.ico, as make_images draws them from
// their text pictures) as the PNG file the desktop's icon theme takes, decoded by the game's
// own icon decoder. With a FACTOR, each pixel becomes a FACTOR by FACTOR square, without blur.
//
//   brisol_make_icon_png ICON.ico OUT.png [FACTOR]
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/qt/palette_image.h"
#include "platform/winres/byte_reader.h"
#include "platform/winres/dib.h"

namespace {

// The image of a one-image icon file: its directory (reserved 0, type 1, count 1), one 16-byte
// entry that ends with the image's size and offset, then the image.
std::optional<DibImage> ReadIconFile(ResourceBytes file) {
  ByteReader reader(file);
  const bool header = reader.U16() == 0 && reader.U16() == 1 && reader.U16() == 1;
  reader.Skip(8);  // width, height, colour count, reserved, planes, bits per pixel
  const std::uint32_t size = reader.U32();
  const std::uint32_t offset = reader.U32();
  if (!header || !reader.Ok() || offset > file.size() || size > file.size() - offset)
    return std::nullopt;
  return DecodeIconImage(file.subspan(offset, size));
}

}  // namespace

int main(int argc, char* argv[]) {
  const int factor = argc == 4 ? std::atoi(argv[3]) : 1;
  if (argc < 3 || argc > 4 || factor < 1 || factor > 16) {
    std::fprintf(stderr, "usage: %s ICON.ico OUT.png [FACTOR]\n", argv[0]);
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  const std::optional<DibImage> dib =
      ReadIconFile(ResourceBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())));
  if (!dib) {
    std::fprintf(stderr, "%s: %s is not a one-image icon file\n", argv[0], argv[1]);
    return 1;
  }
  QImage image = QImageOf(*dib);
  if (factor > 1)
    image = image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write the icon to %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
