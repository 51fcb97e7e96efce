// The real brisol executable on a private X server and accessibility bus, played from the
// keyboard (xdotool) and read by an AT-SPI client as a screen reader reads it: the board as a
// table of named cells, the focus cell, moves by key and by the cells' press action, the
// announcements of moves, and the labels of the Statistics dialog and the About box.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "accessible_end_to_end.h"
#include "board_words.h"

namespace {

class AccessibleGame : public AccessibleEndToEnd {
 protected:
  AccessibleGame() : AccessibleEndToEnd("brisol-a11y-e2e") {}

  void SetUp() override {
    AccessibleEndToEnd::SetUp();
    if (HasFatalFailure()) return;
    client_->ClearEvents();
    eventsRead_ = 0;
  }

  void TearDown() override {
    if (HasFailure()) {
      std::cout << "What the bus carried:\n";
      for (const BusEvent& event : client_->Events()) std::cout << "  " << Line(event) << "\n";
    }
    GameEndToEnd::TearDown();
  }

  static std::string Line(const BusEvent& event) {
    return event.type + " " + std::to_string(event.detail) + " [" + event.role + "] " + event.name;
  }

  // Starts brisol and finds its application and its board on the bus.
  void StartOnBus() {
    ASSERT_NO_FATAL_FAILURE(Start());
    application_ = client_->Application(game_->Pid(), 10s);
    ASSERT_TRUE(application_) << "brisol did not appear on the accessibility bus";
    ASSERT_TRUE(client_->WaitFor(
        [&] {
          table_ = AtspiClient::Find(application_.get(), "table", [](auto&) { return true; });
          return table_ != nullptr;
        },
        10s))
        << "no table on the bus";
  }

  // Waits for an event of `type` from a `role` whose name satisfies `name`, after the one the
  // last wait found; returns its name.
  std::optional<std::string> WaitForEvent(const std::string& type, const std::string& role,
                                          const std::function<bool(const std::string&)>& name,
                                          std::chrono::milliseconds timeout = 15s) {
    std::optional<std::string> found;
    client_->WaitFor(
        [&] {
          const std::vector<BusEvent>& events = client_->Events();
          for (std::size_t& seen = eventsRead_; seen < events.size() && !found; ++seen)
            if (events[seen].type == type && events[seen].role == role && name(events[seen].name))
              found = events[seen].name;
          return found.has_value();
        },
        timeout);
    return found;
  }

  // The next cell to be focused, by its name.
  std::optional<std::string> WaitForFocusedCell(const std::string& name) {
    return WaitForEvent("focus:", "table cell", [&](const std::string& n) { return n == name; });
  }

  // The next announcement, a notification shown with a text that starts with `start`.
  std::optional<std::string> WaitForAnnouncement(const std::string& start,
                                                 std::chrono::milliseconds timeout = 15s) {
    return WaitForEvent(
        "object:state-changed:showing", "notification",
        [&](const std::string& n) { return n.rfind(start, 0) == 0; }, timeout);
  }

  // The names of the 64 cells, in the order of the board's cell index.
  std::string CellNameMismatches(const std::string& board) {
    std::string mismatches;
    for (int cell = 0; cell < 64; ++cell) {
      Accessible accessible = AtspiClient::CellAt(table_.get(), cell % 8, cell / 8);
      const std::string name = accessible ? AtspiClient::Name(accessible.get()) : "(none)";
      if (name != CellName(board, cell)) mismatches += name + " /= " + CellName(board, cell) + "\n";
    }
    return mismatches;
  }

  std::string WaitForBoard(const std::function<bool(const std::string&)>& wanted,
                           const std::string& label) {
    std::string board;
    PollUntil([&] { return wanted(board = ReadBoard(label)); }, 15s);
    return board;
  }

