// Build step that turns text pictures into a cell bitmap (.bmp) or an icon (.ico). A picture is
// one line of letters per pixel row, top row first; each letter names a colour of the standard
// 16-colour palette. Bitmaps are 24 x 24; an icon image is as large as its square picture (the
// program's own is 32 x 32, the desktop's other sizes are drawn each for its size), or a whole
// multiple of it, each pixel enlarged to a square. All are at 4 bits per pixel, uncompressed and
// bottom-up, with the icons fully opaque (an all-zero mask).
//
//   make_images bitmap picture.txt out.bmp
//   make_images icon picture.txt out.ico
//   make_images icons out.ico picture.txt[:FACTOR]...   one image a picture, in this order

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The standard 16-colour palette as (red, green, blue), in palette order.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// The letters the pictures use, with their palette indices.
std::optional<std::uint8_t> ColourIndex(char letter) {
  switch (letter) {
    case 'K':
      return 0;  // black
    case 'L':
      return 7;  // light grey
    case 'D':
      return 8;  // dark grey
    case 'R':
      return 9;  // red
    case 'G':
      return 10;  // green
    case 'Y':
      return 11;  // yellow
    case 'W':
      return 15;  // white
    default:
      return std::nullopt;
  }
}

void Put16(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// The palette indices of a square picture, top row first.
struct Picture {
  int size = 0;
  std::vector<std::uint8_t> pixels;
};

// Reads a square picture of `size` rows of `size` letters into palette indices, top row first;
// with a `size` of 0, as many rows as its first row has letters.
std::optional<Picture> ReadPicture(const char* path, int size) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << path << ": cannot open\n";
    return std::nullopt;
  }
  std::vector<std::uint8_t> pixels;
  std::string line;
  int row = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (size == 0) size = static_cast<int>(line.size());
    if (static_cast<int>(line.size()) != size || row == size) {
      std::cerr << path << ":" << row + 1 << ": expected " << size << " rows of " << size
                << " letters\n";
      return std::nullopt;
    }
    for (char letter : line) {
      std::optional<std::uint8_t> index = ColourIndex(letter);
      if (!index) {
        std::cerr << path << ":" << row + 1 << ": unknown colour letter '" << letter << "'\n";
        return std::nullopt;
      }
      pixels.push_back(*index);
    }
    ++row;
  }
  if (row != size || size == 0) {
    std::cerr << path << ": expected " << size << " rows, found " << row << "\n";
    return std::nullopt;
  }
  return Picture{size, pixels};
}

// The bytes of one stored row, padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel) {
  return (width * bitsPerPixel + 31) / 32 * 4;
}

