// One copy of the game for the multi-process count test of the profile: waits at the gate (a
// named event) given as its first argument, then adds as many results as its second argument
// says, alternately the person's win and the computer's, choosing a level now and then, and at
// the end writes what is left as the program does when it ends. Its exit status is 0 when
// nothing was left unwritten.
#include <cstdlib>
#include <string>

#include <windows.h>
#include "ui/results_store.h"

int main(int argc, char* argv[]) {
  if (argc < 4) return 2;
  const std::string gateName = argv[1];
  const int results = std::atoi(argv[2]);
  const int copy = std::atoi(argv[3]);
  HANDLE gate = OpenEventA(SYNCHRONIZE, FALSE, gateName.c_str());
  if (gate == nullptr || WaitForSingleObject(gate, 60000) != WAIT_OBJECT_0) return 3;
  for (int game = 0; game < results; ++game) {
    AddResult(game % 2 == 0 ? kYouWon : kIWon);
    if (game % 10 == copy) SaveLevel(copy % 3);
  }
  return WritePending(kExitLockWait) ? 0 : 1;
}
