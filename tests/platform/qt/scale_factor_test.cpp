// The scale factors given in the toolkit's environment become whole numbers, names kept.
#include <gtest/gtest.h>

#include "platform/qt/scale_factor.h"

namespace {

TEST(WholeScaleFactorsTest, EveryFactorBecomesWhole) {
  const struct {
    const char* given;
    const char* whole;
  } cases[] = {
      {"1.5", "2"},
      {"1.25", "1"},
      {"2", "2"},
      {"0.5", "1"},
      {"2.5", "3"},
      {"1.5;1.75", "2;2"},
      {"DP-1=1.5", "DP-1=2"},
      {"HDMI1=1.25;eDP-1=2.5", "HDMI1=1;eDP-1=3"},
      {"", ""},
      {"big", "big"},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeScaleFactors(c.given), c.whole) << c.given;
}

}  // namespace
