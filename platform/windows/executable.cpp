#include "platform/windows/executable.h"

#include <string>
#include <vector>

// Its two functions are declared here; the module itself is defined without the system's
// headers, whose FindResource would rename its member.
#include "platform/module.h"
#include "platform/windows/system_headers.h"

std::optional<ResourceBytes> ExecutableResource(std::uint16_t type, std::uint16_t id) {
  HMODULE executable = GetModuleHandleW(nullptr);
  HRSRC info = FindResourceW(executable, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(type));
  if (!info) return std::nullopt;
  HGLOBAL loaded = LoadResource(executable, info);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return std::nullopt;
  return ResourceBytes(static_cast<const std::uint8_t*>(data), SizeofResource(executable, info));
}

// The system's loader reaches the executable's resources; there is no image of them in memory.
ResourceBytes EmbeddedResourceImage() {
  return {};
}

std::string RunningExecutablePath() {
  // The path may be longer than MAX_PATH; grow the buffer until it fits.
  for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
    std::vector<wchar_t> buffer(size);
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length == 0) return {};
    if (length < size) return NarrowText(std::wstring_view(buffer.data(), length));
  }
  return {};
}
