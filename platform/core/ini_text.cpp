#include "platform/core/ini_text.h"

#include "platform/core/ascii.h"

#include <cstddef>
#include <cstdint>
#include <limits>

// How a profile file reads:
// - The text is a sequence of lines, each ending in LF, CR LF or a CR alone (old editors); a
//   space or tab is a blank that is trimmed from the ends of names and values, and so is a
//   byte-order mark (U+FEFF in UTF-8), which files joined together carry in their middle.
// - A line whose first non-blank character is '[' opens a section. Its name is what stands
//   between the '[' and the first ']' (or the end of the line), without blanks at its ends;
//   anything after the ']' is ignored.
// - Inside a section, a line holding '=' is an entry: the key is the text before the first '=',
//   the value the text after it, both without blanks at their ends. Any other line (comments,
//   blank lines, lines before the first section) is kept but means nothing.
// - Section and key names match without regard to the case of ASCII letters. Only the first
//   section of a name counts, and within it the first entry of a key.
// - A value reads as an integer only when it is an optional '-' followed by one or more decimal
//   digits, nothing else, and fits a 32-bit signed integer. Anything else ("12abc", "0x10",
//   "+3", " ", "99999999999") reads as missing, so the caller gets its default. When such a
//   value is set, the old line is kept as a comment (";" and the line) above the new one: the
//   person wrote it, and may have meant something by it.

namespace {

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view TrimBlanks(std::string_view s) {
  for (;;) {
    if (!s.empty() && IsBlank(s.front())) {
      s.remove_prefix(1);
    } else if (s.starts_with(kByteOrderMark)) {
      s.remove_prefix(kByteOrderMark.size());
    } else if (!s.empty() && IsBlank(s.back())) {
      s.remove_suffix(1);
    } else if (s.ends_with(kByteOrderMark)) {
      s.remove_suffix(kByteOrderMark.size());
    } else {
      return s;
    }
  }
}

std::optional<int> ParseDecimal(std::string_view s) {
  bool negative = false;
  if (!s.empty() && s.front() == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // One past the largest magnitude, so the accumulator never overflows.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  std::int64_t magnitude = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// Where an entry is, or where it would go, in a profile text.
struct EntryPlace {
  bool sectionFound = false;
  // The entry's line and the old value's bytes, when the entry exists.
  bool entryFound = false;
  std::size_t lineBegin = 0;
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;
  // Where a new entry line of the section goes, and whether the line before it lacks its end
  // (only possible at the very end of the text).
  std::size_t insertAt = 0;
  bool insertAfterUnterminatedLine = false;
};

EntryPlace FindEntry(std::string_view text, std::string_view section, std::string_view key) {
  EntryPlace place;
  bool inSection = false;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t newline = text.find_first_of("\r\n", begin);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    const std::size_t next = newline == std::string_view::npos   ? text.size()
                             : text.substr(newline, 2) == "\r\n" ? newline + 2
                                                                 : newline + 1;
    const std::string_view line = text.substr(begin, end - begin);
    const std::string_view trimmed = TrimBlanks(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      if (inSection) break;
      const std::string_view rest = trimmed.substr(1);
      if (SameAsciiName(TrimBlanks(rest.substr(0, rest.find(']'))), section)) {
        inSection = true;
        place.sectionFound = true;
        place.insertAt = next;
        place.insertAfterUnterminatedLine = newline == std::string_view::npos;
      }
    } else if (inSection) {
      const std::size_t equals = line.find('=');
      if (equals != std::string_view::npos) {
        place.insertAt = next;
        place.insertAfterUnterminatedLine = newline == std::string_view::npos;
        if (SameAsciiName(TrimBlanks(line.substr(0, equals)), key)) {
          const std::string_view raw = line.substr(equals + 1);
          const std::string_view value = TrimBlanks(raw);
          place.entryFound = true;
          place.lineBegin = begin;
          place.valueBegin =
              begin + equals + 1 + static_cast<std::size_t>(value.data() - raw.data());
          place.valueEnd = place.valueBegin + value.size();
          return place;
        }
      }
    }
    begin = next;
  }
  return place;
}

// The file's own line ending: that of its first line; `newFile` for a text without any.
std::string_view LineEnding(std::string_view text, std::string_view newFile) {
  const std::size_t newline = text.find_first_of("\r\n");
  if (newline == std::string_view::npos) return newFile;
  if (text[newline] == '\n') return "\n";
  return text.substr(newline, 2) == "\r\n" ? "\r\n" : "\r";
}

}  // namespace

bool IsPlainProfileName(std::string_view name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '[' || c == ']' || c == '=') return false;
  }
  return true;
}

std::optional<int> FindProfileInt(std::string_view text, std::string_view section,
                                  std::string_view key) {
  if (!IsPlainProfileName(section) || !IsPlainProfileName(key)) return std::nullopt;
  const EntryPlace place = FindEntry(text, section, key);
  if (!place.entryFound) return std::nullopt;
  return ParseDecimal(text.substr(place.valueBegin, place.valueEnd - place.valueBegin));
}

std::string SetProfileInt(std::string_view text, std::string_view section, std::string_view key,
                          int value, std::string_view newFileLineEnding) {
  std::string result(text);
  if (!IsPlainProfileName(section) || !IsPlainProfileName(key)) return result;
  const std::string digits = std::to_string(value);
  const EntryPlace place = FindEntry(text, section, key);
  const std::string_view eol = LineEnding(text, newFileLineEnding);
  if (place.entryFound) {
    const std::string_view old = text.substr(place.valueBegin, place.valueEnd - place.valueBegin);
    result.replace(place.valueBegin, old.size(), digits);
    if (!old.empty() && !ParseDecimal(old)) {
      const std::size_t lineEnd = text.find_first_of("\r\n", place.lineBegin);
      const std::string_view line = text.substr(place.lineBegin, lineEnd - place.lineBegin);
      result.insert(place.lineBegin, "; " + std::string(line) + std::string(eol));
    }
    return result;
  }
  std::string entry;
  entry.append(key).append("=").append(digits);
  if (place.sectionFound) {
    if (place.insertAfterUnterminatedLine) {
      result.insert(place.insertAt, std::string(eol) + entry);
    } else {
      result.insert(place.insertAt, entry + std::string(eol));
    }
    return result;
  }
  if (!result.empty() && result.back() != '\n' && result.back() != '\r') result.append(eol);
  result.append("[").append(section).append("]").append(eol);
  result.append(entry).append(eol);
  return result;
}
