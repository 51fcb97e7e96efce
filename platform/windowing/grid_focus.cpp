#include "platform/windowing/grid_focus.h"

#include <algorithm>
#include <utility>

namespace {

// The focus rectangle's distance from the cell's edges: inside the cell's frame and its
// picture's margin.
constexpr int kFocusInset = 3;

}  // namespace

TGridFocus::TGridFocus(TCellGrid& grid, std::function<bool()> takesInput)
    : grid_(grid),
      takesInput_(std::move(takesInput)),
      column_((grid.GridColumns() - 1) / 2),
      row_((grid.GridRows() - 1) / 2) {}

std::string TGridFocus::CellText(int column, int row) const {
  return grid_.GridCellText(column, row);
}

TRect TGridFocus::CellRect(int column, int row) const {
  return grid_.GridCellRect(column, row);
}

void TGridFocus::Press(int column, int row) {
  if (!takesInput_()) return;
  if (column >= 0 && row >= 0 && column < Columns() && row < Rows())
    grid_.GridCellPressed(column, row);
}

void TGridFocus::MoveFocus(int column, int row) {
  if (!takesInput_()) return;
  if (column < 0 || row < 0 || column >= Columns() || row >= Rows()) return;
  Move(column, row);
}

bool TGridFocus::Key(const TKeyChord& chord) {
  // The grid's keys are pressed alone, but for Ctrl+Home and Ctrl+End; a letter alone is the
  // grid's window's.
  const bool corner = (chord.key == TKey::Home || chord.key == TKey::End) && chord.control &&
                      !chord.shift && !chord.alt;
  if (!chord.Plain() && !corner) return false;
  if (chord.key == TKey::Character && chord.character >= 'A' && chord.character <= 'Z')
    return grid_.GridLetter(chord.character, column_, row_);
  int column = column_;
  int row = row_;
  switch (chord.key) {
    case TKey::Left:
      column = std::max(column - 1, 0);
      break;
    case TKey::Right:
      column = std::min(column + 1, Columns() - 1);
      break;
    case TKey::Up:
      row = std::max(row - 1, 0);
      break;
    case TKey::Down:
      row = std::min(row + 1, Rows() - 1);
      break;
    case TKey::Home:
      column = 0;
      if (corner) row = 0;
      break;
    case TKey::End:
      column = Columns() - 1;
      if (corner) row = Rows() - 1;
      break;
    case TKey::PageUp:
      row = 0;
      break;
    case TKey::PageDown:
      row = Rows() - 1;
      break;
    case TKey::Space:
    case TKey::Return:
      Show();
      grid_.GridCellPressed(column_, row_);
      return true;
    default:
      return false;
  }
  Show();
  // A key that cannot move the focus cell, at the edge it stops at, says where it is again:
  // a player who cannot see the board hears that the key was taken.
  if (column == column_ && row == row_)
    SayFocusCell();
  else
    Move(column, row);
  return true;
}

// Hides the outline but keeps the cell, so the next key carries on from there.
void TGridFocus::MouseDown() {
  if (!shown_) return;
  shown_ = false;
  UpdateCell();
}

void TGridFocus::Focus(bool gained) {
  focused_ = gained;
  UpdateCell();
  if (gained && element_)
    Driver().TellAccessibility(element_, TAccessibleEvent::FocusGained, FocusIndex(), {});
}

// A dotted outline, every other pixel, in the desktop's text colour for controls: the system's
// focus rectangle, clear of the cell's own frame and of the piece inside it.
void TGridFocus::Paint(TDCHandle surface) const {
  if (!shown_ || !focused_ || !surface) return;
  const TRect cell = CellRect(column_, row_);
  // Right and bottom are the last pixels drawn, hence the extra 1: a cell from 0 to 40 gets an
  // outline from 3 to 36, leaving three pixels free on either side.
  const TRect outline(cell.left + kFocusInset, cell.top + kFocusInset, cell.right - kFocusInset - 1,
                      cell.bottom - kFocusInset - 1);
  const DibColour colour = Driver().SystemColour(TSystemColour::Text);
  const auto dot = [&](int x, int y) {
    if ((x + y) % 2 == 0) Driver().FillRect(surface, TRect(x, y, x + 1, y + 1), colour);
  };
  for (int x = outline.left; x <= outline.right; ++x) {
    dot(x, outline.top);
    dot(x, outline.bottom);
  }
  // The corners belong to the rows above, so the sides start and end one pixel inside.
  for (int y = outline.top + 1; y < outline.bottom; ++y) {
    dot(outline.left, y);
    dot(outline.right, y);
  }
}

void TGridFocus::CellChanged(int column, int row) const {
  if (element_)
    Driver().TellAccessibility(element_, TAccessibleEvent::CellChanged,
                               Shape().IndexOf(column, row), {});
}

void TGridFocus::Move(int column, int row) {
  if (column == column_ && row == row_) return;
  UpdateCell();
  column_ = column;
  row_ = row;
  UpdateCell();
  if (focused_ && element_)
    Driver().TellAccessibility(element_, TAccessibleEvent::FocusMoved, FocusIndex(), {});
}

void TGridFocus::SayFocusCell() const {
  if (focused_ && element_)
    Driver().TellAccessibility(element_, TAccessibleEvent::Announcement, -1,
                               CellText(column_, row_));
}

void TGridFocus::Show() {
  if (shown_) return;
  shown_ = true;
  UpdateCell();
}

void TGridFocus::UpdateCell() const {
  if (!element_) return;
  const TRect cell = CellRect(column_, row_);
  Driver().Invalidate(element_, &cell);
}
