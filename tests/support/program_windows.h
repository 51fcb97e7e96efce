#pragma once
// The program's windows as the tests of both drivers build them: the application with its
// main-window step callable, and the board window in a frame of the board's size.

#include <vector>

#include "platform/application.h"
#include "platform/frame_window.h"
#include "platform/message_box.h"
#include "platform/system_metrics.h"
#include "tests/support/config_dir.h"
#include "ui/app.h"
#include "ui/brisol_window.h"

// The board window's client area, in pixels a side.
inline constexpr int kBoardSide = 192;

// The application with its main-window step callable, so a test can build the frame and look
// at it without running the message loop.
class TestApp : public TApp {
 public:
  using TApp::InitMainWindow;
  using TApp::TApp;
};

// `board` as the client of a plain frame of the board's size, made the main window of `app`;
// its elements are the caller's to create, once the caller holds the frame.
inline TFrameWindow* BoardFrame(TApplication& app, TWindow* board) {
  auto* frame = new TFrameWindow(nullptr, "Brisol", board);
  frame->Attr.W = kBoardSide;
  frame->Attr.H = kBoardSide;
  app.SetMainWindow(frame);
  return frame;
}

// A case of the application's tests: a configuration of its own, every box recorded in boxes_
// and answered No or OK, and the metrics and the computer's chooser put back afterwards.
class AppTestBase : public ConfigDirTest {
 protected:
  void SetUp() override {
    ConfigDirTest::SetUp();
    SetMessageBoxAnswerer([this](const MessageBoxCall& call) {
      boxes_.push_back(call);
      return call.type & MB_YESNO ? IDNO : IDOK;
    });
  }
  void TearDown() override {
    ComputerMoveChooser = ChooseMove;
    SystemMetricsSource = platformMetrics_;
    SetMessageBoxAnswerer({});
    ConfigDirTest::TearDown();
  }

  std::vector<MessageBoxCall> boxes_;
  const TSystemMetricsSource platformMetrics_ = SystemMetricsSource;
};
