// A frame without a sizing border holds its size and normal state whoever asks otherwise, and a
// frame's cursor belongs to its client area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWindow>
#include <memory>
#include <ostream>

#include "platform/frame_window.h"
#include "platform/qt/handles.h"
#include "platform/qt/toolkit.h"
#include "platform/windef.h"
#include "tests/support/program_object.h"

namespace {

const ::testing::Environment* const environment =
    KeepForAllTests<QApplication>([] { return MakeQApplication("qt_window_manager_test"); });

constexpr std::uint32_t kFixedFrame = 0x12CA0000;  // caption, system menu, minimize box

// A frame with a plain client window, created and shown.
struct ShownFrame {
  explicit ShownFrame(std::uint32_t style) : frame(new TFrameWindow(nullptr, "Frame", client)) {
    frame->Attr.Style = style;
    frame->Attr.W = 192;
    frame->Attr.H = 211;
    frame->Create();
    frame->Show(SW_SHOWNORMAL);
    QApplication::processEvents();
  }
  QWidget& Widget() const { return *WidgetOf(frame->GetHandle()); }
  QWidget& Client() const { return *WidgetOf(client->GetHandle()); }

  TWindow* client = new TWindow(nullptr);
  std::unique_ptr<TFrameWindow> frame;
};

struct StateCase {
  const char* name;
  std::uint32_t style;
  Qt::WindowState asked;
  Qt::WindowStates kept;
};

void PrintTo(const StateCase& c, std::ostream* os) {
  *os << c.name;
}

class FrameStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(FrameStateTest, RefusedStatesAreUndone) {
  const StateCase& c = GetParam();
  ShownFrame shown(c.style);
  const QSize size = shown.Widget().size();
  shown.Widget().setWindowState(c.asked);
  QApplication::processEvents();
  EXPECT_EQ(shown.Widget().windowState(), c.kept);
  if (!(c.style & WS_THICKFRAME)) {
    EXPECT_EQ(shown.Widget().size(), size);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, FrameStateTest,
    ::testing::Values(StateCase{"FullScreen", kFixedFrame, Qt::WindowFullScreen, Qt::WindowNoState},
                      StateCase{"Maximized", kFixedFrame, Qt::WindowMaximized, Qt::WindowNoState},
                      // A frame with a maximize box may be maximized, never made fullscreen.
                      StateCase{"MaximizedWithBox", WS_OVERLAPPEDWINDOW, Qt::WindowMaximized,
                                Qt::WindowMaximized},
                      StateCase{"FullScreenWithBox", WS_OVERLAPPEDWINDOW, Qt::WindowFullScreen,
                                Qt::WindowNoState}),
    [](const ::testing::TestParamInfo<StateCase>& param) { return std::string(param.param.name); });

// A window manager that forces a bigger size on a fixed frame (a tiling one) leaves its client
// at the size its painting covers, in the corner under the menu bar; the frame's own background
// fills the rest.
TEST(FrameClientTest, ClientKeepsItsSizeWhenTheFrameIsForcedBigger) {
  ShownFrame shown(kFixedFrame);
  const QRect client = shown.Client().geometry();
  ASSERT_EQ(client.size(), QSize(192, 211 - client.y()));
  shown.Widget().windowHandle()->resize(636, 440);
  QApplication::processEvents();
  ASSERT_EQ(shown.Widget().windowHandle()->size(), QSize(636, 440));
  EXPECT_EQ(shown.Client().geometry(), client);
}

// The watch over the board, not over the menu bar. (Whether the arrow shows over a blocked
// frame is read from the X server, end to end: the offscreen platform resets it by itself.)
TEST(FrameCursorTest, CursorIsTheClientAreas) {
  ShownFrame shown(kFixedFrame);
  ASSERT_TRUE(shown.frame->SetCursor(nullptr, IDC_WAIT));
  EXPECT_EQ(shown.Client().cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(shown.Widget().cursor().shape(), Qt::ArrowCursor);
  ASSERT_TRUE(shown.frame->SetCursor(nullptr, IDC_ARROW));
  EXPECT_EQ(shown.Client().cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
