#pragma once
// UTF-8 text cut at a byte limit, and counted by its characters.

#include <cstddef>
#include <string_view>

// Whether `c` continues a character rather than starting one.
constexpr bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the longest start of `text` that has at most `limit` bytes and never ends
// inside a character: a cut backs off over the continuation bytes of the character it would
// split.
constexpr std::size_t Utf8PrefixLength(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  std::size_t length = limit;
  while (length > 0 && IsUtf8Continuation(text[length])) --length;
  return length;
}

// The number of characters `text` holds.
constexpr std::size_t Utf8CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    if (!IsUtf8Continuation(c)) ++count;
  return count;
}
