#pragma once
// The version data buffer that GetFileVersionInfoA fills and VerQueryValueA reads.
//
// A version resource is a tree of nodes: each has a length, a value length, a type (1 text,
// 0 binary), a UTF-16 key with its terminating zero, padding to a multiple of 4 bytes, the
// value, padding again, and then its children, up to its length. The root (VS_VERSIONINFO)
// holds the fixed part as its value; StringFileInfo holds one node per language and code
// page, whose children are the text values; VarFileInfo holds the "Translation" table.
//
// The program asks for text values as narrow (UTF-8) text inside the buffer, so the buffer is
// the version block itself, padded to 4 bytes, followed by a narrow copy of every text value:
//   block | padding | "BVN1" | u32 size of the records | records
// where each record is: u32 offset of its node in the block | u32 length of the text with
// its terminating zero | the text and its zero | padding to 4 bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Builds the version data buffer for a version resource; empty when the resource is too
// short to hold its root node or its root claims more bytes than the resource has. Nodes
// that cannot be read are left out of the narrow copies; a lookup through them fails.
std::vector<std::uint8_t> BuildVersionData(std::span<const std::uint8_t> resource);

// The value that `subBlock` names in a buffer made by BuildVersionData: "\" the fixed part,
// "\VarFileInfo\Translation" the translation table, "\StringFileInfo\<table>\<key>" the
// narrow text with its terminating zero. Names match without regard to letter case. Nothing
// when the path names no node, the node has no value, or any node on the way is malformed.
std::optional<std::span<const std::uint8_t>> FindVersionValue(const std::uint8_t* data,
                                                              const char* subBlock);
