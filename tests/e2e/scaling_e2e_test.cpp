// The real brisol executable on a scaled desktop: at a font resolution of 144 dpi the toolkit
// scales by 2 and the dialogs come out as their 96-dpi layout scaled by 2; a scale factor of
// 1.5 given to the toolkit becomes 2, so every pixel of the cell pictures is a 2 by 2 square.
#include <gtest/gtest.h>

#include <thread>

#include "game_fixture.h"

namespace {

class ScalingEndToEnd : public GameEndToEnd {
 protected:
  ScalingEndToEnd() : GameEndToEnd("brisol-scaling-e2e") {}

  void TearDown() override {
    game_.reset();
    RunCommand("xrdb -remove 2>/dev/null");
    GameEndToEnd::TearDown();
  }

  // The size of the dialog that `menuKeys` opens, titled `name`, which is closed again.
  std::optional<WindowGeometry> DialogSize(const std::string& menuKeys, const std::string& name,
                                           const std::string& close) {
    Keys(menuKeys);
    const std::optional<std::string> dialog = WaitForWindowNamed(name);
    if (!dialog) return std::nullopt;
    std::this_thread::sleep_for(200ms);
    const std::optional<WindowGeometry> g = GeometryOf(*dialog);
    RunCommand("xdotool windowfocus --sync " + *dialog + " key " + close);
    PollUntil([&] { return OtherWindows().empty(); }, 10s);
    RunCommand("xdotool windowfocus --sync " + window_);
    return g;
  }
};

TEST_F(ScalingEndToEnd, AtXftDpi144DialogsAreTheirUsualLayoutScaledByTwo) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::optional<WindowGeometry> statistics = DialogSize("alt+g s", "Statistics", "Escape");
  const std::optional<WindowGeometry> about = DialogSize("alt+h a", "About Brisol", "Return");
  ASSERT_TRUE(statistics && about);
  game_.reset();

  ASSERT_TRUE(RunCommand("echo 'Xft.dpi: 144' | xrdb -merge"));
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(geometry_.width, 2 * kBoardSide) << "the toolkit did not scale by 2";
  const std::optional<WindowGeometry> scaledStatistics =
      DialogSize("alt+g s", "Statistics", "Escape");
  const std::optional<WindowGeometry> scaledAbout = DialogSize("alt+h a", "About Brisol", "Return");
  ASSERT_TRUE(scaledStatistics && scaledAbout);
  EXPECT_EQ(scaledStatistics->width, 2 * statistics->width);
  EXPECT_EQ(scaledStatistics->height, 2 * statistics->height);
  EXPECT_EQ(scaledAbout->width, 2 * about->width);
  EXPECT_EQ(scaledAbout->height, 2 * about->height);
}

TEST_F(ScalingEndToEnd, AtScaleOnePointFiveCellPixelsAreWholeSquares) {
  environment_ = {"QT_SCALE_FACTOR=1.5"};
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(geometry_.width, 2 * kBoardSide) << "the factor 1.5 was not made 2";
  RunCommand("xdotool mousemove 639 479");
  std::this_thread::sleep_for(300ms);
  const std::optional<Screenshot> shot = Shot("scaled");
  ASSERT_TRUE(shot);
  const int left = geometry_.x;
  const int top = geometry_.y + geometry_.height - 2 * kBoardSide;
  // Cell 27 holds the computer's opening ring: 48 by 48 pixels, in 2 by 2 squares.
  const int cellLeft = left + 3 * 2 * kCell;
  const int cellTop = top + 3 * 2 * kCell;
  bool green = false;
  for (int y = 0; y < 2 * kCell; y += 2) {
    for (int x = 0; x < 2 * kCell; x += 2) {
      const Rgb p = shot->At(cellLeft + x, cellTop + y);
      green = green || p == Rgb{0, 255, 0};
      ASSERT_EQ(shot->At(cellLeft + x + 1, cellTop + y), p) << x << "," << y;
      ASSERT_EQ(shot->At(cellLeft + x, cellTop + y + 1), p) << x << "," << y;
      ASSERT_EQ(shot->At(cellLeft + x + 1, cellTop + y + 1), p) << x << "," << y;
    }
  }
  EXPECT_TRUE(green) << "no ring on cell 27";
}

}  // namespace
