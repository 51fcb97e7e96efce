#pragma once
// How a profile file's bytes spell its text. Editors save INI files as plain bytes (read as
// UTF-8 or any ASCII-compatible code page), as UTF-8 with a byte-order mark, or as UTF-16 with
// one or, now and then, without; Windows' own profile functions read them, and so does the
// program, writing back in the file's own encoding. Any other encoding (UTF-32, UTF-7 ...) is
// one the program cannot write back in kind: such a file is neither read nor written.

#include <string>
#include <string_view>

enum class ProfileEncoding {
  kBytes,
  kUtf8Bom,
  kUtf16Le,  // with its byte-order mark, or without when `marked` says so
  kUtf16Be,
  kUnknown,  // an encoding the program cannot write back in kind
};

struct ProfileText {
  ProfileEncoding encoding = ProfileEncoding::kBytes;
  // For UTF-16: whether the file starts with its byte-order mark.
  bool marked = true;
  // The text as UTF-8 (for kBytes, the bytes as they are; for kUnknown, nothing).
  std::string text;
  // Whether encoding `text` again gives back the very bytes it came from; false for kUnknown
  // and for UTF-16 with an odd byte count or an unpaired surrogate, which a write would change
  // beyond its entry.
  bool exact = true;
};

// The file's text, by its byte-order mark or, without one, by where its NUL bytes stand: ASCII
// text in UTF-16 has one in every other byte. A file with many NULs that are no UTF-16's
// (UTF-32, say) is kUnknown; one with a stray NUL or two is bytes.
ProfileText DecodeProfileFile(std::string_view bytes);

// The bytes of a file holding `text` (UTF-8) in the encoding of `file`, its byte-order mark
// included when it had one. Nothing for kUnknown.
std::string EncodeProfileFile(std::string_view text, const ProfileText& file);
