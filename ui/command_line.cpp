#include "ui/command_line.h"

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
  const std::optional<TResourceData> bytes = module.FindResource(RT_DIALOG, IDD_ABOUT);
  if (!bytes) return {};
  const std::optional<DialogTemplate> dialog = ParseDialogTemplate(*bytes);
  if (!dialog) return {};
  for (const DialogItemTemplate& item : dialog->items)
    if (item.id == IDC_VERSION && !item.text.ordinal) return item.text.text;
  return {};
}

}  // namespace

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
      std::fputs(UsageText(ProfileFilePath("BRISOL.INI")).c_str(), out);
      return 0;
    case CommandLine::Action::Version: {
      const std::string version = ExecutableVersionLine();
      if (version.empty()) {
        std::fputs("brisol: the version resource of this executable cannot be read\n", err);
        return 1;
      }
      std::fprintf(out, "%s\n", version.c_str());
      return 0;
    }
    case CommandLine::Action::Refuse:
      std::fprintf(err, "brisol: unknown argument '%s' (see brisol --help)\n",
                   line.refused.c_str());
      return 2;
    case CommandLine::Action::Play:
      break;
  }
  return 0;
}
