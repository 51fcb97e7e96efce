#include "accessibility_bus.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "x_session.h"

AccessibilityBus::AccessibilityBus() {
  std::string dir = "/tmp/brisol-a11y-bus-XXXXXX";
  if (!mkdtemp(dir.data())) return;
  dir_ = dir;
  home_ = dir_ / "home";
  const std::filesystem::path runtime = dir_ / "runtime";
  std::filesystem::create_directories(home_);
  std::filesystem::create_directories(runtime);
  chmod(runtime.c_str(), 0700);
  setenv("HOME", home_.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  // Qt joins the bus only when asked; a screen reader being on would ask it too.
  setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);

  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    // A process group of its own: the services the session starts go with it.
    setpgid(0, 0);
    close(fds[0]);
    // Its complaints about file limits and its notes on services started are noise here.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 2);
    const std::string printAddress = "--print-address=" + std::to_string(fds[1]);
    execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nosyslog",
           printAddress.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  setpgid(pid_, pid_);
  close(fds[1]);
  std::string address;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') address += c;
  close(fds[0]);
  if (address.empty()) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  // Asking for its address starts the accessibility bus; the registry starts on first use.
  running_ = RunCommand(
                 "dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                 "org.a11y.Bus.GetAddress >/dev/null 2>&1")
                 .has_value();
}

AccessibilityBus::~AccessibilityBus() {
  if (pid_ > 0) {
    kill(-pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
  if (!dir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
}
