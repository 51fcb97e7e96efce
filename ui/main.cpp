// The program's main function: one application object, run once; its run's result is the
// process's exit code.
#include "app.h"
#include "startup.h"

int OwlMain(int, char*[]) {
  TApp app;
  return app.Run();
}