  Accessible application_;
  Accessible table_;
  std::size_t eventsRead_ = 0;
};

TEST_F(AccessibleGame, BoardIsATableOfNamedCellsPlayedByKeysAndByPressActions) {
  ASSERT_NO_FATAL_FAILURE(StartOnBus());
  EXPECT_EQ(AtspiClient::Rows(table_.get()), 8);
  EXPECT_EQ(AtspiClient::Columns(table_.get()), 8);
  EXPECT_EQ(AtspiClient::ChildCount(table_.get()), 64);

  // The frame is active, so the board has the keyboard, its focus on the centre cell, which
  // holds the computer's opening ring.
  EXPECT_TRUE(WaitForFocusedCell("column 4, row 4: green ring"));
  Keys("Left Up");
  EXPECT_TRUE(WaitForFocusedCell("column 3, row 3: empty"));
  Keys("Home");
  EXPECT_TRUE(WaitForFocusedCell("column 1, row 3: empty"));
  Keys("End");
  EXPECT_TRUE(WaitForFocusedCell("column 8, row 3: empty"));
  // The focus stops at the edges.
  Keys("Right Down Down Down Down Down Down Down Down");
  EXPECT_TRUE(WaitForFocusedCell("column 8, row 8: empty"));
  {
    Accessible corner = AtspiClient::CellAt(table_.get(), 7, 7);
    ASSERT_TRUE(corner);
    EXPECT_TRUE(client_->WaitFor([&] { return AtspiClient::IsFocused(corner.get()); }, 5s));
  }

  // Return places the person's piece on the focus cell, as a click there would.
  Keys("Return");
  const std::optional<std::string> byKey = WaitForAnnouncement("You: column 8, row 8. Computer:");
  ASSERT_TRUE(byKey) << "no announcement of the move by key";
  std::string board =
      WaitForBoard([](const std::string& b) { return Count(b, 'W') == 2; }, "after-key");
  EXPECT_EQ(board[63], 'B');
  EXPECT_EQ(Count(board, 'B'), 1);
  EXPECT_EQ(*byKey,
            "You: column 8, row 8. Computer: " + Position(NewPiece(board, 'W', {27})) + ".");

  // Space on a taken cell does nothing, as a click on it does.
  Keys("space");
  EXPECT_FALSE(WaitForAnnouncement("You:", 1500ms)) << "a move on a taken cell";
  EXPECT_EQ(ReadBoard("taken"), board);

  // The press action of column 1, row 1 is the person's move there.
  Accessible first = AtspiClient::CellAt(table_.get(), 0, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(AtspiClient::Name(first.get()), "column 1, row 1: empty");
  ASSERT_TRUE(AtspiClient::DoAction(first.get(), "Press"));
  const std::optional<std::string> byAction =
      WaitForAnnouncement("You: column 1, row 1. Computer:");
  ASSERT_TRUE(byAction) << "no announcement of the move by the press action";
  board = WaitForBoard([](const std::string& b) { return Count(b, 'W') == 3; }, "after-press");
  EXPECT_EQ(board[0], 'B');
  EXPECT_EQ(Count(board, 'B'), 2);
  EXPECT_EQ(AtspiClient::Name(first.get()), "column 1, row 1: red cross");

  // Every cell is named for what the screen shows on it.
  EXPECT_EQ(CellNameMismatches(board), "");
}

// The person's moves for a whole game: even columns, and no five rows in a row within a
// column, so the person completes no line and the computer wins or the board fills.
std::vector<int> HarmlessCells() {
  std::vector<int> cells;
  for (int column : {0, 2, 4, 6})
    for (int row : {0, 1, 3, 4, 6, 7}) cells.push_back(column * 8 + row);
  return cells;
}

// The names of the objects of `role` below `root`, in the order of the tree.
std::vector<std::string> NamesOf(AtspiAccessible* root, const std::string& role) {
  std::vector<std::string> names;
  for (const Accessible& found : AtspiClient::FindAll(root, role))
    names.push_back(AtspiClient::Name(found.get()));
  return names;
}

TEST_F(AccessibleGame, DialogsShowTheirTextsAsLabelsAndTabThroughTheirButtons) {
  std::ofstream(ProfileFile()) << "[Statistics]\nYouWon=10\nDrawn=2\nIWon=7\n";
  ASSERT_NO_FATAL_FAILURE(StartOnBus());

  Keys("alt+g");
  ASSERT_TRUE(PollUntil([&] { return !OtherWindows().empty(); }, 10s)) << "no Game menu";
  Keys("s");
  ASSERT_TRUE(WaitForEvent("focus:", "push button", [](auto& n) { return n == "OK"; }))
      << "the Statistics dialog opened without the focus on OK";
  Accessible statistics;
  ASSERT_TRUE(client_->WaitFor(
      [&] {
        statistics = AtspiClient::Find(application_.get(), "dialog",
                                       [](const std::string& n) { return n == "Statistics"; });
        return statistics != nullptr;
      },
      10s));
  // Each number is read with the label on its left; the group headings stand alone.
  EXPECT_EQ(NamesOf(statistics.get(), "label"),
            (std::vector<std::string>{"You won:", "Drawn:", "I won:", "This session", "Total",
                                      "You won:", "Drawn:", "I won:", "You won: 0", "Drawn: 0",
                                      "I won: 0", "You won: 10", "I won: 7", "Drawn: 2"}));
  EXPECT_EQ(NamesOf(statistics.get(), "push button"), (std::vector<std::string>{"OK", "Clear"}));

  // Tab and Shift+Tab go through the buttons, which are the template's tab stops.
  Keys("Tab");
  EXPECT_TRUE(WaitForEvent("focus:", "push button", [](auto& n) { return n == "Clear"; }));
  Keys("shift+Tab");
  EXPECT_TRUE(WaitForEvent("focus:", "push button", [](auto& n) { return n == "OK"; }));
  Keys("Escape");
  ASSERT_TRUE(PollUntil([&] { return OtherWindows().empty(); }, 10s)) << "Escape left it open";
  // With the frame active again (a window manager would make it so), the board has the keyboard.
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + window_));
  EXPECT_TRUE(WaitForFocusedCell("column 4, row 4: green ring"));

