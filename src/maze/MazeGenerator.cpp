#include "maze/MazeGenerator.h"

#include <algorithm>

namespace ornis {

TMaze GenerateMaze(int cols, int rows, std::uint32_t seed) {
  TMaze maze;
  maze.cols = cols = std::clamp(cols, 1, kMazeMaxSide);
  maze.rows = rows = std::clamp(rows, 1, kMazeMaxSide);
  maze.cells.assign(static_cast<std::size_t>(cols) * rows, 0);
  std::uint8_t* const cell = maze.cells.data();
  auto index = [cols](int x, int y) { return static_cast<std::int32_t>(y * cols + x); };
  // A cell is visited when it has a passage itself or its left or upper
  // neighbour has one into it; positions outside the grid count as visited.
  auto visited = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= cols || y >= rows) return true;
    const std::int32_t i = index(x, y);
    return cell[i] != 0 || (x > 0 && (cell[i - 1] & kMazeOpenRight)) ||
           (y > 0 && (cell[i - cols] & kMazeOpenDown));
  };

  enum { kNone = -1, kRight, kLeft, kDown, kUp };
  TMazeRandom random(seed);
  std::vector<std::int32_t> stack;  // the cells to go back to
  int x = 0, y = 0, depth = 0, pathCounter = -1;
  const int goalX = cols - 1, goalY = rows - 1;
  do {
    // The unvisited neighbours in the order right, left, down, up: the right
    // one is taken without a draw, each later one replaces the choice when a
    // draw below the number found so far gives 0.
    int k = 0, choice = kNone;
    if (!visited(x + 1, y)) {
      k = 1;
      choice = kRight;
    }
    if (!visited(x - 1, y) && random.Next(++k) == 0) choice = kLeft;
    if (!visited(x, y + 1) && random.Next(++k) == 0) choice = kDown;
    if (!visited(x, y - 1) && random.Next(++k) == 0) choice = kUp;

    if (choice != kNone) {
      // The passage is stored on the left one of two horizontal neighbours
      // and on the upper one of two vertical neighbours.
      switch (choice) {
        case kRight: cell[index(x, y)] |= kMazeOpenRight; break;
        case kLeft: cell[index(x - 1, y)] |= kMazeOpenRight; break;
        case kDown: cell[index(x, y)] |= kMazeOpenDown; break;
        case kUp: cell[index(x, y - 1)] |= kMazeOpenDown; break;
      }
      stack.push_back(index(x, y));
      ++depth;
      x += choice == kRight ? 1 : choice == kLeft ? -1 : 0;
      y += choice == kDown ? 1 : choice == kUp ? -1 : 0;
    } else if (depth >= 1) {
      // A dead end: going back. The cells left while the path counter is
      // not below the depth are the goal and the cells that led to it.
      if (x == goalX && y == goalY) pathCounter = depth;
      if (pathCounter >= depth) {
        maze.path.push_back(index(x, y));
        --pathCounter;
      }
      const std::int32_t back = stack.back();
      stack.pop_back();
      x = back % cols;
      y = back / cols;
      --depth;
    }
  } while (depth != 0);
  maze.path.push_back(index(0, 0));  // the start closes the path
  return maze;
}

}  // namespace ornis
