// The focus cell of a grid, as the window layer moves it for every driver: each key's step on
// grids of a few sizes, the edges it stops at, Space and Return pressing the focus cell, the
// keys held with others that are none of the grid's, and the presses and moves a blocked grid
// refuses; and the grid's arithmetic every presentation of it shares.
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

const TKeyChord kCtrlHome{TKey::Home, 0, false, true};
const TKeyChord kCtrlEnd{TKey::End, 0, false, true};

TEST(GridFocus, EachKeyMovesTheFocusCellWithinTheGrid) {
  const struct {
    int columns, rows;
    std::vector<std::pair<TKeyChord, Cell>> steps;
  } cases[] = {
      // The board: the focus starts on the centre cell, column 4, row 4 (3, 3 from 0).
      {8,
       8,
       {{{TKey::PageUp}, {3, 0}},
        {{TKey::PageUp}, {3, 0}},
        {{TKey::Up}, {3, 0}},
        {{TKey::PageDown}, {3, 7}},
        {{TKey::Down}, {3, 7}},
        {kCtrlHome, {0, 0}},
        {{TKey::Left}, {0, 0}},
        {kCtrlEnd, {7, 7}},
        {{TKey::Right}, {7, 7}},
        {{TKey::Home}, {0, 7}},
        {{TKey::PageUp}, {0, 0}},
        {{TKey::End}, {7, 0}},
        {{TKey::Other}, {7, 0}}}},
      // Wider than high, and a single row: the page keys stay in the column's ends.
      {5, 3, {{{TKey::PageDown}, {2, 2}}, {kCtrlEnd, {4, 2}}, {kCtrlHome, {0, 0}}}},
      {4, 1, {{{TKey::PageDown}, {1, 0}}, {{TKey::PageUp}, {1, 0}}, {kCtrlEnd, {3, 0}}}},
  };
  for (const auto& c : cases) {
    Grid grid(c.columns, c.rows);
    TGridFocus focus(grid, [] { return true; });
    EXPECT_FALSE(focus.Shown());
    for (const auto& [key, cell] : c.steps) {
      EXPECT_EQ(focus.Key(key), key.key != TKey::Other);
      EXPECT_EQ(FocusOf(focus), cell)
          << c.columns << "x" << c.rows << " key " << static_cast<int>(key.key);
    }
    EXPECT_TRUE(focus.Shown()) << "a key shows the focus cell";
    EXPECT_TRUE(grid.pressed.empty()) << "a move pressed a cell";
  }
}

TEST(GridFocus, SpaceAndReturnPressTheFocusCell) {
  Grid grid(8, 8);
  TGridFocus focus(grid, [] { return true; });
  EXPECT_TRUE(focus.Key({TKey::Space}));
  focus.Key(kCtrlEnd);
  EXPECT_TRUE(focus.Key({TKey::Return}));
  EXPECT_EQ(grid.pressed, (std::vector<Cell>{{3, 3}, {7, 7}}));
  EXPECT_EQ(focus.Name(), "Grid");
}

TEST(GridFocus, KeysHeldWithOthersAreNoneOfTheGrids) {
  Grid grid(8, 8);
  TGridFocus focus(grid, [] { return true; });
  for (const TKeyChord key :
       {TKeyChord{TKey::Left, 0, true}, TKeyChord{TKey::Up, 0, false, true},
        TKeyChord{TKey::Space, 0, false, false, true}, TKeyChord{TKey::Home, 0, true, true}})
    EXPECT_FALSE(focus.Key(key)) << static_cast<int>(key.key);
  EXPECT_EQ(FocusOf(focus), (Cell{3, 3}));
  EXPECT_TRUE(grid.pressed.empty());
}

TEST(GridFocus, ABlockedGridTakesNoPressOrMove) {
  Grid grid(8, 8);
  bool takesInput = false;
  TGridFocus focus(grid, [&] { return takesInput; });
  focus.Press(1, 1);
  focus.MoveFocus(5, 5);
  focus.Press(9);
  EXPECT_TRUE(grid.pressed.empty());
  EXPECT_EQ(FocusOf(focus), (Cell{3, 3}));
  takesInput = true;
  focus.Press(9);  // column 1, row 1 of an 8-wide grid
  focus.MoveFocus(5, 5);
  EXPECT_EQ(grid.pressed, (std::vector<Cell>{{1, 1}}));
  EXPECT_EQ(FocusOf(focus), (Cell{5, 5}));
}

TEST(GridShape, IndexRowColumnNeighboursAndTheCellAtAPoint) {
  const TGridShape shape{8, 4};
  EXPECT_EQ(shape.Count(), 32);
  EXPECT_EQ(shape.IndexOf(3, 2), 19);
  EXPECT_EQ(shape.ColumnOf(19), 3);
  EXPECT_EQ(shape.RowOf(19), 2);
  using Step = TGridShape::TStep;
  const struct {
    int from;
    Step step;
    int to;
  } steps[] = {
      {19, Step::Left, 18}, {19, Step::Right, 20}, {19, Step::Up, 11},      {19, Step::Down, 27},
      {8, Step::Left, -1},  {15, Step::Right, -1}, {3, Step::Up, -1},       {27, Step::Down, -1},
      {7, Step::Next, 8},   {31, Step::Next, -1},  {0, Step::Previous, -1}, {-1, Step::First, 0},
      {-1, Step::Last, 31}, {32, Step::Left, -1},
  };
  for (const auto& s : steps)
    EXPECT_EQ(shape.Neighbour(s.from, s.step), s.to)
        << s.from << " step " << static_cast<int>(s.step);

  Grid grid(8, 4);
  TGridFocus focus(grid, [] { return true; });
  EXPECT_EQ(focus.CellAt(TPoint{35, 25}), 19);
  EXPECT_EQ(focus.CellAt(TPoint{80, 0}), -1);
  EXPECT_EQ(focus.CellText(32), "");
  EXPECT_EQ(focus.CellRect(19).left, 30);
}

}  // namespace
