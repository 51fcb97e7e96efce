#include "platform/qt/scale_factor.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/whole_scale.h"

namespace {

// A factor made whole; text that is no number stays.
std::string WholeFactor(const std::string& text) {
  char* end = nullptr;
  const double factor = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(factor)) return text;
  return std::to_string(WholeScale(factor));
}

}  // namespace

std::string WholeScaleFactors(const std::string& value) {
  // A list of entries split by ';', each a factor or a screen's name, '=' and a factor.
  std::string result;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(value.find(';', start), value.size());
    const std::string entry = value.substr(start, end - start);
    const std::size_t equals = entry.rfind('=');
    result += equals == std::string::npos
                  ? WholeFactor(entry)
                  : entry.substr(0, equals + 1) + WholeFactor(entry.substr(equals + 1));
    if (end == value.size()) return result;
    result += ';';
    start = end + 1;
  }
}

void KeepScaleFactorsWhole() {
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
    if (const char* value = getenv(name)) setenv(name, WholeScaleFactors(value).c_str(), 1);
  }
  unsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
}
