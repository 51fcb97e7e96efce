#include "platform/core/profile_encoding.h"

#include <array>

#include "platform/core/utf16.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// The marks of encodings the program cannot write back in kind. UTF-32's little-endian mark
// begins with UTF-16's, so these are looked for first.
constexpr std::array<std::string_view, 8> kForeignMarks = {
    std::string_view("\xFF\xFE\x00\x00", 4),  // UTF-32 little-endian
    std::string_view("\x00\x00\xFE\xFF", 4),  // UTF-32 big-endian
    "+/v",                                    // UTF-7
    "\xF7\x64\x4C",                           // UTF-1
    "\xDD\x73\x66\x73",                       // UTF-EBCDIC
    "\x0E\xFE\xFF",                           // SCSU
    "\xFB\xEE\x28",                           // BOCU-1
    "\x84\x31\x95\x33",                       // GB 18030
};

// Halving the size drops an odd last byte, so the caller must check the length itself.
// Little-endian bytes 41 00 give 0x00 << 8 | 0x41, which is 0x0041.
std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    units[i] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
  }
  return units;
}

ProfileText Utf16Text(std::string_view body, bool bigEndian, bool marked) {
  ProfileText file;
  file.encoding = bigEndian ? ProfileEncoding::kUtf16Be : ProfileEncoding::kUtf16Le;
  file.marked = marked;
  const std::u16string units = Utf16Units(body, bigEndian);
  file.text = Utf16ToUtf8(units);
  file.exact = body.size() % 2 == 0 && Utf8ToUtf16(file.text) == units;
  return file;
}

ProfileText Unknown() {
  ProfileText file;
  file.encoding = ProfileEncoding::kUnknown;
  file.exact = false;
  return file;
}

// Where the NUL bytes of a file without a mark stand.
struct NulCount {
  std::size_t even = 0;  // at even offsets: the high bytes of big-endian UTF-16 units
  std::size_t odd = 0;   // at odd offsets: the high bytes of little-endian ones
};

NulCount CountNuls(std::string_view bytes) {
  NulCount count;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\0') ++(i % 2 == 0 ? count.even : count.odd);
  return count;
}

// Text in UTF-16 has a NUL as the high byte of at least every unit of ASCII, which an INI
// file is mostly made of, and few as low bytes (a letter such as U+4E00 has one).
bool LooksLikeUtf16(std::size_t highNuls, std::size_t lowNuls, std::size_t units) {
  return units > 0 && highNuls * 2 >= units && highNuls > lowNuls * 2;
}

}  // namespace

ProfileText DecodeProfileFile(std::string_view bytes) {
  for (const std::string_view mark : kForeignMarks)
    if (bytes.starts_with(mark)) return Unknown();
  if (bytes.starts_with(kUtf8Mark)) {
    ProfileText file;
    file.encoding = ProfileEncoding::kUtf8Bom;
    file.text = bytes.substr(kUtf8Mark.size());
    return file;
  }
  if (bytes.starts_with(kUtf16LeMark)) return Utf16Text(bytes.substr(2), false, true);
  if (bytes.starts_with(kUtf16BeMark)) return Utf16Text(bytes.substr(2), true, true);
  const NulCount nuls = CountNuls(bytes);
  const std::size_t units = bytes.size() / 2;
  if (LooksLikeUtf16(nuls.odd, nuls.even, units)) return Utf16Text(bytes, false, false);
  if (LooksLikeUtf16(nuls.even, nuls.odd, units)) return Utf16Text(bytes, true, false);
  // A quarter of the bytes NUL, and not in UTF-16's places: UTF-32, or no text at all.
  if ((nuls.even + nuls.odd) * 4 >= bytes.size() && !bytes.empty()) return Unknown();
  ProfileText file;
  file.text = bytes;
  return file;
}

std::string EncodeProfileFile(std::string_view text, const ProfileText& file) {
  switch (file.encoding) {
    case ProfileEncoding::kBytes:
      return std::string(text);
    case ProfileEncoding::kUtf8Bom:
      return std::string(kUtf8Mark).append(text);
    case ProfileEncoding::kUnknown:
      return {};
    case ProfileEncoding::kUtf16Le:
    case ProfileEncoding::kUtf16Be:
      break;
  }
  const bool bigEndian = file.encoding == ProfileEncoding::kUtf16Be;
  std::string bytes;
  if (file.marked) bytes = bigEndian ? kUtf16BeMark : kUtf16LeMark;
  for (const char16_t unit : Utf8ToUtf16(text)) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
  }
  return bytes;
}
