// The board window's turn flow, driven by clicks and commands: the opening, results and what
// follows them, New, ignored clicks, a faulty engine and the level commands.
#include <filesystem>
#include <ostream>
#include <string>

#include "board_fixture.h"
#include "platform/profile.h"
#include "res/resource.h"
#include "ui/results_store.h"

namespace {

// Five of one piece in a line anywhere on the board, by brute force over every start and
// direction.
bool HasFive(const Board& cells) {
  const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row < 8; ++row) {
      const char piece = cells[static_cast<std::size_t>(column * 8 + row)];
      if (piece == ' ') continue;
      for (const auto& step : steps) {
        int run = 1;
        for (int c = column + step[0], r = row + step[1];
             c >= 0 && c < 8 && r >= 0 && r < 8 &&
             cells[static_cast<std::size_t>(c * 8 + r)] == piece;
             c += step[0], r += step[1]) {
          ++run;
        }
        if (run >= 5) return true;
      }
    }
  }
  return false;
}

// A full board without five in a line: pairs of columns alternate with every row.
Board DrawnBoard() {
  Board cells;
  for (int cell = 0; cell < 64; ++cell) {
    cells[static_cast<std::size_t>(cell)] = (cell / 8 / 2 + cell % 8) % 2 == 0 ? 'B' : 'W';
  }
  return cells;
}

Board With(Board cells, int cell, char piece) {
  cells[static_cast<std::size_t>(cell)] = piece;
  return cells;
}

const char kYouWinText[] = "You Win.";
const char kIWinText[] = "I Win!";
const char kDrawText[] = "Oh well, a draw.";

const Board kPersonWinsOnCell4 = BoardFromRows(
    "B......."
    "B......."
    "B......."
    "B......."
    "........"
    "...WW..."
    "...WW..."
    "........");

// Four rings down column 0: whatever the person plays, the computer completes five on cell 4.
const Board kComputerWinsOnCell4 = BoardFromRows(
    "W......."
    "W......."
    "W......."
    "W......."
    "........"
    "..BB...."
    "..BB...."
    "........");

struct ResultCase {
  const char* name;
  Board position;  // the person to move
  int click;
  const char* key;
  const char* text;
  unsigned type;
  int shownCell;  // the result's last piece, on the board while the box is up
  char shownPiece;
};

