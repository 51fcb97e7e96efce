#pragma once
// The reader of a module file's version resource behind the About box: it answers the
// product name, product version, copyright and special-build questions from the version
// block's string table for the block's first translation.

#include <cstdint>
#include <memory>

class TModule;

class TProjectRCVersion {
 public:
  // Reads the version resource of the file `module` was loaded from (the running executable
  // for a null module). Without a usable resource or translation entry every query fails.
  explicit TProjectRCVersion(TModule* module);
  virtual ~TProjectRCVersion();
  TProjectRCVersion(const TProjectRCVersion&) = delete;
  TProjectRCVersion& operator=(const TProjectRCVersion&) = delete;

  // Each sets `value` to the stored text of its key, with its terminating zero, and returns
  // true; or returns false and leaves `value` as it was. The text belongs to this reader.
  bool QueryProductName(const char*& value) const;
  bool QueryProductVersion(const char*& value) const;
  bool QueryCopyright(const char*& value) const;
  bool QuerySpecialBuild(const char*& value) const;

 protected:
  // The version data of the module's file; null when it has none that can be used.
  std::unique_ptr<std::uint8_t[]> VersionData;
  // The first translation entry inside VersionData, rewritten as language << 16 | code page.
  std::uint32_t* Translation = nullptr;

 private:
  bool QueryString(const char* key, const char*& value) const;
};
