/*
 * Times program starts by the X events they cause. A caller opens the connection with
 * ListenForMappedWindows, then passes it with a fork callback to CompareStarts, which calls
 * Measure for one start at a time and reduces the samples to medians. All starts share that
 * connection's event queue, so Measure must end its program and empty the queue before the next
 * start. A failed fork or a lost connection ends the process through Fail before a table is
 * printed.
 */
#include "side_by_side.h"

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double startupMs;
  long residentKiB;
};

// The number follows the six-character prefix: strtol skips the blanks and stops at the unit, so
// "VmRSS:   5120 kB" gives 5120. The result is -1 if the file cannot be opened or has no such
// line.
long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// One start: the time until the program's first top-level window is mapped and its memory
// after that; the program is then ended.
Sample Measure(const char* benchmark, xcb_connection_t* x, const std::function<pid_t()>& start,
               const StartOptions& options) {
  const Clock::time_point started = Clock::now();
  const pid_t pid = start();
  if (pid < 0) Fail(benchmark, "cannot start the program");
  Clock::time_point shown;
  for (;;) {
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(x),
                                                                     &std::free);
    if (!event) Fail(benchmark, "lost the X connection");
    // The top bit only marks events sent by another client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
    if (map->override_redirect && !options.overrideRedirectCounts) continue;
    shown = Clock::now();
    break;
  }
  std::this_thread::sleep_for(options.settle);
  // Read while the program still runs, since an ended process has no resident memory to report.
  const long resident = ResidentKiB(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  // Late events get time to arrive and are then discarded; a leftover MapNotify would pass for the
  // next program's window and cut its time short.
  std::this_thread::sleep_for(options.settle);
  while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
  return {std::chrono::duration<double, std::milli>(shown - started).count(), resident};
}

// Sorts its own copy. An even count gives the mean of the middle two, truncated for long: 5001 and
// 5004 give 5002. The values must not be empty, as n / 2 - 1 would wrap.
template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

void Fail(const char* benchmark, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", benchmark, what.c_str());
  std::exit(2);
}

xcb_connection_t* ListenForMappedWindows(const char* benchmark, const std::string& display) {
  xcb_connection_t* x = xcb_connect(display.c_str(), nullptr);
  if (xcb_connection_has_error(x)) Fail(benchmark, "cannot connect to " + display);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Substructure events on the root cover its direct children, so windows nested inside a
  // program's own are not reported.
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  // Requests are buffered, and the server must have this one before the first program maps a
  // window.
  xcb_flush(x);
  return x;
}

void CompareStarts(const char* benchmark, xcb_connection_t* x, int runs,
                   const std::string (&names)[2], const std::function<pid_t(int program)>& start,
                   const StartOptions& options) {
  std::vector<Sample> samples[2];
  // One unmeasured start of each first, so both find their files in the page cache.
  for (int i = 0; i < 2; ++i)
    Measure(
        benchmark, x, [&] { return start(i); }, options);
  // The two take turns at going first, so neither gains from the order.
  for (int run = 0; run < runs; ++run)
    for (int k = 0; k < 2; ++k) {
      // Run 0 goes 0, 1 and run 1 goes 1, 0.
      const int i = (run + k) % 2;
      samples[i].push_back(Measure(
          benchmark, x, [&] { return start(i); }, options));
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
  std::printf("%d starts each, medians\n", runs);
  std::printf("%-8s %14s %14s\n", "", "shown (ms)", "VmRSS (KiB)");
  for (int i = 0; i < 2; ++i)
    std::printf("%-8s %14.1f %14ld\n", names[i].c_str(), startup[i], resident[i]);
  std::printf("%-8s %14.2f %14.2f\n", "ratio", startup[1] / startup[0],
              static_cast<double>(resident[1]) / static_cast<double>(resident[0]));
}
