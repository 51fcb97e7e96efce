// The windowing layer's own paths: real message boxes, the run of the message loop and its
// ends (a quit asked for before the loop, the exit command, a board window without its
// pictures, which then paints nothing), and menu items checked through the enablers.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <cstring>
#include <ostream>

#include "board_fixture.h"
#include "platform/qt/handles.h"
#include "platform/qt/menu_item_enabler.h"
#include "res/resource.h"
#include "tests/support/resource_patch.h"

namespace {

struct RealBoxCase {
  const char* name;
  unsigned type;
  bool owned;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton press;
  int answer;
};

// Test names carry the case; this keeps ctest from printing the raw bytes of the case too.
void PrintTo(const RealBoxCase& c, std::ostream* os) {
  *os << c.name;
}

class RealMessageBoxTest : public BoardTest, public ::testing::WithParamInterface<RealBoxCase> {};

// Shows a real box, no script: a timer finds it on the screen, checks it and presses a button.
TEST_P(RealMessageBoxTest, ShowsTheTypesButtonsAndIconAndReturnsTheAnswer) {
  StartWindow();
  SetMessageBoxAnswerer({});
  const RealBoxCase& c = GetParam();
  bool seen = false;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      seen = true;
      timer.stop();
      EXPECT_EQ(box->text(), "Are you sure?");
      EXPECT_EQ(box->windowTitle(), "Brisol");
      EXPECT_EQ(box->icon(), c.icon);
      EXPECT_EQ(box->standardButtons(), c.buttons);
      EXPECT_EQ(box->windowModality(), c.owned ? Qt::WindowModal : Qt::ApplicationModal);
      EXPECT_EQ(box->parentWidget(), c.owned ? WidgetOf(frame_->GetHandle()) : nullptr);
      // A dialog window with a caption and a close button only: never a sheet, which Wayland
      // compositors show without a caption.
      EXPECT_EQ(box->windowType(), Qt::Dialog);
      EXPECT_TRUE(box->windowFlags() & Qt::WindowTitleHint);
      EXPECT_FALSE(box->windowFlags() &
                   (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
      box->button(c.press)->click();
      return;
    }
  });
  timer.start();
  const int answer = app_->MessageBox(c.owned ? board_ : nullptr, "Are you sure?", nullptr, c.type);
  EXPECT_TRUE(seen);
  EXPECT_EQ(answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Types, RealMessageBoxTest,
    ::testing::Values(RealBoxCase{"OkWithoutOwner", MB_OK, false, QMessageBox::NoIcon,
                                  QMessageBox::Ok, QMessageBox::Ok, IDOK},
                      RealBoxCase{"QuestionAnsweredNo", MB_YESNO | MB_ICONQUESTION, true,
                                  QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No, IDNO},
                      RealBoxCase{"QuestionAnsweredYes", MB_YESNO | MB_ICONQUESTION, true,
                                  QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::Yes, IDYES},
                      RealBoxCase{"Exclamation", MB_ICONEXCLAMATION, true, QMessageBox::Warning,
                                  QMessageBox::Ok, QMessageBox::Ok, IDOK}),
    [](const ::testing::TestParamInfo<RealBoxCase>& param) {
      return std::string(param.param.name);
    });

TEST_F(BoardTest, EnablersCheckTheMenuItems) {
  StartWindow();
  QAction beginner("&Beginner");
  QAction intermediate("&Intermediate");
  QAction expert("&Expert");
  const auto update = [&] {
    for (auto [id, item] :
         {std::pair{CM_BEGINNER, &beginner}, std::pair{CM_INTERMEDIATE, &intermediate},
          std::pair{CM_EXPERT, &expert}}) {
      TMenuItemEnabler ce(static_cast<unsigned>(id), *item);
      EXPECT_TRUE(frame_->RouteCommandEnable(ce));
    }
  };
  update();
  EXPECT_FALSE(beginner.isChecked());
  EXPECT_TRUE(intermediate.isChecked());
  EXPECT_FALSE(expert.isChecked());
  RouteCommand(CM_EXPERT);
  update();
  EXPECT_FALSE(beginner.isChecked());
  EXPECT_FALSE(intermediate.isChecked());
  EXPECT_TRUE(expert.isChecked());
  // New has no enabler and stays enabled.
  QAction newGame("&New");
  newGame.setEnabled(false);
  TMenuItemEnabler ce(CM_NEWGAME, newGame);
  EXPECT_TRUE(frame_->RouteCommandEnable(ce));
  EXPECT_TRUE(newGame.isEnabled());
}

using RunTest = ScriptedBoxTest;

TEST_F(RunTest, QuitAskedForBeforeTheLoopEndsTheRunAtOnce) {
  TApplication app("Brisol");
  app.PostQuitMessage(3);
  EXPECT_EQ(app.Run(), 3);
  ASSERT_NE(app.GetMainWindow(), nullptr);
  EXPECT_EQ(app.GetMainWindow()->GetTitle(), "Brisol");
}

TEST_F(RunTest, ExitCommandClosesTheMainWindowAndEndsTheLoop) {
  TApplication app("Brisol");
  bool shownInLoop = false;
  QTimer::singleShot(0, [&] {
    shownInLoop = WidgetOf(app.GetMainWindow()->GetHandle())->isVisible();
    EXPECT_TRUE(app.GetMainWindow()->RouteCommand(CM_APPEXIT));
  });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(shownInLoop);
  EXPECT_FALSE(WidgetOf(app.GetMainWindow()->GetHandle())->isVisible());
}

// The program's resources without one entry.

class BoardApp : public TApplication {
 public:
  using TApplication::TApplication;
  void InitMainWindow() override {
    board = new TBrisolWindow(nullptr, "", nullptr);
    SetMainWindow(new TFrameWindow(nullptr, GetName().c_str(), board));
  }
  TBrisolWindow* board = nullptr;
};

TEST_F(RunTest, MissingBitmapShowsOneMessageEndsTheRunAndPaintsNothing) {
  const std::vector<std::uint8_t> image = ImageWithout({{RT_BITMAP, IDB_PERSON}});
  BoardApp app("Brisol", image, "brisol");
  ASSERT_TRUE(app.FindResource(RT_BITMAP, IDB_EMPTY).has_value());
  ASSERT_FALSE(app.FindResource(RT_BITMAP, IDB_PERSON).has_value());
  bool shownInLoop = false;
  QTimer::singleShot(
      0, [&] { shownInLoop = WidgetOf(app.GetMainWindow()->GetHandle())->isVisible(); });
  EXPECT_EQ(app.Run(), 0);
  ASSERT_EQ(script_.boxes.size(), 1u);
  EXPECT_EQ(script_.boxes[0].text, "Unable to load bitmaps.");
  EXPECT_EQ(script_.boxes[0].caption, "Brisol");
  EXPECT_EQ(script_.boxes[0].type, MB_OK);
  EXPECT_EQ(script_.boxes[0].owner, nullptr);
  EXPECT_FALSE(Access::HasBitmaps(*app.board));
  // The frame came up as usual, and the first game started on it.
  EXPECT_TRUE(shownInLoop);
  EXPECT_EQ(Access::Cells(*app.board)[27], 'W');

  // Without its pictures the window leaves every pixel as it was, the ring's cell included.
  const QColor untouched(1, 254, 3);
  QImage blank(192, 192, QImage::Format_RGB32);
  blank.fill(untouched);
  QImage canvas = blank;
  {
    QPainter painter(&canvas);
    TDC dc(SurfaceOf(painter));
    TRect all(0, 0, 192, 192);
    app.board->Paint(dc, false, all);
  }
  EXPECT_TRUE(canvas == blank);
}

}  // namespace
