// The main function of brisol.com, the console program that stands beside brisol.exe on Windows
// (platform/window_program.h): the Command Prompt waits for it, so the answers to --help and
// --version come before the prompt; anything else starts the game, brisol.exe, with the same
// arguments, and the prompt comes back at once, as it does after brisol.exe itself.
#include <optional>
#include <string>

#include "platform/startup.h"
#include "platform/window_program.h"
#include "ui/command_line.h"

int OwlMain(int argc, char* argv[]) {
  const CommandLine line = ParseCommandLine(argc, argv);
  if (line.action != CommandLine::Action::Play) return AnswerCommandLine(line);
  if (const std::optional<std::string> problem = StartWindowProgram()) {
    ShowCommandLineAnswer("Brisol", "brisol: the game cannot be started: " + *problem + "\n", true);
    return 1;
  }
  return 0;
}
