#pragma once
// The grid model assistive tools are shown: the cells of a grid window, its focus cell, a press
// and a move of the focus, and the changes they are told of. Cells are counted row by row, as a
// table is read: index = row * Columns() + column.

#include <string>

#include "platform/gdi.h"

// What assistive tools are told of an element.
enum class TAccessibleEvent {
  FocusGained,  // the element took the focus; `index` is its focus cell
  FocusMoved,   // the focus cell moved to `index` while the element had the focus
  CellChanged,  // cell `index`'s name changed
  Announcement  // `text` is to be read out, as coming from the element's window
};

class TAccessibleGrid {
 public:
  virtual int Columns() const = 0;
  virtual int Rows() const = 0;
  virtual int FocusColumn() const = 0;
  virtual int FocusRow() const = 0;
  virtual std::string CellText(int column, int row) const = 0;
  virtual TRect CellRect(int column, int row) const = 0;
  // Presses the cell (called from the message loop, never inside a tool's call).
  virtual void Press(int column, int row) = 0;
  // Moves the focus cell there, as the arrow keys do, without showing it.
  virtual void MoveFocus(int column, int row) = 0;

 protected:
  ~TAccessibleGrid() = default;
};
