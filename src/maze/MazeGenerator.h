#pragma once
// The maze itself, without any painting: a grid of cols x rows cells, one
// byte each (bit 0: open passage to the right neighbour, bit 1: open passage
// to the lower neighbour), made by a depth-first search with random
// neighbour choice from a 32-bit seed. The same seed and the same numbers of
// cells always give the same maze. The search also finds the solution path
// from the start (0, 0) at the top left to the goal (cols - 1, rows - 1) at
// the bottom right; the outer frame has no openings.
#include <cstdint>
#include <vector>

namespace ornis {

// The maze's 32-bit random numbers: every draw first steps the seed
// (seed * 134775813 + 1, modulo 2^32), then a draw below n is the upper
// 32 bits of the 64-bit product seed * n.
class TMazeRandom {
 public:
  explicit TMazeRandom(std::uint32_t seed) : seed_(seed) {}
  std::uint32_t Next(std::uint32_t n) {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * n) >> 32);
  }
  std::uint32_t Seed() const { return seed_; }

 private:
  std::uint32_t seed_;
};

constexpr std::uint8_t kMazeOpenRight = 1;
constexpr std::uint8_t kMazeOpenDown = 2;
// The largest number of cells across or down (4 million cells in all).
constexpr int kMazeMaxSide = 2000;

struct TMaze {
  int cols = 0;
  int rows = 0;
  std::vector<std::uint8_t> cells;  // row by row: index y * cols + x
  // The solution path as cell indexes, from the goal (first) back to the
  // start (last); its size is the solution length in cells.
  std::vector<std::int32_t> path;

  int Length() const { return static_cast<int>(path.size()); }
  // The depth of the goal in the search: the path's length minus one.
  int GoalDepth() const { return Length() - 1; }
  std::uint8_t Cell(int x, int y) const { return cells[static_cast<std::size_t>(y) * cols + x]; }
  bool OpenRight(int x, int y) const { return (Cell(x, y) & kMazeOpenRight) != 0; }
  bool OpenDown(int x, int y) const { return (Cell(x, y) & kMazeOpenDown) != 0; }
  int X(std::int32_t index) const { return index % cols; }
  int Y(std::int32_t index) const { return index / cols; }
};

// Generates the maze. cols and rows are clamped to 1..kMazeMaxSide first
// (0 columns or rows would leave nothing to divide a picture by); a 1 x 1
// maze is its own solution, of length 1. The backtracking stack lives in
// growable memory, never on the call stack, so the largest maze needs no
// more call stack than the smallest.
TMaze GenerateMaze(int cols, int rows, std::uint32_t seed);

}  // namespace ornis
