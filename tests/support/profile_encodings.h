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

// UTF-16 text with its byte-order mark, in either byte order.
inline std::string Utf16File(const std::u16string& text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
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
      {"CrLf", "[Statistics]\r\nYouWon=5\r\nIWon=4",
       "[Statistics]\r\nYouWon=6\r\nIWon=4\r\nDrawn=1"},
      {"CrOnly", "[Statistics]\rYouWon=5\rIWon=4\r[Settings]\rLevel=2\r",
       "[Statistics]\rYouWon=6\rIWon=4\rDrawn=1\r[Settings]\rLevel=2\r"},
  };
}
