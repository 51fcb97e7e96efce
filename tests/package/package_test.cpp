// The desktop files as a desktop and a software centre take them, and the Debian package's
// files where Debian puts them, checked with the distribution's own tools. The icons are
// checked in the build tree, or in the package when BRISOL_PACKAGE_ROOT names it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "package_files.h"

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the command could not be started, or did not end by exiting, as when a
// signal killed it. No check for status 0 can then pass by accident.
struct CommandResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// Runs the command through the shell and waits for it. A tool that is not installed shows as the
// shell's status 127, so the tests that need it fail instead of passing unnoticed.
CommandResult RunShell(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  // The output has been read to its end before this call, so the command cannot be left blocked on
  // a full pipe while it is waited for.
  const int raw = pclose(pipe);
  if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
  return result;
}

// A file that is missing or cannot be decoded gives a null image of size 0x0, which the size
// checks in the tests turn into a failure before any pixel is read.
QImage ReadIcon(int size) {
  return QImage(QString::fromStdString(IconFile(size).string()));
}

TEST(Icons, TheLargerOnesEnlargeEachPixelOfThe32x32IconToAWholeSquare) {
  const QImage small = ReadIcon(32);
  ASSERT_EQ(small.size(), QSize(32, 32)) << IconFile(32);
  for (const int size : {64, 128, 256}) {
    const QImage large = ReadIcon(size);
    ASSERT_EQ(large.size(), QSize(size, size)) << IconFile(size);
    // The factors are 2, 4 and 8. At size 128 the factor is 4, so large pixel (7, 5) must equal
    // small pixel (1, 1). The 32x32 icon is itself held to its drawing by the next test, which
    // ties the larger ones to that drawing too.
    const int factor = size / 32;
    int wrong = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (large.pixel(x, y) != small.pixel(x / factor, y / factor)) ++wrong;
    EXPECT_EQ(wrong, 0) << size << "x" << size << ": pixels not taken whole from the 32x32 icon";
  }
}

// The sizes of menus, panels and the icon theme's required 48x48 are each the picture drawn
// for that size, in the four colours of the program's icon: any scaling would blur it into
// more colours or move its pixels.
TEST(Icons, EachSmallSizeIsTheFourColourPictureDrawnForIt) {
  const QRgb black = qRgb(0, 0, 0), darkGrey = qRgb(128, 128, 128);
  const QRgb yellow = qRgb(255, 255, 0), red = qRgb(255, 0, 0);
  const struct {
    int size;
    const char* picture;  // in the source tree
  } icons[] = {{16, "res/icons/icon16.txt"},
               {22, "res/icons/icon22.txt"},
               {24, "res/icons/icon24.txt"},
               {32, "res/icon.txt"},
               {48, "res/icons/icon48.txt"}};
  for (const auto& icon : icons) {
    SCOPED_TRACE(IconFile(icon.size));
    const QImage image = ReadIcon(icon.size);
    ASSERT_EQ(image.size(), QSize(icon.size, icon.size));
    QSet<QRgb> colours;
    for (int y = 0; y < icon.size; ++y)
      for (int x = 0; x < icon.size; ++x) colours.insert(image.pixel(x, y));
    EXPECT_EQ(colours, QSet<QRgb>({black, darkGrey, yellow, red}));

    std::istringstream picture(ReadFile(fs::path(BRISOL_SOURCE_DIR) / icon.picture));
    int y = 0, wrong = 0;
    for (std::string row; std::getline(picture, row); ++y) {
      ASSERT_EQ(row.size(), static_cast<std::size_t>(icon.size)) << icon.picture;
      for (int x = 0; x < icon.size; ++x) {
        const char letter = row[static_cast<std::size_t>(x)];
        const QRgb drawn = letter == 'K'   ? black
                           : letter == 'D' ? darkGrey
                           : letter == 'Y' ? yellow
                                           : red;
        if (y < icon.size && image.pixel(x, y) != drawn) ++wrong;
      }
    }
    EXPECT_EQ(y, icon.size) << icon.picture;
    EXPECT_EQ(wrong, 0) << "pixels that differ from " << icon.picture;
  }
}

