// Arbitrary file bytes given to the ELF section finder; a section it reports must lie wholly
// inside the file.

#include <cstdint>
#include <span>

#include "platform/linux/elf_section.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  const std::optional<ElfSectionRange> range =
      FindElfSection(std::span<const std::uint8_t>(input, size), ".rsrc");
  if (range && (range->offset > size || range->size > size - range->offset)) __builtin_trap();
  return 0;
}
