// Game, Statistics... and Help, About... through the real main frame: each command travels the
// frame's chain to its handler, which runs its dialog modally over the frame and leaves
// nothing behind.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "platform/frame_window.h"
#include "platform/qt/handles.h"
#include "platform/qt/static_control.h"
#include "res/resource.h"
#include "tests/support/config_dir.h"
#include "tests/support/dialog_testing.h"
#include "ui/app.h"
#include "ui/brisol_window.h"
#include "ui/results_store.h"

namespace {

// The program's application object with its main window made and shown.
class ShownApp : public TApp {
 public:
  ShownApp() {
    InitMainWindow();
    GetMainWindow()->Create();
    GetMainWindow()->Show(SW_SHOWNORMAL);
    QApplication::processEvents();
  }
};

// The text of control `id` of the modal window.
std::string TextIn(QWidget& dialog, int index) {
  const auto* control = dynamic_cast<const StaticControl*>(ControlsOf(dialog).at(index));
  return control ? control->Text().toStdString() : "(no static)";
}

class CommandsTest : public ::testing::Test {
 protected:
  PrivateConfigDir home_;
  ShownApp app_;
  TFrameWindow& frame_ = *app_.GetMainWindow();
  TBrisolWindow& board_ = dynamic_cast<TBrisolWindow&>(*frame_.GetClientWindow());
};

}  // namespace

TEST_F(CommandsTest, StatisticsOpensOnTheBoardWindowsCounts) {
  home_.WriteIni("[Statistics]\nYouWon=10\nDrawn=2\nIWon=7\n");
  AddResult(kIWon);
  ++board_.SessionIWon;
  const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
  std::string title;
  std::string sessionIWon;
  std::string totalIWon;
  QRect frame;
  QSize size;
  WhenModal([&](QWidget& dialog) {
    title = dialog.windowTitle().toStdString();
    sessionIWon = TextIn(dialog, 12);
    totalIWon = TextIn(dialog, 14);
    frame = dialog.frameGeometry();
    size = dialog.size();
    // Statistics has no close button: Escape ends it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_TRUE(frame_.RouteCommand(CM_STATISTICS));
  EXPECT_EQ(title, "Statistics");
  EXPECT_EQ(sessionIWon, "1");
  EXPECT_EQ(totalIWon, "8");
  const QPoint client = WidgetOf(board_.GetHandle())->mapToGlobal(QPoint(0, 0));
  // The template places the dialog's whole window, caption and border included (the offscreen
  // platform gives windows a frame of a few pixels); its size is that of the inner area.
  const QRect expected = ExpectedPixels(5, 5, 135, 131).translated(client);
  EXPECT_EQ(frame.topLeft(), expected.topLeft());
  EXPECT_NE(frame.size(), size) << "no window frame to tell the two apart";
  EXPECT_EQ(size, expected.size());
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST_F(CommandsTest, AboutOpensOverTheFrameWithTheVersionLine) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    std::string title;
    std::string version;
    bool frameBlocked = false;
    QRect frame;
    QSize size;
    WhenModal([&](QWidget& dialog) {
      title = dialog.windowTitle().toStdString();
      version = TextIn(dialog, 0);
      frameBlocked = QApplication::activeModalWidget() == &dialog && dialog.isModal();
      frame = dialog.frameGeometry();
      size = dialog.size();
      dialog.close();
    });
    EXPECT_TRUE(frame_.RouteCommand(CM_ABOUT));
    EXPECT_EQ(title, "About Brisol");
    EXPECT_EQ(version, "Brisol Version 1.0");
    EXPECT_TRUE(frameBlocked);
    const QPoint client = WidgetOf(board_.GetHandle())->mapToGlobal(QPoint(0, 0));
    const QRect expected = ExpectedPixels(12, 17, 204, 121).translated(client);
    EXPECT_EQ(frame.topLeft(), expected.topLeft());
    EXPECT_EQ(size, expected.size());
  }
}
