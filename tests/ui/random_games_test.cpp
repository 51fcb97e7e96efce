// Whole games of random clicks at every level, some of them made while the window is busy:
// each game ends in exactly one result and this run's counters gain what the file gains.
#include <random>

#include "board_fixture.h"
#include "res/resource.h"
#include "ui/results_store.h"

namespace {

TEST_F(BoardTest, SeededRandomGamesEachEndInOneResult) {
  StartWindow();
  std::mt19937 random(20261218);
  const auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  int results = 0;
  script_.onBox = [&](const MessageBoxCall& call) {
    const bool known =
        call.text == "You Win." || call.text == "I Win!" || call.text == "Oh well, a draw.";
    EXPECT_TRUE(known) << call.text;
    ++results;
  };

  constexpr int kGames = 300;
  for (int game = 0; game < kGames; ++game) {
    // Mostly the quick levels; every tenth game at Expert.
    const unsigned level = game % 10 == 9 ? CM_EXPERT : game % 2 ? CM_INTERMEDIATE : CM_BEGINNER;
    RouteCommand(level);
    const int before = results;
    for (int clicks = 0; results == before; ++clicks) {
      ASSERT_LT(clicks, 200) << "game " << game << " never ended";
      // A click queued first is dispatched by the pump while the window is busy.
      if (roll(4) == 0) PostClickCell(roll(64));
      std::vector<int> blanks;
      for (int cell = 0; cell < 64; ++cell) {
        if (Cells()[static_cast<std::size_t>(cell)] == ' ') blanks.push_back(cell);
      }
      ASSERT_FALSE(blanks.empty());
      ClickCell(blanks[static_cast<std::size_t>(roll(static_cast<int>(blanks.size())))]);
      Pump();
      ASSERT_FALSE(Access::Busy(*board_));
      ASSERT_EQ(CountPieces(Cells()), PieceCount());
      // After every completed turn the sides are level, or the computer is one ahead when it
      // opened the game.
      int person = 0;
      int computer = 0;
      for (char c : Cells()) {
        person += c == 'B';
        computer += c == 'W';
      }
      ASSERT_TRUE(computer == person || computer == person + 1) << person << " " << computer;
    }
    ASSERT_EQ(results, before + 1) << "game " << game;
  }
  EXPECT_EQ(static_cast<int>(script_.boxes.size()), results);
  EXPECT_EQ(results, kGames);
  EXPECT_EQ(board_->SessionYouWon, ReadResult(kYouWon));
  EXPECT_EQ(board_->SessionDrawn, ReadResult(kDrawn));
  EXPECT_EQ(board_->SessionIWon, ReadResult(kIWon));
  EXPECT_EQ(board_->SessionYouWon + board_->SessionDrawn + board_->SessionIWon, kGames);
}

}  // namespace
