// The Windows start-up benchmark: starts brisol.exe and the bare Win32 floor program in turn
// under Wine on a private Xvfb, side by side (bench/common/side_by_side.h), in one wineserver
// session that is up before the first start, and prints the medians of the time until each
// program's window is mapped and of the Wine process's memory, and brisol's ratios to the floor.
//
//   startup_bench_win [runs]      (default 20 runs of each program)
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "side_by_side.h"
#include "x_server.h"

namespace {

constexpr char kBenchmark[] = "startup_bench_win";

void SetWineEnvironment() {
  setenv("WINEPREFIX", BRISOL_E2E_WINEPREFIX, 1);
  setenv("WINEDEBUG", "-all", 1);
  setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  if (runs < 1) Fail(kBenchmark, "runs must be at least 1");

  XServer server;
  if (!server.Running()) Fail(kBenchmark, "Xvfb did not start");
  SetWineEnvironment();
  if (std::system("'" BRISOL_SOURCE_DIR "/scripts/wine-prefix.sh' '" BRISOL_E2E_WINEPREFIX "'") !=
      0)
    Fail(kBenchmark, "cannot make the Wine prefix");
  // One session for the whole run, with Wine's own processes up before the first start.
  std::system("wineserver -k 2>/dev/null; wineserver -p </dev/null >/dev/null 2>&1");
  std::system(BRISOL_WINE " cmd.exe /c exit </dev/null >/dev/null 2>&1");
  xcb_connection_t* x = ListenForMappedWindows(kBenchmark, server.Display());

  const std::string programs[2] = {BRISOL_FLOOR_EXE, BRISOL_EXE};
  const auto start = [&](int program) {
    const pid_t pid = fork();
    if (pid == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      execl(BRISOL_WINE, BRISOL_WINE, programs[program].c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  };
  // With no window manager, Wine maps its windows itself, as override-redirect windows, and the
  // pause lets Wine settle too.
  StartOptions options;
  options.settle = std::chrono::milliseconds(400);
  options.overrideRedirectCounts = true;
  CompareStarts(kBenchmark, x, runs, {"floor", "brisol"}, start, options);

  xcb_disconnect(x);
  std::system("wineserver -k 2>/dev/null");
  return 0;
}
