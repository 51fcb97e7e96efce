// The board window on the Qt driver, where only Qt can tell: real message boxes, pictures
// scaled in whole device pixels, the keys as Qt delivers them, and the board of cells that
// assistive tools read through Qt's accessibility.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <memory>
#include <ostream>

#include "platform/application.h"
#include "platform/qt/handles.h"
#include "platform/windowing/element.h"
#include "tests/support/config_dir.h"
#include "tests/support/program_windows.h"
#include "ui/brisol_window.h"

namespace {

// The application, its main frame and the board window as its client, created and shown.
class QtBoardTest : public ConfigDirTest {
 protected:
  void SetUp() override {
    ConfigDirTest::SetUp();
    app_ = std::make_unique<TApplication>("Brisol");
    board_ = new TBrisolWindow(nullptr, "", nullptr);
    frame_ = BoardFrame(*app_, board_);
    ASSERT_TRUE(frame_->Create());
    frame_->Show(SW_SHOWNORMAL);
    QApplication::processEvents();
  }
  void TearDown() override {
    SetMessageBoxAnswerer({});
    app_.reset();
    ConfigDirTest::TearDown();
  }
  QWidget* BoardWidget() const { return WidgetOf(board_->GetHandle()); }

  std::unique_ptr<TApplication> app_;
  TFrameWindow* frame_ = nullptr;
  TBrisolWindow* board_ = nullptr;
};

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

class RealMessageBoxTest : public QtBoardTest, public ::testing::WithParamInterface<RealBoxCase> {};

// Shows a real box, no script: a timer finds it on the screen, checks it and presses a button.
TEST_P(RealMessageBoxTest, ShowsTheTypesButtonsAndIconAndReturnsTheAnswer) {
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

// On a screen of scale 2 every picture pixel becomes a 2 by 2 square of the pixel the board
// draws at scale 1, with no blended pixel at any edge.
TEST_F(QtBoardTest, PicturesScaleInWholePixels) {
  const auto paint = [&](QImage& canvas) {
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    TDC dc(SurfaceOf(painter));
    TRect all(0, 0, 192, 192);
    board_->Paint(dc, false, all);
  };
  QImage single(192, 192, QImage::Format_RGB32);
  paint(single);
  QImage canvas(384, 384, QImage::Format_RGB32);
  canvas.setDevicePixelRatio(2);
  paint(canvas);
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 384; ++x)
      ASSERT_EQ(canvas.pixelColor(x, y), single.pixelColor(x / 2, y / 2)) << x << "," << y;
  EXPECT_NE(single.pixelColor(12, 12), QColor(Qt::black)) << "nothing was drawn";
}

// The keys as Qt delivers them: the arrows, Home, End, Page Up and Page Down (also from the
// keypad) and Ctrl+Home and Ctrl+End move the focus cell; other keys with Ctrl, Alt or Shift
// are not the board's; keypad Enter plays as Return does.
TEST_F(QtBoardTest, QtKeysReachTheFocusCell) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(BoardWidget());
  ASSERT_NE(table, nullptr);
  const auto nameAt = [&](int row, int column) {
    return table->tableInterface()->cellAt(row, column)->text(QAccessible::Name).toStdString();
  };
  // From the centre, column 4, row 4: Home, then Left from the keypad, stay in row 4 at
  // column 1; Ctrl+Right is no move; keypad Enter plays the cell there.
  QTest::keyClick(BoardWidget(), Qt::Key_Home);
  QTest::keyClick(BoardWidget(), Qt::Key_Left, Qt::KeypadModifier);
  QTest::keyClick(BoardWidget(), Qt::Key_Right, Qt::ControlModifier);
  QTest::keyClick(BoardWidget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(nameAt(3, 0), "column 1, row 4: red cross");

  const auto focus = [&] {
    const TGridFocus& grid = *board_->Element().grid;
    return std::make_pair(grid.FocusColumn(), grid.FocusRow());
  };
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int column, row;
  } steps[] = {
      {Qt::Key_PageUp, Qt::NoModifier, 0, 0},
      {Qt::Key_End, Qt::NoModifier, 7, 0},
      {Qt::Key_PageDown, Qt::KeypadModifier, 7, 7},
      {Qt::Key_Home, Qt::ControlModifier, 0, 0},
      {Qt::Key_End, Qt::ControlModifier, 7, 7},
      {Qt::Key_PageUp, Qt::ControlModifier, 7, 7},
      {Qt::Key_Home, Qt::AltModifier, 7, 7},
      {Qt::Key_Home, Qt::ShiftModifier, 7, 7},
      {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, 7, 7},
  };
  for (const auto& step : steps) {
    QTest::keyClick(BoardWidget(), step.key, step.modifiers);
    EXPECT_EQ(focus(), std::make_pair(step.column, step.row))
        << QTest::toString(step.key) << " with " << step.modifiers;
  }
}

// A pane of items named "Board", which a screen reader reads one at a time; a table only to a
// tool that asks for one. No cell tells its row: a screen reader that knows a cell's row reads
// the whole row whenever the row changes.
TEST_F(QtBoardTest, AssistiveToolsSeeTheBoardOfCellsNamedForWhatTheyHold) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(BoardWidget());
  ASSERT_NE(table, nullptr);
  const auto nameAt = [&](int row, int column) {
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name).toStdString() : "(none)";
  };
  EXPECT_EQ(table->role(), QAccessible::LayeredPane);
  EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "Board");
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->tableInterface()->rowCount(), 8);
  EXPECT_EQ(table->tableInterface()->columnCount(), 8);
  EXPECT_EQ(table->childCount(), 64);
  EXPECT_EQ(nameAt(3, 3), "column 4, row 4: green ring");
  EXPECT_EQ(nameAt(0, 0), "column 1, row 1: empty");
  // Children go row by row, as a table is read; each is the cell of its row and column.
  QAccessibleInterface* ninth = table->child(9);
  ASSERT_NE(ninth, nullptr);
  EXPECT_EQ(ninth->text(QAccessible::Name).toStdString(), "column 2, row 2: empty");
  EXPECT_EQ(table->indexOfChild(ninth), 9);
  EXPECT_EQ(ninth->role(), QAccessible::ListItem);
  EXPECT_EQ(ninth->tableCellInterface(), nullptr);
  EXPECT_EQ(ninth->rect().size(), QSize(24, 24));
  EXPECT_EQ(ninth->rect().topLeft(), BoardWidget()->mapToGlobal(QPoint(24, 24)));

  // The press action of column 1, row 5 (cell 4) is the person's move there, made once the
  // tool has its answer.
  QAccessibleInterface* cell = table->tableInterface()->cellAt(4, 0);
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->actionInterface(), nullptr);
  EXPECT_TRUE(
      cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(nameAt(4, 0), "column 1, row 5: empty");
  QApplication::processEvents();
  EXPECT_EQ(nameAt(4, 0), "column 1, row 5: red cross");
}

}  // namespace
