#pragma once
// The keyboard and the assistive tools' view of a window that is a grid of cells (TCellGrid):
// the focus cell, moved by the arrow keys, Home, End, Page Up, Page Down, Ctrl+Home and Ctrl+End
// and pressed by Space or Return, drawn as a dotted focus rectangle inside the cell only once a
// key has been used and hidden again by a mouse click; the letter keys, handed to the grid's
// window; and what tells assistive tools where the focus is and what changed. A driver forwards
// the keys and presents the grid to its system's accessibility API.

#include <functional>

#include "platform/cell_grid.h"
#include "platform/windowing/driver.h"

class TGridFocus final : public TAccessibleGrid {
 public:
  // The focus cell of `grid`, which takes a key, a press or a move only while `takesInput`.
  TGridFocus(TCellGrid& grid, std::function<bool()> takesInput);

  // The element the grid is drawn on, once it exists (null after).
  void SetElement(THandle element) { element_ = element; }

  std::string Name() const override { return grid_.GridName(); }
  int Columns() const override { return grid_.GridColumns(); }
  int Rows() const override { return grid_.GridRows(); }
  int FocusColumn() const override { return column_; }
  int FocusRow() const override { return row_; }
  std::string CellText(int column, int row) const override;
  TRect CellRect(int column, int row) const override;
  void Press(int column, int row) override;
  void MoveFocus(int column, int row) override;
  using TAccessibleGrid::CellRect;
  using TAccessibleGrid::CellText;
  using TAccessibleGrid::MoveFocus;
  using TAccessibleGrid::Press;

  bool Shown() const { return shown_; }

  // A key on the element; true when it was one of the grid's keys.
  bool Key(const TKeyChord& key);
  // A mouse press on the element hides the focus cell.
  void MouseDown();
  void Focus(bool gained);
  // Draws the focus rectangle, when it shows, after the window has painted.
  void Paint(TDCHandle surface) const;
  // Tells assistive tools that the cell's text changed.
  void CellChanged(int column, int row) const;

 private:
  void Move(int column, int row);
  // Announces the focus cell's text again.
  void SayFocusCell() const;
  void Show();
  void UpdateCell() const;

  TCellGrid& grid_;
  std::function<bool()> takesInput_;
  THandle element_ = nullptr;
  int column_;
  int row_;
  bool shown_ = false;
  bool focused_ = false;
};
