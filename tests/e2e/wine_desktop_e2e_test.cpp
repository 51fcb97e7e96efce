// What a Windows desktop expects of brisol.exe beyond the game, under Wine: drawn crisply on a
// 192-dpi desktop, started with arguments it does not know, asked for help where no console is,
// installed and removed by its MSI package, and taking over the profile its first version kept
// in the Windows folder.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <tuple>

#include "game_fixture.h"
#include "screen_reading.h"

namespace {

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A cell picture as its text file draws it: one letter a pixel, a row a line.
std::vector<std::string> TextPicture(const std::string& name) {
  std::ifstream in(std::filesystem::path(BRISOL_SOURCE_DIR) / "res" / (name + ".txt"));
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);)
    if (!row.empty()) rows.push_back(row);
  return rows;
}

// A desktop of 192 dots per inch: the board at twice its size.
class BrisolAt192Dpi : public GameEndToEnd {
 protected:
  BrisolAt192Dpi() {
    winePrefix_ = BRISOL_E2E_WINEPREFIX_192;
    scale_ = 2;
  }

  // Fails unless `cell` of `shot` shows `picture` with every pixel a 2 x 2 square: each square
  // of one colour, the squares of a letter all of one colour and those of two letters of two.
  void ExpectCellShows(const Screenshot& shot, int cell, const std::vector<std::string>& picture) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(kCell));
    const ScreenPoint board = BoardOrigin();
    const int left = board.x + cell / 8 * kCell * 2;
    const int top = board.y + cell % 8 * kCell * 2;
    std::map<char, Rgb> colours;
    int uneven = 0, mismatched = 0;
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        const Rgb pixel = shot.At(left + 2 * x, top + 2 * y);
        if (shot.At(left + 2 * x + 1, top + 2 * y) != pixel ||
            shot.At(left + 2 * x, top + 2 * y + 1) != pixel ||
            shot.At(left + 2 * x + 1, top + 2 * y + 1) != pixel)
          ++uneven;
        const auto [known, added] = colours.emplace(picture[y][x], pixel);
        if (!added && known->second != pixel) ++mismatched;
      }
    }
    EXPECT_EQ(uneven, 0) << "picture pixels that are no 2 x 2 square";
    EXPECT_EQ(mismatched, 0) << "squares of one letter in other colours";
    std::vector<Rgb> distinct;
    for (const auto& [letter, colour] : colours) distinct.push_back(colour);
    std::sort(distinct.begin(), distinct.end(), [](const Rgb& a, const Rgb& b) {
      return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b);
    });
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end())
        << "two letters of the picture in one colour";
  }
};

TEST_F(BrisolAt192Dpi, DrawsTheBoardAtTwiceItsSizeAndTakesAClickAtAScaledCell) {
  ASSERT_NO_FATAL_FAILURE(Start());
  std::string board(64, ' ');
  board[27] = 'W';
  ASSERT_EQ(WaitForBoard([&](const std::string& b) { return b == board; }, "opening"), board);
  // The frame fits the 384 x 384 board: the same thin border left, right and below, and the
  // caption and menu bar above.
  const int border = (geometry_.width - 2 * kBoardSide) / 2;
  EXPECT_EQ(geometry_.width, 2 * kBoardSide + 2 * border);
  EXPECT_GE(border, 0);
  EXPECT_LT(border, 12);
  EXPECT_GT(geometry_.height - 2 * kBoardSide - border, 2 * border) << "no caption or menu";

  const std::optional<Screenshot> shot = ScreenMemory("board-192");
  ASSERT_TRUE(shot);
  // The corner cells meet the frame's border on two sides each, so a client area a pixel off
  // in either direction shows here.
  const std::vector<std::string> empty = TextPicture("empty");
  ExpectCellShows(*shot, 0, empty);
  ExpectCellShows(*shot, 63, empty);
  ExpectCellShows(*shot, 27, TextPicture("computer"));

  ClickCell(9);
  const std::string answered = WaitForBoard(
      [](const std::string& b) { return std::count(b.begin(), b.end(), 'W') == 2; }, "answer");
  EXPECT_EQ(answered[9], 'B');
  EXPECT_EQ(std::count(answered.begin(), answered.end(), 'B'), 1) << answered;
}