class Package : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. Without a package root the path helpers
  // fall back to the build tree, so the desktop entry's test would otherwise check files that are
  // not the package's.
  void SetUp() override {
    ASSERT_FALSE(PackageRoot().empty()) << "BRISOL_PACKAGE_ROOT names no package";
  }

  // Every file of the package (not its directories), relative to the root: the unpacked
  // tree's, or what dpkg lists of the installed package.
  static std::vector<std::string> Files() {
    std::vector<std::string> files;
    // With the package installed, walking the root would list the whole system, so dpkg is asked
    // instead. Its list also names directories, which are dropped; the separate test for links
    // keeps one whose target is missing. Cutting the leading slash makes "/usr/games/brisol" into
    // "usr/games/brisol", the form the other branch gives.
    if (PackageRoot() == "/") {
      std::istringstream listed(RunShell("dpkg-query -L brisol").output);
      for (std::string path; std::getline(listed, path);)
        if (fs::is_regular_file(path) || fs::is_symlink(path)) files.push_back(path.substr(1));
    } else {
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PackageRoot()))
        if (!entry.is_directory())
          files.push_back(fs::relative(entry.path(), PackageRoot()).string());
    }
    // Directory iteration has no fixed order, so both this list and the expected one are sorted
    // before they are compared.
    std::sort(files.begin(), files.end());
    return files;
  }
};

TEST_F(Package, HoldsTheFilesWhereDebianPutsThem) {
  const std::vector<std::string> files = Files();
  std::vector<std::string> expected = {"usr/games/brisol",
                                       "usr/share/applications/org.brisol.Brisol.desktop",
                                       "usr/share/doc/brisol/README",
                                       "usr/share/doc/brisol/changelog.gz",
                                       "usr/share/doc/brisol/copyright",
                                       "usr/share/man/man6/brisol.6.gz",
                                       "usr/share/metainfo/org.brisol.Brisol.metainfo.xml"};
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    expected.push_back("usr/share/icons/hicolor/" + std::to_string(size) + "x" +
                       std::to_string(size) + "/apps/org.brisol.Brisol.png");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files, expected);
  EXPECT_EQ(access((PackageRoot() / "usr/games/brisol").c_str(), X_OK), 0);
}

TEST_F(Package, TheDesktopEntryValidatesAndStartsTheInstalledExecutable) {
  const CommandResult check = RunShell("desktop-file-validate '" + DesktopEntry().string() + "'");
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.output, "");
  EXPECT_EQ(DesktopEntryValue("Exec"), "/usr/games/brisol");
  EXPECT_EQ(DesktopEntryValue("Icon"), "org.brisol.Brisol");
  // The window's first showing completes the launch notice (a test on an X server checks that
  // the program sends its end).
  EXPECT_EQ(DesktopEntryValue("StartupNotify"), "true");
}

