// This test binary replaces the global allocation functions to count every heap allocation, so
// a search that allocates shows up as a changed count.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "boards.h"
#include "engine/engine.h"

namespace {
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace {

TEST(EngineAllocation, CountingSeesAnAllocation) {
  const long before = allocations;
  std::vector<int> cells(64);
  EXPECT_GT(allocations, before);
}

TEST(EngineAllocation, SearchAllocatesNothing) {
  const std::vector<GamePosition> positions = RandomGamePositions(5, 2);
  for (int depthLimit : {0, 1, 3}) {
    for (const GamePosition& position : positions) {
      Board board = position.board;
      const long before = allocations;
      const int cell = ChooseMove(position.toMove, board.data(), position.pieceCount, depthLimit);
      // The search that counts its nodes allocates nothing either, and chooses the same cell.
      std::int64_t nodes = 0;
      const int counted =
          ChooseMove(position.toMove, board.data(), position.pieceCount, depthLimit, nodes);
      ASSERT_EQ(allocations, before) << "depth limit " << depthLimit;
      ASSERT_EQ(counted, cell) << "depth limit " << depthLimit;
    }
  }
}

}  // namespace
