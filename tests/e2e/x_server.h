#pragma once
// A private Xvfb server for the programs that drive brisol on a display of their own: the
// end-to-end tests and the start-up benchmark.

#include <sys/types.h>

#include <filesystem>
#include <string>

// An Xvfb server on a free display number that it picks itself; DISPLAY names it for as long as
// the object lives, and the server is stopped with it. Its screen memory is a file, read as a
// person sees the screen.
class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  bool Running() const { return !display_.empty(); }
  const std::string& Display() const { return display_; }
  // The screen's memory in XWD format.
  std::filesystem::path ScreenFile() const { return fbdir_ / "Xvfb_screen0"; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::filesystem::path fbdir_;
};
