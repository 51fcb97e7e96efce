// Arbitrary bytes as a resource image and as each kind of resource: every parser must refuse
// or accept them without reading outside the data.

#include <cstddef>
#include <cstdint>

#include "platform/module.h"
#include "platform/winres/accelerator_table.h"
#include "platform/winres/dialog_template.h"
#include "platform/winres/dib.h"
#include "platform/winres/group_icon.h"
#include "platform/winres/menu_template.h"
#include "platform/winres/resource_image.h"
#include "platform/winres/string_table.h"

namespace {

void ParseAsEveryKind(ResourceBytes bytes) {
  ParseMenuTemplate(bytes);
  ParseAcceleratorTable(bytes);
  ParseDialogTemplate(bytes);
  ParseGroupIcon(bytes);
  DecodeDib(bytes);
  DecodeIconImage(bytes);
  for (unsigned id = 0; id < 16; ++id) FindStringInBlock(bytes, id);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ResourceBytes bytes(data, size);
  ParseAsEveryKind(bytes);
  if (const auto entries = ReadResourceImage(bytes)) {
    for (const ResourceEntry& entry : *entries) ParseAsEveryKind(entry.data);
  }
  const TModule module(bytes, "fuzz");
  for (unsigned id : {0u, 1u, 101u, 108u, 255u}) {
    char buffer[16];
    module.LoadString(id, buffer, sizeof buffer);
    module.LoadString(id);
  }
  FindResourceInImage(bytes, RT_MENU, 100);
  return 0;
}
