// The process's entry: the toolkit first, then the program's main function. The show state the
// main window starts with is the application object's SW_SHOWDEFAULT.
#include <QApplication>

#include "application.h"
#include "startup.h"

int main(int argc, char* argv[]) {
  UseWholePixelScaling();
  QApplication qtApplication(argc, argv);
  return OwlMain(argc, argv);
}
