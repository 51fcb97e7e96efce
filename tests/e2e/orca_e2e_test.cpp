// The desktop's screen reader, Orca, reading the real brisol on a private X server and
// accessibility bus, read from its debug log as it runs: what it says ("SPEECH OUTPUT") and what
// a braille display shows ("BRAILLE LINE"). Speech goes to speech-dispatcher with a silent
// synthesizer: the log is what it was told. Each case is one Orca session, as each start of Orca
// costs seconds: a short game by key with the board's reading keys, and a blind player's whole
// game won at Beginner from what Orca says alone, with the boxes and dialogs around it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "accessible_end_to_end.h"
#include "blind_player.h"
#include "orca_log.h"

namespace {

using Kind = ReaderLine::Kind;

class OrcaEndToEnd : public AccessibleEndToEnd {
 protected:
  OrcaEndToEnd() : AccessibleEndToEnd("brisol-orca-e2e") {}

  void SetUp() override {
    AccessibleEndToEnd::SetUp();
    if (HasFatalFailure()) return;
    if (!RunCommand("command -v orca >/dev/null")) GTEST_SKIP() << "Orca is not installed";
    const std::filesystem::path launcher = bus_->Home() / "orca";
    ASSERT_TRUE(LineBufferedOrca(launcher)) << "Orca's launcher is not as this test knows it";
    // speech-dispatcher, which Orca starts, with a synthesizer that says nothing, ending soon
    // after its last client.
    const std::filesystem::path config = bus_->Home() / ".config";
    const std::filesystem::path speechd = config / "speech-dispatcher";
    std::filesystem::create_directories(speechd / "modules");
    std::filesystem::create_directories(bus_->Home() / ".cache" / "speech-dispatcher" / "log");
    std::ofstream(speechd / "speechd.conf")
        << "Timeout 2\nAddModule \"silent\" \"sd_generic\" \"silent.conf\"\n"
           "DefaultModule silent\nLanguageDefaultModule \"en\" \"silent\"\n";
    std::ofstream(speechd / "modules" / "silent.conf")
        << "GenericExecuteSynth \"true\"\nAddVoice \"en\" \"MALE1\" \"en\"\n"
           "GenericLanguage \"en\" \"en\" \"utf-8\"\n";
    // Orca's preferences, new for each case, with the settings the case changes.
    const std::filesystem::path data = bus_->Home() / "orca-data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "orca");
    std::ofstream(data / "orca" / "orca-customizations.py") << "import orca.settings\n"
                                                            << customizations_;
    const std::filesystem::path logFile = bus_->Home() / "orca.log";
    std::filesystem::remove(logFile);
    log_ = std::make_unique<OrcaLog>(logFile);
    orca_ = std::make_unique<ChildProcess>(
        "/usr/bin/python3",
        std::vector<std::string>{"XDG_CONFIG_HOME=" + config.string(),
                                 "XDG_DATA_HOME=" + data.string()},
        std::vector<std::string>{launcher.string(), "--debug-file=" + logFile.string(), "-d",
                                 "mouse-review"});
    ASSERT_TRUE(Said("Screen reader on.", 0, 30s)) << "Orca did not start";
  }

  void TearDown() override {
    if (log_) {
      // No announcement is introduced by its role.
      for (const std::string& said : log_->Speech(0, Mark()))
        EXPECT_EQ(said.find("notification"), std::string::npos) << said;
    }
    if (HasFailure()) PrintTranscript();
    orca_.reset();
    GameEndToEnd::TearDown();
  }

  void PrintTranscript() {
    std::cout << "What Orca said (S) and showed on braille (B):\n";
    for (const ReaderLine& line : log_->Lines())
      std::cout << "  " << (line.kind == Kind::Speech ? "S " : "B ") << line.text << "\n";
  }

  std::size_t Mark() { return log_->Lines().size(); }

  // Where Orca says `text` from `from` on, once it does.
  std::optional<std::size_t> Said(const std::string& text, std::size_t from,
                                  std::chrono::milliseconds timeout = 15s) {
    return log_->WaitFor(
        Kind::Speech, [&](const std::string& t) { return t == text; }, from, timeout);
  }
  // Where a braille line from `from` on shows `text`, alone or ending the line, once one does.
  std::optional<std::size_t> Shown(const std::string& text, std::size_t from) {
    return log_->WaitFor(
        Kind::Braille,
        [&](const std::string& t) {
          return t.size() >= text.size() &&
                 t.compare(t.size() - text.size(), text.size(), text) == 0;
        },
        from, 15s);
  }

