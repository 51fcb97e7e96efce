#pragma once
// What the program's command line asks for. The game itself takes no arguments; `--help` and
// `--version` answer and end the process without a window or a display. The rest follows the
// system's style (platform/command_line_answer.h): on Linux anything else is refused, and on
// Windows `/?`, `/h`, `-?` and `-h` are help too, every option is matched in any letter case,
// and anything else is ignored, so the game starts. None of it reaches the toolkit, so its own
// options (-style, -platform ...) change nothing either.

#include <string>

#include "platform/command_line_answer.h"

struct CommandLine {
  enum class Action { Play, Help, Version, Refuse };
  Action action = Action::Play;
  std::string refused;  // the first argument not understood, for Refuse
};

// Reads the arguments after the program's name. In the Unix style any argument not understood
// refuses the whole line; in the Windows style it is passed over. `--help` wins over
// `--version`.
CommandLine ParseCommandLine(int argc, const char* const argv[],
                             TCommandLineStyle style = SystemCommandLineStyle());

// The usage `--help` prints; `profilePath` is where the program keeps its file (empty when
// there is nowhere to keep it).
std::string UsageText(const std::string& profilePath,
                      TCommandLineStyle style = SystemCommandLineStyle());

// The line `--version` prints, as the About box shows it: product name, the box's "Version"
// text and the product version, from the running executable's own resources. Empty when they
// cannot be read.
std::string ExecutableVersionLine();

// Answers a command line that does not play where the system's programs answer
// (ShowCommandLineAnswer): the usage, the version line or the refusal, and returns the exit
// status (0; 1 when the version cannot be read or the answer cannot be written; 2 for a refused
// argument).
int AnswerCommandLine(const CommandLine& line);
