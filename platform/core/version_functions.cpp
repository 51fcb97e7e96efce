// The version functions over the version data, alike on every system; only reading the data
// out of a file is the system's (ReadVersionData).
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/version_data.h"
#include "platform/module.h"
#include "platform/version_info.h"
#include "platform/winres/resource_bytes.h"
#include "platform/winres/version_block.h"

int GetModuleFileNameA(const TModule* module, char* buffer, int size) {
  if (buffer == nullptr || size < 1) return 0;
  const std::string path = module != nullptr ? module->FileName() : RunningExecutablePath();
  if (path.size() >= static_cast<std::size_t>(size)) {
    buffer[0] = '\0';
    return 0;
  }
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return static_cast<int>(path.size());
}

bool OemToCharA(const char* src, char* dst) {
  if (src == nullptr || dst == nullptr) return false;
  if (src != dst) std::memmove(dst, src, std::strlen(src) + 1);
  return true;
}

unsigned long GetFileVersionInfoSizeA(const char* path, unsigned long* handle) {
  if (handle != nullptr) *handle = 0;
  return static_cast<unsigned long>(ReadVersionData(path).size());
}

bool GetFileVersionInfoA(const char* path, unsigned long /*handle*/, unsigned long size,
                         void* data) {
  const std::vector<std::uint8_t> versionData = ReadVersionData(path);
  // The file may have changed since its size was asked for.
  if (versionData.empty() || data == nullptr || versionData.size() > size) return false;
  std::memcpy(data, versionData.data(), versionData.size());
  return true;
}

bool VerQueryValueA(const void* block, const char* subBlock, void** value, unsigned* length) {
  const std::optional<ResourceBytes> found =
      FindVersionValue(static_cast<const std::uint8_t*>(block), subBlock);
  if (!found || value == nullptr || length == nullptr) return false;
  // The caller owns the block and may rewrite the value in place (the translation word).
  *value = const_cast<std::uint8_t*>(found->data());
  *length = static_cast<unsigned>(found->size());
  return true;
}