// The rows of text of the Statistics dialog's labels ("This session", its three, "Total", its
// three), top to bottom, in `screen` where the dialog stands at `at`: the last eight runs of
// text rows left of its numbers and above its buttons. At 192 dpi the dialog reaches below the
// screen's bottom, but not its labels.
std::vector<Area> LabelRows(const Screenshot& screen, const WindowGeometry& at) {
  std::vector<Area> rows = InkBands(screen, {at.x + at.width * 8 / 100, at.y, at.width * 42 / 100,
                                             std::min(at.height * 80 / 100, screen.height - at.y)});
  if (rows.size() > 8) rows.erase(rows.begin(), rows.end() - 8);
  return rows;
}

// The Statistics dialog is scaled as the board is, its layout kept: at 192 dpi each of its
// rows of text stands twice as far from the first as at 96 dpi (the controls' places), and its
// letters are twice as tall (to a pixel or two: the face is drawn at each size, not
// enlarged), as large as the menu bar's. (Its raster font had no size for more
// than 150 %.)
TEST_F(BrisolAt192Dpi, StatisticsIsTwiceItsSizeAt96Dpi) {
  const auto labelRows = [&](const std::string& label) {
    Start();
    Keys("alt+g s");
    const std::optional<std::string> dialog = WaitForOtherWindow("Statistics");
    EXPECT_TRUE(dialog) << "no Statistics at " << label;
    std::vector<Area> rows;
    if (dialog)
      PollUntil(
          [&] {
            const std::optional<WindowGeometry> at = GeometryOf(*dialog);
            const std::optional<Screenshot> screen = ScreenMemory(label);
            rows = at && screen ? LabelRows(*screen, *at) : std::vector<Area>{};
            return rows.size() == 8;
          },
          10s);
    Keys("Escape");
    WaitForNoOtherWindow();
    return rows;
  };
  const std::vector<Area> at192 = labelRows("statistics-192");
  ASSERT_EQ(at192.size(), 8u);
  // The menu bar's "Game", in the left quarter of the frame above the board, the last run of
  // text rows above it but for the G's underline: its capitals' height (no letter of it rises
  // higher or reaches lower), as "You won:" shows its own.
  const std::optional<Screenshot> frame = ShotOf(window_, "frame-192");
  ASSERT_TRUE(frame);
  const std::vector<Area> menu =
      InkBands(*frame, {0, 0, frame->width / 4, BoardOrigin().y - geometry_.y});
  ASSERT_FALSE(menu.empty());
  Keys("alt+g x");
  game_->WaitForExit(10s);

  RunCommand(WineEnvironment() + " wineserver -k 2>/dev/null");
  winePrefix_ = BRISOL_E2E_WINEPREFIX;
  scale_ = 1;
  const std::vector<Area> at96 = labelRows("statistics-96");
  ASSERT_EQ(at96.size(), 8u);
  // The rows' baselines (none of the labels has a descender) and the letters' heights.
  const auto baseline = [](const Area& row) { return row.y + row.height; };
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(baseline(at192[i]) - baseline(at192[0]), 2 * (baseline(at96[i]) - baseline(at96[0])));
    EXPECT_NEAR(at192[i].height, 2 * at96[i].height, 2);
  }
  const auto letters =
      std::find_if(menu.rbegin(), menu.rend(), [](const Area& row) { return row.height > 2; });
  ASSERT_NE(letters, menu.rend());
  const int menuLetters = letters->height;
  EXPECT_NEAR(at192[1].height, menuLetters, 1) << "the text is not as large as the menus'";
}

using WindowsCommandLine = GameEndToEnd;

// A file dropped on the program's icon, or a shortcut's argument.
TEST_F(WindowsCommandLine, ArgumentsItDoesNotKnowOpenTheGame) {
  ASSERT_NO_FATAL_FAILURE(Start({"notes.txt", "-style", "/x"}));
}

// Started from a console, or with its output redirected, as `brisol /? > help.txt`.
TEST_F(WindowsCommandLine, HelpAndVersionAnswerOnTheOutput) {
  const std::string exe = "'" BRISOL_EXE "'";
  // The profile's path as the program sees it: drive C is the prefix's drive_c.
  const std::filesystem::path users = WinePrefix() / "drive_c" / "users";
  std::string appData = "C:\\users\\" + ProfileFile().lexically_relative(users).string();
  std::replace(appData.begin(), appData.end(), '/', '\\');
  // As Windows programs take them: a slash or a dash, in either letter case.
  for (const char* help : {"/?", "/h", "/H", "-?", "-h", "--help", "--HELP"}) {
    SCOPED_TRACE(help);
    const std::optional<std::string> out = RunCommand(
        WineEnvironment() + " timeout 30 " BRISOL_WINE " " + exe + " '" + help + "' 2>/dev/null");
    ASSERT_TRUE(out) << "no exit with status 0";
    EXPECT_EQ(out->rfind("Usage: brisol [/? | /h | --help | --version]\r\n", 0), 0u) << *out;
    EXPECT_NE(out->find("%APPDATA%\\BRISOL.INI, here " + appData + ".\r\n"), std::string::npos)
        << *out;
  }
  for (const char* version : {"--version", "--VERSION"})
    EXPECT_EQ(RunCommand(WineEnvironment() + " timeout 30 " BRISOL_WINE " " + exe + " notes.txt " +
                         version + " 2>/dev/null"),
              "Brisol Version 1.0\r\n")
        << version;
  EXPECT_FALSE(std::filesystem::exists(ProfileFile())) << "an answer wrote the profile";
}

