/*
 * Rewrites text byte by byte into printable ASCII; both public functions share one pass and differ
 * in the extra character escaped.
 */
#include "platform/core/terminal_text.h"

#include <cstdio>

namespace {

// `text` escaped, with `also` after a backslash too.
std::string Escaped(std::string_view text, char also) {
  std::string escaped;
  for (const char c : text) {
    // Where char is signed, 0xC3 would otherwise be negative and print as \xffffffc3.
    const auto byte = static_cast<unsigned char>(c);
    if (c == also || c == '\\') {
      escaped += '\\';
      escaped += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      escaped += c;
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", byte);
      escaped += code;
    }
  }
  return escaped;
}

}  // namespace

std::string EscapedForTerminal(std::string_view text) {
  // Backslash is escaped anyway, so this adds no extra character.
  return Escaped(text, '\\');
}

std::string QuotedForTerminal(std::string_view text, char quote) {
  return quote + Escaped(text, quote) + quote;
}
