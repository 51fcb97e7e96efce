// An executable linked without the resource object still links, and has no resources.

#include <gtest/gtest.h>

#include "platform/module.h"

namespace {

TEST(NoResources, TheImageIsEmptyAndNothingIsFound) {
  EXPECT_TRUE(EmbeddedResourceImage().empty());
  const TModule module(EmbeddedResourceImage(), RunningExecutablePath());
  EXPECT_FALSE(module.FindResource(RT_MENU, 100));
  EXPECT_EQ(module.LoadString(101), "");
  EXPECT_FALSE(module.FileName().empty());
}

}  // namespace
