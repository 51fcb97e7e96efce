// The focus cell of a grid, as the window layer moves it for every driver: each key's step on
// grids of a few sizes, the edges it stops at, and Space and Return pressing the focus cell.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/windowing/grid_focus.h"

namespace {

class Grid : public TCellGrid {
 public:
  Grid(int columns, int rows) : columns_(columns), rows_(rows) {}
  std::string GridName() const override { return "Grid"; }
  int GridColumns() const override { return columns_; }
  int GridRows() const override { return rows_; }
  TRect GridCellRect(int column, int row) const override {
    return TRect(column * 10, row * 10, column * 10 + 10, row * 10 + 10);
  }
  std::string GridCellText(int, int) const override { return {}; }
  void GridCellPressed(int column, int row) override { pressed.emplace_back(column, row); }

  std::vector<std::pair<int, int>> pressed;

 private:
  int columns_;
  int rows_;
};

using Cell = std::pair<int, int>;

Cell FocusOf(const TGridFocus& focus) {
  return {focus.FocusColumn(), focus.FocusRow()};
}

TEST(GridFocus, EachKeyMovesTheFocusCellWithinTheGrid) {
  const struct {
    int columns, rows;
    std::vector<std::pair<TKey, Cell>> steps;
  } cases[] = {
      // The board: the focus starts on the centre cell, column 4, row 4 (3, 3 from 0).
      {8,
       8,
       {{TKey::PageUp, {3, 0}},
        {TKey::PageUp, {3, 0}},
        {TKey::Up, {3, 0}},
        {TKey::PageDown, {3, 7}},
        {TKey::Down, {3, 7}},
        {TKey::CtrlHome, {0, 0}},
        {TKey::Left, {0, 0}},
        {TKey::CtrlEnd, {7, 7}},
        {TKey::Right, {7, 7}},
        {TKey::Home, {0, 7}},
        {TKey::PageUp, {0, 0}},
        {TKey::End, {7, 0}},
        {TKey::Other, {7, 0}}}},
      // Wider than high, and a single row: the page keys stay in the column's ends.
      {5, 3, {{TKey::PageDown, {2, 2}}, {TKey::CtrlEnd, {4, 2}}, {TKey::CtrlHome, {0, 0}}}},
      {4, 1, {{TKey::PageDown, {1, 0}}, {TKey::PageUp, {1, 0}}, {TKey::CtrlEnd, {3, 0}}}},
  };
  for (const auto& c : cases) {
    Grid grid(c.columns, c.rows);
    TGridFocus focus(grid);
    EXPECT_FALSE(focus.Shown());
    for (const auto& [key, cell] : c.steps) {
      EXPECT_EQ(focus.Key(key), key != TKey::Other);
      EXPECT_EQ(FocusOf(focus), cell)
          << c.columns << "x" << c.rows << " key " << static_cast<int>(key);
    }
    EXPECT_TRUE(focus.Shown()) << "a key shows the focus cell";
    EXPECT_TRUE(grid.pressed.empty()) << "a move pressed a cell";
  }
}

TEST(GridFocus, SpaceAndReturnPressTheFocusCell) {
  Grid grid(8, 8);
  TGridFocus focus(grid);
  EXPECT_TRUE(focus.Key(TKey::Space));
  focus.Key(TKey::CtrlEnd);
  EXPECT_TRUE(focus.Key(TKey::Return));
  EXPECT_EQ(grid.pressed, (std::vector<Cell>{{3, 3}, {7, 7}}));
  EXPECT_EQ(focus.Name(), "Grid");
}

}  // namespace
