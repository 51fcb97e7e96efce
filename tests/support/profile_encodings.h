#pragma once
// Profile files as editors save them, each with the bytes it must hold after the person's win
// and a draw are added: the totals 5/0/4 read from it, YouWon becomes 6, and the missing Drawn
// entry is added in the file's own encoding and line ends. Shared by the Linux and the Windows
// store tests.

#include <string>
#include <vector>

struct ProfileEncodingCase {
  const char* name;
  std::string before;
  std::string after;
};

// UTF-16 text with its byte-order mark (or without, when `marked` is false), in either byte
// order.
inline std::string Utf16File(const std::u16string& text, bool bigEndian, bool marked = true) {
  std::string bytes = !marked ? "" : bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

inline std::vector<ProfileEncodingCase> ProfileEncodingCases() {
  // A comment with letters beyond ASCII (and one beyond the first plane) that must survive.
  const std::u16string before16 =
      u"; Sp\u00e4\u00df \u4e2d \U0001F600\r\n[Statistics]\r\nYouWon=5\r\nIWon=4\r\n";
  const std::u16string after16 =
      u"; Sp\u00e4\u00df \u4e2d \U0001F600\r\n[Statistics]\r\nYouWon=6\r\nIWon=4\r\nDrawn=1\r\n";
  return {
      {"Utf8", "; Sp\xC3\xA4\xC3\x9F\n[Statistics]\nYouWon=5\nIWon=4\n",
       "; Sp\xC3\xA4\xC3\x9F\n[Statistics]\nYouWon=6\nIWon=4\nDrawn=1\n"},
      {"Utf8WithMark", "\xEF\xBB\xBF[Statistics]\r\nYouWon=5\r\nIWon=4\r\n",
       "\xEF\xBB\xBF[Statistics]\r\nYouWon=6\r\nIWon=4\r\nDrawn=1\r\n"},
      {"Utf16LittleEndian", Utf16File(before16, false), Utf16File(after16, false)},
      {"Utf16BigEndian", Utf16File(before16, true), Utf16File(after16, true)},
      {"Utf16LittleEndianWithoutMark", Utf16File(before16, false, false),
       Utf16File(after16, false, false)},
      {"Utf16BigEndianWithoutMark", Utf16File(before16, true, false),
       Utf16File(after16, true, false)},
      // Two files joined together: the second one's byte-order mark opens its first line.
      {"MarkInTheMiddle", "[Settings]\nLevel=2\n\xEF\xBB\xBF[Statistics]\nYouWon=5\nIWon=4\n",
       "[Settings]\nLevel=2\n\xEF\xBB\xBF[Statistics]\nYouWon=6\nIWon=4\nDrawn=1\n"},
      {"CrLf", "[Statistics]\r\nYouWon=5\r\nIWon=4",
       "[Statistics]\r\nYouWon=6\r\nIWon=4\r\nDrawn=1"},
      {"CrOnly", "[Statistics]\rYouWon=5\rIWon=4\r[Settings]\rLevel=2\r",
       "[Statistics]\rYouWon=6\rIWon=4\rDrawn=1\r[Settings]\rLevel=2\r"},
  };
}

// UTF-32 text, with its byte-order mark or without.
inline std::string Utf32File(const std::u32string& text, bool bigEndian, bool marked) {
  std::string bytes;
  for (const char32_t c : (marked ? U"\uFEFF" : U"") + text) {
    for (int place = 0; place < 4; ++place) {
      const int shift = 8 * (bigEndian ? 3 - place : place);
      bytes.push_back(static_cast<char>(c >> shift & 0xFF));
    }
  }
  return bytes;
}

// Profile files in encodings the program cannot write back in kind: each reads as holding
// nothing, and is left exactly as it is, the write told as failed because it cannot be read.
struct UnwritableEncodingCase {
  const char* name;
  std::string bytes;
};

inline std::vector<UnwritableEncodingCase> UnwritableEncodingCases() {
  const std::u32string text = U"[Statistics]\r\nYouWon=5\r\nIWon=4\r\n";
  return {
      {"Utf32LittleEndian", Utf32File(text, false, true)},
      {"Utf32BigEndian", Utf32File(text, true, true)},
      {"Utf32WithoutMark", Utf32File(text, false, false)},
      {"Utf7", "+/v8-[Statistics]\r\nYouWon=5\r\n"},
      {"Gb18030", "\x84\x31\x95\x33[Statistics]\r\nYouWon=5\r\n"},
  };
}
