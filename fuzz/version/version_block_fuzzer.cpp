// Arbitrary version resources and sub-block paths: the version data is built from the bytes
// and looked up in a buffer of exactly its size, so every read out of bounds is caught. The
// input is a path, a zero byte and the resource; without a zero byte it is all resource.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "platform/version_info.h"
#include "platform/winres/version_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  const std::span<const std::uint8_t> bytes(input, size);
  const auto zero = std::find(bytes.begin(), bytes.end(), 0);
  const bool hasPath = zero != bytes.end();
  const std::string path = hasPath ? std::string(bytes.begin(), zero) : std::string();
  const std::span<const std::uint8_t> resource =
      hasPath ? bytes.subspan(static_cast<std::size_t>(zero - bytes.begin()) + 1) : bytes;

  const std::vector<std::uint8_t> built = BuildVersionData(resource);
  if (built.empty()) return 0;
  const std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[built.size()]);
  std::memcpy(data.get(), built.data(), built.size());

  const char* const paths[] = {path.c_str(), "\\", "\\VarFileInfo\\Translation",
                               "\\StringFileInfo\\040904E4\\ProductName",
                               "\\StringFileInfo\\040904e4\\SpecialBuild"};
  for (const char* subBlock : paths) {
    void* value = nullptr;
    unsigned length = 0;
    if (!VerQueryValueA(data.get(), subBlock, &value, &length)) continue;
    const auto* begin = static_cast<const std::uint8_t*>(value);
    if (begin < data.get() || begin + length > data.get() + built.size()) __builtin_trap();
    // Touch every byte of the value so that the sanitizer checks it.
    volatile std::uint8_t sum = 0;
    for (unsigned i = 0; i < length; ++i) sum = static_cast<std::uint8_t>(sum + begin[i]);
  }
  return 0;
}
