// The main menu as stored: every item in order with its level, flags, id and text.

#include <gtest/gtest.h>

#include "platform/winres/menu_template.h"
#include "res/resource.h"
#include "tests/support/embedded_module.h"

namespace {

struct Row {
  int level;  // 0 on the bar, 1 inside a popup
  std::uint16_t flags;
  std::uint16_t id;
  std::string text;
  friend bool operator==(const Row&, const Row&) = default;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << "{" << row.level << ", 0x" << std::hex << row.flags << std::dec << ", " << row.id
       << ", \"" << row.text << "\"}";
}

void Flatten(const std::vector<MenuTemplateItem>& items, int level, std::vector<Row>& rows) {
  for (const MenuTemplateItem& item : items) {
    rows.push_back({level, item.flags, item.id, item.text});
    Flatten(item.items, level + 1, rows);
  }
}

TEST(MainMenu, HoldsEveryItemInOrder) {
  const std::optional<std::vector<MenuTemplateItem>> menu =
      ParseMenuTemplate(MustFind(RT_MENU, IDM_MAIN));
  ASSERT_TRUE(menu);
  std::vector<Row> rows;
  Flatten(*menu, 0, rows);
  // 0x10 opens a popup and 0x80 ends a level; nothing is checked, grayed or disabled.
  const std::vector<Row> expected = {
      {0, 0x10, 0, "&Game"},
      {1, 0x00, 1, "&New"},
      {1, 0x00, 0, ""},
      {1, 0x00, 2, "&Beginner"},
      {1, 0x00, 3, "&Intermediate"},
      {1, 0x00, 4, "&Expert"},
      {1, 0x00, 0, ""},
      {1, 0x00, 5, "&Statistics..."},
      {1, 0x00, 0, ""},
      {1, 0x80, 24310, "E&xit"},
      {0, 0x00, 0, ""},
      {0, 0x00, 0, ""},
      {0, 0x00, 0, ""},
      {0, 0x00, 0, ""},
      {0, 0x00, 0, ""},
      {0, 0x90, 0, "&Help"},
      {1, 0x00, 51682, "&How To Play"},
      {1, 0x00, 0, ""},
      {1, 0x80, 2009, "&About..."},
  };
  EXPECT_EQ(rows, expected);
}

TEST(MainMenu, BarHoldsGameFiveSeparatorsAndHelp) {
  const std::optional<std::vector<MenuTemplateItem>> menu =
      ParseMenuTemplate(MustFind(RT_MENU, IDM_MAIN));
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->size(), 7u);
  EXPECT_TRUE(menu->front().IsPopup());
  EXPECT_EQ(menu->front().items.size(), 9u);
  for (std::size_t i = 1; i <= 5; ++i) EXPECT_TRUE((*menu)[i].IsSeparator()) << i;
  EXPECT_TRUE(menu->back().IsPopup());
  EXPECT_EQ(menu->back().items.size(), 3u);
}

TEST(MenuTemplate, ReadsTheItemsPastAHeaderOffset) {
  // Version 0 with two bytes of header extension, then one popup holding one item.
  std::vector<std::uint8_t> bytes = {0,    0, 2,   0, 0xAA, 0xBB,  // header and its extension
                                     0x90, 0, 'P', 0, 0,    0,     // popup "P", last on the bar
                                     0x88, 0, 7,   0, 'i',  0,    0, 0};  // checked item 7, last
  const std::optional<std::vector<MenuTemplateItem>> menu = ParseMenuTemplate(bytes);
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->size(), 1u);
  EXPECT_EQ((*menu)[0].text, "P");
  ASSERT_EQ((*menu)[0].items.size(), 1u);
  EXPECT_EQ((*menu)[0].items[0].id, 7);
  EXPECT_EQ((*menu)[0].items[0].flags & MF_CHECKED, MF_CHECKED);
}

TEST(MenuTemplate, RefusesOtherVersionsAndDeepNesting) {
  EXPECT_FALSE(ParseMenuTemplate(std::vector<std::uint8_t>{1, 0, 0, 0, 0x80, 0, 1, 0, 0, 0}));
  // Popups opened one inside another, each with an empty text, deeper than allowed.
  std::vector<std::uint8_t> deep = {0, 0, 0, 0};
  for (int i = 0; i < kMaxMenuDepth + 1; ++i) deep.insert(deep.end(), {0x90, 0, 0, 0});
  deep.insert(deep.end(), {0x80, 0, 1, 0, 0, 0});
  EXPECT_FALSE(ParseMenuTemplate(deep));
}

}  // namespace
