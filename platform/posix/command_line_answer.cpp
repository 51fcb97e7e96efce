// A Linux program is a Unix command: its answers go to its standard output and error.
#include "platform/command_line_answer.h"

#include <cstdio>

TCommandLineStyle SystemCommandLineStyle() {
  return TCommandLineStyle::Unix;
}

void ShowCommandLineAnswer(const std::string&, const std::string& text, bool failure) {
  std::FILE* to = failure ? stderr : stdout;
  std::fputs(text.c_str(), to);
  std::fflush(to);
}
