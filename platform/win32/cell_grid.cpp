// Windows: a grid window is drawn and clicked as any window, and shown to screen readers as a
// table of named cells that can be pressed (platform/win32/accessibility.h). Its focus cell
// stays in the centre until a tool moves it; the keyboard's focus cell is not here yet.
#include "platform/cell_grid.h"

#include <map>
#include <memory>

#include "platform/win32/accessibility.h"
#include "platform/window.h"

namespace {

class TCellGridModel final : public TAccessibleGrid {
 public:
  // The focus starts in the middle cell, counted from 0: 9 columns give column 4, and an even 8
  // give 3, the one left of the middle.
  TCellGridModel(HWND hwnd, TCellGrid& grid)
      : hwnd_(hwnd),
        grid_(grid),
        column_((grid.GridColumns() - 1) / 2),
        row_((grid.GridRows() - 1) / 2) {}

  // Compares addresses, not contents: AccessibleGridOf uses it to notice that a window handle now
  // belongs to another grid object.
  bool Presents(const TCellGrid& grid) const { return &grid == &grid_; }

  int Columns() const override { return grid_.GridColumns(); }
  int Rows() const override { return grid_.GridRows(); }
  int FocusColumn() const override { return column_; }
  int FocusRow() const override { return row_; }
  std::string CellText(int column, int row) const override {
    return grid_.GridCellText(column, row);
  }
  TRect CellRect(int column, int row) const override { return grid_.GridCellRect(column, row); }
  void Press(int column, int row) override { grid_.GridCellPressed(column, row); }
  void MoveFocus(int column, int row) override {
    // A move to the cell that already has the focus raises no event.
    if (column == column_ && row == row_) return;
    column_ = column;
    row_ = row;
    // Told after the fields are set, so a listener that reads the focus back gets the new cell.
    // Cells are numbered row by row: column 3 of row 2 in a grid 9 wide is 21.
    TellAccessibility(hwnd_, TAccessibleEvent::FocusMoved, row * Columns() + column, {});
  }

 private:
  HWND hwnd_;
  TCellGrid& grid_;
  int column_;
  int row_;
};

std::map<HWND, std::unique_ptr<TCellGridModel>>& Models() {
  static std::map<HWND, std::unique_ptr<TCellGridModel>> models;
  return models;
}

HWND ElementOf(const TWindow& window) {
  return HwndOf(window.GetHandle());
}

}  // namespace

// Finds the window object through the window's user data and makes its model on first use or when
// the grid object has changed. The pointer belongs to Models() and is good until the model is
// replaced or ForgetAccessibleGrid erases it; a new model starts with its focus in the centre
// again.
TAccessibleGrid* AccessibleGridOf(HWND hwnd) {
  auto* window = reinterpret_cast<TWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  auto* grid = dynamic_cast<TCellGrid*>(window);
  if (!grid || ElementOf(*window) != hwnd) return nullptr;
  std::unique_ptr<TCellGridModel>& model = Models()[hwnd];
  if (!model || !model->Presents(*grid)) model = std::make_unique<TCellGridModel>(hwnd, *grid);
  return model.get();
}

// Does nothing for a window that never had a model.
void ForgetAccessibleGrid(HWND hwnd) {
  Models().erase(hwnd);
}

// A window that is no grid, or has no handle yet, is passed over without an event.
void GridCellChanged(TWindow& window, int column, int row) {
  auto* grid = dynamic_cast<TCellGrid*>(&window);
  if (!grid || !window.GetHandle()) return;
  TellAccessibility(ElementOf(window), TAccessibleEvent::CellChanged,
                    row * grid->GridColumns() + column, {});
}

// The index is -1 because the text belongs to no cell.
void Announce(TWindow& window, const std::string& text) {
  if (window.GetHandle())
    TellAccessibility(ElementOf(window), TAccessibleEvent::Announcement, -1, text);
}
