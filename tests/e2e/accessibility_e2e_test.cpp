// The real brisol executable on a private X server and accessibility bus, played from the
// keyboard (xdotool) and read by an AT-SPI client as a screen reader reads it: the board as a
// pane named "Board" of named cells (a table to a tool that asks), the focus cell and the keys
// that move it, moves by key and by the cells' press action, the announcements of moves, of a
// taken cell and of a new game, the levels as radio items, the keys after the menu bar, and the
// labels and description of the Statistics dialog and the labels of the About box.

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
          table_ = AtspiClient::Find(application_.get(), "layered pane",
                                     [](const std::string& name) { return name == "Board"; });
          return table_ != nullptr;
        },
        10s))
        << "no board on the bus";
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
    return WaitForEvent("focus:", "list item", [&](const std::string& n) { return n == name; });
  }

  // The next announcement whose text starts with `start`: the text is the name of the
  // announcing notification's label, renamed as the notification shows anew.
  std::optional<std::string> WaitForAnnouncement(const std::string& start,
                                                 std::chrono::milliseconds timeout = 15s) {
    return WaitForEvent(
        "object:property-change:accessible-name", "label",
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

TEST_F(AccessibleGame, BoardOfNamedCellsIsPlayedByKeysAndByPressActions) {
  ASSERT_NO_FATAL_FAILURE(StartOnBus());
  EXPECT_EQ(AtspiClient::Rows(table_.get()), 8);
  EXPECT_EQ(AtspiClient::Columns(table_.get()), 8);
  EXPECT_EQ(AtspiClient::ChildCount(table_.get()), 64);

  // The frame is active, so the board has the keyboard, its focus on the centre cell, which
  // holds the computer's opening ring; the game that opened with it is announced.
  EXPECT_TRUE(WaitForFocusedCell("column 4, row 4: green ring"));
  EXPECT_TRUE(WaitForAnnouncement("New game. Computer: 4 4."));
  // Page Up and Page Down go to the ends of the column, Ctrl+Home and Ctrl+End to the corners.
  Keys("Page_Up");
  EXPECT_TRUE(WaitForFocusedCell("column 4, row 1: empty"));
  Keys("Page_Down");
  EXPECT_TRUE(WaitForFocusedCell("column 4, row 8: empty"));
  Keys("ctrl+Home");
  EXPECT_TRUE(WaitForFocusedCell("column 1, row 1: empty"));
  Keys("ctrl+End");
  EXPECT_TRUE(WaitForFocusedCell("column 8, row 8: empty"));
  Keys("ctrl+Home Right Right Right Down Down Down");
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
  const std::optional<std::string> byKey = WaitForAnnouncement("You: 8 8. Computer:");
  ASSERT_TRUE(byKey) << "no announcement of the move by key";
  std::string board =
      WaitForBoard([](const std::string& b) { return Count(b, 'W') == 2; }, "after-key");
  EXPECT_EQ(board[63], 'B');
  EXPECT_EQ(Count(board, 'B'), 1);
  EXPECT_EQ(*byKey, "You: 8 8. Computer: " + ShortPlace(NewPiece(board, 'W', {27})) + ".");

  // Space on a taken cell plays nothing, as a click on it does, and says whose piece is there.
  Keys("space");
  EXPECT_EQ(WaitForAnnouncement("Taken"), "Taken by you: 8 8.");
  EXPECT_FALSE(WaitForAnnouncement("You:", 1500ms)) << "a move on a taken cell";
  EXPECT_EQ(ReadBoard("taken"), board);

  // The press action of column 1, row 1 is the person's move there.
  Accessible first = AtspiClient::CellAt(table_.get(), 0, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(AtspiClient::Name(first.get()), "column 1, row 1: empty");
  ASSERT_TRUE(AtspiClient::DoAction(first.get(), "Press"));
  const std::optional<std::string> byAction = WaitForAnnouncement("You: 1 1. Computer:");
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
  // Each text is a label of its own, a number labelled by the text on its left; the dialog's
  // description says them all in reading order, each label with its number.
  EXPECT_EQ(
      NamesOf(statistics.get(), "label"),
      (std::vector<std::string>{"You won:", "Drawn:", "I won:", "This session", "Total",
                                "You won:", "Drawn:", "I won:", "0", "0", "0", "10", "7", "2"}));
  EXPECT_EQ(AtspiClient::Description(statistics.get()),
            "This session. You won: 0. Drawn: 0. I won: 0. Total. You won: 10. Drawn: 2. "
            "I won: 7.");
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
  EXPECT_EQ(NamesOf(about.get(), "image"), (std::vector<std::string>{""}));
  // Its texts label nothing and read well alone: the box has no description to read them again.
  EXPECT_EQ(AtspiClient::Description(about.get()), "");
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
    const std::optional<std::string> turn = WaitForAnnouncement("You: " + ShortPlace(cell) + ".");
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
      "focus:", "list item", [](const std::string& n) { return n.rfind("column", 0) == 0; });
  ASSERT_TRUE(focus);
  transcript.push_back("focus: " + *focus);
  const std::optional<std::string> opened = WaitForAnnouncement("New game.");
  EXPECT_EQ(opened, "New game. Your move.");
  if (opened) transcript.push_back("announced: " + *opened);

  std::cout << "What a screen reader is told during the game:\n";
  for (const std::string& line : transcript) std::cout << "  " << line << "\n";
}

// The levels are radio items, the level in use checked, each with its letter and its place in
// the group of the three; the items themselves draw no box (menu_check_test). After the menu
// bar has had the keyboard twice, the board has it again.
TEST_F(AccessibleGame, LevelsAreRadioItemsAndTheBoardGetsTheKeysBackFromTheMenuBar) {
  std::ofstream(ProfileFile()) << "[Settings]\nLevel=2\n";
  ASSERT_NO_FATAL_FAILURE(StartOnBus());
  ASSERT_TRUE(WaitForFocusedCell("column 4, row 4: green ring"));

  // The Game menu, down to Intermediate. Without a window manager a popup may close as soon
  // as it opens (the focus moving between the X windows); it is opened again then.
  std::vector<std::string> read;
  bool reached = false;
  for (int attempt = 0; attempt < 3 && !reached; ++attempt) {
    Keys("alt+g");
    if (!WaitForEvent(
            "focus:", "menu item", [](auto& n) { return n == "New"; }, 5s)) {
      Keys("Escape Escape");
      continue;
    }
    if (read.empty()) {
      // Each level with its letter, in a group of the three, at its place there.
      for (const Accessible& level : AtspiClient::FindAll(application_.get(), "radio button")) {
        const Accessible group = AtspiClient::Parent(level.get());
        read.push_back(AtspiClient::Name(level.get()) +
                       (AtspiClient::HasState(level.get(), "checked") ? " checked" : "") + " " +
                       AtspiClient::KeyBinding(level.get()) + " " +
                       std::to_string(AtspiClient::IndexInParent(level.get()) + 1) + " of " +
                       std::to_string(group ? AtspiClient::ChildCount(group.get()) : 0));
      }
      Accessible newGame = AtspiClient::Find(application_.get(), "menu item",
                                             [](const std::string& n) { return n == "New"; });
      EXPECT_EQ(newGame ? AtspiClient::KeyBinding(newGame.get()) : "", "n;<Alt>g:n;");
      EXPECT_EQ(NamesOf(application_.get(), "menu item"),
                (std::vector<std::string>{"Game", "New", "Statistics...", "Exit", "Help",
                                          "How To Play", "About..."}));
    }
    // The keys a person reads the menu with reach the levels.
    Keys("Down Down");
    reached = WaitForEvent(
                  "focus:", "radio button", [](auto& n) { return n == "Intermediate"; }, 3s)
                  .has_value();
    if (!reached) Keys("Escape Escape");
  }
  EXPECT_TRUE(reached) << "the keys did not reach the levels";
  EXPECT_EQ(read, (std::vector<std::string>{"Beginner b;<Alt>g:b; 1 of 3",
                                            "Intermediate i;<Alt>g:i; 2 of 3",
                                            "Expert checked e;<Alt>g:e; 3 of 3"}));

  // Escape, Alt+G, Escape, Escape: the menu bar has had the keyboard twice and closes.
  Keys("Escape alt+g");
  EXPECT_TRUE(WaitForEvent("focus:", "menu item", [](auto& n) { return n == "New"; }));
  Keys("Escape Escape");
  ASSERT_TRUE(PollUntil([&] { return OtherWindows().empty(); }, 10s)) << "the menu stayed open";
  Keys("ctrl+Home");
  EXPECT_TRUE(WaitForFocusedCell("column 1, row 1: empty")) << "the board lost the keys";
}

}  // namespace
