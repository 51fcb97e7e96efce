// A menu item whose enabler says "unchecked" looks like an item that was never checkable: no
// mark and no empty box in front of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>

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
