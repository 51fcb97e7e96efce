/*
 * Translates a profile file's bytes to UTF-8 text and back, with the leading byte-order mark
 * choosing the form. Decoding strips the mark and records the encoding; encoding takes that value
 * and puts the same mark back. UTF-16 bodies pass through 16-bit units in either byte order, while
 * the other forms copy their bytes unchecked.
 */
#include "platform/core/profile_encoding.h"

#include "platform/core/utf16.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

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

}  // namespace

ProfileText DecodeProfileFile(std::string_view bytes) {
  ProfileText file;
  if (bytes.starts_with(kUtf8Mark)) {
    file.encoding = ProfileEncoding::kUtf8Bom;
    file.text = bytes.substr(kUtf8Mark.size());
  } else if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
    const bool bigEndian = bytes.starts_with(kUtf16BeMark);
    file.encoding = bigEndian ? ProfileEncoding::kUtf16Be : ProfileEncoding::kUtf16Le;
    const std::string_view body = bytes.substr(2);
    const std::u16string units = Utf16Units(body, bigEndian);
    file.text = Utf16ToUtf8(units);
    // Utf16ToUtf8 turns an unpaired surrogate into U+FFFD, so converting back and comparing units
    // exposes the loss; the parity test catches the byte that Utf16Units dropped.
    file.exact = body.size() % 2 == 0 && Utf8ToUtf16(file.text) == units;
  } else {
    file.text = bytes;
  }
  return file;
}

std::string EncodeProfileFile(std::string_view text, ProfileEncoding encoding) {
  switch (encoding) {
    case ProfileEncoding::kBytes:
      return std::string(text);
    case ProfileEncoding::kUtf8Bom:
      return std::string(kUtf8Mark).append(text);
    case ProfileEncoding::kUtf16Le:
    case ProfileEncoding::kUtf16Be:
      break;
  }
  const bool bigEndian = encoding == ProfileEncoding::kUtf16Be;
  std::string bytes(bigEndian ? kUtf16BeMark : kUtf16LeMark);
  for (const char16_t unit : Utf8ToUtf16(text)) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
  }
  return bytes;
}
