// What the driver interface itself defines: the grid's arithmetic, written once for every
// presentation of a grid, and the fallbacks that need a body.
#include "platform/windowing/driver.h"

#include "platform/core/utf8.h"

// Turns a cell's index into its neighbours or its column and row, and measures text by a fixed
// width. The index forms of the grid's calls take the shape afresh, check the index against it and
// pass column and row to the virtual forms. An index outside the grid gives an empty string or a
// default rectangle, and does nothing for a press or a move.
int TGridShape::Neighbour(int from, TStep step) const {
  if (Count() == 0) return -1;
  switch (step) {
    case TStep::First:
      return 0;
    case TStep::Last:
      return Count() - 1;
    default:
      break;
  }
  if (!IsCell(from)) return -1;
  const int column = ColumnOf(from);
  const int row = RowOf(from);
  switch (step) {
    case TStep::Left:
      return column > 0 ? from - 1 : -1;
    case TStep::Right:
      return column + 1 < columns ? from + 1 : -1;
    case TStep::Up:
      return row > 0 ? from - columns : -1;
    case TStep::Down:
      return row + 1 < rows ? from + columns : -1;
    // Next and Previous run on across row ends, where Left and Right stop: with 3 columns and 2
    // rows, Right from cell 2 gives -1 but Next gives 3.
    case TStep::Next:
      return from + 1 < Count() ? from + 1 : -1;
    case TStep::Previous:
      return from > 0 ? from - 1 : -1;
    case TStep::First:
    case TStep::Last:
      break;
  }
  return -1;
}

int TGridShape::CellAt(const std::vector<TRect>& cells, TPoint point) {
  // Where rectangles overlap, the lowest index wins.
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i].Contains(point)) return static_cast<int>(i);
  return -1;
}

std::string TAccessibleGrid::CellText(int index) const {
  const TGridShape shape = Shape();
  return shape.IsCell(index) ? CellText(shape.ColumnOf(index), shape.RowOf(index)) : std::string();
}

TRect TAccessibleGrid::CellRect(int index) const {
  const TGridShape shape = Shape();
  return shape.IsCell(index) ? CellRect(shape.ColumnOf(index), shape.RowOf(index)) : TRect();
}

void TAccessibleGrid::Press(int index) {
  const TGridShape shape = Shape();
  if (shape.IsCell(index)) Press(shape.ColumnOf(index), shape.RowOf(index));
}

void TAccessibleGrid::MoveFocus(int index) {
  const TGridShape shape = Shape();
  if (shape.IsCell(index)) MoveFocus(shape.ColumnOf(index), shape.RowOf(index));
}

std::vector<TRect> TAccessibleGrid::CellRects() const {
  std::vector<TRect> cells;
  // Pushed in index order, so a position in the result is the cell's index, which CellAt relies
  // on.
  for (int index = 0; index < Shape().Count(); ++index) cells.push_back(CellRect(index));
  return cells;
}

int TDriver::TextWidth(const TFontSpec&, std::string_view text) {
  // Counts characters, not bytes, so a multi-byte letter is no wider than a Latin one.
  return static_cast<int>(Utf8CharacterCount(text)) * 6;
}

TBaseUnits TDriver::FontBaseUnits(const TFontSpec& font) {
  const int letters = TextWidth(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Adding 26, half of 52, rounds to nearest: a width of 340 gives 366 / 52 = 7, not 6.
  return TBaseUnits{(letters + 26) / 52, FontHeight(font)};
}
