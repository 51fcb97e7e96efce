#include "platform/linux/display_servers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

// What the child that connects tells.
struct XProbeReport {
  int error = 0;  // xcb_connection_has_error's
  int screen = 0;
};

// Waits for `fd` to be readable until `deadline`.
bool ReadableBy(int fd, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd wanted{fd, POLLIN, 0};
    const int ready = poll(&wanted, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

}  // namespace

// The connection is made in a child process, so that a start that would hang is given up; and
// what the server said when it answered and refused is caught from the child's standard error,
// where libxcb writes that reason itself, so the program can say it in its own line instead.
XServerAnswer AskXServer(const std::string& display) {
  XServerAnswer answer;
  int report[2];
  int reason[2];
  if (pipe2(report, O_CLOEXEC) != 0) return answer;
  if (pipe2(reason, O_CLOEXEC | O_NONBLOCK) != 0) {
    close(report[0]);
    close(report[1]);
    return answer;
  }
  const pid_t child = fork();
  if (child == 0) {
    dup2(reason[1], STDERR_FILENO);
    XProbeReport found;
    // Given where to put the screen's number, libxcb also checks that the server has it.
    xcb_connection_t* connection = xcb_connect(display.c_str(), &found.screen);
    found.error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    _exit(write(report[1], &found, sizeof found) == sizeof found ? 0 : 1);
  }
  close(report[1]);
  close(reason[1]);
  XProbeReport found;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(kXAnswerWaitSeconds);
  const bool reported = child > 0 && ReadableBy(report[0], deadline) &&
                        read(report[0], &found, sizeof found) == sizeof found;
  if (child > 0) {
    if (!reported) kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  answer.timedOut = child > 0 && !reported;
  answer.answers = reported && found.error == 0;
  if (reported && found.error == XCB_CONN_CLOSED_INVALID_SCREEN)
    answer.missingScreen = found.screen;
  char text[256];
  const ssize_t length = read(reason[0], text, sizeof text - 1);
  if (reported && found.error != 0 && length > 0) {
    answer.refusal.assign(text, static_cast<std::size_t>(length));
    while (!answer.refusal.empty() &&
           (answer.refusal.back() == '\n' || answer.refusal.back() == ' '))
      answer.refusal.pop_back();
    for (char& c : answer.refusal)
      if (c == '\n') c = ' ';
  }
  close(report[0]);
  close(reason[0]);
  return answer;
}

bool WaylandCompositorAnswers(const std::string& name) {
  std::string path = name;
  if (path.empty() || path.front() != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    path = std::string(runtime) + "/" + (path.empty() ? "wayland-0" : path);
  }
  sockaddr_un address{};
  if (path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answers =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answers;
}
