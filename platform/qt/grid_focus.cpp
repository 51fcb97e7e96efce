/*
 * Keeps one cell of a grid window as the keyboard's target and reports it to assistive tools.
 * Arrow keys and outside requests end in Move, which repaints the cell left and the cell entered
 * and, while the widget has the focus, announces the new one through TellFocus. Whether the
 * outline is drawn is a separate flag, set by a handled key and cleared by a mouse press. Once the
 * grid pointer is null, both counts are zero and keys, moves and presses do nothing.
 */
#include "platform/qt/grid_focus.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "platform/cell_grid.h"
#include "platform/qt/accessible_factory.h"
#include "platform/qt/handles.h"

namespace {

// The focus rectangle's distance from the cell's edges: inside the cell's frame and its
// picture's margin.
constexpr int kFocusInset = 3;

}  // namespace

// The focus starts in the middle, left of or above the centre when a count is even: 8 columns give
// (8 - 1) / 2 = 3, and 9 give 4.
GridFocus::GridFocus(QWidget& widget, TCellGrid& grid)
    : QObject(&widget),
      widget_(&widget),
      grid_(&grid),
      column_((grid.GridColumns() - 1) / 2),
      row_((grid.GridRows() - 1) / 2) {
  InstallAccessibleFactory();
}

// Looks at direct children only. The class has no Q_OBJECT macro, so dynamic_cast, not
// qobject_cast, has to recognise it.
GridFocus* GridFocusOf(const QObject* widget) {
  if (!widget) return nullptr;
  for (QObject* child : widget->children())
    if (auto* focus = dynamic_cast<GridFocus*>(child)) return focus;
  return nullptr;
}

int GridFocus::Columns() const {
  return grid_ ? grid_->GridColumns() : 0;
}

int GridFocus::Rows() const {
  return grid_ ? grid_->GridRows() : 0;
}

QRect GridFocus::CellRect(int column, int row) const {
  return grid_ ? QRectOf(grid_->GridCellRect(column, row)) : QRect();
}

bool GridFocus::KeyPress(const QKeyEvent& event) {
  // The keypad modifier is ignored so that keypad arrows and Enter work too; with Shift, Ctrl or
  // Alt the key is left to the caller.
  if (!grid_ || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  int column = column_;
  int row = row_;
  switch (event.key()) {
    case Qt::Key_Left:
      column = std::max(column - 1, 0);
      break;
    case Qt::Key_Right:
      // Held at the edge, without wrapping: of 8 columns, column 7 gives min(8, 7) = 7. The key
      // still counts as handled.
      column = std::min(column + 1, Columns() - 1);
      break;
    case Qt::Key_Up:
      row = std::max(row - 1, 0);
      break;
    case Qt::Key_Down:
      row = std::min(row + 1, Rows() - 1);
      break;
    case Qt::Key_Home:
      column = 0;
      break;
    case Qt::Key_End:
      column = Columns() - 1;
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The outline is turned on before the press, because the press may put up a modal box and
      // return late.
      if (!shown_) {
        shown_ = true;
        UpdateCell();
      }
      grid_->GridCellPressed(column_, row_);
      return true;
    default:
      return false;
  }
  // At an edge Move returns early, so this repaint is then the only one that brings the outline
  // up.
  if (!shown_) {
    shown_ = true;
    UpdateCell();
  }
  Move(column, row);
  return true;
}

void GridFocus::MousePress() {
  if (!shown_) return;
  shown_ = false;
  UpdateCell();
}

// A dotted outline, every other pixel, in the desktop's text colour for controls: the system's
// focus rectangle, clear of the cell's own frame and of the piece inside it.
void GridFocus::Paint(QPainter& painter) {
  if (!shown_ || !widget_ || !widget_->hasFocus() || !grid_) return;
  // A cell spanning pixels 0 to 39 gets an outline from 3 to 36.
  const QRect outline =
      CellRect(column_, row_).adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
  const QColor colour = widget_->palette().color(QPalette::ButtonText);
  for (int x = outline.left(); x <= outline.right(); ++x) {
    for (int y : {outline.top(), outline.bottom()})
      if ((x + y) % 2 == 0) painter.fillRect(x, y, 1, 1, colour);
  }
  // The corners belong to the rows drawn above, so the columns leave them out; the shared x + y
  // parity carries the dots evenly round them.
  for (int y = outline.top() + 1; y < outline.bottom(); ++y) {
    for (int x : {outline.left(), outline.right()})
      if ((x + y) % 2 == 0) painter.fillRect(x, y, 1, 1, colour);
  }
}

void GridFocus::FocusIn() {
  UpdateCell();
  // Qt tells assistive tools of the element's own focus after this handler; the cell's focus
  // must come after it, or theirs wins.
  QPointer<GridFocus> self(this);
  QMetaObject::invokeMethod(
      this,
      [self] {
        if (self) self->TellFocus();
      },
      Qt::QueuedConnection);
}

void GridFocus::FocusOut() {
  UpdateCell();
}

void GridFocus::MoveTo(int column, int row) {
  // A cell outside the grid is ignored, not pulled to the nearest edge as with the keys.
  if (!grid_ || column < 0 || row < 0 || column >= Columns() || row >= Rows()) return;
  Move(column, row);
}

void GridFocus::Move(int column, int row) {
  if (column == column_ && row == row_) return;
  // UpdateCell reads column_ and row_, so it must run once before they change, to erase the old
  // outline, and once after.
  UpdateCell();
  column_ = column;
  row_ = row;
  UpdateCell();
  if (widget_ && widget_->hasFocus()) TellFocus();
}

void GridFocus::PressLater(int column, int row) {
  QPointer<GridFocus> self(this);
  QMetaObject::invokeMethod(
      this,
      [self, column, row] {
        // Tested when the call runs, not when it is queued, since the grid may have been detached
        // in between.
        if (self && self->grid_ && column < self->Columns() && row < self->Rows())
          self->grid_->GridCellPressed(column, row);
      },
      Qt::QueuedConnection);
}

void GridFocus::CellChanged(int column, int row) {
  if (!widget_ || !QAccessible::isActive()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(widget_);
  QAccessibleInterface* cell = table ? table->child(IndexOf(column, row)) : nullptr;
  if (!cell) return;
  QAccessibleEvent event(cell, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void GridFocus::UpdateCell() {
  if (widget_) widget_->update(CellRect(column_, row_));
}

void GridFocus::TellFocus() {
  // The focus is tested again because the call queued by FocusIn may run after the widget has lost
  // it.
  if (!widget_ || !widget_->hasFocus() || !QAccessible::isActive()) return;
  QAccessibleEvent event(widget_, QAccessible::Focus);
  // The event is raised on the widget, so the child index names the cell: row 2, column 3 of 8
  // columns is 2 * 8 + 3 = 19.
  event.setChild(IndexOf(column_, row_));
  QAccessible::updateAccessibility(&event);
}
