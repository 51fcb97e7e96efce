#pragma once
// What assistive tools see of the elements the toolkit cannot describe itself: a grid window as
// a named pane of pressable cells read one at a time, the static controls of dialogs as labels,
// images and separators, a dialog with what its texts say, a message box named by its text, and
// a menu's items with their letters and its choices as radio items in their group. Installed
// once, by the first element that needs it.

#include <QString>

class QAccessibleInterface;
class QAction;
class QMenu;
class QObject;
class QWidget;

void InstallAccessibleFactory();

// The interfaces for one object, or null when the toolkit's own serve it.
QAccessibleInterface* GridAccessibleFor(QObject* object);
QAccessibleInterface* StaticAccessibleFor(QObject* object);
QAccessibleInterface* DialogAccessibleFor(QObject* object);
QAccessibleInterface* MenuAccessibleFor(QObject* object);
QAccessibleInterface* BoxAccessibleFor(QObject* object);

// A window that is one of the program's message boxes, saying `text`; marked before it is
// first shown (an object's interface is made once).
void MarkAsProgramBox(QWidget& box, const QString& text);

// A popup of the program's menu bar, which assistive tools see through MenuAccessibleFor;
// marked before it is first shown (an object's interface is made once).
void MarkAsProgramMenu(QMenu& menu);
// Has assistive tools read `item` of such a popup as one of a group of choices.
void MarkAsRadioItem(QAction& item);
