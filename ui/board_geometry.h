#pragma once
// The board on the screen: 8 cells a side, each 24 by 24 pixels, so the board window's client
// area is 192 pixels square and the main frame is sized around it.

inline constexpr int kBoardCells = 8;
inline constexpr int kCellSize = 24;
inline constexpr int kBoardSide = kBoardCells * kCellSize;
