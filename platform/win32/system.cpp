#include "platform/win32/system.h"

#include <cstring>

#include "platform/win32/win32.h"

int SystemMetric(int index) {
  return GetSystemMetrics(index);
}

std::vector<std::uint8_t> FileVersionBlock(const std::string& path) {
  if (path.empty()) return {};
  const std::wstring wide = WideText(path);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(wide.c_str(), &handle);
  if (size == 0) return {};
  std::vector<std::uint8_t> data(size);
  if (!GetFileVersionInfoW(wide.c_str(), 0, size, data.data())) return {};
  // The block's own length is its first word; the system keeps room for its own use after it.
  if (data.size() < 2) return {};
  std::uint16_t length = 0;
  std::memcpy(&length, data.data(), sizeof length);
  if (length > data.size()) return {};
  data.resize(length);
  return data;
}
