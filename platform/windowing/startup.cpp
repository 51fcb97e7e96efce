// The process's entry: the program's main function, with the process's arguments. The
// application object starts the toolkit, if the system has one, with the program's name alone,
// so none of the toolkit's own options (-style, -reverse, -platform ...) take effect; the main
// function can answer its command line and look for a display before the toolkit starts. The
// show state the main window starts with is the application object's SW_SHOWDEFAULT.
#include "platform/startup.h"

int main(int argc, char* argv[]) {
  return OwlMain(argc, argv);
}
