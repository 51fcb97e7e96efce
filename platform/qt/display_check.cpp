#include "platform/display_check.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/qt/display_choice.h"

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// What an X server said to a connection.
struct XAnswer {
  bool answers = false;
  std::string refusal;     // why it refused, when it answered and refused
  int missingScreen = -1;  // the screen DISPLAY names, when the server has no such screen
  bool timedOut = false;   // nothing came in kXAnswerWaitSeconds
};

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

// Connects to the X server at `display`, in a child process, so that a start that would hang
// (an authority file that never ends, a server that never answers) is given up after
// kXAnswerWaitSeconds; and what the server said when it answered and refused (libxcb writes that
// reason to standard error itself, so the child's is caught here and said in the program's one
// line instead).
XAnswer ProbeXServer(const std::string& display) {
  XAnswer answer;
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

// The names of the toolkit's platform plugins installed where it looks for them (its own
// plugin folder, QT_PLUGIN_PATH and QT_QPA_PLATFORM_PLUGIN_PATH), as their metadata gives them,
// in lower case: the toolkit matches them without regard to case.
QStringList InstalledPlatforms() {
  QStringList folders = QString::fromStdString(Variable("QT_QPA_PLATFORM_PLUGIN_PATH"))
                            .split(u':', Qt::SkipEmptyParts);
  QStringList pluginFolders =
      QString::fromStdString(Variable("QT_PLUGIN_PATH")).split(u':', Qt::SkipEmptyParts);
  pluginFolders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& folder : pluginFolders) folders << folder + QStringLiteral("/platforms");
  QStringList names;
  for (const QString& folder : folders) {
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
      const QJsonObject meta = QPluginLoader(folder + u'/' + file).metaData();
      for (const auto& key :
           meta.value(QStringLiteral("MetaData")).toObject().value(u"Keys").toArray())
        names << key.toString().toLower();
    }
  }
  return names;
}

// The first platform QT_QPA_PLATFORM names ("xcb:option;wayland": platforms tried in turn, each
// with its options) that is installed, without its options; empty when there is none.
std::string FirstInstalledPlatform(const std::string& variable, const QStringList& installed) {
  for (const QString& entry : QString::fromStdString(variable).split(u';', Qt::SkipEmptyParts)) {
    const QString name = entry.section(u':', 0, 0);
    if (installed.contains(name.toLower())) return name.toStdString();
  }
  return {};
}

}  // namespace

std::string DisplayProblem() {
  DisplayFacts facts;
  facts.platformVariable = Variable("QT_QPA_PLATFORM");
  std::optional<QStringList> installed;
  const auto platforms = [&installed]() -> const QStringList& {
    if (!installed) installed = InstalledPlatforms();
    return *installed;
  };
  if (!facts.platformVariable.empty()) {
    facts.requested = FirstInstalledPlatform(facts.platformVariable, platforms());
    facts.requestedInstalled = !facts.requested.empty();
  }
  facts.x = Variable("DISPLAY");
  facts.wayland = Variable("WAYLAND_DISPLAY");
  facts.xAuthority = Variable("XAUTHORITY");
  const bool ours = facts.requested.empty() || facts.requested == "xcb" ||
                    facts.requested.rfind("wayland", 0) == 0;
  if (facts.requestedInstalled && !ours) return {};
  if (facts.requestedInstalled && facts.requested.rfind("wayland", 0) != 0 && !facts.x.empty()) {
    const XAnswer answer = ProbeXServer(facts.x);
    facts.xAnswers = answer.answers;
    facts.xRefusal = answer.refusal;
    facts.xMissingScreen = answer.missingScreen;
    facts.xTimedOut = answer.timedOut;
  }
  if (facts.requestedInstalled && !facts.xAnswers) {
    facts.waylandAnswers = WaylandAnswers(facts.wayland);
    facts.waylandPlugin = facts.waylandAnswers && platforms().contains(QStringLiteral("wayland"));
  }

  const DisplayChoice choice = ChooseDisplay(facts);
  if (!choice.problem.empty()) return choice.problem;
  if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
  if (choice.noClientDecorations) setenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1", 1);
  return {};
}
