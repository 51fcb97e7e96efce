// What the board window draws: every cell's picture, pixel by pixel, in the desktop's 3-D
// colours, and only the cells an update rectangle overlaps.
#include <set>

#include "board_fixture.h"

namespace {

const Board kMixed = BoardFromRows(
    "B......W"
    ".B....W."
    "..B..W.."
    "...BW..."
    "...WB..."
    "..W..B.."
    ".W....B."
    "W.......");

TEST_F(BoardTest, PaintedBoardShowsEachCellsPicture) {
  StartWindow();
  SetPosition(kMixed);
  const NullImage shown = BoardOnScreen();
  ASSERT_EQ(shown.width, 192);
  ASSERT_EQ(shown.height, 192);
  for (int cell = 0; cell < 64; ++cell) {
    EXPECT_EQ(CellOf(shown, cell), ExpectedPicture(Cells()[static_cast<std::size_t>(cell)]))
        << "cell " << cell;
  }
  // The mapping reached the pictures: the empty cell's face is the desktop's face colour.
  EXPECT_EQ(CellOf(shown, 8).At(12, 12), RgbOf(kNullFace));
  EXPECT_EQ(CellOf(shown, 8).At(0, 0), RgbOf(kNullHighlight));
  EXPECT_EQ(CellOf(shown, 8).At(23, 23), RgbOf(kNullShadow));
}

struct UpdateCase {
  TRect rect;
  std::set<int> cells;
};

TEST_F(BoardTest, PaintDrawsOnlyTheCellsTheUpdateRectangleOverlaps) {
  StartWindow();
  SetPosition(kMixed);
  const UpdateCase cases[] = {
      {TRect(24, 24, 48, 48), {9}},           // exactly one cell: its edges only touch
      {TRect(23, 23, 25, 25), {0, 1, 8, 9}},  // one pixel into each of four cells
      {TRect(0, 0, 192, 192), {}},            // all of them (filled in below)
      {TRect(48, 0, 49, 192), {16, 17, 18, 19, 20, 21, 22, 23}},  // a line down column 2
      {TRect(0, 0, 0, 0), {}},                                    // empty
      {TRect(192, 0, 300, 192), {}},                              // beside the board
  };
  for (UpdateCase c : cases) {
    if (c.rect.Width() == 192) {
      for (int cell = 0; cell < 64; ++cell) c.cells.insert(cell);
    }
    const std::uint32_t untouched = 0x01FE03;
    NullCanvas canvas(192, 192, untouched);
    {
      TDC dc(canvas.Surface());
      TRect rect = c.rect;
      board_->Paint(dc, false, rect);
    }
    for (int cell = 0; cell < 64; ++cell) {
      const NullImage drawn = CellOf(canvas.Image(), cell);
      if (c.cells.count(cell)) {
        EXPECT_EQ(drawn, ExpectedPicture(Cells()[static_cast<std::size_t>(cell)]))
            << "cell " << cell << " of " << c.rect.left << "," << c.rect.top;
      } else {
        EXPECT_EQ(drawn.At(0, 0), untouched) << "cell " << cell;
        EXPECT_EQ(drawn.At(23, 23), untouched) << "cell " << cell;
      }
    }
  }
}

TEST_F(BoardTest, MoveRepaintsOnlyItsOwnCell) {
  StartWindow();
  UseChooser([](char, char*, int, int) { return 63; });
  board_->painted.clear();
  ClickCell(9);
  Pump();
  // The person's cell through the pump, then the computer's once the handler has returned.
  ASSERT_EQ(board_->painted.size(), 2u);
  EXPECT_EQ(board_->painted[0], TRect(24, 24, 48, 48));
  EXPECT_EQ(board_->painted[1], TRect(168, 168, 192, 192));
}

}  // namespace
