#include "x_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

const XServer* current = nullptr;

}  // namespace

const XServer* XServer::Current() {
  return current;
}

XServer::XServer() {
  std::string dir = "/tmp/brisol-xvfb-XXXXXX";
  if (!mkdtemp(dir.data())) return;
  screenDir_ = dir;
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    // -noreset: by default the server resets whenever its last client leaves, as it does
    // between one run of the game and the next, and a client that connects during the reset
    // is turned away.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten",
           "tcp", "-noreset", "-fbdir", screenDir_.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // Xvfb writes its display number once it accepts connections.
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) return;
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
  current = this;
}

XServer::~XServer() {
  if (current == this) current = nullptr;
  unsetenv("DISPLAY");
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (!screenDir_.empty()) std::filesystem::remove_all(screenDir_);
}
