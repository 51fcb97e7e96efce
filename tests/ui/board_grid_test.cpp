// The board window as the keyboard and assistive tools meet it: a focus cell that starts at
// the centre and stops at the edges, Space and Return as clicks on it, a pane named "Board" of
// 64 cells named for what they hold, and a press action that is the person's move.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "board_fixture.h"
#include "platform/windowing/element.h"

namespace {

class BoardGridTest : public BoardTest {
 protected:
  const TGridFocus& Focus() const { return *board_->Element().grid; }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    QTest::keyClick(BoardWidget(), key, modifiers);
  }
  std::pair<int, int> FocusCell() const { return {Focus().FocusColumn(), Focus().FocusRow()}; }
  QAccessibleInterface* Table() const {
    return QAccessible::queryAccessibleInterface(BoardWidget());
  }
  std::string NameAt(int row, int column) const {
    QAccessibleInterface* cell = Table()->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name).toStdString() : "(none)";
  }
};

TEST_F(BoardGridTest, ArrowsHomeAndEndMoveTheFocusCellWithinTheBoard) {
  ASSERT_NO_FATAL_FAILURE(StartWindow());
  ASSERT_NE(board_->Element().grid, nullptr);
  EXPECT_EQ(FocusCell(), std::make_pair(3, 3)) << "not the centre cell";
  EXPECT_FALSE(Focus().Shown());
  const struct {
    Qt::Key key;
    int column, row;
  } steps[] = {
      {Qt::Key_Left, 2, 3},  {Qt::Key_Up, 2, 2},   {Qt::Key_Home, 0, 2}, {Qt::Key_Left, 0, 2},
      {Qt::Key_Up, 0, 1},    {Qt::Key_Up, 0, 0},   {Qt::Key_Up, 0, 0},   {Qt::Key_End, 7, 0},
      {Qt::Key_Right, 7, 0}, {Qt::Key_Down, 7, 1},
  };
  for (const auto& step : steps) {
    Key(step.key);
    EXPECT_EQ(FocusCell(), std::make_pair(step.column, step.row)) << QTest::toString(step.key);
  }
  for (int i = 0; i < 10; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(FocusCell(), std::make_pair(7, 7));
  EXPECT_TRUE(Focus().Shown());
  // Page Up and Page Down go to the top and the bottom of the column, Ctrl+Home and Ctrl+End to
  // the corners.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int column, row;
  } jumps[] = {
      {Qt::Key_PageUp, Qt::NoModifier, 7, 0},     {Qt::Key_Left, Qt::NoModifier, 6, 0},
      {Qt::Key_PageDown, Qt::NoModifier, 6, 7},   {Qt::Key_Home, Qt::ControlModifier, 0, 0},
      {Qt::Key_PageUp, Qt::KeypadModifier, 0, 0}, {Qt::Key_End, Qt::ControlModifier, 7, 7},
  };
  for (const auto& jump : jumps) {
    Key(jump.key, jump.modifiers);
    EXPECT_EQ(FocusCell(), std::make_pair(jump.column, jump.row)) << QTest::toString(jump.key);
  }
  // Other keys with Ctrl or Alt are not the board's.
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_Left, Qt::ControlModifier},
                                       {Qt::Key_PageUp, Qt::ControlModifier},
                                       {Qt::Key_Home, Qt::AltModifier},
                                       {Qt::Key_Home, Qt::ShiftModifier}}) {
    Key(key, modifiers);
    EXPECT_EQ(FocusCell(), std::make_pair(7, 7)) << QTest::toString(key);
  }
  // A click hides the focus cell, which stays where it was.
  ClickCell(0);
  EXPECT_FALSE(Focus().Shown());
  EXPECT_EQ(FocusCell(), std::make_pair(7, 7));
}

TEST_F(BoardGridTest, SpaceAndReturnPlayTheFocusCellAsAClickDoes) {
  ASSERT_NO_FATAL_FAILURE(StartWindow());
  UseChooser([](char, char* cells, int, int) { return cells[63] == ' ' ? 63 : 62; });
  // The centre cell holds the computer's ring: a key there does nothing, as a click does.
  ASSERT_EQ(Cells()[27], 'W');
  Key(Qt::Key_Space);
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_TRUE(script_.boxes.empty());

  Key(Qt::Key_Home);
  Key(Qt::Key_Return);
  EXPECT_EQ(Cells()[3], 'B');
  EXPECT_EQ(Cells()[63], 'W') << "the computer did not answer";
  EXPECT_EQ(PieceCount(), 3);
  EXPECT_FALSE(Access::Busy(*board_));

  Key(Qt::Key_Down);
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Cells()[4], 'B');
  EXPECT_EQ(PieceCount(), 5);
}

TEST_F(BoardGridTest, AssistiveToolsSeeTheBoardOfCellsNamedForWhatTheyHold) {
  ASSERT_NO_FATAL_FAILURE(StartWindow());
  UseChooser([](char, char* cells, int, int) { return cells[63] == ' ' ? 63 : 62; });
  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  // A pane of items, which a screen reader reads one at a time, named for the board; a table
  // only to a tool that asks for one.
  EXPECT_EQ(table->role(), QAccessible::LayeredPane);
  EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "Board");
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->tableInterface()->rowCount(), 8);
  EXPECT_EQ(table->tableInterface()->columnCount(), 8);
  EXPECT_EQ(table->childCount(), 64);
  EXPECT_EQ(NameAt(3, 3), "column 4, row 4: green ring");
  EXPECT_EQ(NameAt(0, 0), "column 1, row 1: empty");
  // Children go row by row, as a table is read; each is the cell of its row and column.
  QAccessibleInterface* ninth = table->child(9);
  ASSERT_NE(ninth, nullptr);
  EXPECT_EQ(ninth->text(QAccessible::Name).toStdString(), "column 2, row 2: empty");
  EXPECT_EQ(table->indexOfChild(ninth), 9);
  EXPECT_EQ(ninth->role(), QAccessible::ListItem);
  // No cell tells its row: a screen reader that knows a cell's row reads the whole row.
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
  EXPECT_EQ(Cells()[4], ' ');
  QApplication::processEvents();
  EXPECT_EQ(Cells()[4], 'B');
  EXPECT_EQ(NameAt(4, 0), "column 1, row 5: red cross");
  EXPECT_EQ(NameAt(7, 7), "column 8, row 8: green ring");
}

}  // namespace
