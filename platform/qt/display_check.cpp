#include "platform/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool XServerAnswers(const std::string& display) {
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

// A Wayland compositor listens on a socket of that name in XDG_RUNTIME_DIR (or on the path
// itself when the name is absolute).
bool WaylandAnswers(const std::string& name) {
  std::string path = name;
  if (path.empty() || path.front() != '/') {
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    path = runtime + "/" + (path.empty() ? "wayland-0" : path);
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

}  // namespace

std::string DisplayProblem() {
  // QT_QPA_PLATFORM may list several platforms and carry options: "xcb:option;wayland".
  const std::string requested = Variable("QT_QPA_PLATFORM");
  const std::string platform = requested.substr(0, requested.find_first_of(":;"));
  const bool wayland = platform.rfind("wayland", 0) == 0;
  if (!platform.empty() && platform != "xcb" && !wayland) return {};

  const std::string x = Variable("DISPLAY");
  const std::string waylandName = Variable("WAYLAND_DISPLAY");
  const std::string start = "brisol: no display could be opened: ";
  if (wayland) {
    if (WaylandAnswers(waylandName)) return {};
    return start + "no Wayland compositor answers at WAYLAND_DISPLAY=\"" + waylandName + "\"";
  }
  if (!x.empty() && XServerAnswers(x)) return {};
  // Left to itself the toolkit may take a Wayland session instead.
  if (platform.empty() && !waylandName.empty() && WaylandAnswers(waylandName)) return {};
  if (!x.empty()) return start + "no X server answers at DISPLAY=\"" + x + "\"";
  if (!waylandName.empty())
    return start + "DISPLAY is not set and no Wayland compositor answers at WAYLAND_DISPLAY=\"" +
           waylandName + "\"";
  return start + "neither DISPLAY nor WAYLAND_DISPLAY is set";
}
