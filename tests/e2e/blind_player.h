#pragma once
// A blind player's whole game, played from what a screen reader says and nothing else: the
// position is the one the announcements told ("New game. Computer: 4 4.", "You: 3 5. Computer:
// 4 4."), the move is the engine's choice for the crosses at Expert on that position, the focus
// cell is taken there with the arrow keys and the move played with Space once the reader has
// said the cell, and the game is over when the position heard holds five in a row or no empty
// cell; the reader then says the result. Run on both systems' readers (Orca's log on Linux, the
// reader client's under Wine).

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "reader_log.h"

class BlindPlayer {
 public:
  // Takes in one utterance: a new game clears the board heard, and each move heard is put on it.
  void Hear(const std::string& said);
  // The cell the player plays next.
  int ChooseMove() const;
  // Whether the game heard is over: five in a row, or a full board.
  bool GameOver() const;
  const Board& Heard() const { return board_; }

 private:
  Board board_ = EmptyBoard();

  static Board EmptyBoard() {
    Board blank;
    blank.fill(Blank);
    return blank;
  }
};

// The keys (xdotool's names) that take the focus cell from `from` to `to`.
std::string KeysBetween(int from, int to);

// Plays the game that the reader's lines from `from` on tell of, from the focus cell `focus`,
// typing with `keys`, until the reader says its result ("You Win.", "I Win!" or "Oh well, a
// draw."), which it returns; nothing when the reader does not say what the player waits for.
std::optional<std::string> PlayAGameByEar(ReaderLog& log, std::size_t from, int focus,
                                          const std::function<void(const std::string&)>& keys);
