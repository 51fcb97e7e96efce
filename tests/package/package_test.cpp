// The desktop files as a desktop and a software centre take them, and the Debian package's
// files where Debian puts them, checked with the distribution's own tools. The icons are
// checked in the build tree, or in the unpacked package when BRISOL_PACKAGE_ROOT names it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path Root() {
  const char* root = std::getenv("BRISOL_PACKAGE_ROOT");
  return root ? root : "";
}

fs::path IconFile(int size) {
  const std::string dir = std::to_string(size) + "x" + std::to_string(size);
  if (!Root().empty())
    return Root() / "usr/share/icons/hicolor" / dir / "apps/org.brisol.Brisol.png";
  return fs::path(BRISOL_BUILT_ICONS) / dir / "org.brisol.Brisol.png";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct CommandResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

CommandResult RunShell(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  const int raw = pclose(pipe);
  if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
  return result;
}

TEST(Icons, TheLargerOnesEnlargeEachPixelOfThe32x32IconToAWholeSquare) {
  const QImage small(QString::fromStdString(IconFile(32).string()));
  ASSERT_EQ(small.size(), QSize(32, 32)) << IconFile(32);
  for (const int size : {64, 128, 256}) {
    const QImage large(QString::fromStdString(IconFile(size).string()));
    ASSERT_EQ(large.size(), QSize(size, size)) << IconFile(size);
    const int factor = size / 32;
    int wrong = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (large.pixel(x, y) != small.pixel(x / factor, y / factor)) ++wrong;
    EXPECT_EQ(wrong, 0) << size << "x" << size << ": pixels not taken whole from the 32x32 icon";
  }
}

class Package : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Root().empty()) << "BRISOL_PACKAGE_ROOT names no unpacked package";
  }
};

TEST_F(Package, HoldsTheFilesWhereDebianPutsThem) {
  for (const char* file :
       {"usr/games/brisol", "usr/share/applications/org.brisol.Brisol.desktop",
        "usr/share/metainfo/org.brisol.Brisol.metainfo.xml", "usr/share/man/man6/brisol.6.gz",
        "usr/share/doc/brisol/copyright", "usr/share/doc/brisol/changelog.Debian.gz"})
    EXPECT_TRUE(fs::is_regular_file(Root() / file)) << file;
  EXPECT_EQ(access((Root() / "usr/games/brisol").c_str(), X_OK), 0);
  EXPECT_FALSE(fs::exists(Root() / "usr/bin")) << "a game belongs in /usr/games";
}

TEST_F(Package, TheDesktopEntryValidatesAndStartsTheInstalledExecutable) {
  const fs::path entry = Root() / "usr/share/applications/org.brisol.Brisol.desktop";
  const CommandResult check = RunShell("desktop-file-validate '" + entry.string() + "'");
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.output, "");
  EXPECT_NE(ReadFile(entry).find("\nExec=/usr/games/brisol\n"), std::string::npos)
      << ReadFile(entry);
}

TEST_F(Package, TheMetainfoValidatesWithoutWarnings) {
  const fs::path metainfo = Root() / "usr/share/metainfo/org.brisol.Brisol.metainfo.xml";
  // The screenshot lives on the web; this machine may not reach it.
  const CommandResult check =
      RunShell("appstreamcli validate --no-net '" + metainfo.string() + "'");
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.output.find("W:"), std::string::npos) << check.output;
  const std::string text = ReadFile(metainfo);
  EXPECT_NE(text.find("<release version=\"1.0\""), std::string::npos);
  EXPECT_NE(text.find("screenshot-desktop.png</image>"), std::string::npos);
}

TEST_F(Package, TheManualPageFormatsWithoutWarningsAndHasItsSections) {
  const fs::path page = Root() / "usr/share/man/man6/brisol.6.gz";
  const CommandResult warnings =
      RunShell("LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z '" +
               page.string() + "' >/dev/null");
  EXPECT_EQ(warnings.status, 0);
  EXPECT_EQ(warnings.output, "");
  const CommandResult shown = RunShell("LC_ALL=C.UTF-8 MANWIDTH=80 man -l '" + page.string() + "'");
  for (const char* part :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "--help", "--version", "FILES", "BRISOL.INI",
        "~/.config/BRISOL.INI", "YouWon", "Drawn", "IWon", "Level", "EXIT STATUS"})
    EXPECT_NE(shown.output.find(part), std::string::npos) << part;
}

TEST_F(Package, TheCopyrightFileIsMachineReadable) {
  const std::string text = ReadFile(Root() / "usr/share/doc/brisol/copyright");
  EXPECT_EQ(
      text.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
      0u);
  EXPECT_NE(text.find("\nFiles: *\n"), std::string::npos);
  EXPECT_NE(text.find("\nLicense: "), std::string::npos);
}

}  // namespace