  // The cells Orca reads from `from` on, after a moment for any it would read after the first.
  std::vector<std::string> CellsSaid(std::size_t from) {
    log_->WaitFor(
        Kind::Speech, [](const std::string&) { return false; }, 0, 700ms);
    std::vector<std::string> cells;
    for (const std::string& said : log_->Speech(from, Mark()))
      if (said.rfind("column ", 0) == 0) cells.push_back(said);
    return cells;
  }

  // Sends `keys` and checks that Orca reads `cell` and no other cell.
  void ExpectReadAlone(const std::string& keys, const std::string& cell) {
    const std::size_t mark = Mark();
    Keys(keys);
    EXPECT_TRUE(Said(cell, mark)) << keys;
    EXPECT_EQ(CellsSaid(mark), std::vector<std::string>{cell}) << keys;
  }

  // Sends `keys` and checks that Orca says `announcement` (ending it with a full stop where it
  // has none) and shows it on braille; where it showed it.
  std::size_t ExpectAnnounced(const std::string& keys, const std::string& announcement) {
    const std::size_t mark = Mark();
    Keys(keys);
    const std::string spoken = announcement.back() == '.' ? announcement : announcement + '.';
    EXPECT_TRUE(Said(spoken, mark)) << keys << ": not said: " << spoken;
    const std::optional<std::size_t> shown = Shown(announcement, mark);
    EXPECT_TRUE(shown) << keys << ": not shown on braille: " << announcement;
    return shown.value_or(mark);
  }

  // Alt and `key` with the board active, until Orca reads `first`, the menu's first item. Orca
  // hears each key before the program does; with Alt and the letter sent at once the program can
  // take the letter first and the menu bar alone, so the two go apart.
  void OpenMenu(const std::string& key, const std::string& first) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      const std::size_t mark = Mark();
      ASSERT_TRUE(
          RunCommand("xdotool keydown Alt_L sleep 0.3 key " + key + " sleep 0.3 keyup Alt_L"));
      if (Said(first, mark, 3s)) return;
      Keys("Escape Escape");
    }
    FAIL() << "the menu did not open";
  }
  void OpenGameMenu() { OpenMenu("g", "New."); }

  // Makes the frame active again after a box or a dialog, as a window manager would.
  void ActivateFrame() { ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + window_)); }

  // Waits for a box or dialog of the game to show, then types `keys` at it and waits for it to go.
  void AnswerBox(const std::string& keys) {
    ASSERT_TRUE(PollUntil([&] { return !OtherWindows().empty(); }, 10s)) << "no box";
    ASSERT_TRUE(
        RunCommand("xdotool windowfocus --sync " + OtherWindows().front() + " key " + keys));
    ASSERT_TRUE(PollUntil([&] { return OtherWindows().empty(); }, 10s)) << "the box stayed";
  }

  // Python lines that set Orca's settings for the case (orca.settings.NAME = VALUE).
  std::string customizations_;
  std::unique_ptr<ChildProcess> orca_;
  std::unique_ptr<OrcaLog> log_;
};

// Orca with a braille flash of a fifth of a second, where its default is five seconds, so that
// what the line shows once an announcement has flashed is soon seen.
class OrcaFlashingBriefly : public OrcaEndToEnd {
 protected:
  OrcaFlashingBriefly() { customizations_ = "orca.settings.brailleFlashTime = 200\n"; }
};

// Orca saying the place of an item among its siblings as the focus reaches it, as a person may
// choose in its preferences ("Speak object's position").
class OrcaSayingPlaces : public OrcaEndToEnd {
 protected:
  OrcaSayingPlaces() { customizations_ = "orca.settings.enablePositionSpeaking = True\n"; }
};

