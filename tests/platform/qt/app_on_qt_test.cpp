// The application object and its main frame on the Qt driver, where only Qt can tell: the
// frame's window flags, size and menu bar, its icon and shortcuts, the level items checked as
// the Game menu opens, and the ways a run ends through Qt's own close, Exit item and Alt+F4.
#include "ui/app.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/qt/handles.h"
#include "platform/qt/icon.h"
#include "platform/system_metrics.h"
#include "platform/windowing/resources.h"
#include "res/resource.h"
#include "tests/support/config_dir.h"
#include "tests/support/program_menu.h"
#include "tests/support/program_windows.h"
#include "ui/brisol_window.h"
#include "ui/results_store.h"

namespace {

class AppOnQtTest : public AppTestBase {
 protected:
  // What Run does before its loop: the frame made, created and shown.
  static QMainWindow& ShowMainWindow(TestApp& app) {
    app.InitMainWindow();
    app.GetMainWindow()->Create();
    app.GetMainWindow()->Show(app.nCmdShow);
    return *qobject_cast<QMainWindow*>(WidgetOf(app.GetMainWindow()->GetHandle()));
  }

  static QAction* Item(QMainWindow& frame, unsigned id) {
    for (QAction* entry : frame.menuBar()->actions())
      for (QAction* item : entry->menu()->actions())
        if (!item->isSeparator() && item->data().toUInt() == id) return item;
    return nullptr;
  }

  static QMenu& GameMenu(QMainWindow& frame) { return *frame.menuBar()->actions()[0]->menu(); }

  // The level items that show a check mark once the Game menu has opened.
  static std::vector<unsigned> CheckedLevels(QMainWindow& frame) {
    QMenu& game = GameMenu(frame);
    game.popup(QPoint(0, 0));
    std::vector<unsigned> checked;
    for (unsigned id : {CM_BEGINNER, CM_INTERMEDIATE, CM_EXPERT})
      if (Item(frame, id)->isChecked()) checked.push_back(id);
    game.hide();
    return checked;
  }

  static void Activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

// Under each style the frame's size makes room for the menu bar the style really draws (the
// "Windows" style's bar is a pixel higher inside a window than standing alone).
TEST_F(AppOnQtTest, FrameIsFixedWithTheBoardFillingA192By192ClientArea) {
  const QString original = QApplication::style()->name();
  for (const char* style : {"Fusion", "Windows"}) {
    SCOPED_TRACE(style);
    QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(style)));
    TestApp app;
    QMainWindow& frame = ShowMainWindow(app);
    const int menuHeight = GetSystemMetrics(SM_CYMENU);
    ASSERT_GT(menuHeight, 0);

    EXPECT_EQ(frame.windowTitle(), "Brisol");
    EXPECT_EQ(app.GetMainWindow()->Attr.Style, 0x12CA0000u);
    const Qt::WindowFlags flags = frame.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    const QSize outer(kBoardSide, menuHeight + kBoardSide);
    EXPECT_EQ(frame.size(), outer);
    EXPECT_EQ(frame.minimumSize(), outer);
    EXPECT_EQ(frame.maximumSize(), outer);
    EXPECT_EQ(frame.menuBar()->geometry(), QRect(0, 0, kBoardSide, menuHeight));
    ASSERT_NE(frame.centralWidget(), nullptr);
    EXPECT_EQ(frame.centralWidget(), WidgetOf(app.GetMainWindow()->GetClientWindow()->GetHandle()));
    EXPECT_EQ(frame.centralWidget()->geometry(), QRect(0, menuHeight, kBoardSide, kBoardSide));

    // What a double click on the caption asks for changes nothing.
    frame.showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.size(), outer);
  }
  QApplication::setStyle(QStyleFactory::create(original));
}

TEST_F(AppOnQtTest, FrameCarriesTheProgramIconLargeAndSmall) {
  TestApp app;
  QMainWindow& frame = ShowMainWindow(app);
  const QIcon icon = frame.windowIcon();
  const QSize small(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  EXPECT_TRUE(icon.availableSizes().contains(small));
  EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
            LoadIconImage(TIconSource{ResourcesOf(app), IDI_APP, 32, 32}));
}

// The board window's set-up makes the computer's first move; by then the frame around it is
// finished.
TEST_F(AppOnQtTest, FrameHasItsMenuIconAndAcceleratorsBeforeTheFirstMove) {
  struct Seen {
    int moves = 0;
    std::vector<std::string> entries;
    bool icon = false;
    bool accelerator = false;
    bool boardInFrame = false;
  };
  static Seen seen;
  seen = Seen();
  ComputerMoveChooser = [](char piece, char* board, int pieceCount, int depthLimit) {
    TFrameWindow& frameWindow = *GetApplicationObject()->GetMainWindow();
    auto* frame = qobject_cast<QMainWindow*>(WidgetOf(frameWindow.GetHandle()));
    if (seen.moves++ == 0 && frame) {
      for (QAction* entry : frame->menuBar()->actions())
        seen.entries.push_back(entry->text().toStdString());
      seen.icon = frame->windowIcon().availableSizes().contains(QSize(32, 32));
      // F3 is one of the frame's accelerators, which the window layer takes.
      QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
      QCoreApplication::sendEvent(frame, &f3);
      seen.accelerator = f3.isAccepted();
      QWidget* boardWidget = WidgetOf(frameWindow.GetClientWindow()->GetHandle());
      seen.boardInFrame = boardWidget && boardWidget->parentWidget() == frame;
    }
    return ChooseMove(piece, board, pieceCount, depthLimit);
  };
  TestApp app;
  ShowMainWindow(app);
  EXPECT_EQ(seen.moves, 1);
  EXPECT_EQ(seen.entries, (std::vector<std::string>{"&Game", "&Help"}));
  EXPECT_TRUE(seen.icon);
  EXPECT_TRUE(seen.accelerator);
  EXPECT_TRUE(seen.boardInFrame);
}

