#include "platform/linux/elf_section.h"

#include "platform/core/little_endian.h"

#include <cstring>
#include <fstream>
#include <functional>

namespace {

// Fills `out` with the bytes at `offset`; false when they are not all there.
using ReadAt = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> out)>;

constexpr std::size_t kFileHeaderSize = 64;
constexpr std::size_t kSectionHeaderSize = 64;
constexpr std::uint32_t kNoBits = 8;  // a section that takes no room in the file

// True when [offset, offset + size) lies inside a file of `fileSize` bytes.
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
  return offset <= fileSize && size <= fileSize - offset;
}

std::optional<ElfSectionRange> FindSection(std::uint64_t fileSize, const ReadAt& read,
                                           std::string_view name) {
  std::uint8_t header[kFileHeaderSize];
  if (!read(0, header)) return std::nullopt;
  constexpr std::uint8_t kMagic[] = {0x7F, 'E', 'L', 'F'};
  constexpr std::uint8_t kClass64 = 2, kLittleEndian = 1;
  if (std::memcmp(header, kMagic, sizeof kMagic) != 0 || header[4] != kClass64 ||
      header[5] != kLittleEndian) {
    return std::nullopt;
  }
  const std::uint64_t tableOffset = LittleEndian(header + 0x28, 8);
  const std::uint64_t entrySize = LittleEndian(header + 0x3A, 2);
  const std::uint64_t count = LittleEndian(header + 0x3C, 2);
  const std::uint64_t namesIndex = LittleEndian(header + 0x3E, 2);
  // A count or name index kept elsewhere (files with very many sections) also lands here, as
  // 0 sections or an index past the table: our executables never need that.
  if (entrySize < kSectionHeaderSize || namesIndex >= count ||
      !Inside(tableOffset, count * entrySize, fileSize)) {
    return std::nullopt;
  }

  auto readSection = [&](std::uint64_t index, std::uint8_t(&section)[kSectionHeaderSize]) {
    return read(tableOffset + index * entrySize, section);
  };
  std::uint8_t names[kSectionHeaderSize];
  if (!readSection(namesIndex, names)) return std::nullopt;
  const std::uint64_t namesOffset = LittleEndian(names + 24, 8);
  const std::uint64_t namesSize = LittleEndian(names + 32, 8);
  if (LittleEndian(names + 4, 4) == kNoBits || !Inside(namesOffset, namesSize, fileSize)) {
    return std::nullopt;
  }

  // The wanted name with its terminating zero, as it must appear in the name table.
  std::vector<std::uint8_t> wanted(name.begin(), name.end());
  wanted.push_back(0);
  std::vector<std::uint8_t> candidate(wanted.size());
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint8_t section[kSectionHeaderSize];
    if (!readSection(i, section)) return std::nullopt;
    const std::uint64_t nameOffset = LittleEndian(section, 4);
    if (!Inside(nameOffset, wanted.size(), namesSize) ||
        !read(namesOffset + nameOffset, candidate) || candidate != wanted) {
      continue;
    }
    const ElfSectionRange range{LittleEndian(section + 24, 8), LittleEndian(section + 32, 8)};
    if (LittleEndian(section + 4, 4) == kNoBits || !Inside(range.offset, range.size, fileSize)) {
      return std::nullopt;
    }
    return range;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ElfSectionRange> FindElfSection(std::span<const std::uint8_t> file,
                                              std::string_view name) {
  const ReadAt read = [file](std::uint64_t offset, std::span<std::uint8_t> out) {
    if (!Inside(offset, out.size(), file.size())) return false;
    std::memcpy(out.data(), file.data() + offset, out.size());
    return true;
  };
  return FindSection(file.size(), read, name);
}

std::optional<std::vector<std::uint8_t>> ReadElfSection(const char* path, std::string_view name) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff end = in.tellg();
  if (end < 0) return std::nullopt;
  const auto fileSize = static_cast<std::uint64_t>(end);
  // Only the headers, one name at a time and the wanted section are read, not the whole file.
  const ReadAt read = [&in, fileSize](std::uint64_t offset, std::span<std::uint8_t> out) {
    if (!Inside(offset, out.size(), fileSize)) return false;
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return in.gcount() == static_cast<std::streamsize>(out.size());
  };
  const std::optional<ElfSectionRange> range = FindSection(fileSize, read, name);
  if (!range) return std::nullopt;
  std::vector<std::uint8_t> bytes(range->size);
  if (!read(range->offset, bytes)) return std::nullopt;
  return bytes;
}
