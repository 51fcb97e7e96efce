// The program's main function: the command line's answers and the display are settled before
// the application object (and with it the toolkit) exists; then one application object, run
// once, whose run's result is the process's exit code.
#include <cstdio>

#include "platform/display_check.h"
#include "platform/startup.h"
#include "ui/app.h"
#include "ui/command_line.h"

int OwlMain(int argc, char* argv[]) {
  const CommandLine line = ParseCommandLine(argc, argv);
  if (line.action != CommandLine::Action::Play) return AnswerCommandLine(line);
  if (const std::string problem = DisplayProblem(); !problem.empty()) {
    std::fprintf(stderr, "%s: no display could be opened: %s\n", kProgramIdentity.command.c_str(),
                 problem.c_str());
    return 1;
  }
  TApp app;
  return app.Run();
}
