#pragma once
// The program's menu bar as Qt shows it, checked the same way whether the menu descriptor
// filled a bar of its own or the frame built its menus.

#include <QList>

class QAction;

// Game, then Help, in the bar, each with its items' texts and ids in order and its
// separators; fatal failures when the bar does not hold two popups.
void ExpectProgramMenuBar(const QList<QAction*>& entries);
