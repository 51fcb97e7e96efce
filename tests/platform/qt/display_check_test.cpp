// Qt's part of the display check: the platform QT_QPA_PLATFORM asks for, against the platform
// plugins installed. A platform that needs no display is the toolkit's; one that names no
// installed plugin, on which Qt would abort with lines of its own, is said in the one line.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "platform/display_check.h"

namespace {

struct PlatformCase {
  const char* name;
  const char* variable;  // QT_QPA_PLATFORM
  std::string problem;
};

void PrintTo(const PlatformCase& c, std::ostream* os) {
  *os << c.name;
}

// QT_QPA_PLATFORM set to a case's value for the test, and put back after it.
class DisplayCheckTest : public ::testing::TestWithParam<PlatformCase> {
 protected:
  void SetUp() override {
    if (const char* value = std::getenv("QT_QPA_PLATFORM")) saved_ = value;
    setenv("QT_QPA_PLATFORM", GetParam().variable, 1);
  }
  void TearDown() override {
    if (saved_)
      setenv("QT_QPA_PLATFORM", saved_->c_str(), 1);
    else
      unsetenv("QT_QPA_PLATFORM");
  }

 private:
  std::optional<std::string> saved_;
};

TEST_P(DisplayCheckTest, Decides) {
  EXPECT_EQ(DisplayProblem(), GetParam().problem);
  // A platform of the toolkit's own is left as it was asked for.
  EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), GetParam().variable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayCheckTest,
    ::testing::Values(
        // Platforms that need no display (the tests' offscreen one) are the toolkit's.
        PlatformCase{"Offscreen", "offscreen", {}},
        // The first installed platform of the list counts, its options aside, in any case.
        PlatformCase{"FirstInstalledOfAList", "garbage;Offscreen:fontengine=freetype", {}},
        PlatformCase{"UnknownPlatform", "garbage;other",
                     "QT_QPA_PLATFORM=\"garbage;other\" names no platform plugin of Qt's that "
                     "is installed"}),
    [](const ::testing::TestParamInfo<PlatformCase>& param) {
      return std::string(param.param.name);
    });

}  // namespace
