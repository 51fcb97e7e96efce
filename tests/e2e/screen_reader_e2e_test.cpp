// The real brisol.exe under Wine read by a screen reader in another process
// (screen_reader/screen_reader_client.cpp): the board through MSAA, its focus cell, a press
// through a cell's default action with the events a screen reader hears, a move of the focus
// cell, and the cells' names through UI Automation's low-level calls; and a blind player's
// whole game played from what the reader hears, with the Statistics dialog and the About box
// read after it.
#include <sstream>
#include <vector>

#include <fstream>
#include <iostream>
#include <iterator>

#include "blind_player.h"
#include "board_words.h"
#include "game_fixture.h"
#include "reader_log.h"

namespace {

// MSAA and UI Automation count the cells row by row, from 1; the board's cell index runs down
// the columns.
int ChildOf(int cell) {
  return cell % 8 * 8 + cell / 8 + 1;
}

// The client's lines that start with `prefix`, with the prefix taken off. Wine's console ends
// them with CR LF.
std::vector<std::string> LinesAfter(const std::string& output, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
  }
  return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& wanted) {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

class ScreenReaderUnderWine : public GameEndToEnd {
 protected:
  // Runs the screen reader client (screen_reader/screen_reader_client.cpp) with `arguments`
  // beside the game; what it read, or nothing when it did not run. Its output goes through a
  // file: the services COM starts for it stay on after it and would hold a pipe open. COM's
  // proxies log harmless errors on the standard error.
  std::optional<std::string> RunClient(const std::string& arguments) {
    const std::filesystem::path read = RunDir() / "screen-reader.txt";
    if (!RunCommand(WineEnvironment() + " " BRISOL_WINE " " BRISOL_READER_EXE " " + arguments +
                    " </dev/null >" + read.string() + " 2>/dev/null"))
      return std::nullopt;
    std::ifstream in(read);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Two moves by mouse, then the client reads the board, presses cell 8 and moves the focus
  // there; each part of what it read is checked against the screen.
  void ReadAndPlay();

  // The client following the game as a reader does (listen), each line it says one utterance,
  // once it listens.
  void Listen() {
    const std::filesystem::path heard = RunDir() / "heard.txt";
    listener_ = std::make_unique<ChildProcess>(
        "/bin/sh", std::vector<std::string>{},
        std::vector<std::string>{"-c", "exec env " + WineEnvironment() +
                                           " " BRISOL_WINE " " BRISOL_READER_EXE
                                           " listen 180 </dev/null >" +
                                           heard.string() + " 2>/dev/null"});
    heard_ = std::make_unique<ReaderLog>(heard, [](const std::string& line) {
      return std::optional<ReaderLine>(ReaderLine{ReaderLine::Kind::Speech, line});
    });
    ASSERT_TRUE(Heard("listening", 0)) << "the reader does not listen";
  }
  // Where the reader says `words` from `from` on, once it does.
  std::optional<std::size_t> Heard(const std::string& words, std::size_t from) {
    return heard_->WaitFor(
        ReaderLine::Kind::Speech,
        [&](const std::string& said) { return said.find(words) != std::string::npos; }, from, 30s);
  }

  std::unique_ptr<ChildProcess> listener_;
  std::unique_ptr<ReaderLog> heard_;
};

// The same on a desktop of 192 dots per inch, where each cell covers twice its size.
class ScreenReaderAt192Dpi : public ScreenReaderUnderWine {
 protected:
  ScreenReaderAt192Dpi() {
    winePrefix_ = BRISOL_E2E_WINEPREFIX_192;
    scale_ = 2;
  }
};

void ScreenReaderUnderWine::ReadAndPlay() {
  ASSERT_NO_FATAL_FAILURE(Start());
  // A few moves by mouse first, so the names have pieces of both sides to tell.
  for (const int cell : {0, 63}) {
    const int rings = Count(ReadBoard("before"), 'W');
    ClickCell(cell);
    WaitForBoard([&](const std::string& b) { return Count(b, 'W') == rings + 1; }, "moved");
  }
  const std::string before = ReadBoard("read");
  ASSERT_EQ(Count(before, 'B'), 2);
  ASSERT_EQ(Count(before, 'W'), 3);

  // Cell 8 is column 2, row 1: the second child.
  const int pressed = 8;
  ASSERT_EQ(before[pressed], ' ');
  const std::optional<std::string> output = RunClient(std::to_string(ChildOf(pressed)));
  ASSERT_TRUE(output) << "the screen reader client did not run";
  SCOPED_TRACE("The client read:\n" + *output);

  EXPECT_TRUE(Has(LinesAfter(*output, ""), "table name=Board children=64"));
  const std::vector<std::string> cells = LinesAfter(*output, "cell ");
  ASSERT_EQ(cells.size(), 64u);
  for (int cell = 0; cell < 64; ++cell)
    EXPECT_TRUE(
        Has(cells, std::to_string(ChildOf(cell)) + " role=cell name=" + CellName(before, cell)))
        << "cell " << cell;
  // The frame is active: the board's focus cell is the centre's, which holds the opening ring.
  EXPECT_TRUE(Has(LinesAfter(*output, ""), "focus 28 column 4, row 4: green ring"));

  // The press is the person's move, and the computer answers it.
  const std::string after =
      WaitForBoard([](const std::string& b) { return Count(b, 'W') == 4; }, "pressed");
  ASSERT_EQ(after[pressed], 'B') << "the default action played no cross there";
  const int reply = [&] {
    for (int cell = 0; cell < 64; ++cell)
      if (after[cell] == 'W' && before[cell] != 'W') return cell;
    return -1;
  }();
  ASSERT_GE(reply, 0) << "no ring answered the press";
  EXPECT_TRUE(Has(LinesAfter(*output, ""), "press 2 hr=0"));
  const std::vector<std::string> events = LinesAfter(*output, "event ");
  EXPECT_TRUE(Has(events, "namechange child " + std::to_string(ChildOf(pressed)) + " " +
                              Position(pressed) + ": red cross"));
  EXPECT_TRUE(Has(events, "namechange child " + std::to_string(ChildOf(reply)) + " " +
                              Position(reply) + ": green ring"));
  const std::string announcement =
      "You: " + ShortPlace(pressed) + ". Computer: " + ShortPlace(reply) + ".";
  EXPECT_TRUE(Has(events, "namechange announcer " + announcement));
  EXPECT_TRUE(Has(events, "alert announcer " + announcement));
  const std::string pressedNow = Position(pressed) + ": red cross";
  EXPECT_TRUE(Has(LinesAfter(*output, "cell-after "), "2 " + pressedNow));

  // A screen reader's move to the cell takes the board's focus cell there, and it hears so.
  EXPECT_TRUE(Has(LinesAfter(*output, ""), "select 2 hr=0"));
  EXPECT_TRUE(Has(events, "focus child 2 " + pressedNow));
  EXPECT_TRUE(Has(LinesAfter(*output, ""), "focus-after 2 " + pressedNow));
  // Cell 8's square on the screen, as the board is drawn there.
  const ScreenPoint board = BoardOrigin();
  const int side = kCell * scale_;
  EXPECT_TRUE(Has(LinesAfter(*output, ""), "location 2 " + std::to_string(board.x + side) + " " +
                                               std::to_string(board.y) + " " +
                                               std::to_string(side) + " " + std::to_string(side)));
  EXPECT_TRUE(Has(LinesAfter(*output, ""), "hit 2"));

  // UI Automation reads the same names, after the move.
  const std::vector<std::string> uia = LinesAfter(*output, "uia cell ");
  ASSERT_EQ(uia.size(), 64u);
  for (int cell = 0; cell < 64; ++cell)
    EXPECT_TRUE(Has(uia, std::to_string(ChildOf(cell)) + " " + CellName(after, cell)))
        << "cell " << cell;
}

TEST_F(ScreenReaderUnderWine, ReadsNamesFocusAndEventsAndPlaysACellFromAnotherProcess) {
  ReadAndPlay();
}

TEST_F(ScreenReaderAt192Dpi, FindsTheCellsWhereTheScaledBoardShowsThem) {
  ReadAndPlay();
}

// A blind player chooses Beginner and wins a whole game from what the reader hears alone; the
// result is heard once. The Statistics dialog then reads its counts in the order they are seen,
// and the About box has nothing named by its resource number or its template's "Frame2".
TEST_F(ScreenReaderUnderWine, ABlindPlayerWinsAtBeginnerFromWhatTheReaderHears) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(Listen());
  std::size_t mark = heard_->Lines().size();
  Keys("alt+g b");
  ASSERT_TRUE(Heard("alert Level: Beginner.", mark));
  // The game opened before the reader listened: L says the last move again.
  mark = heard_->Lines().size();
  Keys("l");
  ASSERT_TRUE(Heard("alert New game. Computer: 4 4.", mark));
  const std::optional<std::string> result =
      PlayAGameByEar(*heard_, mark, 27, [&](const std::string& keys) { Keys(keys); });
  EXPECT_EQ(result, "You Win.");
  const std::vector<std::string> said = heard_->Speech(mark, heard_->Lines().size());
  EXPECT_EQ(std::count_if(said.begin(), said.end(),
                          [](const std::string& s) { return s.find("You Win.") != s.npos; }),
            1)
      << "the result was not heard once";
  Keys("Return");
  ASSERT_TRUE(WaitForNoOtherWindow());

  mark = heard_->Lines().size();
  Keys("alt+g s");
  EXPECT_TRUE(
      Heard("dialog Statistics: This session. You won: 1. Drawn: 0. I won: 0. Total. "
            "You won: 1. Drawn: 0. I won: 0.",
            mark));
  std::optional<std::string> walked = RunClient("walk Statistics");
  ASSERT_TRUE(walked);
  EXPECT_EQ(
      LinesAfter(*walked, "control text "),
      (std::vector<std::string>{"This session", "You won:", "You won: 1", "Drawn:", "Drawn: 0",
                                "I won:", "I won: 0", "Total", "You won:", "You won: 1",
                                "Drawn:", "Drawn: 0", "I won:", "I won: 0"}));
  Keys("Escape");
  ASSERT_TRUE(WaitForNoOtherWindow());

  mark = heard_->Lines().size();
  Keys("alt+h a");
  ASSERT_TRUE(Heard("dialog About Brisol", mark));
  walked = RunClient("walk \"About Brisol\"");
  ASSERT_TRUE(walked);
  const std::vector<std::string> controls = LinesAfter(*walked, "control ");
  EXPECT_EQ(std::vector<std::string>(controls.begin(),
                                     controls.begin() + std::min<std::size_t>(controls.size(), 7)),
            (std::vector<std::string>{
                "graphic", "text Quillmoor Software Brisol", "text Brisol Version 1.0",
                "text Copyright 1996 Quillmoor Software. All rights reserved.", "separator", "text",
                "text Quillmoor Software"}));
  for (const std::string& control : controls) {
    EXPECT_EQ(control.find("Frame2"), std::string::npos) << control;
    EXPECT_EQ(control.find("\xEF\xBF\xBF"), std::string::npos) << control;
  }
  Keys("Return");
  EXPECT_TRUE(WaitForNoOtherWindow());
  std::cout << "What the reader heard:\n";
  for (const std::string& line : heard_->Speech(0, heard_->Lines().size()))
    std::cout << "  " << line << "\n";
}

}  // namespace