// Test names carry the case; this keeps ctest from printing the raw bytes of the case too.
void PrintTo(const ResultCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<ResultCase> ResultCases() {
  const Board drawn = DrawnBoard();
  // Column 0 made B on its first four rows, so B on row 4 completes five on the last blank.
  Board fiveOnLast = drawn;
  for (int row = 0; row < 4; ++row) fiveOnLast[static_cast<std::size_t>(row)] = 'B';
  fiveOnLast[4] = ' ';
  return {
      {"PersonWins", kPersonWinsOnCell4, 4, kYouWon, kYouWinText, MB_OK, 4, 'B'},
      {"ComputerWins", kComputerWinsOnCell4, 63, kIWon, kIWinText, MB_ICONEXCLAMATION, 4, 'W'},
      // Cell 0 holds B and cell 16 W in the drawn board.
      {"DrawOnPersonsPiece", With(drawn, 0, ' '), 0, kDrawn, kDrawText, MB_ICONEXCLAMATION, 0, 'B'},
      {"DrawOnComputersPiece", With(With(drawn, 0, ' '), 16, ' '), 0, kDrawn, kDrawText,
       MB_ICONEXCLAMATION, 16, 'W'},
      {"FiveOnTheLastCellIsAWin", fiveOnLast, 4, kYouWon, kYouWinText, MB_OK, 4, 'B'},
  };
}

class ResultTest : public BoardTest, public ::testing::WithParamInterface<ResultCase> {
 protected:
  int Counter(const std::string& key) const {
    if (key == kYouWon) return board_->SessionYouWon;
    if (key == kDrawn) return board_->SessionDrawn;
    return board_->SessionIWon;
  }
};

TEST_P(ResultTest, RecordsShowsAndStartsTheNextGame) {
  const ResultCase& c = GetParam();
  // The cases are what they claim: no five before the move, and the drawn board none after.
  ASSERT_FALSE(HasFive(c.position));
  ASSERT_EQ(c.position[static_cast<std::size_t>(c.click)], ' ');
  StartWindow();
  SetPosition(c.position);

  script_.onBox = [&](const MessageBoxCall& call) {
    // The file and this run's counter are up before the box shows, and so is the piece.
    EXPECT_EQ(ReadResult(c.key), 1) << call.text;
    EXPECT_EQ(Counter(c.key), 1);
    EXPECT_EQ(Cells()[static_cast<std::size_t>(c.shownCell)], c.shownPiece);
    // What the screen shows while the box's loop runs.
    const NullImage shown = BoardOnScreen();
    EXPECT_EQ(CellOf(shown, c.shownCell), ExpectedPicture(c.shownPiece));
    EXPECT_EQ(HasFive(Cells()), std::string(c.text) != kDrawText);
  };
  ClickCell(c.click);

  ASSERT_EQ(script_.boxes.size(), 1u);
  const MessageBoxCall& box = script_.boxes[0];
  EXPECT_EQ(box.text, c.text);
  EXPECT_EQ(box.caption, "Brisol");
  EXPECT_EQ(box.type, c.type);
  EXPECT_EQ(box.owner, BoardElement());
  for (const char* key : {kYouWon, kDrawn, kIWon}) {
    const int expected = std::string(key) == c.key ? 1 : 0;
    EXPECT_EQ(ReadResult(key), expected) << key;
    EXPECT_EQ(Counter(key), expected) << key;
  }
  // The computer opened the first game, so the person opens this one: an empty board, on the
  // screen too.
  EXPECT_EQ(CountPieces(Cells()), 0);
  const NullImage after = BoardOnScreen();
  for (int cell = 0; cell < 64; ++cell)
    EXPECT_EQ(CellOf(after, cell), ExpectedPicture(' ')) << "cell " << cell;
  EXPECT_EQ(PieceCount(), 0);
  EXPECT_FALSE(Access::Busy(*board_));
  EXPECT_FALSE(Access::GameOver(*board_));
}

INSTANTIATE_TEST_SUITE_P(Results, ResultTest, ::testing::ValuesIn(ResultCases()),
                         [](const ::testing::TestParamInfo<ResultCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(BoardTest, FirstGameOpensOnTheCentreAndOpenersAlternate) {
  StartWindow();
  EXPECT_EQ(Cells(), With(BoardFromRows(std::string(64, '.')), 27, 'W'));
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_FALSE(Access::Busy(*board_));
  EXPECT_TRUE(script_.boxes.empty());

  // Game 2 is the person's to open, game 3 the computer's, game 4 the person's again.
  for (int game = 2; game <= 4; ++game) {
    SetPosition(kPersonWinsOnCell4);
    ClickCell(4);
    ASSERT_EQ(script_.boxes.size(), static_cast<std::size_t>(game - 1));
    if (game % 2 == 1) {
      EXPECT_EQ(PieceCount(), 1) << game;
      EXPECT_EQ(Cells()[27], 'W') << game;
    } else {
      EXPECT_EQ(PieceCount(), 0) << game;
    }
    EXPECT_EQ(CountPieces(Cells()), PieceCount());
  }
  EXPECT_EQ(board_->SessionYouWon, 3);
  EXPECT_EQ(ReadResult(kYouWon), 3);
}

TEST_F(BoardTest, NewAsksFirstAndNoChangesNothing) {
  StartWindow();
  const Board opening = Cells();
  const std::string question = "Are you sure you want to start a new game?";

  // Before the person's first move the question still comes.
  script_.answers = {IDNO};
  EXPECT_TRUE(RouteCommand(CM_NEWGAME));
  ASSERT_EQ(script_.boxes.size(), 1u);
  EXPECT_EQ(script_.boxes[0].text, question);
  EXPECT_EQ(script_.boxes[0].caption, "Brisol");
  EXPECT_EQ(script_.boxes[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(script_.boxes[0].owner, BoardElement());
  EXPECT_EQ(Cells(), opening);
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_FALSE(Access::ComputerFirst(*board_));

  // Yes: the abandoned game was the computer's to open, so the person opens this one.
  script_.answers = {IDYES};
  RouteCommand(CM_NEWGAME);
  EXPECT_EQ(script_.boxes.size(), 2u);
  EXPECT_EQ(PieceCount(), 0);
  EXPECT_EQ(CountPieces(Cells()), 0);

  // Mid-game: No keeps the position and the turn, Yes lets the computer open.
  ClickCell(0);
  ASSERT_EQ(PieceCount(), 2);
  const Board midGame = Cells();
  script_.answers = {IDNO};
  RouteCommand(CM_NEWGAME);
  EXPECT_EQ(Cells(), midGame);
  EXPECT_EQ(PieceCount(), 2);
  script_.answers = {IDYES};
  RouteCommand(CM_NEWGAME);
  EXPECT_EQ(script_.boxes.size(), 4u);
  EXPECT_EQ(Cells(), opening);
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_EQ(ReadResult(kYouWon) + ReadResult(kDrawn) + ReadResult(kIWon), 0);
  EXPECT_TRUE(script_.answers.empty());
}

TEST_F(BoardTest, ClicksOnTakenCellsAndOffTheBoardDoNothing) {
  StartWindow();
  const Board opening = Cells();
  // The taken centre cell; left of, above, right of and below the board (below column 0
  // must not be read as column 1).
  for (TPoint point : {CellCentre(27), TPoint{-1, 10}, TPoint{10, -1}, TPoint{-30, -30},
                       TPoint{192, 10}, TPoint{200, 100}, TPoint{10, 192}, TPoint{10, 200}}) {
    Click(point);
    Pump();
    EXPECT_EQ(Cells(), opening) << point.x << "," << point.y;
    EXPECT_EQ(PieceCount(), 1);
  }
  EXPECT_TRUE(script_.boxes.empty());
  EXPECT_FALSE(Access::Busy(*board_));
}

TEST_F(BoardTest, PersonsPieceIsPaintedBeforeTheComputerThinksAndBusyClicksAreIgnored) {
  StartWindow();
  int calls = 0;
  UseChooser([&](char piece, char*, int pieceCount, int) {
    ++calls;
    EXPECT_EQ(piece, 'W');
    EXPECT_EQ(pieceCount, 2);
    EXPECT_TRUE(Access::Busy(*board_));
    EXPECT_EQ(BoardCursor(), IDC_WAIT);
    // The pump has repainted exactly the person's cell, with the person's piece on it.
    EXPECT_FALSE(board_->painted.empty());
    if (!board_->painted.empty()) {
      const TRect last = board_->painted.back();
      EXPECT_EQ(last, TRect(24, 0, 48, 24));
    }
    // The click queued before the person's was dispatched by the pump, and ignored.
    EXPECT_EQ(Cells()[0], ' ');
    return 63;
  });
  board_->painted.clear();
  PostClickCell(0);
  ClickCell(8);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Cells(),
            With(With(With(BoardFromRows(std::string(64, '.')), 27, 'W'), 8, 'B'), 63, 'W'));
  EXPECT_EQ(PieceCount(), 3);
  EXPECT_FALSE(Access::Busy(*board_));
  EXPECT_EQ(BoardCursor(), IDC_ARROW);
}

// New while a turn is being completed: once dispatched by the pump after the person's piece,
// once routed from inside the computer's move. Mid-game New would ask; here nothing happens.
TEST_F(BoardTest, NewWhileBusyIsIgnored) {
  StartWindow();
  bool pumpedNew = false;
  int moves = 0;
  UseChooser([&](char, char*, int, int) {
    ++moves;
    EXPECT_TRUE(pumpedNew);
    EXPECT_TRUE(RouteCommand(CM_NEWGAME));
    return 63;
  });
  null_display::Post([&] {
    pumpedNew = true;
    RouteCommand(CM_NEWGAME);
  });
  ClickCell(8);
  EXPECT_EQ(moves, 1);
  EXPECT_TRUE(script_.boxes.empty());
  EXPECT_EQ(Cells(),
            With(With(With(BoardFromRows(std::string(64, '.')), 27, 'W'), 8, 'B'), 63, 'W'));
  EXPECT_EQ(PieceCount(), 3);
  EXPECT_FALSE(Access::ComputerFirst(*board_));
  EXPECT_FALSE(Access::GameOver(*board_));
  EXPECT_FALSE(Access::Busy(*board_));
}

// The computer's moves show the wait cursor on the main window's client area, the board, and
// not on its menu bar: its opening move inside NewGame (at start-up and after a result), and its
// reply that wins a game.
TEST_F(BoardTest, WaitCursorShowsWhileTheComputerMovesAndTheArrowAfterwards) {
  std::vector<unsigned> during;
  UseChooser([&](char piece, char* board, int count, int depth) {
    during.push_back(BoardCursor());
    // The menu bar keeps the arrow: the frame itself has no cursor of its own.
    EXPECT_NE(null_display::Cursor(frame_->GetHandle()), TCursor::Wait);
    return ChooseMove(piece, board, count, depth);
  });
  StartWindow();
  ASSERT_EQ(during.size(), 1u);
  EXPECT_EQ(BoardCursor(), IDC_ARROW);

  // The computer completes its column; the person opens the next game.
  SetPosition(kComputerWinsOnCell4);
  ClickCell(63);
  ASSERT_EQ(script_.boxes.size(), 1u);
  EXPECT_EQ(script_.boxes[0].text, kIWinText);
  EXPECT_EQ(during.size(), 2u);
  EXPECT_EQ(BoardCursor(), IDC_ARROW);

  // The person wins; the computer opens the next game inside NewGame.
  SetPosition(kPersonWinsOnCell4);
  ClickCell(4);
  ASSERT_EQ(script_.boxes.size(), 2u);
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_EQ(during, std::vector<unsigned>(3, IDC_WAIT));
  EXPECT_EQ(BoardCursor(), IDC_ARROW);
}

// Each run's window counts from 0 while the file's totals go on.
TEST_F(BoardTest, TotalsGrowAcrossRunsWhileEachRunCountsFromZero) {
  StartWindow();
  SetPosition(kPersonWinsOnCell4);
  ClickCell(4);
  ASSERT_EQ(board_->SessionYouWon, 1);
  app_.reset();

  StartWindow();
  EXPECT_EQ(board_->SessionYouWon + board_->SessionDrawn + board_->SessionIWon, 0);
  SetPosition(kPersonWinsOnCell4);
  ClickCell(4);
  EXPECT_EQ(script_.boxes.size(), 2u);
  EXPECT_EQ(board_->SessionYouWon, 1);
  EXPECT_EQ(ReadResult(kYouWon), 2);
  EXPECT_EQ(ReadResult(kDrawn) + ReadResult(kIWon), 0);
}

// A result that cannot be saved is told once, in a box the frame owns, with the file and the
// cause; the game goes on and counts it. Once a write succeeds (the kept results with it), a
// new failure is told again.
TEST_F(BoardTest, AResultThatCannotBeSavedIsToldOnceWhileItLasts) {
  std::filesystem::create_directories(IniPath());
  StartWindow();
  const auto win = [this] {
    SetPosition(kPersonWinsOnCell4);
    ClickCell(4);
  };
  const std::string told = "Your level and results cannot be saved in " + IniPath() +
                           ": the file cannot be read. You can go on playing; this run's "
                           "results are still counted, and saved as soon as the file can be "
                           "written.";
  win();
  ASSERT_EQ(script_.boxes.size(), 2u);
  EXPECT_EQ(script_.boxes[0].text, told);
  EXPECT_EQ(script_.boxes[0].owner, frame_->GetHandle());
  EXPECT_EQ(script_.boxes[0].type, unsigned{MB_OK | MB_ICONEXCLAMATION});
  EXPECT_EQ(script_.boxes[1].text, "You Win.");
  win();
  ASSERT_EQ(script_.boxes.size(), 3u);
  EXPECT_EQ(script_.boxes[2].text, "You Win.");
  EXPECT_EQ(board_->SessionYouWon, 2);

  std::filesystem::remove(IniPath());
  win();
  EXPECT_EQ(script_.boxes.size(), 4u);
  // A new file has the system's line ends.
#ifdef _WIN32
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\r\nYouWon=3\r\n");
#else
  EXPECT_EQ(ReadFileBytes(IniPath()), "[Statistics]\nYouWon=3\n");
#endif

  std::filesystem::remove(IniPath());
  std::filesystem::create_directories(IniPath());
  RouteCommand(CM_EXPERT);
  ASSERT_EQ(script_.boxes.size(), 5u);
  EXPECT_EQ(script_.boxes[4].text, told);
  EXPECT_EQ(Access::Level(*board_), 2);
}

// What the file still cannot take when the run ends is kept beside it, and the person told so
// once, in a box of its own; the next run counts it, and adds it to the file.
TEST_F(BoardTest, ResultsTheFileCannotTakeAtTheEndAreKeptBesideItAndToldOnce) {
  std::filesystem::create_directories(IniPath());
  StartWindow();
  SetPosition(kPersonWinsOnCell4);
  ClickCell(4);
  const std::size_t boxes = script_.boxes.size();
  app_.reset();
  ASSERT_EQ(script_.boxes.size(), boxes + 1);
  EXPECT_EQ(script_.boxes.back().text,
            "This run's level and results could not be saved in " + IniPath() +
                ": the file cannot be read. Nothing is lost: they are kept beside the file and "
                "will be added the next time it can be written.");
  EXPECT_EQ(script_.boxes.back().owner, nullptr);
  std::filesystem::remove(IniPath());
  EXPECT_EQ(ReadResult(kYouWon), 1);
  EXPECT_EQ(TProfile(kStatisticsSection, kProfileFileName).GetInt(kYouWon, 0), 1);
  EXPECT_FALSE(HasKeptProfileChanges(IniPath()));
}

// Where nothing can be kept either, the person is told the results are lost.
TEST_F(BoardTest, ResultsThatCannotBeKeptAtTheEndAreSaidToBeLost) {
  // The configuration folder is a file, so nothing can be made in it.
  const std::string plain = (std::filesystem::path(Root()) / "plain").string();
  WriteFileBytes(plain, "x");
  SetEnvironment(kConfigVariable, plain);
  StartWindow();
  SetPosition(kPersonWinsOnCell4);
  ClickCell(4);
  app_.reset();
  ASSERT_FALSE(script_.boxes.empty());
  EXPECT_NE(script_.boxes.back().text.find("could not be kept beside it either, and are lost"),
            std::string::npos)
      << script_.boxes.back().text;
}

TEST_F(BoardTest, ClickMadeWhileTheComputerThinksIsAMoveAfterwards) {
  StartWindow();
  std::vector<int> replies = {63, 62};
  UseChooser([&](char, char*, int, int) {
    // Input that arrives during the search waits for the turn to end.
    if (replies.size() == 2) PostClickCell(16);
    const int reply = replies.front();
    replies.erase(replies.begin());
    return reply;
  });
  ClickCell(8);
  EXPECT_EQ(Cells()[16], ' ');
  Pump();
  EXPECT_EQ(Cells()[16], 'B');
  EXPECT_EQ(Cells()[62], 'W');
  EXPECT_EQ(PieceCount(), 5);
  EXPECT_TRUE(replies.empty());
}

class IllegalMoveTest : public BoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(IllegalMoveTest, IsRefusedAndThePersonMovesAgain) {
  StartWindow();
  const int reply = GetParam();
  UseChooser([reply](char, char*, int, int) { return reply; });
  ClickCell(0);
  ASSERT_EQ(script_.boxes.size(), 1u);
  EXPECT_EQ(script_.boxes[0].text, "Computer tried to play an illegal move! Your turn again.");
  EXPECT_EQ(script_.boxes[0].caption, "Brisol");
  EXPECT_EQ(script_.boxes[0].type, MB_ICONEXCLAMATION);
  EXPECT_EQ(script_.boxes[0].owner, BoardElement());
  const Board expected = With(With(BoardFromRows(std::string(64, '.')), 27, 'W'), 0, 'B');
  EXPECT_EQ(Cells(), expected);
  EXPECT_EQ(PieceCount(), 2);
  EXPECT_FALSE(Access::Busy(*board_));
  EXPECT_EQ(ReadResult(kYouWon) + ReadResult(kDrawn) + ReadResult(kIWon), 0);
  EXPECT_EQ(board_->SessionYouWon + board_->SessionDrawn + board_->SessionIWon, 0);
  // The person's turn again: the next click is a move.
  ClickCell(1);
  EXPECT_EQ(Cells()[1], 'B');
  EXPECT_EQ(PieceCount(), 3);
}

// Off the board on both sides, and the taken centre cell.
INSTANTIATE_TEST_SUITE_P(EngineFaults, IllegalMoveTest, ::testing::Values(-1, 64, 27),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return param.param < 0 ? std::string("Minus1")
                                                  : "Cell" + std::to_string(param.param);
                         });

struct LevelCase {
  const char* name;
  unsigned command;
  int level;
  int depth;
  std::vector<int> checks;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << c.name;
}

class LevelTest : public BoardTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTest, CommandWritesAtOnceAndTheNextMoveUsesIt) {
  const LevelCase& c = GetParam();
  std::vector<int> depths;
  UseChooser([&](char piece, char* board, int count, int depth) {
    depths.push_back(depth);
    return ChooseMove(piece, board, count, depth);
  });
  StartWindow();
  const Board before = Cells();
  EXPECT_TRUE(RouteCommand(c.command));
  EXPECT_EQ(LoadLevel(), c.level);
  EXPECT_NE(ReadIni().value_or("").find("Level=" + std::to_string(c.level)), std::string::npos);
  EXPECT_EQ(LevelChecks(), c.checks);
  EXPECT_EQ(Cells(), before);
  EXPECT_TRUE(script_.boxes.empty());
  ClickCell(0);
  EXPECT_EQ(depths, (std::vector<int>{1, c.depth}));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTest,
    ::testing::Values(LevelCase{"Beginner", CM_BEGINNER, 0, 0, {1, 0, 0}},
                      LevelCase{"Intermediate", CM_INTERMEDIATE, 1, 1, {0, 1, 0}},
                      LevelCase{"Expert", CM_EXPERT, 2, 3, {0, 0, 1}}),
    [](const ::testing::TestParamInfo<LevelCase>& param) { return std::string(param.param.name); });

TEST_F(BoardTest, WithoutAFileTheLevelIsIntermediate) {
  StartWindow();
  EXPECT_EQ(Access::Level(*board_), 1);
  EXPECT_EQ(LevelChecks(), (std::vector<int>{0, 1, 0}));
  // Reading the level writes nothing.
  EXPECT_FALSE(ReadIni());
}

TEST_F(BoardTest, StoredLevelOutsideTheRangeIsSearchedAsIntermediateAndKept) {
  WriteIni("[Settings]\nLevel=7\n");
  std::vector<int> depths;
  UseChooser([&](char piece, char* board, int count, int depth) {
    depths.push_back(depth);
    return ChooseMove(piece, board, count, depth);
  });
  StartWindow();
  EXPECT_EQ(Access::Level(*board_), 7);
  EXPECT_EQ(LevelChecks(), (std::vector<int>{0, 0, 0}));
  ClickCell(0);
  EXPECT_EQ(depths, (std::vector<int>{1, 1}));
  EXPECT_EQ(LoadLevel(), 7);
  RouteCommand(CM_BEGINNER);
  EXPECT_EQ(LevelChecks(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(LoadLevel(), 0);
}

TEST_F(BoardTest, CommandsNobodyHandlesDoNothing) {
  StartWindow();
  const Board opening = Cells();
  for (unsigned id : {CM_EDITUNDO, CM_EDITCUT, CM_EDITFINDNEXT, 0}) {
    EXPECT_FALSE(RouteCommand(id)) << id;
  }
  EXPECT_EQ(Cells(), opening);
  EXPECT_TRUE(script_.boxes.empty());
}

}  // namespace

// A board window made where there is no application object (a test, a tool) has nobody to
// ask for its pictures, boxes or the pump: it draws nothing and plays on without them.
TEST_F(ScriptedBoxTest, WithoutAnApplicationTheWindowPlaysWithoutPicturesOrBoxes) {
  ASSERT_EQ(GetApplicationObject(), nullptr);
  TBrisolWindow board(nullptr);
  EXPECT_FALSE(Access::HasBitmaps(board));
  ASSERT_TRUE(board.Create());
  EXPECT_EQ(Access::Cells(board)[27], 'W');
  board.EvLButtonDown(MK_LBUTTON, TPoint{12, 12});
  EXPECT_EQ(Access::Cells(board)[0], 'B');
  EXPECT_EQ(CountPieces(Access::Cells(board)), 3);
  EXPECT_TRUE(script_.boxes.empty());
}