// BITMAPINFOHEADER, palette and 4-bit rows, bottom row first. An icon's header counts the
// mask in its height, so `headerHeight` is twice the picture's for icons.
void PutDib(Bytes& out, const std::vector<std::uint8_t>& pixels, int size, int headerHeight,
            std::uint32_t imageSize) {
  const auto side = static_cast<std::uint32_t>(size);
  Put32(out, 40);
  Put32(out, side);
  Put32(out, static_cast<std::uint32_t>(headerHeight));
  Put16(out, 1);  // planes
  Put16(out, 4);  // bits per pixel
  Put32(out, 0);  // BI_RGB
  Put32(out, imageSize);
  Put32(out, 0);  // horizontal resolution
  Put32(out, 0);  // vertical resolution
  Put32(out, 0);  // colours used: all 16
  Put32(out, 0);  // important colours: all
  for (const auto& [red, green, blue] : kPalette) {
    out.insert(out.end(), {blue, green, red, 0});
  }
  const int rowBytes = RowBytes(size, 4);
  for (int y = size - 1; y >= 0; --y) {
    Bytes row(static_cast<std::size_t>(rowBytes), 0);
    for (int x = 0; x < size; ++x) {
      const std::uint8_t index = pixels[static_cast<std::size_t>(y * size + x)];
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 ? index : index << 4);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

Bytes MakeBitmap(const std::vector<std::uint8_t>& pixels) {
  constexpr std::uint32_t kInfoSize = 40 + 16 * 4;
  constexpr std::uint32_t kImageSize = 12 * 24;
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, 14 + kInfoSize + kImageSize);
  Put32(out, 0);
  Put32(out, 14 + kInfoSize);
  PutDib(out, pixels, 24, 24, kImageSize);
  return out;
}

// The picture with each pixel a `factor` by `factor` square.
Picture Enlarged(const Picture& picture, int factor) {
  Picture large{picture.size * factor, {}};
  for (int y = 0; y < large.size; ++y)
    for (int x = 0; x < large.size; ++x)
      large.pixels.push_back(
          picture.pixels[static_cast<std::size_t>(y / factor * picture.size + x / factor)]);
  return large;
}

// The icon file of `pictures`, one image each: the directory of 16-byte entries, then the
// images. A side of 256 is stored as 0 in its entry.
Bytes MakeIcon(const std::vector<Picture>& pictures) {
  Bytes out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // icon
  Put16(out, static_cast<unsigned>(pictures.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
  Bytes images;
  for (const Picture& picture : pictures) {
    const int size = picture.size;
    const auto colourBytes = static_cast<std::uint32_t>(RowBytes(size, 4) * size);
    const auto maskBytes = static_cast<std::uint32_t>(RowBytes(size, 1) * size);
    const std::uint32_t imageBytes = 40 + 16 * 4 + colourBytes + maskBytes;
    const auto side = static_cast<std::uint8_t>(size == 256 ? 0 : size);
    out.insert(out.end(), {side, side, 16, 0});
    Put16(out, 1);  // planes
    Put16(out, 4);  // bits per pixel
    Put32(out, imageBytes);
    Put32(out, offset);
    offset += imageBytes;
    PutDib(images, picture.pixels, size, 2 * size, colourBytes + maskBytes);
    images.insert(images.end(), maskBytes, 0);
  }
  out.insert(out.end(), images.begin(), images.end());
  return out;
}

// A picture of `spec`, "picture.txt" or "picture.txt:FACTOR".
std::optional<Picture> ReadIconPicture(const std::string& spec) {
  const std::size_t colon = spec.rfind(':');
  int factor = 1;
  if (colon != std::string::npos) {
    factor = std::atoi(spec.c_str() + colon + 1);
    if (factor < 1 || factor > 16) {
      std::cerr << spec << ": the factor must be 1 to 16\n";
      return std::nullopt;
    }
  }
  const std::optional<Picture> picture = ReadPicture(spec.substr(0, colon).c_str(), 0);
  if (!picture) return std::nullopt;
  if (picture->size * factor > 256) {
    std::cerr << spec << ": an icon image is at most 256 pixels a side\n";
    return std::nullopt;
  }
  return factor == 1 ? picture : Enlarged(*picture, factor);
}

bool Write(const char* path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::cerr << path << ": cannot write\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  if (kind == "icons" && argc >= 4) {
    std::vector<Picture> pictures;
    for (int i = 3; i < argc; ++i) {
      std::optional<Picture> picture = ReadIconPicture(argv[i]);
      if (!picture) return 1;
      pictures.push_back(std::move(*picture));
    }
    return Write(argv[2], MakeIcon(pictures)) ? 0 : 1;
  }
  if ((kind != "bitmap" && kind != "icon") || argc != 4) {
    std::cerr << "usage: make_images bitmap|icon picture.txt output\n"
                 "       make_images icons output picture.txt[:FACTOR]...\n";
    return 2;
  }
  if (kind == "icon") {
    const std::optional<Picture> picture = ReadIconPicture(argv[2]);
    return picture && Write(argv[3], MakeIcon({*picture})) ? 0 : 1;
  }
  const std::optional<Picture> picture = ReadPicture(argv[2], 24);
  return picture && Write(argv[3], MakeBitmap(picture->pixels)) ? 0 : 1;
}
