#include "platform/winres/version_block.h"

#include "platform/core/ascii.h"
#include "platform/core/little_endian.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/utf16.h"

namespace {

constexpr std::size_t kNodeHeaderSize = 6;
constexpr std::uint8_t kNarrowMagic[4] = {'B', 'V', 'N', '1'};
constexpr std::size_t kTrailerHeaderSize = 8;
constexpr std::size_t kRecordHeaderSize = 8;

using Bytes = std::span<const std::uint8_t>;

std::size_t Align4(std::size_t offset) {
  return (offset + 3) & ~std::size_t{3};
}

std::uint16_t Read16(Bytes bytes, std::size_t offset) {
  return LittleEndian16(bytes.data() + offset);
}

std::uint32_t Read32(Bytes bytes, std::size_t offset) {
  return LittleEndian32(bytes.data() + offset);
}

void Append32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// One node of the tree, as offsets into the block.
struct Node {
  std::size_t start;
  std::size_t end;
  std::size_t keyStart;
  std::size_t keyUnits;  // without the terminating zero
  std::size_t valueStart;
  std::size_t valueSize;  // in bytes
  bool text;
  std::size_t childrenStart;
};

// Reads the node at `start`, which must lie wholly before `limit` (its parent's end).
std::optional<Node> ReadNode(Bytes block, std::size_t start, std::size_t limit) {
  if (start > limit || limit - start < kNodeHeaderSize) return std::nullopt;
  const std::size_t length = Read16(block, start);
  if (length < kNodeHeaderSize || length > limit - start) return std::nullopt;
  Node node{};
  node.start = start;
  node.end = start + length;
  node.keyStart = start + kNodeHeaderSize;
  std::size_t pos = node.keyStart;
  while (pos + 2 <= node.end && Read16(block, pos) != 0) pos += 2;
  if (pos + 2 > node.end) return std::nullopt;  // the key has no terminating zero
  node.keyUnits = (pos - node.keyStart) / 2;
  node.text = Read16(block, start + 4) == 1;
  node.valueSize = std::size_t{Read16(block, start + 2)} * (node.text ? 2 : 1);
  node.valueStart = Align4(pos + 2);
  if (node.valueSize == 0) {
    node.valueStart = std::min(node.valueStart, node.end);
  } else if (node.valueStart > node.end || node.valueSize > node.end - node.valueStart) {
    return std::nullopt;
  }
  node.childrenStart = Align4(node.valueStart + node.valueSize);
  return node;
}

// Calls `visit(child)` for each child of `parent` in order while it returns true; false when a
// child cannot be read.
template <typename Visit>
bool ForEachChild(Bytes block, const Node& parent, Visit visit) {
  for (std::size_t pos = parent.childrenStart;
       pos < parent.end && parent.end - pos >= kNodeHeaderSize;) {
    const std::optional<Node> child = ReadNode(block, pos, parent.end);
    if (!child) return false;
    if (!visit(*child)) return true;
    pos = Align4(child->end);
  }
  return true;
}

// The UTF-16 text of `units` code units at `start`, up to its first zero, as UTF-8.
std::string NarrowText(Bytes block, std::size_t start, std::size_t units) {
  std::u16string text;
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t unit = Read16(block, start + 2 * i);
    if (unit == 0) break;
    text += unit;
  }
  return Utf16ToUtf8(text);
}

bool KeyMatches(Bytes block, const Node& node, std::string_view name) {
  return SameAsciiName(NarrowText(block, node.keyStart, node.keyUnits), name);
}

// The narrow copy of the text value of the node at `nodeStart`, from the records that follow
// a block of `blockSize` bytes.
std::optional<Bytes> FindNarrowText(const std::uint8_t* data, std::size_t blockSize,
                                    std::size_t nodeStart) {
  const Bytes header(data + Align4(blockSize), kTrailerHeaderSize);
  if (std::memcmp(header.data(), kNarrowMagic, sizeof kNarrowMagic) != 0) return std::nullopt;
  const Bytes records(header.data() + kTrailerHeaderSize, Read32(header, 4));
  for (std::size_t pos = 0; records.size() - pos >= kRecordHeaderSize;) {
    const std::size_t textSize = Read32(records, pos + 4);
    const std::size_t textStart = pos + kRecordHeaderSize;
    if (textSize > records.size() - textStart) return std::nullopt;
    if (Read32(records, pos) == nodeStart) return records.subspan(textStart, textSize);
    pos = Align4(textStart + textSize);
    if (pos > records.size()) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> BuildVersionData(Bytes resource) {
  if (resource.size() < kNodeHeaderSize || Read16(resource, 0) > resource.size()) return {};
  const Bytes block = resource.first(Read16(resource, 0));
  const std::optional<Node> root = ReadNode(block, 0, block.size());
  if (!root) return {};

  // Narrow copies of every text value that can be reached, depth first.
  std::vector<std::uint8_t> records;
  std::vector<Node> pending{*root};
  while (!pending.empty()) {
    const Node node = pending.back();
    pending.pop_back();
    if (node.text && node.valueSize > 0) {
      const std::string text = NarrowText(block, node.valueStart, node.valueSize / 2);
      Append32(records, static_cast<std::uint32_t>(node.start));
      Append32(records, static_cast<std::uint32_t>(text.size() + 1));
      records.insert(records.end(), text.begin(), text.end());
      records.push_back(0);
      records.resize(Align4(records.size()), 0);
    }
    ForEachChild(block, node, [&](const Node& child) {
      pending.push_back(child);
      return true;
    });
  }

  std::vector<std::uint8_t> data(block.begin(), block.end());
  data.resize(Align4(data.size()), 0);
  data.insert(data.end(), std::begin(kNarrowMagic), std::end(kNarrowMagic));
  Append32(data, static_cast<std::uint32_t>(records.size()));
  data.insert(data.end(), records.begin(), records.end());
  return data;
}

std::optional<Bytes> FindVersionValue(const std::uint8_t* data, const char* subBlock) {
  if (data == nullptr || subBlock == nullptr) return std::nullopt;
  // The block's own length bounds every read of it; the trailer after it was written by
  // BuildVersionData and bounds the narrow copies.
  const std::size_t blockSize = Read16(Bytes(data, 2), 0);
  const Bytes block(data, blockSize);
  std::optional<Node> node = ReadNode(block, 0, blockSize);
  if (!node) return std::nullopt;

  std::string_view path(subBlock);
  while (!path.empty()) {
    const std::size_t slash = path.find('\\');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name.empty()) continue;
    std::optional<Node> found;
    const bool readable = ForEachChild(block, *node, [&](const Node& child) {
      if (!KeyMatches(block, child, name)) return true;
      found = child;
      return false;
    });
    if (!readable || !found) return std::nullopt;
    node = found;
  }

  if (node->valueSize == 0) return std::nullopt;
  if (!node->text) return block.subspan(node->valueStart, node->valueSize);
  return FindNarrowText(data, blockSize, node->start);
}
