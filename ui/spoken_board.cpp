/*
 * Builds spoken texts from a module's string patterns: a cell index becomes a column and row
 * phrase, which then fills one mark in the pattern for a cell or a move.
 */
#include "ui/spoken_board.h"

#include "platform/module.h"
#include "res/resource.h"
#include "ui/board_geometry.h"

namespace {

std::string SpokenPosition(const TModule* module, unsigned patternId, int cell) {
  // Cells are numbered down the columns, so the quotient gives the column and the remainder the
  // row: cell kBoardCells + 2 yields "2" and "3".
  return FillIn(ModuleText(module, patternId),
                {std::to_string(cell / kBoardCells + 1), std::to_string(cell % kBoardCells + 1)});
}

}  // namespace

std::string FillIn(const std::string& pattern, const std::vector<std::string>& arguments) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < arguments.size()) {
        // Inserted text is not scanned again, so a mark inside an argument stays literal. One
        // digit counts: %12 is argument 1 followed by "2".
        text += arguments[index];
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

std::string ModuleText(const TModule* module, unsigned id) {
  return module ? module->LoadString(id) : std::string();
}

std::string SpokenCell(const TModule* module, const Board& board, int cell) {
  const char piece = board[static_cast<std::size_t>(cell)];
  // Any value other than 'B' or 'W' is spoken as an empty cell.
  const unsigned content = piece == 'B'   ? IDS_CELLPERSON
                           : piece == 'W' ? IDS_CELLCOMPUTER
                                          : IDS_CELLEMPTY;
  return FillIn(ModuleText(module, IDS_CELLNAME),
                {SpokenPosition(module, IDS_CELLPOSITION, cell), ModuleText(module, content)});
}

std::string SpokenPlace(const TModule* module, int cell) {
  return SpokenPosition(module, IDS_SHORTPLACE, cell);
}

std::string SpokenMove(const TModule* module, unsigned textId, int cell) {
  return FillIn(ModuleText(module, textId), {SpokenPlace(module, cell)});
}