// The kind of program a Windows executable is (its PE header's subsystem): 2 a window
// program, 3 a console program; 0 when the file is no executable.
int Subsystem(const std::filesystem::path& executable) {
  const std::string bytes = Bytes(executable);
  const auto at = [&](std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size && offset + i < bytes.size(); ++i)
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
  };
  const std::size_t header = at(0x3C, 4);
  if (bytes.size() < header + 4 + 20 + 70 || bytes.compare(header, 4, std::string("PE\0\0", 4)))
    return 0;
  return static_cast<int>(at(header + 4 + 20 + 68, 2));
}

// `brisol` typed in the Command Prompt runs brisol.com, the console program beside the game
// (.com comes before .exe in PATHEXT). The Command Prompt waits for a console program, so its
// answers come before the prompt; for anything else it starts the game, brisol.exe, and ends at
// once, as the prompt comes back at once after a window program.
TEST_F(WindowsCommandLine, TheConsoleProgramAnswersBeforeThePromptOrStartsTheGame) {
  const std::filesystem::path exe = BRISOL_EXE;
  const std::filesystem::path com = std::filesystem::path(exe).replace_extension(".com");
  EXPECT_EQ(Subsystem(com), 3) << "brisol.com is no console program";
  EXPECT_EQ(Subsystem(exe), 2) << "brisol.exe is no window program";
  std::string folder = "Z:" + exe.parent_path().string();
  std::replace(folder.begin(), folder.end(), '/', '\\');
  const auto prompt = [&](const std::string& typed) {
    return RunCommand(WineEnvironment() + " timeout 30 " BRISOL_WINE " cmd /c 'cd /d " + folder +
                      " && " + typed + " && echo prompt' 2>/dev/null");
  };
  EXPECT_EQ(prompt("brisol --version"), "Brisol Version 1.0\r\nprompt\r\n");
  const std::optional<std::string> help = prompt("brisol /H");
  ASSERT_TRUE(help) << "no exit with status 0";
  EXPECT_EQ(help->rfind("Usage: brisol [/? | /h | --help | --version]\r\n", 0), 0u) << *help;
  EXPECT_EQ(help->substr(help->size() - 8), "prompt\r\n") << *help;

  // The Command Prompt would wait for brisol.exe to end; brisol.com ends as the game starts.
  EXPECT_EQ(prompt("brisol notes.txt"), "prompt\r\n");
  std::string window;
  PollUntil(
      [&] {
        window =
            RunCommand("xdotool search --onlyvisible --name '^Brisol$' 2>/dev/null").value_or("");
        return !window.empty();
      },
      30s);
  EXPECT_FALSE(window.empty()) << "the game's window did not open";
}

// Output redirected that cannot be written (a full disk) is an error with status 1, as on Linux,
// and no box: a script that runs `brisol --version > file` would wait on it (timeout's status
// 124 here).
TEST_F(WindowsCommandLine, AnAnswerThatCannotBeWrittenIsStatusOneAndNoBox) {
  const std::string exe = "'" BRISOL_EXE "'";
  for (const char* argument : {"--version", "/?"}) {
    SCOPED_TRACE(argument);
    EXPECT_EQ(RunCommand(WineEnvironment() + " timeout 30 " BRISOL_WINE " " + exe + " '" +
                         argument + "' >/dev/full 2>/dev/null; echo $?"),
              "1\n");
  }
}

