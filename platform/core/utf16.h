#pragma once
// Resource texts are stored as UTF-16; the program works with UTF-8 narrow text.

#include <string>
#include <string_view>

// Converts UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Converts UTF-8 to UTF-16; a byte that starts no well-formed character becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
