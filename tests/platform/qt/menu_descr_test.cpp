// The menu descriptor: groups from top-level separators, and the Qt menus built from it.
#include "platform/menu_descr.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "platform/module.h"
#include "platform/qt/menu_bar.h"
#include "platform/winres/menu_template.h"
#include "res/resource.h"
#include "tests/support/program_menu.h"

namespace {

// Checks TMenuDescr first on lists made by hand with Popup and Separator, then on the program's
// menu resource. The later tests hand the descriptor to FillMenuBar and look at the Qt actions it
// makes. FillMenuBar's last argument carries two callbacks, one that receives the id of a
// triggered item and one that updates an item before its popup opens; {} supplies neither.
MenuTemplateItem Popup(const char* text) {
  return {MF_POPUP, 0, text, {}};
}
// An item with its fields at their defaults, without MF_POPUP or a text, is what the descriptor
// takes for a separator.
MenuTemplateItem Separator() {
  return {};
}

struct GroupCase {
  const char* name;
  std::vector<MenuTemplateItem> topLevel;
  std::array<int, TMenuDescr::NumGroups> counts;
  std::vector<std::string> kept;
};

TEST(MenuDescrTest, GroupCountsComeFromTopLevelSeparators) {
  const MenuTemplateItem a = Popup("A"), b = Popup("B"), c = Popup("C");
  const MenuTemplateItem s = Separator();
  // Each separator moves on to the next group until the last, number 5, is reached. In "more
  // separators than groups" five of them lead there, A is counted, the sixth changes nothing and B
  // joins it: two in group 5. Separators never appear among the kept items.
  const GroupCase cases[] = {
      {"program's shape", {a, s, s, s, s, s, b}, {1, 0, 0, 0, 0, 1}, {"A", "B"}},
      {"no separators", {a, b}, {2, 0, 0, 0, 0, 0}, {"A", "B"}},
      {"leading separator", {s, a, b}, {0, 2, 0, 0, 0, 0}, {"A", "B"}},
      {"one per group", {a, s, b, s, c, s, s, s}, {1, 1, 1, 0, 0, 0}, {"A", "B", "C"}},
      {"more separators than groups", {s, s, s, s, s, a, s, b}, {0, 0, 0, 0, 0, 2}, {"A", "B"}},
      {"empty", {}, {0, 0, 0, 0, 0, 0}, {}},
  };
  for (const GroupCase& test : cases) {
    const TMenuDescr descr(test.topLevel);
    std::array<int, TMenuDescr::NumGroups> counts{};
    for (int g = 0; g < TMenuDescr::NumGroups; ++g)
      counts[static_cast<std::size_t>(g)] = descr.GroupCount(g);
    EXPECT_EQ(counts, test.counts) << test.name;
    std::vector<std::string> kept;
    for (const MenuTemplateItem& item : descr.Items()) kept.push_back(item.text);
    EXPECT_EQ(kept, test.kept) << test.name;
  }
}

class ProgramMenuTest : public ::testing::Test {
 protected:
  TModule module_{EmbeddedResourceImage(), "brisol"};
};

TEST_F(ProgramMenuTest, MenuResource100HasGameFirstAndHelpSixth) {
  const TMenuDescr descr(IDM_MAIN, &module_);
  // Fatal, because the next two lines index both items.
  ASSERT_EQ(descr.Items().size(), 2u);
  EXPECT_EQ(descr.Items()[0].text, "&Game");
  EXPECT_EQ(descr.Items()[1].text, "&Help");
  // The comparison on the right is a bool that counts as 1 or 0: one popup in the file and help
  // groups, none in the others.
  for (int g = 0; g < TMenuDescr::NumGroups; ++g)
    EXPECT_EQ(descr.GroupCount(g), g == TMenuDescr::FileGroup || g == TMenuDescr::HelpGroup)
        << "group " << g;
}

TEST_F(ProgramMenuTest, MissingMenuGivesEmptyDescriptor) {
  const TMenuDescr descr(4242, &module_);
  EXPECT_TRUE(descr.Items().empty());
  QMenuBar bar;
  FillMenuBar(descr, bar, {});
  EXPECT_TRUE(bar.actions().isEmpty());
}

TEST_F(ProgramMenuTest, QtMenusCarryTextsIdsAndSeparatorsInOrder) {
  QMenuBar bar;
  // The descriptor is a temporary that is gone after this statement, so the menus must not depend
  // on it later.
  FillMenuBar(TMenuDescr(IDM_MAIN, &module_), bar, {});
  const QList<QAction*> entries = bar.actions();
  // A fatal failure inside the helper leaves only the helper; this macro ends the test too, before
  // the loop follows menu pointers that may be null.
  ASSERT_NO_FATAL_FAILURE(ExpectProgramMenuBar(entries));
  for (const QAction* entry : entries)
    for (const QAction* item : entry->menu()->actions()) {
      EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
      EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    }
}

TEST_F(ProgramMenuTest, ItemsSendTheirIdsAndAreUpdatedBeforeTheirPopupShows) {
  // Declared before the bar, so that the vectors outlive the callbacks that refer to them.
  std::vector<unsigned> sent, updated;
  QMenuBar bar;
  FillMenuBar(TMenuDescr(IDM_MAIN, &module_), bar,
              {[&](unsigned id) { sent.push_back(id); },
               [&](unsigned id, QAction& item) {
                 updated.push_back(id);
                 item.setCheckable(true);
                 item.setChecked(id == CM_EXPERT);
               }});
  QMenu* game = bar.actions()[0]->menu();
  // Triggers the items without opening the menu, which separates sending from updating: the ids
  // arrive while updated stays empty.
  for (QAction* item : game->actions()) item->trigger();
  EXPECT_EQ(sent, (std::vector<unsigned>{1, 2, 3, 4, 5, 24310}));
  EXPECT_TRUE(updated.empty()) << "items are updated only when their popup opens";

  // Unlike exec, popup returns at once, so the menu can be hidden straight away; its opening is
  // what sets off the updates.
  game->popup(QPoint(0, 0));
  game->hide();
  EXPECT_EQ(updated, (std::vector<unsigned>{1, 2, 3, 4, 5, 24310}));
  EXPECT_TRUE(game->actions()[4]->isChecked());
  EXPECT_FALSE(game->actions()[3]->isChecked());
}

}  // namespace
