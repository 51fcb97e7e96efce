// One QApplication for the whole test program, made before the first test runs, with the
// program's scaling rule and a desktop palette whose 3-D colours are all distinct from the
// colours stored in the cell pictures, so that mapped pixels show where they came from.
#include <QApplication>
#include <QPalette>

#include "board_fixture.h"
#include "platform/application.h"
#include "platform/qt/toolkit.h"
#include "tests/support/program_object.h"

namespace {

const ::testing::Environment* const environment = KeepForAllTests<QApplication>([] {
  std::unique_ptr<QApplication> app = MakeQApplication("brisol_test");
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Button, kDesktopFace);
  palette.setColor(QPalette::ButtonText, kDesktopText);
  palette.setColor(QPalette::Dark, kDesktopShadow);
  palette.setColor(QPalette::Light, kDesktopHighlight);
  palette.setColor(QPalette::Shadow, kDesktopFrame);
  QApplication::setPalette(palette);
  return app;
});

}  // namespace
