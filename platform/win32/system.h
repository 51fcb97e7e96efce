#pragma once
// The system calls behind the API functions that carry the system's own names
// (GetSystemMetrics, GetFileVersionInfoA ...). Their API headers and windows.h cannot meet in
// one source file, so those files call the system through these, which name no Windows type.

#include <cstdint>
#include <string>
#include <vector>

// The system's GetSystemMetrics.
int SystemMetric(int index);

// The version resource of the file at `path` (UTF-8) as the system's GetFileVersionInfoW reads
// it: the VS_VERSIONINFO block alone, without what the system adds behind it. Empty when the
// file cannot be read or has no version resource.
std::vector<std::uint8_t> FileVersionBlock(const std::string& path);
