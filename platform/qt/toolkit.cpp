#include "platform/qt/toolkit.h"

#include <QGuiApplication>
#include <string>

#include "platform/qt/scale_factor.h"

std::unique_ptr<QApplication> MakeQApplication(const char* programName) {
  KeepScaleFactorsWhole();
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  // Qt keeps references to the argument count and vector, so both live as long as the process.
  static std::string name;
  static char* argv[] = {nullptr, nullptr};
  static int argc = 1;
  name = programName ? programName : "";
  argv[0] = name.data();
  argc = 1;
  return std::make_unique<QApplication>(argc, argv);
}
