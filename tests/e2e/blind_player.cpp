/*
 * Plays a whole game from a screen reader's speech alone. PlayAGameByEar feeds spoken lines to a
 * BlindPlayer, which rebuilds the board from them and picks the next move; the move goes out as
 * keys, and the next step waits until the reader has confirmed the last. Cells are numbered column
 * * 8 + row, both from 0.
 */
#include "blind_player.h"

#include <algorithm>
#include <regex>

#include "board_words.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kResults[] = {"You Win.", "I Win!", "Oh well, a draw."};

int Pieces(const Board& board) {
  return static_cast<int>(64 - std::count(board.begin(), board.end(), Blank));
}

std::string Repeated(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += (keys.empty() ? "" : " ") + key;
  return keys;
}

}  // namespace

// The board is cleared before the moves are read, because one text can hold both: "New game.
// Computer: 4 4." leaves a single 'W' at (4 - 1) * 8 + 4 - 1 = 27.
void BlindPlayer::Hear(const std::string& said) {
  if (said.find("New game.") != std::string::npos) board_.fill(Blank);
  static const std::regex move("(You|Computer): ([1-8]) ([1-8])\\.");
  for (std::sregex_iterator found(said.begin(), said.end(), move), end; found != end; ++found) {
    const int cell = (std::stoi((*found)[2]) - 1) * 8 + std::stoi((*found)[3]) - 1;
    board_[static_cast<std::size_t>(cell)] = (*found)[1] == "You" ? 'B' : 'W';
  }
}

int BlindPlayer::ChooseMove() const {
  // This method is const, so the search gets a copy it may write to. The :: below reaches the free
  // function, which the method's own name hides.
  Board scratch = board_;
  return ::ChooseMove('B', scratch.data(), Pieces(board_), 3);
}

bool BlindPlayer::GameOver() const {
  for (int cell = 0; cell < 64; ++cell)
    if (board_[static_cast<std::size_t>(cell)] != Blank && IsWinningCell(cell, board_.data()))
      return true;
  return Pieces(board_) == 64;
}

// From 27 (column 3, row 3) to 8 (column 1, row 0) the differences are -2 and -3, giving "Left
// Left Up Up Up". Equal cells give an empty string.
std::string KeysBetween(int from, int to) {
  const int across = to / 8 - from / 8;
  const int down = to % 8 - from % 8;
  std::string keys = Repeated(across < 0 ? "Left" : "Right", std::abs(across));
  const std::string vertical = Repeated(down < 0 ? "Up" : "Down", std::abs(down));
  if (!keys.empty() && !vertical.empty()) keys += ' ';
  return keys + vertical;
}

std::optional<std::string> PlayAGameByEar(ReaderLog& log, std::size_t from, int focus,
                                          const std::function<void(const std::string&)>& keys) {
  BlindPlayer player;
  // Index of the first line not yet heard; it only moves forward, so no line is applied twice.
  std::size_t heard = from;
  const auto hearAll = [&] {
    const std::vector<ReaderLine>& lines = log.Lines();
    for (; heard < lines.size(); ++heard)
      if (lines[heard].kind == ReaderLine::Kind::Speech) player.Hear(lines[heard].text);
  };
  const auto said = [&](const std::string& words, std::size_t since) {
    return log.WaitFor(
        ReaderLine::Kind::Speech,
        [&](const std::string& text) { return text.find(words) != std::string::npos; }, since, 15s);
  };
  // The opening must be on the board before the first move is chosen.
  hearAll();
  while (!player.GameOver()) {
    const int cell = player.ChooseMove();
    if (cell < 0) return std::nullopt;
    // The mark is taken before the keys go out, so an earlier mention of the same cell can't pass
    // for the answer.
    const std::size_t beforeKeys = log.Lines().size();
    if (cell != focus) keys(KeysBetween(focus, cell));
    // The reader says the focus cell is there, and empty.
    if (!said(Position(cell) + ": empty", beforeKeys)) return std::nullopt;
    focus = cell;
    const std::size_t beforeMove = log.Lines().size();
    keys("space");
    if (!said("You: " + ShortPlace(cell) + ".", beforeMove)) return std::nullopt;
    hearAll();
    if (player.GameOver()) {
      // Searches from before the move, since the result may already have been spoken by now.
      const std::optional<std::size_t> result = log.WaitFor(
          ReaderLine::Kind::Speech,
          [](const std::string& text) {
            return std::any_of(std::begin(kResults), std::end(kResults),
                               [&](const char* r) { return text.find(r) != std::string::npos; });
          },
          beforeMove, 15s);
      if (!result) return std::nullopt;
      const std::string& text = log.Lines()[*result].text;
      for (const char* r : kResults)
        if (text.find(r) != std::string::npos) return r;
    }
  }
  // Reached only when the speech heard before the first move already described a finished game.
  return std::nullopt;
}
