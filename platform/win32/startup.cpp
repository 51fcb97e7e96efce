// The process's entry: the program's main function with the process's arguments. The show state
// the main window starts with is the application object's SW_SHOWDEFAULT.
#include "platform/startup.h"

int main(int argc, char* argv[]) {
  return OwlMain(argc, argv);
}