TEST_F(OrcaFlashingBriefly, AShortGameIsReadCellByCellWithItsMovesSaidAndShownOnBraille) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The frame with its level, the board by its name and the focus cell, then the game that
  // opened with the computer's ring on it.
  std::optional<std::size_t> frame = Said("Brisol frame.", 0);
  ASSERT_TRUE(frame);
  EXPECT_TRUE(Said("Level: Intermediate.", *frame));
  std::optional<std::size_t> board = Said("Board", *frame);
  EXPECT_TRUE(board);
  EXPECT_EQ(CellsSaid(*frame), std::vector<std::string>{"column 4, row 4: green ring."});
  EXPECT_TRUE(Said("New game. Computer: 4 4.", *frame));
  EXPECT_TRUE(Shown("New game. Computer: 4 4.", *frame));

  // Where Am I (keypad Enter) says where the focus cell is once: its name holds its place.
  std::size_t mark = Mark();
  Keys("KP_Enter");
  EXPECT_TRUE(Said("28 of 64.", mark));
  EXPECT_EQ(CellsSaid(mark), std::vector<std::string>{"column 4, row 4: green ring."});

  // Up and down read the new cell alone, as left and right do; so do the other keys.
  ExpectReadAlone("Down", "column 4, row 5: empty.");
  ExpectReadAlone("Left", "column 3, row 5: empty.");
  ExpectReadAlone("Up", "column 3, row 4: empty.");
  ExpectReadAlone("Page_Down", "column 3, row 8: empty.");
  ExpectReadAlone("ctrl+End", "column 8, row 8: empty.");
  ExpectReadAlone("Page_Up", "column 8, row 1: empty.");
  ExpectReadAlone("ctrl+Home", "column 1, row 1: empty.");
  // A key at an edge says the cell again.
  ExpectAnnounced("Up", "column 1, row 1: empty");
  // A press on a taken cell says whose piece is there.
  mark = Mark();
  Keys("Right Right Right Down Down Down");
  EXPECT_TRUE(Said("column 4, row 4: green ring.", mark));
  ExpectAnnounced("space", "Taken by the computer: 4 4.");

  // The person plays down column 1; the computer completes five down column 4. After each move
  // the braille line shows the played cell with its cross, once the announcement has flashed.
  const struct {
    const char* keys;
    const char* said;
    const char* cell;
  } moves[] = {
      {"ctrl+Home space", "You: 1 1. Computer: 4 5.", "column 1, row 1: red cross list item"},
      {"Down space", "You: 1 2. Computer: 4 6.", "column 1, row 2: red cross list item"},
      {"Down Down space", "You: 1 4. Computer: 4 7.", "column 1, row 4: red cross list item"},
  };
  for (const auto& move : moves) {
    const std::size_t shown = ExpectAnnounced(move.keys, move.said);
    EXPECT_TRUE(Shown(move.cell, shown)) << move.keys << ": the braille line shows no cross";
  }

  // The board at a keystroke: the last move, the focus cell's row and column, the whole board
  // and the computer's four down column 4, open at both ends.
  ExpectAnnounced("l", "You: 1 4. Computer: 4 7.");
  ExpectAnnounced("r", "Row 4: cross 1; ring 4");
  ExpectAnnounced("c", "Column 1: crosses 1 2 4");
  ExpectAnnounced("b", "Board: crosses 1 1, 1 2, 1 4; rings 4 4, 4 5, 4 6, 4 7.");
  ExpectAnnounced("t", "Rings 4 4, 4 5, 4 6, 4 7; empty 4 3, 4 8.");

  // The last move: the result box is read and shows its text on braille, then the move that
  // ended the game flashes.
  mark = Mark();
  Keys("Down space");
  const std::optional<std::size_t> result = Said("alert I Win!", mark);
  EXPECT_TRUE(result) << "the result was not said";
  const std::optional<std::size_t> boxLine = Shown("I Win! alert OK push button", mark);
  EXPECT_TRUE(boxLine) << "the result is not on braille";
  EXPECT_TRUE(Said("You: 1 5. Computer: 4 3.", result.value_or(mark)));
  EXPECT_TRUE(Shown("You: 1 5. Computer: 4 3.", boxLine.value_or(mark)));
  const std::optional<std::string> box = WaitForWindowNamed("Brisol");
  ASSERT_TRUE(box) << "no result box";
  mark = Mark();
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + *box + " key Return"));
  ASSERT_TRUE(PollUntil([&] { return OtherWindows().empty(); }, 10s));
  ActivateFrame();
  // The focus back on the board reads its cell alone; the new game, which the person opens,
  // is said after it.
  std::optional<std::size_t> back = Said("column 1, row 5: empty.", mark);
  EXPECT_TRUE(back) << "the focus cell was not read on the board's return";
  EXPECT_TRUE(Said("New game. Your move.", back.value_or(mark)));
  EXPECT_EQ(CellsSaid(mark), std::vector<std::string>{"column 1, row 5: empty."});

  // Statistics reads its labels and numbers, each once, as it opens.
  ASSERT_NO_FATAL_FAILURE(OpenGameMenu());
  mark = Mark();
  Keys("s");
  EXPECT_TRUE(log_->WaitFor(
      Kind::Speech,
      [](const std::string& said) {
        return said ==
               "Statistics dialog This session. You won: 0. Drawn: 0. I won: 1. Total. "
               "You won: 0. Drawn: 0. I won: 1.";
      },
      mark, 15s));
  EXPECT_TRUE(Said("OK push button.", mark));
  // Flat review, line by line upwards from the buttons, reads each number with its label once.
  mark = Mark();
  Keys("KP_Up KP_Home KP_Home KP_Home");
  EXPECT_TRUE(Said("You won: 0", mark));
  const std::vector<std::string> reviewed = log_->Speech(mark, Mark());
  EXPECT_EQ(std::vector<std::string>(reviewed.end() - std::min<std::size_t>(reviewed.size(), 4),
                                     reviewed.end()),
            (std::vector<std::string>{"OK Clear", "I won: 1", "Drawn: 0", "You won: 0"}));
  Keys("Escape");
  ASSERT_TRUE(PollUntil([&] { return OtherWindows().empty(); }, 10s));
  mark = Mark();
  ActivateFrame();
  EXPECT_TRUE(Said("column 1, row 5: empty.", mark));
  EXPECT_EQ(CellsSaid(mark), std::vector<std::string>{"column 1, row 5: empty."});

  PrintTranscript();
}

