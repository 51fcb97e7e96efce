// The process's entry: the toolkit first, then the program's main function. The show state the
// main window starts with is the application object's SW_SHOWDEFAULT.
#include <QApplication>

#include "application.h"
#include "startup.h"

int main(int argc, char* argv[]) {
  UseWholePixelScaling();
  // The program takes no command-line options, so the toolkit sees the program's name alone and
  // none of its own options (-style, -reverse, -platform ...) take effect. QApplication keeps a
  // reference to the count, which lives as long as it does here. A process started with no
  // arguments at all has no name to pass either.
  int qtArgc = argc > 0 ? 1 : 0;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication qtApplication(qtArgc, qtArgv);
  return OwlMain(argc, argv);
}
