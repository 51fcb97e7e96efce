// Build-time tool: writes the program's icon, decoded from the resources embedded in this tool
// exactly as the game decodes them, as the PNG file the desktop's icon theme takes. With a
// FACTOR, each of the icon's 32x32 pixels becomes a FACTOR by FACTOR square, without blur.
//
//   brisol_make_icon_png OUT.png [FACTOR]
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "platform/module.h"
#include "platform/qt/icon.h"
#include "res/resource.h"

int main(int argc, char* argv[]) {
  const int factor = argc == 3 ? std::atoi(argv[2]) : 1;
  if (argc < 2 || argc > 3 || factor < 1 || factor > 16) {
    std::fprintf(stderr, "usage: %s OUT.png [FACTOR]\n", argv[0]);
    return 2;
  }
  const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  QImage image = LoadIconImage(module, IDI_APP, QSize(32, 32));
  if (factor > 1)
    image = image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (image.isNull() || !image.save(argv[1], "PNG")) {
    std::fprintf(stderr, "%s: cannot write the icon to %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
