// The program's icon decoded from group icon 1001, checked against its picture.
#include "platform/qt/icon.h"

#include <gtest/gtest.h>

#include "platform/module.h"
#include "platform/system_metrics.h"
#include "res/resource.h"

namespace {

// Loads the program's icon from the embedded resources and compares it with a picture painted here
// by hand. The large image is checked pixel by pixel, the small one by its size and an opaque
// corner, and an unknown group must give a null image. qRgb sets full opacity, so the pixel
// comparison covers alpha as well.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kDarkGrey = qRgb(128, 128, 128);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);

// The picture: a dark-grey board with a black border and hollow diamond marks, each the four
// pixels around a dark-grey centre.
TEST(IconTest, LargeImageIsTheBoardWithItsMarks) {
  const TModule module(EmbeddedResourceImage(), "brisol");
  const QImage image = LoadIconImage(module, IDI_APP, QSize(32, 32));
  ASSERT_EQ(image.size(), QSize(32, 32));

  QImage expected(32, 32, QImage::Format_ARGB32);
  expected.fill(kDarkGrey);
  for (int i = 0; i < 32; ++i)
    for (const QPoint p : {QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i)})
      expected.setPixel(p, kBlack);
  struct Mark {
    int row, column;
    QRgb colour;
  };
  // Row comes first here but QPoint takes x first, hence the swap below. {3, 28} paints (28, 2),
  // (28, 4), (27, 3) and (29, 3) and leaves (28, 3) grey.
  const Mark marks[] = {{3, 28, kYellow},  {6, 25, kYellow},  {9, 22, kYellow}, {12, 19, kYellow},
                        {15, 16, kYellow}, {21, 10, kYellow}, {8, 5, kRed},     {15, 10, kRed},
                        {18, 13, kRed},    {18, 25, kRed},    {21, 16, kRed}};
  for (const Mark& m : marks)
    for (const QPoint d : {QPoint(0, -1), QPoint(0, 1), QPoint(-1, 0), QPoint(1, 0)})
      expected.setPixel(QPoint(m.column, m.row) + d, m.colour);

  // The fatal check stops at the first wrong pixel instead of reporting up to 1024 of them.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << "at row " << y << " column " << x;
}

TEST(IconTest, SmallImageIsScaledToTheSystemsSmallIconSize) {
  const TModule module(EmbeddedResourceImage(), "brisol");
  const QSize small(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
  EXPECT_EQ(small, QSize(16, 16));
  const QImage image = LoadIconImage(module, IDI_APP, small);
  EXPECT_EQ(image.size(), small);
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255);
}

TEST(IconTest, MissingGroupGivesNothing) {
  const TModule module(EmbeddedResourceImage(), "brisol");
  EXPECT_TRUE(LoadIconImage(module, 4242, QSize(32, 32)).isNull());
}

}  // namespace
