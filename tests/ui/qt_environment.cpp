// One QApplication for the whole test program, made before the first test runs, with the
// program's scaling rule and a desktop palette whose 3-D colours are all distinct from the
// colours stored in the cell pictures, so that mapped pixels show where they came from.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <memory>

#include "application.h"
#include "board_fixture.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    UseWholePixelScaling();
    static int argc = 1;
    static char name[] = "board_window_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, kDesktopFace);
    palette.setColor(QPalette::ButtonText, kDesktopText);
    palette.setColor(QPalette::Dark, kDesktopShadow);
    palette.setColor(QPalette::Light, kDesktopHighlight);
    palette.setColor(QPalette::Shadow, kDesktopFrame);
    QApplication::setPalette(palette);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
