// The process's entry: the toolkit first, then the program's main function. The show state the
// main window starts with is the application object's SW_SHOWDEFAULT.
#include "platform/startup.h"
#include "platform/qt/toolkit.h"

int main(int argc, char* argv[]) {
  // The program takes no command-line options, so the toolkit sees the program's name alone. A
  // process started with no arguments at all has no name to pass either.
  const std::unique_ptr<QApplication> toolkit = MakeQApplication(argc > 0 ? argv[0] : "brisol");
  return OwlMain(argc, argv);
}
