// The board window on the Qt driver, where only Qt can tell: real message boxes, their text
// plain, the board blocked while one is up, pictures scaled in whole device pixels, the keys as
// Qt delivers them, and the board of cells that assistive tools read through Qt's accessibility.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/qt/handles.h"
#include "platform/qt/static_control.h"
#include "platform/windowing/element.h"
#include "res/resource.h"
#include "tests/support/config_dir.h"
#include "tests/support/dialog_testing.h"
#include "tests/support/program_windows.h"
#include "ui/brisol_window.h"
#include "ui/stats_dialog.h"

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
  bool icon;
  std::vector<std::string> buttons;
  int press;
  int answer;
};

// Test names carry the case; this keeps ctest from printing the raw bytes of the case too.
void PrintTo(const RealBoxCase& c, std::ostream* os) {
  *os << c.name;
}

class RealMessageBoxTest : public QtBoardTest, public ::testing::WithParamInterface<RealBoxCase> {};

// Shows a real box, no script: once it is up, it is checked and a button pressed.
TEST_P(RealMessageBoxTest, ShowsTheTypesButtonsAndIconAndReturnsTheAnswer) {
  const RealBoxCase& c = GetParam();
  bool seen = false;
  WhenModal([&](QWidget& box) {
    seen = true;
    EXPECT_EQ(box.windowTitle(), "Brisol");
    std::vector<std::string> buttons;
    bool icon = false;
    std::string text;
    for (QWidget* control : ControlsOf(box)) {
      if (auto* button = qobject_cast<QPushButton*>(control))
        buttons.push_back(button->text().toStdString());
      else if (auto* label = dynamic_cast<StaticControl*>(control)) {
        if (label->Kind() == TControlKind::BoxIcon)
          icon = !label->Picture().isNull();
        else
          text = label->Text().toStdString();
      }
    }
    EXPECT_EQ(text, "Are you sure?");
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(buttons, c.buttons);
    EXPECT_EQ(box.windowModality(), c.owned ? Qt::WindowModal : Qt::ApplicationModal);
    EXPECT_EQ(box.parentWidget() ? box.parentWidget()->window() : nullptr,
              c.owned ? WidgetOf(frame_->GetHandle()) : nullptr);
    // A dialog window with a caption and, but for a question, a close button only: never a
    // sheet, which Wayland compositors show without a caption.
    EXPECT_EQ(box.windowType(), Qt::Dialog);
    EXPECT_TRUE(box.windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(static_cast<bool>(box.windowFlags() & Qt::WindowCloseButtonHint),
              !(c.type & MB_YESNO));
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    for (QWidget* control : ControlsOf(box))
      if (auto* button = qobject_cast<QPushButton*>(control);
          button && button->text().toStdString() == c.buttons[static_cast<std::size_t>(c.press)])
        button->click();
  });
  const int answer = app_->MessageBox(c.owned ? board_ : nullptr, "Are you sure?", nullptr, c.type);
  EXPECT_TRUE(seen);
  EXPECT_EQ(answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Types, RealMessageBoxTest,
    ::testing::Values(
        RealBoxCase{"OkWithoutOwner", MB_OK, false, false, {"OK"}, 0, IDOK},
        RealBoxCase{
            "QuestionAnsweredNo", MB_YESNO | MB_ICONQUESTION, true, true, {"&Yes", "&No"}, 1, IDNO},
        RealBoxCase{"QuestionAnsweredYes",
                    MB_YESNO | MB_ICONQUESTION,
                    true,
                    true,
                    {"&Yes", "&No"},
                    0,
                    IDYES},
        RealBoxCase{"Exclamation", MB_ICONEXCLAMATION, true, true, {"OK"}, 0, IDOK}),
    [](const ::testing::TestParamInfo<RealBoxCase>& param) {
      return std::string(param.param.name);
    });

// A box's text is plain text, whatever it holds: markup a path may carry shows as its
// characters, and nothing is loaded.
TEST_F(QtBoardTest, ABoxShowsMarkupAsItsCharacters) {
  const std::string markup = "/home/<font size=7 color=red>FAKE</font><img src=/tmp/pic.png>";
  QImage shown;
  QImage plain;
  WhenModal([&](QWidget& box) {
    for (QWidget* control : ControlsOf(box))
      if (auto* label = dynamic_cast<StaticControl*>(control);
          label && label->Kind() == TControlKind::Text) {
        EXPECT_EQ(label->Text().toStdString(), markup);
        shown = label->grab().toImage();
        // The same characters drawn as plain text by the toolkit itself.
        plain = QImage(shown.size(), shown.format());
        plain.fill(label->palette().color(QPalette::Window));
        QPainter painter(&plain);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(QPalette::WindowText));
        painter.drawText(QRect(QPoint(0, 0), label->size()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromStdString(markup));
      }
    QTest::keyClick(&box, Qt::Key_Return);
  });
  app_->MessageBox(board_, markup.c_str(), nullptr, MB_OK);
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
            plain.convertToFormat(QImage::Format_RGB32));
}

// While a result box or the Statistics dialog is up, the board takes nothing: not a click, not
// a key, not a screen reader's press or move of the focus, even where they reach its element;
// once the run is over, the next press is a move again.
TEST_F(QtBoardTest, WhileABoxOrStatisticsIsUpTheBoardTakesNoPressClickOrKey) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(BoardWidget());
  ASSERT_NE(table, nullptr);
  const auto nameAt = [&](int row, int column) {
    return table->tableInterface()->cellAt(row, column)->text(QAccessible::Name).toStdString();
  };
  const std::vector<std::function<void()>> runs = {
      [&] { app_->MessageBox(board_, "I Win!", nullptr, MB_ICONEXCLAMATION); },
      [&] { TStatsDialog(board_, IDD_STATISTICS).Execute(); },
  };
  for (const auto& run : runs) {
    bool tried = false;
    WhenModal([&](QWidget& modal) {
      QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 0);
      cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      cell->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
      QApplication::processEvents();
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 36),
                        BoardWidget()->mapToGlobal(QPointF(12, 36)), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QCoreApplication::sendEvent(BoardWidget(), &press);
      QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
      QCoreApplication::sendEvent(BoardWidget(), &space);
      QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
      QCoreApplication::sendEvent(BoardWidget(), &left);
      tried = true;
      QTest::keyClick(&modal, Qt::Key_Escape);
      QTest::keyClick(&modal, Qt::Key_Return);
    });
    run();
    EXPECT_TRUE(tried);
    EXPECT_EQ(nameAt(0, 0), "column 1, row 1: empty");
    EXPECT_EQ(nameAt(1, 0), "column 1, row 2: empty");
    const TGridFocus& grid = *board_->Element().grid;
    EXPECT_EQ(std::make_pair(grid.FocusColumn(), grid.FocusRow()), std::make_pair(3, 3));
  }
  QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 0);
  cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
  EXPECT_EQ(nameAt(0, 0), "column 1, row 1: red cross");
}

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
