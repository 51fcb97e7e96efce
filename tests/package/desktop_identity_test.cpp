// The running program as the desktop ties it to its entry, on a private X server: the class in
// its window's WM_CLASS is the entry's StartupWMClass, and the window's own icon carries the
// sizes of the icon theme's files, pixel for pixel. Run on the executable built here against the
// desktop files built here, or on the package's with BRISOL_PACKAGE_ROOT and BRISOL_UNDER_TEST.
#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <sstream>
#include <vector>

#include "game_fixture.h"
#include "package_files.h"

namespace {

class DesktopIdentity : public GameEndToEnd {
 protected:
  DesktopIdentity() : GameEndToEnd("brisol-identity") {}

  // The images of the window's _NET_WM_ICON by their width: each is its width, its height and
  // its pixels as 32-bit ARGB numbers.
  std::map<int, QImage> WindowIcons() {
    const std::optional<std::string> printed =
        RunCommand("xprop -id " + window_ + " -f _NET_WM_ICON 32c _NET_WM_ICON");
    std::map<int, QImage> icons;
    if (!printed || printed->find(" = ") == std::string::npos) return icons;
    std::istringstream values(printed->substr(printed->find(" = ") + 3));
    std::vector<std::uint32_t> numbers;
    for (std::string value; std::getline(values, value, ',');)
      numbers.push_back(static_cast<std::uint32_t>(std::stoul(value)));
    for (std::size_t at = 0; at + 2 <= numbers.size();) {
      const int width = static_cast<int>(numbers[at]), height = static_cast<int>(numbers[at + 1]);
      at += 2;
      if (numbers.size() - at < static_cast<std::size_t>(width) * height) break;
      QImage image(width, height, QImage::Format_ARGB32);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, numbers[at++]);
      icons.emplace(width, image);
    }
    return icons;
  }
};

TEST_F(DesktopIdentity, TheWindowsClassIsTheEntrysStartupWMClassAndItsIconsAreTheThemes) {
  const std::string startupClass = DesktopEntryValue("StartupWMClass");
  ASSERT_FALSE(startupClass.empty()) << DesktopEntry() << " has no StartupWMClass";
  Start();
  if (HasFatalFailure()) return;

  // WM_CLASS holds the instance name and then the class.
  const std::optional<std::string> wmClass = RunCommand("xprop -id " + window_ + " WM_CLASS");
  ASSERT_TRUE(wmClass);
  EXPECT_NE(wmClass->find(", \"" + startupClass + "\"\n"), std::string::npos) << *wmClass;

  const std::map<int, QImage> icons = WindowIcons();
  std::vector<int> sizes;
  for (const auto& [size, image] : icons) sizes.push_back(size);
  EXPECT_EQ(sizes, std::vector<int>({16, 22, 24, 32, 48}));
  for (const auto& [size, image] : icons) {
    const QImage theme = QImage(QString::fromStdString(IconFile(size).string()))
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(theme.size(), image.size()) << IconFile(size);
    int wrong = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) wrong += image.pixel(x, y) != theme.pixel(x, y);
    EXPECT_EQ(wrong, 0) << size << "x" << size << ": pixels that differ from " << IconFile(size);
  }
}

}  // namespace