// Started from Explorer or a shortcut: no console and no output to write to. Wine's `start`
// starts it so, and waits for it and gives back its exit status with /wait.
TEST_F(WindowsCommandLine, HelpWithoutAConsoleIsAMessageBox) {
  game_ = std::make_unique<ChildProcess>(
      BRISOL_WINE, WineVariables(),
      std::vector<std::string>{"start", "/wait", "/unix", BRISOL_EXE, "/?"});
  std::string box;
  PollUntil(
      [&] {
        box = RunCommand("xdotool search --onlyvisible --name '^Brisol$' 2>/dev/null").value_or("");
        return !box.empty();
      },
      30s);
  ASSERT_FALSE(box.empty()) << "no box titled Brisol appeared";
  box = box.substr(0, box.find('\n'));
  ScreenMemory("help-box");
  EXPECT_FALSE(game_->WaitForExit(300ms)) << "the program ended with its box up";
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + box + " key Return"));
  EXPECT_EQ(game_->WaitForExit(10s), 0) << "Return did not end it: no help box, or no status 0";
}

// A prefix of the case's own, copied from the tests' base prefix: what an installation leaves
// in it never reaches another case or the next run.
class BrisolInstaller : public GameEndToEnd {
 protected:
  void SetUp() override {
    std::string dir = "/tmp/brisol-wine-msi-XXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    copy_ = dir;
    winePrefix_ = copy_ / "prefix";
    const std::filesystem::path base =
        std::filesystem::path(BRISOL_E2E_WINEPREFIX).parent_path() / "wine-prefix-base";
    ASSERT_TRUE(RunCommand("cp -a '" + base.string() + "' '" + winePrefix_.string() + "'"));
    GameEndToEnd::SetUp();
  }
  void TearDown() override {
    GameEndToEnd::TearDown();
    std::filesystem::remove_all(copy_);
  }

  // Runs msiexec with `arguments`; true when it ended with status 0.
  bool Msiexec(const std::string& arguments) {
    return RunCommand(WineEnvironment() + " timeout 120 " BRISOL_WINE " msiexec " + arguments +
                      " /qn >/dev/null 2>&1")
        .has_value();
  }

  // The file under the prefix of a Windows path on drive C.
  std::filesystem::path OnDriveC(std::string path) const {
    std::replace(path.begin(), path.end(), '\\', '/');
    return WinePrefix() / "drive_c" / path.substr(3);
  }

  // The values of the "Apps and features" entries named Brisol, as reg.exe lists them.
  std::vector<std::string> UninstallEntries() {
    const std::string listing =
        RunCommand(WineEnvironment() + " " BRISOL_WINE
                                       " reg query "
                                       "'HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                                       "Uninstall' /s 2>/dev/null")
            .value_or("");
    std::vector<std::string> entries;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("HKEY_", 0) == 0) entries.emplace_back();
      if (!entries.empty()) entries.back() += line + "\n";
    }
    std::erase_if(entries, [](const std::string& entry) {
      return entry.find("DisplayName    REG_SZ    Brisol\r") == std::string::npos;
    });
    return entries;
  }

  // The Start-menu shortcuts named Brisol, for all users or for this one.
  std::vector<std::filesystem::path> Shortcuts() const {
    std::vector<std::filesystem::path> found;
    const std::filesystem::path programs =
        std::filesystem::path("Microsoft") / "Windows" / "Start Menu" / "Programs" / "Brisol.lnk";
    for (const std::filesystem::path& folder :
         {WinePrefix() / "drive_c" / "ProgramData", ProfileFile().parent_path()})
      if (std::filesystem::exists(folder / programs)) found.push_back(folder / programs);
    return found;
  }

  std::filesystem::path copy_;
};

// A double-click install or an uninstall from "Apps and features" shows the installer's basic
// interface, a progress window, rather than nothing: wixl makes no pages of the package's own,
// so the package limits the interface to that. (Wine draws none; Windows does.)
TEST(WindowsInstaller, ThePackageAsksForTheInstallersProgressWindow) {
  const std::optional<std::string> properties =
      RunCommand("msiinfo export '" BRISOL_MSI "' Property");
  ASSERT_TRUE(properties) << "msiinfo could not read the package";
  EXPECT_NE(properties->find("\nLIMITUI\t1\r\n"), std::string::npos) << *properties;
}

