#pragma once
// A module and its resources: the compiled resource image (the standard 32-bit .res format)
// that the build embeds in the executable, looked up by type and number at run time.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/windef.h"

// A read-only view of bytes inside a resource image.
using TResourceData = std::span<const std::uint8_t>;

// Finds the data of the resource with this numeric type and id in a .res image, whatever its
// language. Malformed or truncated images, and entries whose data would run past the end of
// the image, count as "not found".
std::optional<TResourceData> FindResourceInImage(TResourceData image, std::uint16_t type,
                                                 std::uint16_t id);

// The resource image embedded in the running executable; empty when the executable was linked
// without one.
TResourceData EmbeddedResourceImage();

// The path of the running executable's file, as the system reports it.
std::string RunningExecutablePath();

class TModule {
 public:
  // A module whose resources are `image`, loaded from the file at `fileName`.
  TModule(TResourceData image, std::string fileName);
  virtual ~TModule();
  TModule(const TModule&) = delete;
  TModule& operator=(const TModule&) = delete;

  // The resource's bytes, or nothing when the module has no such resource.
  std::optional<TResourceData> FindResource(std::uint16_t type, std::uint16_t id) const;

  // The program loads every string with this limit.
  static constexpr int kStringLimit = 255;

  // Copies string `id` of the string table into `buffer`, which holds maxChars chars, as
  // UTF-8 text: at most maxChars - 1 bytes (never part of a character) and a terminating
  // zero. Returns the number of bytes copied before the zero: 0, with an empty buffer, when
  // there is no such string. maxChars < 1 touches nothing.
  int LoadString(unsigned id, char* buffer, int maxChars) const;
  // The same, as a string of at most kStringLimit bytes.
  std::string LoadString(unsigned id) const;
  // The text control `itemId` of dialog template `dialogId` holds in the template, as UTF-8;
  // empty when there is no such dialog or control, or the control's text is a resource id.
  std::string DialogItemText(unsigned dialogId, int itemId) const;

  const std::string& FileName() const { return fileName_; }
  TResourceData Image() const { return image_; }

 private:
  TResourceData image_;
  std::string fileName_;
};

// The process's main module, whose resources the whole program loads; set by the application
// object when it is constructed (null before).
extern TModule* Module;