TEST_F(AppOnQtTest, MenuBarShowsGameAndHelpSideBySide) {
  TestApp app;
  QMainWindow& frame = ShowMainWindow(app);
  const QList<QAction*> entries = frame.menuBar()->actions();
  ASSERT_NO_FATAL_FAILURE(ExpectProgramMenuBar(entries));
  // Both titles on one line, side by side.
  const QRect game = frame.menuBar()->actionGeometry(entries[0]);
  const QRect help = frame.menuBar()->actionGeometry(entries[1]);
  EXPECT_EQ(game.top(), help.top());
  EXPECT_LT(game.right(), help.left());
}

TEST_F(AppOnQtTest, LevelItemsAreCheckedAsTheGameMenuOpens) {
  TestApp app;
  QMainWindow& frame = ShowMainWindow(app);
  EXPECT_EQ(CheckedLevels(frame), std::vector<unsigned>{CM_INTERMEDIATE});
  const std::pair<unsigned, int> levels[] = {
      {CM_EXPERT, 2}, {CM_BEGINNER, 0}, {CM_INTERMEDIATE, 1}};
  for (const auto& [id, level] : levels) {
    Item(frame, id)->trigger();
    EXPECT_EQ(LoadLevel(), level) << "command " << id;
    EXPECT_EQ(CheckedLevels(frame), std::vector<unsigned>{id});
  }
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(AppOnQtTest, AcceleratorKeysProduceCommandsNobodyHandles) {
  TestApp app;
  QMainWindow& frame = ShowMainWindow(app);
  for (unsigned id :
       {CM_EDITCUT, CM_EDITCOPY, CM_EDITPASTE, CM_EDITCLEAR, CM_EDITUNDO, CM_EDITFINDNEXT})
    EXPECT_FALSE(app.GetMainWindow()->RouteCommand(id)) << id;

  ASSERT_NO_FATAL_FAILURE(Activate(frame));
  const QImage before = frame.grab().toImage();
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Delete, Qt::ShiftModifier},  {Qt::Key_Insert, Qt::ControlModifier},
      {Qt::Key_Insert, Qt::ShiftModifier},  {Qt::Key_Delete, Qt::ControlModifier},
      {Qt::Key_Backspace, Qt::AltModifier}, {Qt::Key_F3, Qt::NoModifier}};
  for (const auto& [key, modifiers] : keys) QTest::keyClick(&frame, key, modifiers);
  QCoreApplication::processEvents();
  EXPECT_EQ(frame.grab().toImage(), before);
  EXPECT_TRUE(frame.isVisible());
  EXPECT_TRUE(boxes_.empty());
  EXPECT_FALSE(ReadIni());
}

// F10 opens the Game menu, from which Right goes on to Help and Escape closes it, leaving the
// board with the keyboard; the board's keys still play as before.
TEST_F(AppOnQtTest, F10OpensTheGameMenu) {
  TestApp app;
  QMainWindow& frame = ShowMainWindow(app);
  ASSERT_NO_FATAL_FAILURE(Activate(frame));
  QMenuBar& bar = *frame.menuBar();
  QTest::keyClick(frame.centralWidget(), Qt::Key_F10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return GameMenu(frame).isVisible(); }, 5000))
      << "F10 opened no menu";
  EXPECT_EQ(QApplication::activePopupWidget(), &GameMenu(frame));
  QTest::keyClick(&GameMenu(frame), Qt::Key_Right);
  QMenu& help = *bar.actions()[1]->menu();
  EXPECT_TRUE(QTest::qWaitFor([&] { return help.isVisible(); }, 5000)) << "Right left no menu open";
  QTest::keyClick(&help, Qt::Key_Escape);
  QTest::keyClick(&bar, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return frame.centralWidget()->hasFocus(); }, 5000));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(boxes_.empty());
}

// The ways the person ends a run, each taken in the middle of a game.
struct EndingCase {
  const char* name;
  std::function<void(QMainWindow& frame)> end;
};

TEST_F(AppOnQtTest, ExitCloseAndAltF4EndTheRunMidGameWithoutAQuestion) {
  const EndingCase cases[] = {
      {"Exit", [](QMainWindow& frame) { Item(frame, CM_APPEXIT)->trigger(); }},
      {"Close", [](QMainWindow& frame) { frame.close(); }},
      {"Alt+F4",
       [](QMainWindow& frame) {
         Activate(frame);
         QTest::keyClick(&frame, Qt::Key_F4, Qt::AltModifier);
       }},
  };
  for (const EndingCase& test : cases) {
    boxes_.clear();
    TestApp app;
    bool midGame = false;
    QTimer::singleShot(0, [&] {
      auto& frame = *qobject_cast<QMainWindow*>(WidgetOf(app.GetMainWindow()->GetHandle()));
      QTest::mouseClick(frame.centralWidget(), Qt::LeftButton, {}, QPoint(12, 12));
      midGame = boxes_.empty();
      test.end(frame);
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });  // in case nothing ends it
    EXPECT_EQ(app.Run(), 0) << test.name;
    EXPECT_TRUE(midGame) << test.name;
    EXPECT_TRUE(boxes_.empty()) << test.name;
    EXPECT_FALSE(WidgetOf(app.GetMainWindow()->GetHandle())->isVisible()) << test.name;
  }
}

}  // namespace
