// The board window as the keyboard and assistive tools meet it: a focus cell that starts at
// the centre and stops at the edges, drawn only after a key, Space and Return as clicks on it,
// 64 cells named for what they hold, a press that is the person's move, and what assistive
// tools are told of the focus and of each move.
#include <algorithm>

#include "board_fixture.h"
#include "platform/windowing/element.h"
#include "res/resource.h"

namespace {

class BoardGridTest : public BoardTest {
 protected:
  TGridFocus& Focus() const { return *board_->Element().grid; }
  void Key(TKey key) const { null_display::Key(key); }
  void Key(const TKeyChord& chord) const { null_display::Key(chord); }
  static TKeyChord Letter(char letter) { return TKeyChord{TKey::Character, letter}; }
  // What was announced, and what the frame was described as, since the last call.
  static std::vector<std::string> Told(TAccessibleEvent event) {
    std::vector<std::string> told;
    for (const NullAccessibleNote& note : null_display::TakeAccessibleNotes())
      if (note.event == event) told.push_back(note.text);
    return told;
  }
  std::pair<int, int> FocusCell() const { return {Focus().FocusColumn(), Focus().FocusRow()}; }
  std::string NameAt(int row, int column) const { return Focus().CellText(column, row); }
};

TEST_F(BoardGridTest, ArrowsHomeAndEndMoveTheFocusCellWithinTheBoard) {
  ASSERT_NO_FATAL_FAILURE(StartWindow());
  ASSERT_NE(board_->Element().grid, nullptr);
  EXPECT_EQ(FocusCell(), std::make_pair(3, 3)) << "not the centre cell";
  EXPECT_FALSE(Focus().Shown());
  EXPECT_TRUE(null_display::Focused(BoardElement())) << "the board does not have the keyboard";
  const struct {
    TKey key;
    int column, row;
  } steps[] = {
      {TKey::Left, 2, 3},  {TKey::Up, 2, 2},   {TKey::Home, 0, 2}, {TKey::Left, 0, 2},
      {TKey::Up, 0, 1},    {TKey::Up, 0, 0},   {TKey::Up, 0, 0},   {TKey::End, 7, 0},
      {TKey::Right, 7, 0}, {TKey::Down, 7, 1},
  };
  for (const auto& step : steps) {
    Key(step.key);
    EXPECT_EQ(FocusCell(), std::make_pair(step.column, step.row))
        << "after key " << static_cast<int>(step.key);
  }
  for (int i = 0; i < 10; ++i) Key(TKey::Down);
  EXPECT_EQ(FocusCell(), std::make_pair(7, 7));
  EXPECT_TRUE(Focus().Shown());
  // Other keys (and keys with Ctrl or Alt, which drivers deliver as no key of the board's).
  Key(TKey::Other);
  EXPECT_EQ(FocusCell(), std::make_pair(7, 7));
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
  Key(TKey::Space);
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_TRUE(script_.boxes.empty());

  Key(TKey::Home);
  Key(TKey::Return);
  EXPECT_EQ(Cells()[3], 'B');
  EXPECT_EQ(Cells()[63], 'W') << "the computer did not answer";
  EXPECT_EQ(PieceCount(), 3);
  EXPECT_FALSE(Access::Busy(*board_));

  Key(TKey::Down);
  Key(TKey::Return);
  EXPECT_EQ(Cells()[4], 'B');
  EXPECT_EQ(PieceCount(), 5);
}

// The focus rectangle a person sees: nothing before a key, a dotted outline three pixels inside
// the focus cell in the desktop's text colour after one, and nothing again after a click.
TEST_F(BoardGridTest, TheFocusCellIsDrawnOnlyAfterAKeyAndHiddenByAClick) {
  ASSERT_NO_FATAL_FAILURE(StartWindow());
  UseChooser([](char, char* cells, int, int) { return cells[63] == ' ' ? 63 : 62; });
  const NullImage opening = BoardOnScreen();
  for (int cell = 0; cell < 64; ++cell)
    EXPECT_EQ(CellOf(opening, cell), ExpectedPicture(Cells()[static_cast<std::size_t>(cell)]));
  Key(TKey::Left);  // column 3, row 4: cell 19
  const NullImage focused = BoardOnScreen();
  for (int cell = 0; cell < 64; ++cell) {
    if (cell == 19) continue;
    EXPECT_EQ(CellOf(focused, cell), CellOf(opening, cell)) << "cell " << cell;
  }
  const NullImage empty = ExpectedPicture(' ');
  const NullImage drawn = CellOf(focused, 19);
  int dots = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const bool onOutline =
          (x == 3 || x == 20 || y == 3 || y == 20) && x >= 3 && x <= 20 && y >= 3 && y <= 20;
      const bool dot = onOutline && (x + y) % 2 == 0;
      EXPECT_EQ(drawn.At(x, y), dot ? RgbOf(kNullText) : empty.At(x, y)) << x << ", " << y;
      dots += dot;
    }
  EXPECT_EQ(dots, 34);
  ClickCell(0);
  EXPECT_EQ(CellOf(BoardOnScreen(), 19), empty);
}

