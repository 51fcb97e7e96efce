#pragma once
// Finding a named section in a 64-bit little-endian ELF file, the format of this program's
// executables. The About box uses it to reach the resources the build embedded in the
// executable file.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Where a section's bytes lie in the file.
struct ElfSectionRange {
  std::uint64_t offset;
  std::uint64_t size;
};

// Finds the section called `name` in the ELF image `file` (the whole file's bytes). Any header,
// table, name or section that would reach past the end of the file counts as "not found", as
// do files of another class or byte order and sections without bytes in the file.
std::optional<ElfSectionRange> FindElfSection(std::span<const std::uint8_t> file,
                                              std::string_view name);

// Reads the bytes of the section called `name` from the ELF file at `path`; nothing when the
// file cannot be read, is not such an ELF file or has no such section.
std::optional<std::vector<std::uint8_t>> ReadElfSection(const char* path, std::string_view name);