// A blind player chooses Beginner, hearing its letter and its place among the levels, and wins a
// whole game from what Orca says alone; the boxes and dialogs around the game show their texts
// on braille and are read once.
TEST_F(OrcaSayingPlaces, ABlindPlayerWinsAtBeginnerFromWhatOrcaSays) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::optional<std::size_t> opened = Said("New game. Computer: 4 4.", 0);
  ASSERT_TRUE(opened);

  // The levels, each with its letter and its place among the three; Beginner is said when
  // chosen.
  ASSERT_NO_FATAL_FAILURE(OpenGameMenu());
  std::size_t mark = Mark();
  Keys("Down");
  EXPECT_TRUE(log_->WaitFor(
      Kind::Speech, [](const std::string& s) { return s.find("1 of 3") != std::string::npos; },
      mark, 15s))
      << "Beginner's place among the levels was not said";
  mark = Mark();
  Keys("KP_Enter");
  EXPECT_TRUE(Said("B", mark)) << "Beginner's letter was not said";
  const std::size_t chosen = ExpectAnnounced("Return", "Level: Beginner.");

  // The whole game, from what Orca says.
  const std::optional<std::string> result =
      PlayAGameByEar(*log_, *opened, 27, [&](const std::string& keys) { Keys(keys); });
  EXPECT_EQ(result, "You Win.");
  EXPECT_TRUE(Shown("You Win. alert OK push button", chosen)) << "the result is not on braille";
  ASSERT_NO_FATAL_FAILURE(AnswerBox("Return"));
  ActivateFrame();

  // How To Play shows its text on braille; the question before a new game does too, and No
  // leaves the game as it was.
  ASSERT_NO_FATAL_FAILURE(OpenMenu("h", "How To Play."));
  mark = Mark();
  Keys("h");
  EXPECT_TRUE(
      Shown("The object of Brisol is to be the first player to get five of your pieces in "
            "a row. Rows may be vertical, horizontal or diagonal. alert OK push button",
            mark));
  ASSERT_NO_FATAL_FAILURE(AnswerBox("Return"));
  ActivateFrame();
  ASSERT_NO_FATAL_FAILURE(OpenGameMenu());
  mark = Mark();
  Keys("n");
  EXPECT_TRUE(Said("alert Are you sure you want to start a new game?", mark));
  EXPECT_TRUE(Shown("Are you sure you want to start a new game? alert Yes push button", mark));
  // A question is answered by its buttons, Escape doing nothing, as the system's boxes have it.
  ASSERT_NO_FATAL_FAILURE(AnswerBox("n"));
  ActivateFrame();

  // About is read once, its icon and its line unnamed.
  ASSERT_NO_FATAL_FAILURE(OpenMenu("h", "How To Play."));
  mark = Mark();
  Keys("a");
  EXPECT_TRUE(Said("OK push button.", mark));
  const std::vector<std::string> about = log_->Speech(mark, Mark());
  const auto times = [&](const std::string& words) {
    return std::count_if(about.begin(), about.end(), [&](const std::string& said) {
      return said.find(words) != std::string::npos;
    });
  };
  EXPECT_EQ(times("Copyright 1996 Quillmoor Software"), 1);
  EXPECT_EQ(times("image"), 0);
  ASSERT_NO_FATAL_FAILURE(AnswerBox("Return"));
  ActivateFrame();

  // The question before clearing the statistics, on braille; No keeps them.
  ASSERT_NO_FATAL_FAILURE(OpenGameMenu());
  mark = Mark();
  Keys("s");
  ASSERT_TRUE(Said("OK push button.", mark));
  mark = Mark();
  Keys("Tab space");
  EXPECT_TRUE(Shown("Are you sure you want to clear the statistics? alert Yes push button", mark));
  ASSERT_TRUE(log_->WaitFor(
      Kind::Speech, [](const std::string& s) { return s == "Yes push button."; }, mark, 15s));
  Keys("n");
  ASSERT_NO_FATAL_FAILURE(AnswerBox("Escape"));
  PrintTranscript();
}

}  // namespace
