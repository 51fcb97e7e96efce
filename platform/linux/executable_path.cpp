#include <unistd.h>

#include <vector>

#include "platform/module.h"

namespace {

std::string ReadExecutableLink() {
  // The link's target may be of any length; grow the buffer until it fits.
  for (std::size_t size = 256; size <= 65536; size *= 2) {
    std::vector<char> buffer(size);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
  }
  return {};
}

}  // namespace

// Read once, at the first asking (the program's start): a package upgrade may replace or remove
// the file while the program runs, after which the link names " (deleted)" or nothing.
std::string RunningExecutablePath() {
  static const std::string path = ReadExecutableLink();
  return path;
}
