/*
 * Turns the program's arguments into one action and carries out the actions that end the process
 * with text instead of a game. Parsing only fills a CommandLine and shows nothing;
 * AnswerCommandLine then picks the text and hands back the exit status. The main functions call
 * the two in that order and go on to the game only when the action is Play. Help text depends on
 * the style and the profile path, while the version line is read from the executable's resources
 * at the moment it is asked for.
 */
#include "ui/command_line.h"

#include <memory>
#include <string_view>

#include "platform/core/ascii.h"
#include "platform/core/terminal_text.h"
#include "platform/module.h"
#include "platform/profile.h"
#include "res/resource.h"
#include "ui/app.h"
#include "ui/project_rc_version.h"
#include "ui/results_store.h"
#include "ui/version_line.h"

namespace {

// An option as the system's programs match it: exactly on Linux; on Windows in any letter case,
// as cmd's own commands take /? and /H alike.
bool Is(std::string_view argument, std::string_view option, TCommandLineStyle style) {
  return style == TCommandLineStyle::Windows ? SameAsciiName(argument, option) : argument == option;
}

bool IsHelp(std::string_view argument, TCommandLineStyle style) {
  if (Is(argument, "--help", style)) return true;
  if (style != TCommandLineStyle::Windows) return false;
  for (const std::string_view help : {"/?", "-?", "/h", "-h"})
    if (Is(argument, help, style)) return true;
  return false;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[], TCommandLineStyle style) {
  CommandLine line;
  // Starts at 1 to skip the program's name; with no further arguments the action stays Play.
  for (int i = 1; i < argc; ++i) {
    // A null entry is read as an empty argument, which the Unix style refuses and the Windows
    // style passes over.
    const char* argument = argv[i] ? argv[i] : "";
    if (IsHelp(argument, style)) {
      line.action = CommandLine::Action::Help;
    } else if (Is(argument, "--version", style)) {
      // Help is never lowered to Version, so order does not matter: "--version --help" and "--help
      // --version" both end as Help.
      if (line.action != CommandLine::Action::Help) line.action = CommandLine::Action::Version;
    } else if (style == TCommandLineStyle::Unix) {
      // Returns at once and drops what was found before: "--help x" is refused with "x", not
      // answered with the usage.
      return {CommandLine::Action::Refuse, argument};
    }
  }
  return line;
}

std::string UsageText(const std::string& profilePath, TCommandLineStyle style) {
  // The wording follows the style passed in, not the system built for, so either text can be
  // produced anywhere.
  const bool windows = style == TCommandLineStyle::Windows;
  std::string text = windows ? "Usage: brisol [/? | /h | --help | --version]\n"
                             : "Usage: brisol [--help | --version]\n";
  text += "Brisol: five in a row on an 8 by 8 board, you against the computer.\n";
  text += windows ? "Without options it opens the game's window; other arguments are ignored.\n"
                  : "Without options it opens the game's window.\n";
  text += "\nThe level and the all-time results are kept in ";
  text += windows ? "%APPDATA%\\BRISOL.INI"
                  : "$XDG_CONFIG_HOME/BRISOL.INI\n"
                    "(~/.config/BRISOL.INI when XDG_CONFIG_HOME is not set)";
  // Ends the sentence begun above: a plain full stop when there is no path, otherwise the actual
  // location.
  text += profilePath.empty() ? ".\n" : ", here " + profilePath + ".\n";
  text += "\nOptions:\n";
  text += windows ? "  /?, /h, -?, -h, --help  show this help and exit\n"
                    "  --version               show the product name and version and exit\n"
                    "Options may be written in capitals or small letters.\n"
                  : "  --help     print this help and exit\n"
                    "  --version  print the product name and version and exit\n";
  return text;
}

namespace {

// Shows an answer and makes sure it got there; a failure (a full disk, a closed pipe) is told as
// an error, as GNU tools do, with status 1.
int Answer(const std::string& caption, const std::string& text) {
  const std::optional<std::string> error = ShowCommandLineAnswer(caption, text, false);
  if (!error) return 0;
  // An empty error still means failure, only without a known cause, so the colon and cause are
  // left out. This second call's own result is ignored, as nothing is left to report it to.
  ShowCommandLineAnswer(caption,
                        "brisol: write error" + (error->empty() ? "" : ": " + *error) + "\n", true);
  return 1;
}

}  // namespace

std::string ExecutableVersionLine() {
  const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  // The About box's version line puts its template's "Version" between the name and the number.
  const std::string templateText = module.DialogItemText(IDD_ABOUT, IDC_VERSION);
  // The null module makes the version data come from the running executable. The name and number
  // point into data this object owns, so the line must be built before it goes out of scope.
  TProjectRCVersion versionInfo(nullptr);
  const char* productName = nullptr;
  const char* productVersion = nullptr;
  if (templateText.empty() || !versionInfo.QueryProductName(productName) ||
      !versionInfo.QueryProductVersion(productVersion))
    return {};
  return VersionLine(productName, templateText.c_str(), productVersion);
}

int AnswerCommandLine(const CommandLine& line) {
  // A message box's caption, as every box of the program has.
  const std::string caption = kApplicationName;
  switch (line.action) {
    case CommandLine::Action::Help:
      return Answer(caption, UsageText(ProfileFilePath(kProfileFileName)));
    case CommandLine::Action::Version: {
      const std::string version = ExecutableVersionLine();
      if (version.empty()) {
        ShowCommandLineAnswer(
            caption, "brisol: the version resource of this executable cannot be read\n", true);
        return 1;
      }
      return Answer(caption, version + "\n");
    }
    case CommandLine::Action::Refuse:
      ShowCommandLineAnswer(caption,
                            "brisol: unknown argument " + QuotedForTerminal(line.refused, '\'') +
                                " (see brisol --help)\n",
                            true);
      return 2;
    // Both main functions test for Play before calling, so this case only completes the switch and
    // yields 0.
    case CommandLine::Action::Play:
      break;
  }
  return 0;
}
