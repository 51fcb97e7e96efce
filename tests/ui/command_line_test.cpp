// The command line as the parser reads it, and as the real executable answers it: output,
// exit status and no window or display needed; and the start with no display to open.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/version_info.h"
#include "ui/command_line.h"

namespace {

using Action = CommandLine::Action;
using Style = TCommandLineStyle;

struct ParseCase {
  const char* name;
  std::vector<const char*> arguments;  // after the program's name
  Action action;
  std::string refused;
  Style style = Style::Unix;
  // GoogleTest shows a case by its name, not by the bytes of its pointers.
  friend void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }
};

class ParseCommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, ReadsTheArguments) {
  std::vector<const char*> argv{"brisol"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const CommandLine line =
      ParseCommandLine(static_cast<int>(argv.size()), argv.data(), GetParam().style);
  EXPECT_EQ(line.action, GetParam().action);
  EXPECT_EQ(line.refused, GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLineTest,
    ::testing::Values(
        ParseCase{"None", {}, Action::Play, ""}, ParseCase{"Help", {"--help"}, Action::Help, ""},
        ParseCase{"Version", {"--version"}, Action::Version, ""},
        ParseCase{"HelpAfterVersion", {"--version", "--help"}, Action::Help, ""},
        ParseCase{"HelpBeforeVersion", {"--help", "--version"}, Action::Help, ""},
        // The toolkit's own options are not ours: refused, never passed on.
        ParseCase{"ToolkitStyle", {"-style", "fusion"}, Action::Refuse, "-style"},
        ParseCase{"ToolkitAfterHelp", {"--help", "-platform"}, Action::Refuse, "-platform"},
        ParseCase{"ShortHelp", {"-h"}, Action::Refuse, "-h"},
        ParseCase{"HelpWithValue", {"--help=x"}, Action::Refuse, "--help=x"},
        ParseCase{"Empty", {""}, Action::Refuse, ""},
        ParseCase{"SlashQuestion", {"/?"}, Action::Refuse, "/?"},
        // Letter case counts on Linux.
        ParseCase{"HelpInCapitals", {"--HELP"}, Action::Refuse, "--HELP"},
        ParseCase{"VersionInCapitals", {"--Version"}, Action::Refuse, "--Version"},
        // A Windows program is given files dropped on it and the arguments of
        // its shortcuts: what it does not know starts the game.
        ParseCase{"WindowsFile", {"notes.txt"}, Action::Play, "", Style::Windows},
        ParseCase{"WindowsToolkitStyle", {"-style", "fusion"}, Action::Play, "", Style::Windows},
        ParseCase{"WindowsHelpWithValue", {"--help=x"}, Action::Play, "", Style::Windows},
        ParseCase{"WindowsSlashQuestion", {"/?"}, Action::Help, "", Style::Windows},
        ParseCase{"WindowsShortHelp", {"-h"}, Action::Help, "", Style::Windows},
        ParseCase{"WindowsHelp", {"--help"}, Action::Help, "", Style::Windows},
        ParseCase{"WindowsVersion", {"--version"}, Action::Version, "", Style::Windows},
        // As Windows programs match them: the slash or the dash, in any letter case.
        ParseCase{"WindowsSlashH", {"/h"}, Action::Help, "", Style::Windows},
        ParseCase{"WindowsSlashCapitalH", {"/H"}, Action::Help, "", Style::Windows},
        ParseCase{"WindowsDashQuestion", {"-?"}, Action::Help, "", Style::Windows},
        ParseCase{"WindowsDashCapitalH", {"-H"}, Action::Help, "", Style::Windows},
        ParseCase{"WindowsHelpInCapitals", {"--HELP"}, Action::Help, "", Style::Windows},
        ParseCase{"WindowsVersionInCapitals", {"--VERSION"}, Action::Version, "", Style::Windows},
        ParseCase{"WindowsVersionMixedCase", {"--Version"}, Action::Version, "", Style::Windows},
        // Not an option of ours, however close: the game starts.
        ParseCase{"WindowsSlashHelpWord", {"/hh"}, Action::Play, "", Style::Windows},
        ParseCase{"WindowsSlashVersion", {"/version"}, Action::Play, "", Style::Windows},
        ParseCase{"WindowsHelpAfterAFile",
                  {"notes.txt", "/?", "--version"},
                  Action::Help,
                  "",
                  Style::Windows}),
    [](const ::testing::TestParamInfo<ParseCase>& param) { return param.param.name; });

TEST(UsageTextTest, NamesTheFileAndTheOptions) {
  const std::string text = UsageText("/home/a/.config/BRISOL.INI");
  for (const char* part : {"Usage: brisol", "$XDG_CONFIG_HOME/BRISOL.INI", "~/.config/BRISOL.INI",
                           "/home/a/.config/BRISOL.INI", "--help", "--version"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

// The Linux text, as it has always been.
TEST(UsageTextTest, UnixTextIsUnchanged) {
  EXPECT_EQ(UsageText("/home/a/.config/BRISOL.INI", Style::Unix),
            "Usage: brisol [--help | --version]\n"
            "Brisol: five in a row on an 8 by 8 board, you against the computer.\n"
            "Without options it opens the game's window.\n"
            "\n"
            "The level and the all-time results are kept in $XDG_CONFIG_HOME/BRISOL.INI\n"
            "(~/.config/BRISOL.INI when XDG_CONFIG_HOME is not set), here "
            "/home/a/.config/BRISOL.INI.\n"
            "\n"
            "Options:\n"
            "  --help     print this help and exit\n"
            "  --version  print the product name and version and exit\n");
}

TEST(UsageTextTest, WindowsTextNamesAppDataAndTheWindowsOptions) {
  const std::string path = "C:\\Users\\a\\AppData\\Roaming\\BRISOL.INI";
  const std::string text = UsageText(path, Style::Windows);
  for (const std::string& part : {std::string("Usage: brisol [/? | /h | --help | --version]\n"),
                                  std::string("%APPDATA%\\BRISOL.INI, here ") + path + ".\n",
                                  std::string("ignored"), std::string("--version")})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  for (const char* linux : {"XDG_CONFIG_HOME", "~/.config"})
    EXPECT_EQ(text.find(linux), std::string::npos) << linux;
}

// The executable the cases run: the one built here, or BRISOL_UNDER_TEST.
std::string Executable() {
  const char* other = std::getenv("BRISOL_UNDER_TEST");
  return other && *other ? other : BRISOL_EXECUTABLE;
}

struct ProcessRun {
  int status = -1;  // -1 when it did not exit normally (a signal, an abort)
  std::string out, err;
};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the executable with `arguments` under `env` (an env(1) prefix such as "-u DISPLAY"), its
// output to `out` when one is given.
ProcessRun RunExecutable(const std::string& env, const std::vector<std::string>& arguments,
                         const std::string& out = "") {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brisol-cli-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // A program that starts where it should not is stopped, not waited for.
  std::string command = "timeout 30 env -u QT_QPA_PLATFORM " + env + " " + Quoted(Executable());
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  command += " >" + Quoted(out.empty() ? (dir / "out").string() : out) + " 2>" +
             Quoted((dir / "err").string()) + " </dev/null";
  const int raw = std::system(command.c_str());
  ProcessRun run;
  if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  run.out = ReadFile(dir / "out");
  run.err = ReadFile(dir / "err");
  std::filesystem::remove_all(dir);
  return run;
}

// A display number no X server serves on this machine.
std::string UnservedDisplay() {
  for (int n = 917;; ++n)
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
        !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
      return ":" + std::to_string(n);
}

int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The product name and version as the version block of the executable's file holds them.
std::string VersionBlockText(const std::string& path, const char* key) {
  const unsigned long size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
  std::vector<unsigned char> data(size);
  if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return {};
  void* value = nullptr;
  unsigned length = 0;
  const std::string subBlock = std::string("\\StringFileInfo\\040904E4\\") + key;
  if (!VerQueryValueA(data.data(), subBlock.c_str(), &value, &length)) return {};
  return static_cast<const char*>(value);
}

// Neither the answers nor the refusal need a display: each runs without one.
constexpr const char* kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY";

TEST(ExecutableCommandLine, VersionPrintsTheAboutBoxLineFromTheVersionBlock) {
  ASSERT_TRUE(std::filesystem::exists(Executable())) << Executable();
  const ProcessRun run = RunExecutable(kNoDisplay, {"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::string name = VersionBlockText(Executable(), "ProductName");
  const std::string version = VersionBlockText(Executable(), "ProductVersion");
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(run.out, name + " Version " + version + "\n");
  EXPECT_EQ(run.out, std::string("Brisol Version ") + BRISOL_PROJECT_VERSION + "\n");
}

TEST(ExecutableCommandLine, HelpPrintsTheUsage) {
  const ProcessRun run =
      RunExecutable(std::string(kNoDisplay) + " XDG_CONFIG_HOME=/nowhere/config", {"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("Usage: brisol [--help | --version]\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("/nowhere/config/BRISOL.INI"), std::string::npos) << run.out;
}

TEST(ExecutableCommandLine, AnUnknownArgumentIsRefusedInOneLineNamingIt) {
  for (const char* argument : {"--frobnicate", "-style", "-platform"}) {
    const ProcessRun run = RunExecutable(kNoDisplay, {argument, "offscreen"});
    EXPECT_EQ(run.status, 2) << argument;
    EXPECT_EQ(run.out, "") << argument;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_NE(run.err.find(std::string("'") + argument + "'"), std::string::npos) << run.err;
  }
}

// An answer that cannot be written is an error, as it is for GNU tools.
TEST(ExecutableCommandLine, AnAnswerThatCannotBeWrittenIsStatusOneAndAMessage) {
  for (const char* argument : {"--help", "--version"}) {
    const ProcessRun run = RunExecutable(kNoDisplay, {argument}, "/dev/full");
    EXPECT_EQ(run.status, 1) << argument;
    EXPECT_EQ(run.err, "brisol: write error: No space left on device\n") << argument;
  }
}

// A refused argument reaches the terminal quoted, so it cannot send it escape sequences.
TEST(ExecutableCommandLine, ARefusedArgumentIsQuotedWithEveryOtherByteEscaped) {
  const ProcessRun run = RunExecutable(kNoDisplay, {"\x1b]0;owned\x07it's\\\xc3\xa9"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "brisol: unknown argument '\\x1b]0;owned\\x07it\\'s\\\\\\xc3\\xa9' (see brisol "
            "--help)\n");
}

TEST(ExecutableNoDisplay, NoDisplayVariableIsOneLineAndStatusOne) {
  const ProcessRun run = RunExecutable(kNoDisplay, {});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "brisol: no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
}

TEST(ExecutableNoDisplay, AnUnservedDisplayIsOneLineAndStatusOne) {
  const std::string display = UnservedDisplay();
  const ProcessRun run = RunExecutable("-u WAYLAND_DISPLAY DISPLAY=" + display, {});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "brisol: no display could be opened: no X server answers at DISPLAY=\"" +
                         display + "\"\n");
}

// An Xvfb of the case's own, started with `options` (shell words), and stopped with the object.
class OwnXvfb {
 public:
  explicit OwnXvfb(const std::string& options)
      : dir_(std::filesystem::temp_directory_path() /
             ("brisol-xvfb-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    const std::string number = (dir_ / "display").string(), pid = (dir_ / "pid").string();
    if (std::system(("Xvfb -displayfd 3 " + options + " -noreset 3>" + Quoted(number) +
                     " >/dev/null 2>&1 & echo $! >" + Quoted(pid))
                        .c_str()) != 0)
      return;
    for (int tries = 0; tries < 100 && display_.empty(); ++tries) {
      ::usleep(50000);
      display_ = ReadFile(number);
      while (!display_.empty() && display_.back() == '\n') display_.pop_back();
    }
    if (!display_.empty()) display_ = ":" + display_;
  }
  ~OwnXvfb() {
    std::system(("kill $(cat " + Quoted((dir_ / "pid").string()) + ")").c_str());
    std::filesystem::remove_all(dir_);
  }
  OwnXvfb(const OwnXvfb&) = delete;
  OwnXvfb& operator=(const OwnXvfb&) = delete;
  const std::filesystem::path& Dir() const { return dir_; }
  // ":N", empty when it did not start.
  const std::string& Display() const { return display_; }

 private:
  std::filesystem::path dir_;
  std::string display_;
};

// An X server that refuses the connection (one that wants an authorization the program lacks,
// as after sudo) is said to refuse it, in the program's one line, with none of libxcb's own.
TEST(ExecutableNoDisplay, AServerThatRefusesIsSaidToRefuseInOneLine) {
  const std::filesystem::path auth =
      std::filesystem::temp_directory_path() / ("brisol-auth-" + std::to_string(::getpid()));
  ASSERT_EQ(std::system(("xauth -q -f " + Quoted(auth.string()) +
                         " add :0 . 0123456789abcdef0123456789abcdef")
                            .c_str()),
            0);
  // The server reads its authority file as clients come, so it stays until the run is over.
  const OwnXvfb server("-auth " + Quoted(auth.string()));
  const std::string& display = server.Display();
  const ProcessRun run =
      RunExecutable("-u WAYLAND_DISPLAY XAUTHORITY=/nonexistent DISPLAY=" + display, {});
  std::filesystem::remove(auth);
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(Lines(run.err), 1) << run.err;
  EXPECT_EQ(run.err.rfind("brisol: no display could be opened: the X server at DISPLAY=\"" +
                              display + "\" refused the connection (",
                          0),
            0u)
      << run.err;
}

// What the toolkit would abort on, with lines of its own, is said in the program's one line,
// status 1: a platform plugin Qt does not have, a screen the server does not have. What the
// environment holds reaches the terminal escaped.
TEST(ExecutableNoDisplay, WhatTheToolkitWouldAbortOnIsOneLineAndStatusOne) {
  const OwnXvfb server("");
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  const std::string start = "brisol: no display could be opened: ";
  const struct {
    std::string env, err;
  } cases[] = {
      {"QT_QPA_PLATFORM=garbage DISPLAY=" + server.Display(),
       start + "QT_QPA_PLATFORM=\"garbage\" names no platform plugin of Qt's that is installed\n"},
      {"DISPLAY=" + server.Display() + ".7",
       start + "the X server at DISPLAY=\"" + server.Display() + ".7\" has no screen 7\n"},
      {"DISPLAY=" + Quoted(UnservedDisplay() + "\x1b]0;owned\x07"), start + "no answer at all"},
  };
  for (const auto& c : cases) {
    const ProcessRun run = RunExecutable("-u WAYLAND_DISPLAY " + c.env, {});
    EXPECT_EQ(run.status, 1) << c.env << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.env;
    if (c.err != start + "no answer at all") {
      EXPECT_EQ(run.err, c.err) << c.env;
    } else {
      EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("\\x1b]0;owned\\x07\""), std::string::npos) << run.err;
    }
  }
}

// An authority file that never ends hung the start: it is given up after a few seconds (this
// case waits them out), in one line.
TEST(ExecutableNoDisplay, AnAuthorityThatCannotBeReadInAFewSecondsIsOneLineAndStatusOne) {
  const OwnXvfb server("");
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  const ProcessRun run =
      RunExecutable("-u WAYLAND_DISPLAY XAUTHORITY=/dev/zero DISPLAY=" + server.Display(), {});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err,
            "brisol: no display could be opened: no answer came from the X server at "
            "DISPLAY=\"" +
                server.Display() +
                "\" in 5 seconds (can its authority file, XAUTHORITY=\"/dev/zero\", be "
                "read?)\n");
}

}  // namespace