TEST_F(BrisolInstaller, InstallsUpgradesAndUninstallsLeavingTheProfile) {
  const std::filesystem::path installed = WinePrefix() / "drive_c" / "Program Files" / "Brisol";
  std::filesystem::create_directories(ProfileFile().parent_path());
  const std::string profile = "[Settings]\r\nLevel=2\r\n";
  std::ofstream(ProfileFile(), std::ios::binary) << profile;

  ASSERT_TRUE(Msiexec("/i '" BRISOL_MSI "'")) << "the install failed";
  EXPECT_EQ(Bytes(installed / "brisol.exe"), Bytes(BRISOL_EXE));
  EXPECT_EQ(Bytes(installed / "brisol.com"),
            Bytes(std::filesystem::path(BRISOL_EXE).replace_extension(".com")));
  const std::vector<std::filesystem::path> shortcuts = Shortcuts();
  ASSERT_EQ(shortcuts.size(), 1u) << "no Start-menu shortcut";
  const std::string link = Bytes(shortcuts.front());
  EXPECT_NE(link.find("C:\\Program Files\\Brisol\\brisol.exe"), std::string::npos);
  std::vector<std::string> entries = UninstallEntries();
  ASSERT_EQ(entries.size(), 1u) << "no entry in Apps and features";
  EXPECT_NE(entries.front().find("DisplayVersion    REG_SZ    1.0\r"), std::string::npos)
      << entries.front();
  // The icon of the entry (the product's icon) and of the shortcut: the program's own.
  const std::string products =
      RunCommand(WineEnvironment() + " " BRISOL_WINE
                                     " reg query 'HKLM\\Software\\Classes\\Installer\\Products' "
                                     "/s /v ProductIcon 2>/dev/null")
          .value_or("");
  const std::size_t at = products.find("C:\\windows\\Installer\\");
  ASSERT_NE(at, std::string::npos) << "the product has no icon: " << products;
  const std::string icon = products.substr(at, products.find('\r', at) - at);
  EXPECT_EQ(Bytes(OnDriveC(icon)), Bytes(BRISOL_ICON)) << icon;
  std::string wideIcon;
  for (const char c : icon) wideIcon += {c, '\0'};
  EXPECT_NE(link.find(wideIcon), std::string::npos) << "the shortcut shows another icon";

  // A newer package replaces this one: one entry, of the newer version.
  ASSERT_TRUE(Msiexec("/i '" BRISOL_NEWER_MSI "'")) << "the upgrade failed";
  entries = UninstallEntries();
  ASSERT_EQ(entries.size(), 1u) << "the older package stayed beside the newer";
  EXPECT_NE(entries.front().find("DisplayVersion    REG_SZ    " BRISOL_NEWER_VERSION "\r"),
            std::string::npos)
      << entries.front();

  ASSERT_TRUE(Msiexec("/x '" BRISOL_NEWER_MSI "'")) << "the uninstall failed";
  EXPECT_FALSE(std::filesystem::exists(installed)) << "Program Files\\Brisol is left";
  EXPECT_TRUE(Shortcuts().empty()) << "a shortcut is left";
  EXPECT_TRUE(UninstallEntries().empty()) << "the entry in Apps and features is left";
  EXPECT_FALSE(std::filesystem::exists(OnDriveC(icon).parent_path())) << "its icon is left";
  EXPECT_EQ(Bytes(ProfileFile()), profile) << "the profile was touched";
}

using FirstVersionProfile = GameEndToEnd;

// A person coming from the program's first version, which kept BRISOL.INI in the Windows
// folder, keeps the level and the totals: the first start that finds no file in %APPDATA%
// copies that one there, and leaves it as it was.
TEST_F(FirstVersionProfile, TheFileInTheWindowsFolderIsCopiedOnce) {
  const std::filesystem::path old = WinePrefix() / "drive_c" / "windows" / "BRISOL.INI";
  const std::string text = "[Settings]\r\nLevel=0\r\n[Statistics]\r\nYouWon=5\r\nDrawn=3\r\n";
  std::ofstream(old, std::ios::binary) << text;
  // Whatever happens below, the other cases find no such file.
  struct RemoveWhenDone {
    std::filesystem::path file;
    ~RemoveWhenDone() { std::filesystem::remove(file); }
  } const removeOld{old};
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(IniValue(ProfileFile(), "Settings", "Level"), "0");
  EXPECT_EQ(IniValue(ProfileFile(), "Statistics", "YouWon"), "5");
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow());
  Keys("e");
  ASSERT_TRUE(WaitForNoOtherWindow());
  EXPECT_TRUE(PollUntil([&] { return IniValue(ProfileFile(), "Settings", "Level") == "2"; }, 10s));
  Keys("alt+g");
  ASSERT_TRUE(WaitForOtherWindow());
  Keys("x");
  ASSERT_EQ(game_->WaitForExit(10s), 0);
  EXPECT_EQ(Bytes(old), text);
}

}  // namespace
