#pragma once
// The version data of an executable, which each system reads out of the file its own way.

#include <cstdint>
#include <vector>

// The version data (the layout BuildVersionData makes) for the executable at `path`, empty when
// it has none.
std::vector<std::uint8_t> ReadVersionData(const char* path);
