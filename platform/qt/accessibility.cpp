#include "platform/qt/accessibility.h"

#include <QAccessible>

#include "platform/qt/announcer.h"
#include "platform/qt/element.h"

namespace {

// The index of the grid's focus cell while the element has the focus, else -1.
int FocusIndex(QWidget& element) {
  ElementLink* link = LinkOf(&element);
  TAccessibleGrid* grid = link ? link->Grid() : nullptr;
  if (!grid || !element.hasFocus()) return -1;
  return grid->FocusIndex();
}

// The focus is on the grid's focus cell.
void TellFocus(QWidget& element) {
  const int focus = FocusIndex(element);
  if (focus < 0 || !QAccessible::isActive()) return;
  QAccessibleEvent event(&element, QAccessible::Focus);
  event.setChild(focus);
  QAccessible::updateAccessibility(&event);
}

// A cell's new name. Orca 43 ignores the name changes of list items, so the braille line it
// shows for the focus cell would keep the cell's old content; a text-selection change makes it
// build the line for the object anew, and says nothing of an object without text.
void TellCellChanged(QWidget& element, int index) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&element);
  QAccessibleInterface* cell = table ? table->child(index) : nullptr;
  if (!cell) return;
  QAccessibleEvent changed(cell, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  if (index != FocusIndex(element)) return;
  QAccessibleTextSelectionEvent redraw(cell, -1, -1);
  QAccessible::updateAccessibility(&redraw);
}

}  // namespace

void TellAccessibility(QWidget& element, TAccessibleEvent event, int index,
                       const std::string& text) {
  // An announcement made while the program starts may come before the toolkit has joined the
  // accessibility bus; it waits for the window to be active. A description is the window's
  // from now on, whoever reads it later.
  if (event == TAccessibleEvent::Announcement) {
    Announce(element, QString::fromStdString(text));
    return;
  }
  if (event == TAccessibleEvent::Described) {
    element.window()->setAccessibleDescription(QString::fromStdString(text));
    return;
  }
  if (!QAccessible::isActive()) return;
  switch (event) {
    case TAccessibleEvent::Announcement:
    case TAccessibleEvent::Described:
      return;
    case TAccessibleEvent::CellChanged:
      TellCellChanged(element, index);
      return;
    case TAccessibleEvent::FocusGained: {
      // Qt tells assistive tools of the element's own focus after its focus handler; the
      // cell's focus must come after it, or theirs wins.
      QPointer<QWidget> later(&element);
      QMetaObject::invokeMethod(
          &element,
          [later] {
            if (later) TellFocus(*later);
          },
          Qt::QueuedConnection);
      return;
    }
    case TAccessibleEvent::FocusMoved:
      TellFocus(element);
      return;
  }
}
