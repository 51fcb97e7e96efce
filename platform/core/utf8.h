#pragma once
// UTF-8 text cut at a byte limit.

#include <cstddef>
#include <string_view>

// The length of the longest start of `text` that has at most `limit` bytes and never ends
// inside a character: a cut backs off over the continuation bytes of the character it would
// split.
constexpr std::size_t Utf8PrefixLength(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  std::size_t length = limit;
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  return length;
}
