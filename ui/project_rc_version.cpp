#include "ui/project_rc_version.h"

#include <cstdio>
#include <cstring>

#include "platform/version_info.h"

namespace {

// Sub-block paths are built in a buffer of this many bytes.
constexpr int kPathBufferSize = 255;

}  // namespace

TProjectRCVersion::TProjectRCVersion(TModule* module) {
  // Owned, so it is released on every way out of the constructor.
  const std::unique_ptr<char[]> subBlock(new char[kPathBufferSize]());

  // At most 255 bytes are asked for, the terminating zero included; a longer path reads as
  // no version data.
  char path[256] = {};
  GetModuleFileNameA(module, path, 255);
  OemToCharA(path, path);

  unsigned long handle = 0;
  const unsigned long size = GetFileVersionInfoSizeA(path, &handle);
  if (size == 0) return;
  VersionData.reset(new std::uint8_t[size]());
  if (!GetFileVersionInfoA(path, handle, size, VersionData.get())) {
    VersionData.reset();
    return;
  }

  std::snprintf(subBlock.get(), kPathBufferSize, "%s", "\\VarFileInfo\\Translation");
  void* value = nullptr;
  unsigned length = 0;
  // A table too short for one (language, code page) pair counts as no translation entry.
  if (!VerQueryValueA(VersionData.get(), subBlock.get(), &value, &length) ||
      length < sizeof(std::uint32_t)) {
    VersionData.reset();
    return;
  }
  Translation = static_cast<std::uint32_t*>(value);
  // The pair is stored language first; swapping the halves puts the language in the high
  // half, the order in which the string table's name spells them.
  std::uint32_t word;
  std::memcpy(&word, Translation, sizeof word);
  word = (word << 16) | (word >> 16);
  std::memcpy(Translation, &word, sizeof word);
}

TProjectRCVersion::~TProjectRCVersion() = default;

bool TProjectRCVersion::QueryProductName(const char*& value) const {
  return QueryString("ProductName", value);
}

bool TProjectRCVersion::QueryProductVersion(const char*& value) const {
  return QueryString("ProductVersion", value);
}

bool TProjectRCVersion::QueryCopyright(const char*& value) const {
  return QueryString("LegalCopyright", value);
}

bool TProjectRCVersion::QuerySpecialBuild(const char*& value) const {
  return QueryString("SpecialBuild", value);
}

bool TProjectRCVersion::QueryString(const char* key, const char*& value) const {
  const std::unique_ptr<char[]> subBlock(new char[kPathBufferSize]());
  if (!VersionData) return false;

  std::uint32_t word;
  std::memcpy(&word, Translation, sizeof word);
  // Printed in lowercase digits; the lookup ignores case, so it finds the table stored as
  // 040904E4.
  std::snprintf(subBlock.get(), kPathBufferSize, "\\StringFileInfo\\%08lx\\%s",
                static_cast<unsigned long>(word), key);
  void* found = nullptr;
  unsigned length = 0;
  if (!VerQueryValueA(VersionData.get(), subBlock.get(), &found, &length)) return false;
  value = static_cast<const char*>(found);
  return true;
}
