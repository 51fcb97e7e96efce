#include "platform/display_check.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <cstdlib>
#include <cstring>

#include "platform/qt/display_choice.h"

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Connects to the X server at `display`; on failure, what the server said when it answered and
// refused (libxcb writes that reason to standard error itself, so it is caught here and said in
// the program's one line instead).
bool XServerAnswers(const std::string& display, std::string& refusal) {
  int reason[2];
  const bool caught = pipe2(reason, O_CLOEXEC | O_NONBLOCK) == 0;
  const int savedError = caught ? dup(STDERR_FILENO) : -1;
  if (savedError >= 0) dup2(reason[1], STDERR_FILENO);
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (savedError >= 0) dup2(savedError, STDERR_FILENO), close(savedError);
  if (!caught) return answers;
  close(reason[1]);
  char text[256];
  const ssize_t length = read(reason[0], text, sizeof text - 1);
  close(reason[0]);
  if (!answers && length > 0) {
    refusal.assign(text, static_cast<std::size_t>(length));
    while (!refusal.empty() && (refusal.back() == '\n' || refusal.back() == ' '))
      refusal.pop_back();
    for (char& c : refusal)
      if (c == '\n') c = ' ';
  }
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

// Whether the toolkit's Wayland platform plugin is where the toolkit looks for its plugins.
bool WaylandPluginInstalled() {
  QStringList directories =
      QString::fromStdString(Variable("QT_PLUGIN_PATH")).split(u':', Qt::SkipEmptyParts);
  directories << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& directory : directories)
    if (QDir(directory).exists(QStringLiteral("platforms/libqwayland-generic.so"))) return true;
  return false;
}

}  // namespace

std::string DisplayProblem() {
  // QT_QPA_PLATFORM may list several platforms and carry options: "xcb:option;wayland".
  const std::string requested = Variable("QT_QPA_PLATFORM");
  DisplayFacts facts;
  facts.requested = requested.substr(0, requested.find_first_of(":;"));
  facts.x = Variable("DISPLAY");
  facts.wayland = Variable("WAYLAND_DISPLAY");
  const bool ours = facts.requested.empty() || facts.requested == "xcb" ||
                    facts.requested.rfind("wayland", 0) == 0;
  if (!ours) return {};
  if (facts.requested.rfind("wayland", 0) != 0 && !facts.x.empty())
    facts.xAnswers = XServerAnswers(facts.x, facts.xRefusal);
  if (!facts.xAnswers) {
    facts.waylandAnswers = WaylandAnswers(facts.wayland);
    facts.waylandPlugin = facts.waylandAnswers && WaylandPluginInstalled();
  }

  const DisplayChoice choice = ChooseDisplay(facts);
  if (!choice.problem.empty()) return choice.problem;
  if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
  if (choice.noClientDecorations) setenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1", 1);
  return {};
}