  Keys("alt+h");
  ASSERT_TRUE(PollUntil([&] { return !OtherWindows().empty(); }, 10s)) << "no Help menu";
  Keys("a");
  Accessible about;
  ASSERT_TRUE(client_->WaitFor(
      [&] {
        about = AtspiClient::Find(application_.get(), "dialog",
                                  [](const std::string& n) { return n == "About Brisol"; });
        return about != nullptr && NamesOf(about.get(), "label").size() == 5;
      },
      10s));
  EXPECT_EQ(NamesOf(about.get(), "label"),
            (std::vector<std::string>{"Brisol Version 1.0", "Quillmoor Software Brisol",
                                      "Copyright 1996 Quillmoor Software. All rights reserved.", "",
                                      "Quillmoor Software"}));
  EXPECT_EQ(NamesOf(about.get(), "image"), (std::vector<std::string>{"Brisol"}));
  EXPECT_EQ(NamesOf(about.get(), "separator").size(), 1u);
  Keys("Return");
  EXPECT_TRUE(PollUntil([&] { return OtherWindows().empty(); }, 10s)) << "Return left it open";
}

// A whole game played by the cells' press actions, as a screen reader user can play it: each
// turn is announced, the result is read from its box, and after the box the board is empty
// again. The test prints what the bus carried for a person to hear.
TEST_F(AccessibleGame, AWholeGameIsAnnouncedTurnByTurnAndEndsWithItsResultRead) {
  ASSERT_NO_FATAL_FAILURE(StartOnBus());
  std::vector<std::string> transcript;
  ASSERT_TRUE(WaitForFocusedCell("column 4, row 4: green ring"));
  transcript.push_back("focus: column 4, row 4: green ring");

  const std::vector<std::string> results = {"I Win!", "You Win.", "Oh well, a draw."};
  std::optional<std::string> result;
  for (int cell : HarmlessCells()) {
    Accessible accessible = AtspiClient::CellAt(table_.get(), cell % 8, cell / 8);
    ASSERT_TRUE(accessible);
    if (AtspiClient::Name(accessible.get()) != Position(cell) + ": empty") continue;
    ASSERT_TRUE(AtspiClient::DoAction(accessible.get(), "Press"));
    const std::optional<std::string> turn = WaitForAnnouncement("You: " + Position(cell) + ".");
    ASSERT_TRUE(turn) << "no announcement of the move on " << Position(cell);
    transcript.push_back("announced: " + *turn);
    EXPECT_EQ(AtspiClient::Name(accessible.get()), Position(cell) + ": red cross");
    // The box of a result is up right after the turn that ended the game is announced.
    if (PollUntil([&] { return !OtherWindows().empty(); }, 300ms)) {
      Accessible label;
      ASSERT_TRUE(client_->WaitFor(
          [&] {
            label = AtspiClient::Find(application_.get(), "label", [&](const std::string& n) {
              return std::find(results.begin(), results.end(), n) != results.end();
            });
            return label != nullptr;
          },
          10s))
          << "the result box has no label with a result";
      result = AtspiClient::Name(label.get());
      transcript.push_back("box: " + *result);
      break;
    }
  }
  ASSERT_TRUE(result) << "the game did not end";
  EXPECT_EQ(*result, "I Win!") << "the person completes no line";

  const std::vector<std::string> boxes = OtherWindows();
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + boxes.front() + " key Return"));
  ASSERT_TRUE(PollUntil([&] { return OtherWindows().empty(); }, 10s));
  // The person opens the second game: the board is empty, and every cell says so.
  EXPECT_TRUE(
      client_->WaitFor([&] { return CellNameMismatches(std::string(64, ' ')).empty(); }, 10s))
      << CellNameMismatches(std::string(64, ' '));
  ASSERT_TRUE(RunCommand("xdotool windowfocus --sync " + window_));
  const std::optional<std::string> focus = WaitForEvent(
      "focus:", "table cell", [](const std::string& n) { return n.rfind("column", 0) == 0; });
  ASSERT_TRUE(focus);
  transcript.push_back("focus: " + *focus);

  std::cout << "What a screen reader is told during the game:\n";
  for (const std::string& line : transcript) std::cout << "  " << line << "\n";
}

}  // namespace
