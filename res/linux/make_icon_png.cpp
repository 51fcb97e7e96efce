// Build-time tool: writes the program's icon, decoded from the resources embedded in this tool
// exactly as the game decodes them, as the PNG file the desktop's icon theme takes.
//
//   brisol_make_icon_png OUT.png
#include <QImage>
#include <cstdio>

#include "platform/module.h"
#include "platform/qt/icon.h"
#include "res/resource.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  const QImage image = LoadIconImage(module, IDI_APP, QSize(32, 32));
  if (image.isNull() || !image.save(argv[1], "PNG")) {
    std::fprintf(stderr, "%s: cannot write the icon to %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
