/*
 * Reads 8-byte records in order until one carries the end mark.
 */
#include "platform/winres/accelerator_table.h"

#include "platform/winres/byte_reader.h"

std::optional<std::vector<AcceleratorEntry>> ParseAcceleratorTable(ResourceBytes bytes) {
  ByteReader reader(bytes);
  std::vector<AcceleratorEntry> entries;
  for (;;) {
    AcceleratorEntry entry;
    entry.flags = reader.U16();
    entry.key = reader.U16();
    entry.id = reader.U16();
    reader.Skip(2);
    // Checked before the flags are used: a failed read gives flags of 0, which would never end the
    // loop.
    if (!reader.Ok()) return std::nullopt;
    entries.push_back(entry);
    if ((entry.flags & kAcceleratorEnd) != 0) return entries;
  }
}
