// The program's main function: one application object, run once; its run's result is the
// process's exit code.
#include "platform/startup.h"
#include "ui/app.h"

int OwlMain(int, char*[]) {
  TApp app;
  return app.Run();
}
