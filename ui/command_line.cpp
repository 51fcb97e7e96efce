#include "ui/command_line.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/module.h"
#include "platform/profile.h"
#include "platform/winres/dialog_template.h"
#include "res/resource.h"
#include "ui/project_rc_version.h"
#include "ui/version_line.h"

CommandLine ParseCommandLine(int argc, const char* const argv[]) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i] ? argv[i] : "";
    if (std::strcmp(argument, "--help") == 0) {
      line.action = CommandLine::Action::Help;
    } else if (std::strcmp(argument, "--version") == 0) {
      if (line.action != CommandLine::Action::Help) line.action = CommandLine::Action::Version;
    } else {
      return {CommandLine::Action::Refuse, argument};
    }
  }
  return line;
}

std::string UsageText(const std::string& profilePath) {
  std::string text =
      "Usage: brisol [--help | --version]\n"
      "Brisol: five in a row on an 8 by 8 board, you against the computer.\n"
      "Without options it opens the game's window.\n"
      "\n"
      "The level and the all-time results are kept in $XDG_CONFIG_HOME/BRISOL.INI\n"
      "(~/.config/BRISOL.INI when XDG_CONFIG_HOME is not set)";
  text += profilePath.empty() ? ".\n" : ", here " + profilePath + ".\n";
  text +=
      "\n"
      "Options:\n"
      "  --help     print this help and exit\n"
      "  --version  print the product name and version and exit\n";
  return text;
}

namespace {

// The text of the About box's version line in its dialog template ("Version"), which the box
// puts between the product name and the version.
std::string AboutVersionTemplateText(const TModule& module) {
  const std::optional<ResourceBytes> bytes = module.FindResource(RT_DIALOG, IDD_ABOUT);
  if (!bytes) return {};
  const std::optional<DialogTemplate> dialog = ParseDialogTemplate(*bytes);
  if (!dialog) return {};
  for (const DialogItemTemplate& item : dialog->items)
    if (item.id == IDC_VERSION && !item.text.ordinal) return item.text.text;
  return {};
}

// Writes `text` to `out` and makes sure it got there; a failure (a full disk, a closed pipe) is
// told on `err`, as GNU tools do, with status 1.
int Answer(const std::string& text, std::FILE* out, std::FILE* err) {
  errno = 0;
  if (std::fputs(text.c_str(), out) >= 0 && std::fflush(out) == 0 && !std::ferror(out)) return 0;
  const int error = errno;
  std::fprintf(err, "brisol: write error%s%s\n", error != 0 ? ": " : "",
               error != 0 ? std::strerror(error) : "");
  return 1;
}

}  // namespace

std::string QuotedArgument(const std::string& argument) {
  std::string quoted = "'";
  for (const char c : argument) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\'' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      quoted += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      quoted += escaped;
    }
  }
  return quoted + "'";
}

std::string ExecutableVersionLine() {
  const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  const std::string templateText = AboutVersionTemplateText(module);
  TProjectRCVersion versionInfo(nullptr);
  const char* productName = nullptr;
  const char* productVersion = nullptr;
  if (templateText.empty() || !versionInfo.QueryProductName(productName) ||
      !versionInfo.QueryProductVersion(productVersion))
    return {};
  return VersionLine(productName, templateText.c_str(), productVersion);
}

int AnswerCommandLine(const CommandLine& line, std::FILE* out, std::FILE* err) {
  switch (line.action) {
    case CommandLine::Action::Help:
      return Answer(UsageText(ProfileFilePath("BRISOL.INI")), out, err);
    case CommandLine::Action::Version: {
      const std::string version = ExecutableVersionLine();
      if (version.empty()) {
        std::fputs("brisol: the version resource of this executable cannot be read\n", err);
        return 1;
      }
      return Answer(version + "\n", out, err);
    }
    case CommandLine::Action::Refuse:
      std::fprintf(err, "brisol: unknown argument %s (see brisol --help)\n",
                   QuotedArgument(line.refused).c_str());
      return 2;
    case CommandLine::Action::Play:
      break;
  }
  return 0;
}
