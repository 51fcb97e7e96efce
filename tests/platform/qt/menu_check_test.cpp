// A menu item whose enabler says "unchecked" looks like an item that was never checkable: no
// mark and no empty box in front of it; one of a group of choices looks so too.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>

#include <string>
#include <vector>

#include "platform/qt/accessible_factory.h"
#include "platform/qt/menu_item_enabler.h"

namespace {

QImage PictureOf(QMenu& menu) {
  menu.ensurePolished();
  menu.adjustSize();
  return menu.grab().toImage();
}

TEST(MenuItemEnablerTest, UncheckedItemShowsNoBox) {
  // As the level items: each enabler asked before the menu shows, one checked.
  QMenu levels;
  QAction* beginner = levels.addAction(QStringLiteral("&Beginner"));
  QAction* intermediate = levels.addAction(QStringLiteral("&Intermediate"));
  for (int round = 0; round < 2; ++round) {
    TMenuItemEnabler(2, *beginner).SetCheck(TCommandEnabler::Unchecked);
    TMenuItemEnabler(3, *intermediate).SetCheck(TCommandEnabler::Checked);
  }
  EXPECT_TRUE(intermediate->isChecked());

  // The same menu made by hand: a plain item and a checked one.
  QMenu reference;
  reference.addAction(QStringLiteral("&Beginner"));
  QAction* checked = reference.addAction(QStringLiteral("&Intermediate"));
  checked->setCheckable(true);
  checked->setChecked(true);

  EXPECT_EQ(PictureOf(levels), PictureOf(reference));
}

// A level read from the file outside 0..2: every item unchecked, so none shows a box.
TEST(MenuItemEnablerTest, AllUncheckedLooksLikePlainItems) {
  QMenu levels;
  QMenu reference;
  for (const char* text : {"&Beginner", "&Intermediate", "&Expert"}) {
    QAction* item = levels.addAction(QString::fromLatin1(text));
    TMenuItemEnabler(2, *item).SetCheck(TCommandEnabler::Checked);
    TMenuItemEnabler(2, *item).SetCheck(TCommandEnabler::Unchecked);
    EXPECT_FALSE(item->isChecked());
    reference.addAction(QString::fromLatin1(text));
  }
  EXPECT_EQ(PictureOf(levels), PictureOf(reference));
}

}  // namespace

// The levels as one choice: drawn as check items are (no box in front of the others), read by
// assistive tools as radio items of the program's menu, the chosen one checked, beside its
// plain items.
TEST(MenuItemEnablerTest, ChoicesDrawAsCheckItemsAndReadAsRadioItems) {
  QMenu levels(QStringLiteral("&Game"));
  MarkAsProgramMenu(levels);
  QAction* newGame = levels.addAction(QStringLiteral("&New"));
  levels.addSeparator();
  QMenu reference;
  reference.addAction(QStringLiteral("&New"));
  reference.addSeparator();
  for (const char* text : {"&Beginner", "&Intermediate", "&Expert"}) {
    QAction* item = levels.addAction(QString::fromLatin1(text));
    const bool chosen = text[1] == 'I';
    TMenuItemEnabler(2, *item).SetRadioCheck(chosen);
    QAction* plain = reference.addAction(QString::fromLatin1(text));
    plain->setCheckable(chosen);
    plain->setChecked(chosen);
  }
  EXPECT_EQ(PictureOf(levels), PictureOf(reference));

  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&levels);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
  EXPECT_EQ(menu->text(QAccessible::Name), QStringLiteral("Game"));
  ASSERT_EQ(menu->childCount(), 5);
  std::vector<std::string> read;
  for (int i = 0; i < menu->childCount(); ++i) {
    QAccessibleInterface* item = menu->child(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(menu->indexOfChild(item), i) << "a screen reader takes an item of no index for gone";
    const QAccessible::Role role = item->role();
    read.push_back(item->text(QAccessible::Name).toStdString() +
                   (role == QAccessible::RadioButton ? " radio"
                    : role == QAccessible::MenuItem  ? " item"
                    : role == QAccessible::Separator ? "separator"
                                                     : " other") +
                   (item->state().checked ? " checked" : ""));
  }
  EXPECT_EQ(read, (std::vector<std::string>{"New item", "separator", "Beginner radio",
                                            "Intermediate radio checked", "Expert radio"}));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(newGame), menu->child(0));
}
