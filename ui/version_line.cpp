/*
 * Joins three strings into one line of at most 255 bytes.
 */
#include "ui/version_line.h"

#include "platform/core/utf8.h"

namespace {

constexpr std::size_t kVersionLineLimit = 255;

}  // namespace

std::string VersionLine(const char* productName, const char* templateText,
                        const char* productVersion) {
  // A null part counts as empty, but both spaces stay, so three nulls give two spaces.
  std::string line = std::string(productName ? productName : "") + " " +
                     (templateText ? templateText : "") + " " +
                     (productVersion ? productVersion : "");
  line.resize(Utf8PrefixLength(line, kVersionLineLimit));
  return line;
}
