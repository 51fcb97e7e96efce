/*
 * Compares a menu bar's entries with the program's two popups, item by item. Each popup is first
 * flattened into lines of text, so one comparison covers texts, ids, separators and order, and a
 * failure prints both whole lists.
 */
#include "tests/support/program_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

namespace {

// One line per item as the Qt menu shows it: text and id, or "-" for a separator.
std::vector<std::string> Lines(const QMenu& menu) {
  std::vector<std::string> lines;
  for (const QAction* action : menu.actions())
    lines.push_back(action->isSeparator() ? "-"
                                          : action->text().toStdString() + " " +
                                                std::to_string(action->data().toUInt()));
  return lines;
}

}  // namespace

void ExpectProgramMenuBar(const QList<QAction*>& entries) {
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0]->text(), "&Game");
  EXPECT_EQ(entries[1]->text(), "&Help");
  // A null popup must end the check here, since both are dereferenced below.
  ASSERT_NE(entries[0]->menu(), nullptr);
  ASSERT_NE(entries[1]->menu(), nullptr);
  EXPECT_EQ(Lines(*entries[0]->menu()),
            (std::vector<std::string>{"&New 1", "-", "&Beginner 2", "&Intermediate 3", "&Expert 4",
                                      "-", "&Statistics... 5", "-", "E&xit 24310"}));
  EXPECT_EQ(Lines(*entries[1]->menu()),
            (std::vector<std::string>{"&How To Play 51682", "-", "&About... 2009"}));
}
