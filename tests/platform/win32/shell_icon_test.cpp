// The icon the Windows shell shows for brisol.exe, read from the file as Explorer, the Start menu
// and the task bar read it: the first icon group of the file, at each size they ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows/executable.h"
#include "platform/windows/system_headers.h"
#include "platform/winres/dib.h"
#include "platform/winres/group_icon.h"
#include "res/resource.h"

namespace {

// The colours of `icon`'s picture, top row first.
std::vector<COLORREF> Pixels(HICON icon, int size) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return {};
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = size;
  format.bmiHeader.biHeight = -size;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  std::vector<COLORREF> pixels(static_cast<std::size_t>(size * size));
  HDC screen = GetDC(nullptr);
  const int rows =
      GetDIBits(screen, info.hbmColor, 0, size, pixels.data(), &format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  if (rows != size) return {};
  for (COLORREF& pixel : pixels) pixel &= 0xFFFFFF;  // blue, green, red
  return pixels;
}

// The same of the image stored for `size` in the program's shell icon.
std::vector<COLORREF> StoredPixels(int size) {
  const std::optional<ResourceBytes> group = ExecutableResource(RT_GROUP_ICON, IDI_SHELL);
  const auto entries = group ? ParseGroupIcon(*group) : std::nullopt;
  if (!entries) return {};
  for (const GroupIconEntry& entry : *entries) {
    if (entry.width != size) continue;
    const std::optional<ResourceBytes> bytes = ExecutableResource(RT_ICON, entry.iconId);
    const std::optional<DibImage> image = bytes ? DecodeIconImage(*bytes) : std::nullopt;
    if (!image) return {};
    std::vector<COLORREF> pixels;
    for (const std::uint8_t index : image->pixels) {
      const DibColour colour = image->palette[index];
      pixels.push_back(static_cast<COLORREF>(colour.blue | colour.green << 8 | colour.red << 16));
    }
    return pixels;
  }
  return {};
}

// Each size the shell asks for comes from the file as the image drawn for it: a size the file
// lacked the system would scale from another, and the pixels would differ.
TEST(ShellIcon, TheExecutableFileHasEverySizeTheShellShows) {
  const std::wstring exe = WideText(BRISOL_EXE_FILE);
  for (const int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
    SCOPED_TRACE(size);
    HICON icon = nullptr;
    UINT id = 0;
    ASSERT_EQ(PrivateExtractIconsW(exe.c_str(), 0, size, size, &icon, &id, 1, LR_DEFAULTCOLOR), 1u)
        << "no first icon in " << BRISOL_EXE_FILE;
    const std::vector<COLORREF> shown = Pixels(icon, size);
    DestroyIcon(icon);
    const std::vector<COLORREF> stored = StoredPixels(size);
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(size * size)) << "no image of this size";
    EXPECT_EQ(shown, stored);
  }
}

}  // namespace
