// A Linux program is a Unix command: its answers go to its standard output and error.
#include "platform/command_line_answer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

TCommandLineStyle SystemCommandLineStyle() {
  return TCommandLineStyle::Unix;
}

std::optional<std::string> ShowCommandLineAnswer(const std::string&, const std::string& text,
                                                 bool failure) {
  std::FILE* to = failure ? stderr : stdout;
  errno = 0;
  if (std::fputs(text.c_str(), to) >= 0 && std::fflush(to) == 0 && !std::ferror(to))
    return std::nullopt;
  return errno != 0 ? std::strerror(errno) : std::string();
}
