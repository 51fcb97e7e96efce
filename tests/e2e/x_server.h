#pragma once
// A private Xvfb server for the programs that drive brisol on a display of their own: the
// end-to-end tests and the start-up benchmark.

#include <sys/types.h>

#include <filesystem>
#include <string>

// An Xvfb server on a free display number that it picks itself; DISPLAY names it for as long as
// the object lives, and the server is stopped with it. The server keeps its screen's memory in
// a file (XWD format, the software pointer drawn in it): what the screen really shows.
class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  bool Running() const { return !display_.empty(); }
  const std::string& Display() const { return display_; }
  // The file that holds the screen's memory.
  std::string ScreenFile() const { return screenDir_ + "/Xvfb_screen0"; }
  // The server that DISPLAY names now, or null.
  static const XServer* Current();

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string screenDir_;
};
