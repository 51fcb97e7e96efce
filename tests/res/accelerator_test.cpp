// The accelerator table: the standard edit keys, which no command handler takes.

#include <gtest/gtest.h>

#include "platform/winres/accelerator_table.h"
#include "res/resource.h"
#include "tests/support/embedded_module.h"

namespace {

TEST(Accelerators, HoldTheSixEditKeysInOrder) {
  const std::optional<std::vector<AcceleratorEntry>> table =
      ParseAcceleratorTable(MustFind(RT_ACCELERATOR, IDM_MAIN));
  ASSERT_TRUE(table);
  struct Expected {
    std::uint16_t flags, key, id;
  };
  const Expected expected[] = {
      {0x05, 0x2E, 24322},  // Shift+Delete: cut
      {0x09, 0x2D, 24323},  // Ctrl+Insert: copy
      {0x05, 0x2D, 24324},  // Shift+Insert: paste
      {0x09, 0x2E, 24326},  // Ctrl+Delete: clear
      {0x11, 0x08, 24321},  // Alt+Backspace: undo
      {0x81, 0x72, 24353},  // F3: find next, with the end mark
  };
  ASSERT_EQ(table->size(), std::size(expected));
  for (std::size_t i = 0; i < table->size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((*table)[i].flags, expected[i].flags);
    EXPECT_EQ((*table)[i].key, expected[i].key);
    EXPECT_EQ((*table)[i].id, expected[i].id);
  }
  EXPECT_EQ(CM_EDITCUT, 24322);
  EXPECT_EQ(CM_EDITCOPY, 24323);
  EXPECT_EQ(CM_EDITPASTE, 24324);
  EXPECT_EQ(CM_EDITCLEAR, 24326);
  EXPECT_EQ(CM_EDITUNDO, 24321);
  EXPECT_EQ(CM_EDITFINDNEXT, 24353);
}

TEST(AcceleratorTable, NeedsTheEndMark) {
  // One entry without the end mark: the table runs past its data.
  EXPECT_FALSE(ParseAcceleratorTable(std::vector<std::uint8_t>{0x01, 0, 0x41, 0, 7, 0, 0, 0}));
  const std::optional<std::vector<AcceleratorEntry>> one =
      ParseAcceleratorTable(std::vector<std::uint8_t>{0x81, 0, 0x41, 0, 7, 0, 0, 0, 0xEE});
  ASSERT_TRUE(one);
  EXPECT_EQ(one->size(), 1u);
}

}  // namespace