// Assistive tools read each cell by its place and what it holds, press cells as a click does,
// and are told where the focus cell is and what each move was.
TEST_F(BoardGridTest, AssistiveToolsReadNamedCellsFollowTheFocusAndHearTheMoves) {
  ASSERT_NO_FATAL_FAILURE(StartWindow());
  UseChooser([](char, char* cells, int, int) { return cells[63] == ' ' ? 63 : 62; });
  EXPECT_EQ(Focus().Columns(), 8);
  EXPECT_EQ(Focus().Rows(), 8);
  EXPECT_EQ(NameAt(3, 3), "column 4, row 4: green ring");
  EXPECT_EQ(NameAt(0, 0), "column 1, row 1: empty");
  EXPECT_EQ(Focus().CellRect(1, 1), TRect(24, 24, 48, 48));
  null_display::TakeAccessibleNotes();

  // A move of the focus cell is told with the cell's index, row by row.
  Key(TKey::Up);
  std::vector<NullAccessibleNote> notes = null_display::TakeAccessibleNotes();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].event, TAccessibleEvent::FocusMoved);
  EXPECT_EQ(notes[0].index, 2 * 8 + 3);
  EXPECT_EQ(notes[0].element, BoardElement());

  // The press of column 1, row 5 (cell 4) is the person's move there: both cells' new names
  // are told, then the moves are announced.
  Focus().Press(0, 4);
  EXPECT_EQ(Cells()[4], 'B');
  EXPECT_EQ(NameAt(4, 0), "column 1, row 5: red cross");
  EXPECT_EQ(NameAt(7, 7), "column 8, row 8: green ring");
  notes = null_display::TakeAccessibleNotes();
  std::vector<int> changed;
  std::string announced;
  for (const NullAccessibleNote& note : notes) {
    if (note.event == TAccessibleEvent::CellChanged) changed.push_back(note.index);
    if (note.event == TAccessibleEvent::Announcement) announced = note.text;
  }
  EXPECT_EQ(changed, (std::vector<int>{4 * 8 + 0, 7 * 8 + 7}));
  EXPECT_EQ(announced, "You: 1 5. Computer: 8 8.");
  // Presses outside the grid are nobody's move.
  Focus().Press(8, 0);
  Focus().Press(0, -1);
  EXPECT_EQ(PieceCount(), 3);
}

// What a person who cannot see the board is told of the game: the opening of each game, by the
// computer or "Your move.", and a press on a taken cell, which plays nothing; a click there
// stays silent.
TEST_F(BoardGridTest, EachNewGameAndEachPressOnATakenCellIsAnnounced) {
  // What cases before this one left untaken in the same process is theirs.
  null_display::TakeAccessibleNotes();
  ASSERT_NO_FATAL_FAILURE(StartWindow());
  const auto announcements = [] {
    std::vector<std::string> said;
    for (const NullAccessibleNote& note : null_display::TakeAccessibleNotes())
      if (note.event == TAccessibleEvent::Announcement) said.push_back(note.text);
    return said;
  };
  EXPECT_EQ(announcements(), std::vector<std::string>{"New game. Computer: 4 4."});

  // The press says whose piece is there.
  Focus().Press(3, 3);
  EXPECT_EQ(announcements(), std::vector<std::string>{"Taken by the computer: 4 4."});
  EXPECT_EQ(PieceCount(), 1);
  ClickCell(27);
  EXPECT_EQ(announcements(), std::vector<std::string>{});

  // New, answered Yes: the person opens the next game.
  script_.answers = {IDYES};
  RouteCommand(CM_NEWGAME);
  EXPECT_EQ(announcements(), std::vector<std::string>{"New game. Your move."});
  // And after it the computer again.
  ClickCell(0);
  announcements();
  Focus().Press(0, 0);
  EXPECT_EQ(announcements(), std::vector<std::string>{"Taken by you: 1 1."});
  script_.answers = {IDYES};
  RouteCommand(CM_NEWGAME);
  EXPECT_EQ(announcements(), std::vector<std::string>{"New game. Computer: 4 4."});
}

