#pragma once
// How a profile file's bytes spell its text. Editors save INI files as plain bytes (read as
// UTF-8 or any ASCII-compatible code page), as UTF-8 with a byte-order mark, or as UTF-16 with
// one; Windows' own profile functions read them all, and so does the program, writing back in
// the file's own encoding.

#include <string>
#include <string_view>

enum class ProfileEncoding { kBytes, kUtf8Bom, kUtf16Le, kUtf16Be };

struct ProfileText {
  ProfileEncoding encoding = ProfileEncoding::kBytes;
  // The text as UTF-8 (for kBytes, the bytes as they are).
  std::string text;
  // Whether encoding `text` again gives back the very bytes it came from; false for UTF-16 with
  // an odd byte count or an unpaired surrogate, which a write would change beyond its entry.
  bool exact = true;
};

// The file's text, by its byte-order mark.
ProfileText DecodeProfileFile(std::string_view bytes);

// The bytes of a file holding `text` (UTF-8) in `encoding`, byte-order mark included.
std::string EncodeProfileFile(std::string_view text, ProfileEncoding encoding);
