// Start-up benchmark: starts `brisol` and the toolkit's floor program in turn on a private Xvfb,
// side by side (bench/common/side_by_side.h), and prints the medians of the time until each
// program's window is mapped and of its memory, and brisol's ratios to the floor.
//
//   startup_bench [runs]      (default 20 runs of each program)
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "side_by_side.h"
#include "x_server.h"

namespace {

constexpr char kBenchmark[] = "startup_bench";

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  if (runs < 1) Fail(kBenchmark, "runs must be at least 1");

  XServer server;
  if (!server.Running()) Fail(kBenchmark, "Xvfb did not start");
  xcb_connection_t* x = ListenForMappedWindows(kBenchmark, server.Display());

  // The programs' configuration and runtime directory, private to this run.
  char scratchTemplate[] = "/tmp/brisol-bench-XXXXXX";
  if (!mkdtemp(scratchTemplate)) Fail(kBenchmark, "cannot make a scratch directory");
  const std::string scratch = scratchTemplate;

  const std::string programs[2] = {BRISOL_FLOOR_EXECUTABLE, BRISOL_EXECUTABLE};
  const auto start = [&](int program) {
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("DISPLAY", server.Display().c_str(), 1);
      setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", scratch.c_str(), 1);
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
      const char* path = programs[program].c_str();
      execl(path, path, static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  };
  CompareStarts(kBenchmark, x, runs, {"floor", "brisol"}, start, StartOptions{});

  xcb_disconnect(x);
  std::filesystem::remove_all(scratch);
  return 0;
}
