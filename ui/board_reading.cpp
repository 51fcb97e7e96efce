#include "ui/board_reading.h"

#include <vector>

#include "res/resource.h"
#include "ui/board_geometry.h"
#include "ui/spoken_board.h"

namespace {

constexpr char kPerson = 'B';
constexpr char kComputer = 'W';

// The places of a list, one after the other: numbers apart by a space ("3 6"), and the short
// places of cells, which hold a space themselves, by a comma ("1 1, 1 2").
std::string Joined(const std::vector<std::string>& places, const char* separator) {
  std::string joined;
  for (const std::string& place : places) {
    if (!joined.empty()) joined += separator;
    joined += place;
  }
  return joined;
}

// "crosses 3 6; rings 4 5 7", "cross 2", or nothing when neither side has a place.
std::string Sides(const TModule* module, const std::vector<std::string>& crosses,
                  const std::vector<std::string>& rings, const char* separator) {
  const auto side = [&](const std::vector<std::string>& places, unsigned one, unsigned many) {
    if (places.empty()) return std::string();
    return FillIn(ModuleText(module, places.size() == 1 ? one : many), {Joined(places, separator)});
  };
  const std::string crossText = side(crosses, IDS_ONECROSS, IDS_CROSSES);
  const std::string ringText = side(rings, IDS_ONERING, IDS_RINGS);
  if (crossText.empty() || ringText.empty()) return crossText + ringText;
  return FillIn(ModuleText(module, IDS_TWOSIDES), {crossText, ringText});
}

// One row or column: `cellOf(i)` is its i-th cell, place i + 1.
template <typename CellOf>
std::string LineReading(const TModule* module, const Board& board, unsigned patternId, int line,
                        CellOf cellOf) {
  std::vector<std::string> crosses;
  std::vector<std::string> rings;
  for (int i = 0; i < kBoardCells; ++i) {
    const char piece = board[static_cast<std::size_t>(cellOf(i))];
    if (piece == kPerson) crosses.push_back(std::to_string(i + 1));
    if (piece == kComputer) rings.push_back(std::to_string(i + 1));
  }
  std::string pieces = Sides(module, crosses, rings, " ");
  if (pieces.empty()) pieces = ModuleText(module, IDS_LINEEMPTY);
  return FillIn(ModuleText(module, patternId), {std::to_string(line + 1), pieces});
}

// A line of four of one side and the empty cells that complete it to five.
struct OpenLine {
  char piece;
  std::vector<int> four;
  std::vector<int> empty;
};

// Every five-cell window, as the engine's window table gives them: a window begins at a cell
// when it is the last of the windows through that cell.
template <typename Visit>
void ForEachWindow(Visit visit) {
  for (int start = 0; start < kBoardCells * kBoardCells; ++start) {
    for (std::size_t d = 0; d < DirectionStep.size(); ++d) {
      const int count = WindowCount[static_cast<std::size_t>(start)][d];
      const int step = DirectionStep[d];
      if (count > 0 &&
          WindowStart[static_cast<std::size_t>(start)][d] + (count - 1) * step == start)
        visit(start, step);
    }
  }
}

// The open lines, the person's first, each in the order of its window; a four open at both
// ends is one line with two empty cells.
std::vector<OpenLine> OpenLines(const Board& board) {
  std::vector<OpenLine> lines;
  for (const char piece : {kPerson, kComputer}) {
    ForEachWindow([&](int start, int step) {
      std::vector<int> four;
      int empty = -1;
      for (int i = 0; i < 5; ++i) {
        const int cell = start + i * step;
        const char held = board[static_cast<std::size_t>(cell)];
        if (held == piece) four.push_back(cell);
        if (held == Blank) empty = cell;
      }
      if (four.size() != 4 || empty < 0) return;
      for (OpenLine& line : lines) {
        if (line.piece == piece && line.four == four) {
          line.empty.push_back(empty);
          return;
        }
      }
      lines.push_back({piece, four, {empty}});
    });
  }
  return lines;
}

std::vector<std::string> Places(const TModule* module, const std::vector<int>& cells) {
  std::vector<std::string> places;
  for (const int cell : cells) places.push_back(SpokenPlace(module, cell));
  return places;
}

}  // namespace

std::string RowReading(const TModule* module, const Board& board, int row) {
  return LineReading(module, board, IDS_ROWREADING, row,
                     [row](int column) { return column * kBoardCells + row; });
}

std::string ColumnReading(const TModule* module, const Board& board, int column) {
  return LineReading(module, board, IDS_COLUMNREADING, column,
                     [column](int row) { return column * kBoardCells + row; });
}

std::string BoardReading(const TModule* module, const Board& board) {
  std::vector<int> crosses;
  std::vector<int> rings;
  for (int cell = 0; cell < kBoardCells * kBoardCells; ++cell) {
    if (board[static_cast<std::size_t>(cell)] == kPerson) crosses.push_back(cell);
    if (board[static_cast<std::size_t>(cell)] == kComputer) rings.push_back(cell);
  }
  const std::string pieces = Sides(module, Places(module, crosses), Places(module, rings), ", ");
  if (pieces.empty()) return ModuleText(module, IDS_BOARDEMPTY);
  return FillIn(ModuleText(module, IDS_BOARDREADING), {pieces});
}

std::string OpenLinesReading(const TModule* module, const Board& board) {
  std::string reading;
  for (const OpenLine& line : OpenLines(board)) {
    if (!reading.empty()) reading += ' ';
    reading +=
        FillIn(ModuleText(module, line.piece == kPerson ? IDS_OPENCROSSES : IDS_OPENRINGS),
               {Joined(Places(module, line.four), ", "), Joined(Places(module, line.empty), ", ")});
  }
  return reading.empty() ? ModuleText(module, IDS_NOOPENLINES) : reading;
}
