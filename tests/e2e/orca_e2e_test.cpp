// The desktop's screen reader, Orca, reading the real brisol on a private X server and
// accessibility bus during a short game played by key, read from its debug log as it runs: what
// it says ("SPEECH OUTPUT") and what a braille display shows ("BRAILLE LINE"). Speech goes to
// speech-dispatcher with a silent synthesizer: the log is what it was told. One Orca session
// covers the whole game, as each start of Orca costs seconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "accessible_end_to_end.h"
#include "orca_log.h"

namespace {

using Kind = OrcaLine::Kind;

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
    const std::filesystem::path logFile = bus_->Home() / "orca.log";
    std::filesystem::remove(logFile);
    log_ = std::make_unique<OrcaLog>(logFile);
    orca_ = std::make_unique<ChildProcess>(
        "/usr/bin/python3", std::vector<std::string>{"XDG_CONFIG_HOME=" + config.string()},
        std::vector<std::string>{launcher.string(), "--debug-file=" + logFile.string(), "-d",
                                 "mouse-review"});
    ASSERT_TRUE(Said("Screen reader on.", 0, 30s)) << "Orca did not start";
  }

  void TearDown() override {
    if (HasFailure()) PrintTranscript();
    orca_.reset();
    GameEndToEnd::TearDown();
  }

  void PrintTranscript() {
    std::cout << "What Orca said (S) and showed on braille (B):\n";
    for (const OrcaLine& line : log_->Lines())
      std::cout << "  " << (line.kind == Kind::Speech ? "S " : "B ") << line.text << "\n";
  }

  std::size_t Mark() { return log_->Lines().size(); }

  // Where Orca says or shows `text` from `from` on, once it does.
  std::optional<std::size_t> Said(const std::string& text, std::size_t from,
                                  std::chrono::milliseconds timeout = 15s) {
    return log_->WaitFor(
        Kind::Speech, [&](const std::string& t) { return t == text; }, from, timeout);
  }
  std::optional<std::size_t> Shown(const std::string& text, std::size_t from) {
    return log_->WaitFor(
        Kind::Braille, [&](const std::string& t) { return t == text; }, from, 15s);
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

  // Sends `keys`, which play a move or press a cell, and checks that Orca says and shows
  // `announcement`.
  void ExpectAnnounced(const std::string& keys, const std::string& announcement) {
    const std::size_t mark = Mark();
    Keys(keys);
    const std::optional<std::size_t> said = Said(announcement, mark);
    EXPECT_TRUE(said) << keys << ": not said: " << announcement;
    EXPECT_TRUE(Shown(announcement, mark)) << keys << ": not shown on braille: " << announcement;
  }

  // Alt+G with the board active, until Orca reads the Game menu's first item. Orca hears each
  // key before the program does; with Alt and G sent at once the program can take G first
  // and the menu bar alone, so the two go apart.
  void OpenGameMenu() {
    for (int attempt = 0; attempt < 3; ++attempt) {
      const std::size_t mark = Mark();
      ASSERT_TRUE(RunCommand("xdotool keydown Alt_L sleep 0.3 key g sleep 0.3 keyup Alt_L"));
      if (Said("New.", mark, 3s)) return;
      Keys("Escape Escape");
    }
    FAIL() << "the Game menu did not open";
  }

  // Makes the frame active again after a box or a dialog, as a window manager would.
  void ActivateFrame() { ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + window_)); }

  std::unique_ptr<ChildProcess> orca_;
  std::unique_ptr<OrcaLog> log_;
};

TEST_F(OrcaEndToEnd, AShortGameIsReadCellByCellWithItsMovesSaidAndShownOnBraille) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The frame, the board by its name and the focus cell, then the game that opened with the
  // computer's ring on it.
  std::optional<std::size_t> frame = Said("Brisol frame.", 0);
  ASSERT_TRUE(frame);
  std::optional<std::size_t> board = Said("Board", *frame);
  EXPECT_TRUE(board);
  EXPECT_EQ(CellsSaid(*frame), std::vector<std::string>{"column 4, row 4: green ring."});
  EXPECT_TRUE(Said("New game. Computer: column 4, row 4.", *frame));
  EXPECT_TRUE(Shown("New game. Computer: column 4, row 4.", *frame));

  // Where Am I (keypad Enter) says where the focus cell is once: its name holds its place.
  std::size_t mark = Mark();
  Keys("KP_Enter");
  EXPECT_TRUE(Said("28 of 64.", mark));
  EXPECT_EQ(CellsSaid(mark), std::vector<std::string>{"column 4, row 4: green ring."});

  // Up and down read the new cell alone, as left and right do; so do the new keys.
  ExpectReadAlone("Down", "column 4, row 5: empty.");
  ExpectReadAlone("Left", "column 3, row 5: empty.");
  ExpectReadAlone("Up", "column 3, row 4: empty.");
  ExpectReadAlone("Page_Down", "column 3, row 8: empty.");
  ExpectReadAlone("ctrl+End", "column 8, row 8: empty.");
  ExpectReadAlone("Page_Up", "column 8, row 1: empty.");
  ExpectReadAlone("ctrl+Home", "column 1, row 1: empty.");
  // A press on a taken cell is said and shown.
  mark = Mark();
  Keys("Right Right Right Down Down Down");
  EXPECT_TRUE(Said("column 4, row 4: green ring.", mark));
  ExpectAnnounced("space", "Taken: column 4, row 4.");

  // The person plays down column 1; the computer completes five down column 4.
  ExpectAnnounced("ctrl+Home space", "You: column 1, row 1. Computer: column 4, row 5.");
  ExpectAnnounced("Down space", "You: column 1, row 2. Computer: column 4, row 6.");
  ExpectAnnounced("Down Down space", "You: column 1, row 4. Computer: column 4, row 7.");
  mark = Mark();
  ExpectAnnounced("Down space", "You: column 1, row 5. Computer: column 4, row 3.");
  EXPECT_TRUE(Said("I Win!", mark));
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

}  // namespace