// A player who cannot see the board hears it at a keystroke: the last move again (L), the
// focus cell's row (R) and column (C), the whole board (B) and its lines of four (T); a letter
// of no reading is left to others. A key that cannot move the focus cell says the cell again.
TEST_F(BoardGridTest, LettersReadTheBoardAndAKeyAtAnEdgeSaysTheCellAgain) {
  null_display::TakeAccessibleNotes();
  ASSERT_NO_FATAL_FAILURE(StartWindow());
  UseChooser([](char, char* cells, int, int) { return cells[35] == ' ' ? 35 : 43; });
  ClickCell(26);  // column 4, row 3; the computer answers on column 5, row 4
  EXPECT_EQ(Told(TAccessibleEvent::Announcement),
            (std::vector<std::string>{"New game. Computer: 4 4.", "You: 4 3. Computer: 5 4."}));
  SetPosition(
      BoardFromRows("........"
                    "........"
                    "...B...."
                    "BBBWW..."
                    "........"
                    "........"
                    "........"
                    "........"));
  Told(TAccessibleEvent::Announcement);

  // The focus cell is column 4, row 4.
  const struct {
    char letter;
    const char* said;
  } readings[] = {
      {'L', "You: 4 3. Computer: 5 4."},
      {'R', "Row 4: crosses 1 2 3; rings 4 5"},
      {'C', "Column 4: cross 3; ring 4"},
      {'B', "Board: crosses 1 4, 2 4, 3 4, 4 3; rings 4 4, 5 4."},
      {'T', "No line of four."},
  };
  for (const auto& reading : readings) {
    Key(Letter(reading.letter));
    EXPECT_EQ(Told(TAccessibleEvent::Announcement), std::vector<std::string>{reading.said})
        << reading.letter;
  }
  EXPECT_FALSE(Focus().Key(Letter('Q')));
  EXPECT_EQ(Told(TAccessibleEvent::Announcement), std::vector<std::string>{});
  EXPECT_EQ(FocusCell(), std::make_pair(3, 3)) << "a letter moved the focus cell";

  // Up to the top, and once more: the move is told, the key at the edge says the cell.
  Key(TKey::PageUp);
  EXPECT_EQ(Told(TAccessibleEvent::Announcement), std::vector<std::string>{});
  const TKeyChord ctrlHome{TKey::Home, 0, false, true};
  for (const TKeyChord& key :
       {TKeyChord{TKey::Up}, TKeyChord{TKey::PageUp}, ctrlHome, TKeyChord{TKey::Home}})
    Key(key);
  EXPECT_EQ(Told(TAccessibleEvent::Announcement),
            (std::vector<std::string>{"column 4, row 1: empty", "column 4, row 1: empty",
                                      "column 1, row 1: empty"}));
}

// The level is said when it is chosen, and the frame is described by it from the start.
TEST_F(BoardGridTest, TheLevelIsSaidWhenChosenAndDescribesTheFrame) {
  null_display::TakeAccessibleNotes();
  ASSERT_NO_FATAL_FAILURE(StartWindow());
  EXPECT_EQ(Told(TAccessibleEvent::Described), std::vector<std::string>{"Level: Intermediate."});
  const struct {
    unsigned command;
    const char* said;
  } levels[] = {{CM_BEGINNER, "Level: Beginner."},
                {CM_EXPERT, "Level: Expert."},
                {CM_INTERMEDIATE, "Level: Intermediate."}};
  for (const auto& level : levels) {
    RouteCommand(level.command);
    const std::vector<NullAccessibleNote> notes = null_display::TakeAccessibleNotes();
    std::vector<std::pair<TAccessibleEvent, std::string>> told;
    for (const NullAccessibleNote& note : notes) told.emplace_back(note.event, note.text);
    EXPECT_EQ(told, (std::vector<std::pair<TAccessibleEvent, std::string>>{
                        {TAccessibleEvent::Announcement, level.said},
                        {TAccessibleEvent::Described, level.said}}));
  }
}

}  // namespace
