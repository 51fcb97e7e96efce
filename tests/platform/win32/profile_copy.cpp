// One copy of the game for the multi-process tests of the profile: waits at the gate (a named
// event) given as its first argument, then, in the mode its fourth argument names:
// - "play": adds as many results as its second argument says, alternately the person's win and
//   the computer's, choosing a level now and then, and at the end writes what is left as the
//   program does when it ends, though waiting longer, since the copies all end at once on a
//   machine that may be busy. Its exit status is 0 when nothing was left unwritten.
// - "keep": keeps as many of the person's wins aside beside the file, one at a time, as copies
//   ending while another holds the lock do. Its exit status is 0 when each was kept.
#include <cstdlib>
#include <string>

#include <windows.h>
#include "platform/profile.h"
#include "ui/results_store.h"

int main(int argc, char* argv[]) {
  if (argc < 5) return 2;
  const std::string gateName = argv[1];
  const int results = std::atoi(argv[2]);
  const int copy = std::atoi(argv[3]);
  HANDLE gate = OpenEventA(SYNCHRONIZE, FALSE, gateName.c_str());
  if (gate == nullptr || WaitForSingleObject(gate, 60000) != WAIT_OBJECT_0) return 3;
  if (std::string(argv[4]) == "keep") {
    const std::string path = ProfileFilePath(kProfileFileName);
    bool kept = true;
    for (int result = 0; result < results; ++result) {
      kept =
          KeepProfileChanges(path, {{kStatisticsSection, kYouWon, ProfileChange::Kind::kAdd, 1}}) &&
          kept;
    }
    return kept ? 0 : 1;
  }
  for (int game = 0; game < results; ++game) {
    AddResult(game % 2 == 0 ? kYouWon : kIWon);
    if (game % 10 == copy) SaveLevel(copy % 3);
  }
  return WritePending(std::chrono::seconds(60)) ? 0 : 1;
}
