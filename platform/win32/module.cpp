// A module on Windows: a module given a resource image (tests give damaged ones) reads it with
// the portable readers; the program's own module has no image and asks the system's loader for
// the resources linked into the running executable's .rsrc section.
#include "platform/module.h"

#include <vector>

#include "platform/win32/win32.h"

TModule* Module = nullptr;

TModule::TModule(ResourceBytes image, std::string fileName)
    : image_(image), fileName_(std::move(fileName)) {}

TModule::~TModule() = default;

std::optional<ResourceBytes> TModule::FindResource(std::uint16_t type, std::uint16_t id) const {
  if (!image_.empty()) return FindResourceInImage(image_, type, id);
  HMODULE executable = GetModuleHandleW(nullptr);
  HRSRC info = FindResourceW(executable, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(type));
  if (!info) return std::nullopt;
  HGLOBAL loaded = LoadResource(executable, info);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return std::nullopt;
  // The executable's image stays mapped for the life of the process.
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