// The metainfo names no address the project does not own: no screenshot on the web, no home
// page.
TEST_F(Package, TheMetainfoValidatesWithoutWarningsAndPointsNowhere) {
  const fs::path metainfo = PackageRoot() / "usr/share/metainfo/org.brisol.Brisol.metainfo.xml";
  const CommandResult check =
      RunShell("appstreamcli validate --no-net --pedantic '" + metainfo.string() + "'");
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.output.find("W:"), std::string::npos) << check.output;
  const std::string text = ReadFile(metainfo);
  for (const char* part :
       {"<release version=\"1.0\"", "<project_license>MIT</project_license>",
        "<developer_name>The Brisol developers</developer_name>", "<control>keyboard</control>",
        "<control>pointing</control>",
        "<launchable type=\"desktop-id\">org.brisol.Brisol.desktop</launchable>"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  EXPECT_EQ(text.find("://"), std::string::npos) << text;
  EXPECT_EQ(text.find("<screenshot"), std::string::npos) << text;
  // The release says what it brings.
  const std::size_t release = text.find("<release ");
  EXPECT_LT(text.find("<description>", release), text.find("</release>", release));
  // Every question of the content rating answered (OARS 1.1 has 27), none with more than
  // "none": a board game against the computer.
  std::size_t answered = 0;
  for (std::size_t at = text.find("<content_attribute "); at != std::string::npos;
       at = text.find("<content_attribute ", at + 1)) {
    ++answered;
    EXPECT_EQ(text.compare(text.find('>', at), 7, ">none</"), 0) << text.substr(at, 60);
  }
  EXPECT_EQ(answered, 27u);
}

// The README in the package is the player's: how to play, the keys and where the results are
// kept, with no developer's matter (building, tests, pictures not shipped).
TEST_F(Package, TheReadmeIsThePlayersShort) {
  const std::string text = ReadFile(PackageRoot() / "usr/share/doc/brisol/README");
  for (const char* part : {"How to play", "Keys", "Arrow keys", "Space", "F10",
                           "~/.config/BRISOL.INI", "man 6 brisol"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  for (const char* developers : {"scripts/", "cmake", "test", "![", ".png"})
    EXPECT_EQ(text.find(developers), std::string::npos) << developers;
}

TEST_F(Package, TheManualPageFormatsWithoutWarningsAndHasItsSections) {
  const fs::path page = PackageRoot() / "usr/share/man/man6/brisol.6.gz";
  const CommandResult warnings =
      RunShell("LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z '" +
               page.string() + "' >/dev/null");
  EXPECT_EQ(warnings.status, 0);
  EXPECT_EQ(warnings.output, "");
  // Wide enough that no phrase below is broken across lines, its spaces made single.
  CommandResult shown = RunShell("LC_ALL=C.UTF-8 MANWIDTH=1000 man -l '" + page.string() + "'");
  shown.output.erase(std::unique(shown.output.begin(), shown.output.end(),
                                 [](char a, char b) { return a == ' ' && b == ' '; }),
                     shown.output.end());
  for (const char* part : {"NAME",
                           "SYNOPSIS",
                           "DESCRIPTION",
                           "KEYBOARD",
                           "arrow keys",
                           "Space",
                           "OPTIONS",
                           "--help",
                           "--version",
                           "Neither --help nor --version",
                           "FILES",
                           "BRISOL.INI",
                           "~/.config/BRISOL.INI",
                           ".BRISOL.INI.lock",
                           "YouWon",
                           "Drawn",
                           "IWon",
                           "Level",
                           "EXIT STATUS",
                           "SEE ALSO",
                           "orca(1)",
                           "/usr/share/doc/brisol/README"})
    EXPECT_NE(shown.output.find(part), std::string::npos) << part;
}

TEST_F(Package, TheCopyrightFileIsMachineReadableAndGivesTheMitLicence) {
  const std::string text = ReadFile(PackageRoot() / "usr/share/doc/brisol/copyright");
  // A reverse search limited to position 0 succeeds only if the text starts with this line.
  EXPECT_EQ(
      text.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
      0u);
  // The line breaks inside the parts are deliberate: they require the fields of a stanza to follow
  // each other directly, and the licence text to be indented by one space, as continuation lines
  // are in this format.
  for (const char* part :
       {"\nFiles: *\nCopyright: 2026 The Brisol developers\nLicense: Expat\n",
        "\nFiles: debian/*\nCopyright: 2026 The Brisol developers\nLicense: Expat\n",
        "\nLicense: Expat\n Permission is hereby granted, free of charge,",
        "IN NO EVENT SHALL THE\n AUTHORS OR COPYRIGHT HOLDERS BE LIABLE"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

}  // namespace
