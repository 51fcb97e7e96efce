// The Windows start-up benchmark: starts brisol.exe and the bare Win32 floor program in turn
// under Wine on a private Xvfb, in one wineserver session that is up before the first start, and
// measures for each start the time from fork to the moment the X server maps the program's
// window (the MapNotify the server sends to a client listening on the root window) and the
// Wine process's resident memory once it is shown. Prints the medians and brisol's ratios.
//
//   startup_bench_win [runs]      (default 20 runs of each program)
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "x_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// Memory is read this long after the window is mapped, once the first paint is done; the same
// pause after each program ends lets Wine and the server settle before the next start.
constexpr auto kSettle = std::chrono::milliseconds(400);

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "startup_bench_win: %s\n", what.c_str());
  std::exit(2);
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

void SetWineEnvironment() {
  setenv("WINEPREFIX", BRISOL_E2E_WINEPREFIX, 1);
  setenv("WINEDEBUG", "-all", 1);
  setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
}

struct Sample {
  double startupMs;
  long residentKiB;
};

// One start of `program` under Wine: the time until its first top-level window is mapped (with
// no window manager, Wine maps its windows itself, override-redirect) and its memory after
// that; the program is then ended.
Sample Measure(xcb_connection_t* x, const std::string& program) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execl(BRISOL_WINE, BRISOL_WINE, program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Clock::time_point shown;
  for (;;) {
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(x),
                                                                     &std::free);
    if (!event) Fail("lost the X connection");
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    shown = Clock::now();
    break;
  }
  std::this_thread::sleep_for(kSettle);
  const long resident = ResidentKiB(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::this_thread::sleep_for(kSettle);
  while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
  return {std::chrono::duration<double, std::milli>(shown - start).count(), resident};
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  if (runs < 1) Fail("runs must be at least 1");

  XServer server;
  if (!server.Running()) Fail("Xvfb did not start");
  SetWineEnvironment();
  if (std::system("'" BRISOL_SOURCE_DIR "/scripts/wine-prefix.sh' '" BRISOL_E2E_WINEPREFIX "'") !=
      0)
    Fail("cannot make the Wine prefix");
  // One session for the whole run, with Wine's own processes up before the first start.
  std::system("wineserver -k 2>/dev/null; wineserver -p </dev/null >/dev/null 2>&1");
  std::system(BRISOL_WINE " cmd.exe /c exit </dev/null >/dev/null 2>&1");

  xcb_connection_t* x = xcb_connect(server.Display().c_str(), nullptr);
  if (xcb_connection_has_error(x)) Fail("cannot connect to " + server.Display());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  const std::string programs[2] = {BRISOL_FLOOR_EXE, BRISOL_EXE};
  std::vector<Sample> samples[2];
  // One unmeasured start of each first, so both find their files in the page cache.
  for (const std::string& program : programs) Measure(x, program);
  // The two take turns at going first, so neither gains from the order.
  for (int run = 0; run < runs; ++run)
    for (int k = 0; k < 2; ++k) {
      const int i = (run + k) % 2;
      samples[i].push_back(Measure(x, programs[i]));
    }

  double startup[2];
  long resident[2];
  for (int i = 0; i < 2; ++i) {
    std::vector<double> times;
    std::vector<long> memory;
    for (const Sample& s : samples[i]) {
      times.push_back(s.startupMs);
      memory.push_back(s.residentKiB);
    }
    startup[i] = Median(times);
    resident[i] = Median(memory);
  }
  std::printf("%d starts each under Wine, medians\n", runs);
  std::printf("%-8s %14s %14s\n", "", "shown (ms)", "VmRSS (KiB)");
  std::printf("%-8s %14.1f %14ld\n", "floor", startup[0], resident[0]);
  std::printf("%-8s %14.1f %14ld\n", "brisol", startup[1], resident[1]);
  std::printf("%-8s %14.2f %14.2f\n", "ratio", startup[1] / startup[0],
              static_cast<double>(resident[1]) / static_cast<double>(resident[0]));

  xcb_disconnect(x);
  std::system("wineserver -k 2>/dev/null");
  return 0;
}
