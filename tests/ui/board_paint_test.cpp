// What the board window draws: every cell's picture, pixel by pixel, in the desktop's 3-D
// colours, and only the cells an update rectangle overlaps.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <set>

#include "board_fixture.h"
#include "platform/qt/handles.h"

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
  const QImage shown = BoardWidget()->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(192, 192));
  for (int cell = 0; cell < 64; ++cell) {
    EXPECT_EQ(CellOf(shown, cell), ExpectedPicture(Cells()[static_cast<std::size_t>(cell)]))
        << "cell " << cell;
  }
  // The mapping reached the pictures: the empty cell's face is the desktop's face colour.
  EXPECT_EQ(CellOf(shown, 8).pixelColor(12, 12), kDesktopFace);
  EXPECT_EQ(CellOf(shown, 8).pixelColor(0, 0), kDesktopHighlight);
  EXPECT_EQ(CellOf(shown, 8).pixelColor(23, 23), kDesktopShadow);
}

// On a screen of scale 2 every picture pixel becomes a 2 by 2 square of the same colour, with
// no blended pixel at any edge.
TEST_F(BoardTest, PicturesScaleInWholePixels) {
  StartWindow();
  SetPosition(kMixed);
  QImage canvas(384, 384, QImage::Format_RGB32);
  canvas.setDevicePixelRatio(2);
  canvas.fill(Qt::black);
  {
    QPainter painter(&canvas);
    TDC dc(SurfaceOf(painter));
    TRect all(0, 0, 192, 192);
    board_->Paint(dc, false, all);
  }
  for (int cell = 0; cell < 64; ++cell) {
    const QImage expected = ExpectedPicture(Cells()[static_cast<std::size_t>(cell)]);
    const int left = cell / 8 * 48;
    const int top = cell % 8 * 48;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) {
        ASSERT_EQ(canvas.pixelColor(left + x, top + y), expected.pixelColor(x / 2, y / 2))
            << "cell " << cell << " at " << x << "," << y;
      }
    }
  }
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
    QImage canvas(192, 192, QImage::Format_RGB32);
    const QColor untouched(1, 254, 3);
    canvas.fill(untouched);
    {
      QPainter painter(&canvas);
      TDC dc(SurfaceOf(painter));
      TRect rect = c.rect;
      board_->Paint(dc, false, rect);
    }
    for (int cell = 0; cell < 64; ++cell) {
      const QImage drawn = CellOf(canvas, cell);
      if (c.cells.count(cell)) {
        EXPECT_EQ(drawn, ExpectedPicture(Cells()[static_cast<std::size_t>(cell)]))
            << "cell " << cell << " of " << c.rect.left << "," << c.rect.top;
      } else {
        EXPECT_EQ(drawn.pixelColor(0, 0), untouched) << "cell " << cell;
        EXPECT_EQ(drawn.pixelColor(23, 23), untouched) << "cell " << cell;
      }
    }
  }
}

TEST_F(BoardTest, MoveRepaintsOnlyItsOwnCell) {
  StartWindow();
  UseChooser([](char, char*, int, int) { return 63; });
  board_->painted.clear();
  ClickCell(9);
  QApplication::processEvents();
  // The person's cell through the pump, then the computer's once the handler has returned.
  ASSERT_EQ(board_->painted.size(), 2u);
  EXPECT_EQ(QRectOf(board_->painted[0]), QRect(24, 24, 24, 24));
  EXPECT_EQ(QRectOf(board_->painted[1]), QRect(168, 168, 24, 24));
}

}  // namespace
