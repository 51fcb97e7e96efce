#pragma once
// A window whose client area is a grid of cells, such as a game board, declares so by deriving
// from TCellGrid as well as from TWindow. The window system then gives the window the keyboard:
// the arrow keys move a focus cell (stopping at the edges), Home and End go to the first and
// last column of the row, Page Up and Page Down to the top and bottom of the column, Ctrl+Home
// and Ctrl+End to the first and the last cell, and Space or Return press the focus cell; a key
// that cannot move the focus cell (at an edge) has the cell read again, and a letter goes to
// the window with the focus cell's place. The
// focus cell is drawn only once a key has been used on the window, and a mouse click hides it
// again, so a mouse user sees the window as it paints itself. Assistive tools see the grid under
// its name, as cells that carry the texts the window gives, are read one at a time as the focus
// moves, and can be pressed.

#include <string>

#include "platform/gdi.h"

class TWindow;

class TCellGrid {
 public:
  virtual ~TCellGrid() = default;

  // What the grid is called, such as "Board".
  virtual std::string GridName() const = 0;
  virtual int GridColumns() const = 0;
  virtual int GridRows() const = 0;
  // Where the cell lies in the window's client area.
  virtual TRect GridCellRect(int column, int row) const = 0;
  // The cell as a person would read it aloud, its position included.
  virtual std::string GridCellText(int column, int row) const = 0;
  // The cell was pressed from the keyboard or by an assistive tool.
  virtual void GridCellPressed(int column, int row) = 0;
  // Letter `letter` ('A' to 'Z') was typed, without Shift, Ctrl or Alt, while the focus cell
  // was at (column, row); true when the window reads that letter.
  virtual bool GridLetter(char /*letter*/, int /*column*/, int /*row*/) { return false; }
};

// Tells assistive tools that the text of a cell of `window` has changed. Nothing happens when
// the window has no element or is no grid.
void GridCellChanged(TWindow& window, int column, int row);

// Has assistive tools read `text` to the person, as coming from `window`. Nothing happens
// when the window has no element.
void Announce(TWindow& window, const std::string& text);

// Has assistive tools describe the top-level window `window` lies in as `text` from now on,
// as they read it when it becomes active. Nothing happens when the window has no element.
void Describe(TWindow& window, const std::string& text);
