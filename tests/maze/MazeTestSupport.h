#pragma once
// Checks shared by the maze tests: the structure of a generated maze and
// the grid read back from a painted picture.
#include <QImage>
#include <deque>
#include <string>
#include <vector>

#include "maze/MazeGenerator.h"
#include "maze/MazePainter.h"

namespace ornis::test {

// Empty when the maze is a proper one: cols x rows - 1 open passages, every
// cell reachable from the start, no opening in the frame, and a path from
// the goal to the start through open passages whose length is the distance
// from the start to the goal plus one. Otherwise the first fault found.
inline std::string MazeFault(const TMaze& m) {
  const int n = m.cols * m.rows;
  if (static_cast<int>(m.cells.size()) != n) return "cell count";
  int passages = 0;
  for (int y = 0; y < m.rows; ++y)
    for (int x = 0; x < m.cols; ++x) {
      if (m.Cell(x, y) & ~3) return "unknown bits";
      passages += m.OpenRight(x, y) + m.OpenDown(x, y);
      if (x == m.cols - 1 && m.OpenRight(x, y)) return "opening in the right frame";
      if (y == m.rows - 1 && m.OpenDown(x, y)) return "opening in the bottom frame";
    }
  if (passages != n - 1) return "passages: " + std::to_string(passages) + " for " + std::to_string(n) + " cells";
  // Distances from the start through open passages.
  std::vector<int> dist(static_cast<std::size_t>(n), -1);
  std::deque<int> queue{0};
  dist[0] = 0;
  while (!queue.empty()) {
    const int i = queue.front();
    queue.pop_front();
    const int x = i % m.cols, y = i / m.cols;
    auto go = [&](int j) {
      if (dist[j] < 0) {
        dist[j] = dist[i] + 1;
        queue.push_back(j);
      }
    };
    if (x + 1 < m.cols && m.OpenRight(x, y)) go(i + 1);
    if (x > 0 && m.OpenRight(x - 1, y)) go(i - 1);
    if (y + 1 < m.rows && m.OpenDown(x, y)) go(i + m.cols);
    if (y > 0 && m.OpenDown(x, y - 1)) go(i - m.cols);
  }
  for (int i = 0; i < n; ++i)
    if (dist[i] < 0) return "cell " + std::to_string(i) + " unreachable";
  if (m.path.empty() || m.path.front() != n - 1 || m.path.back() != 0) return "path ends";
  if (m.Length() != dist[n - 1] + 1) return "path length " + std::to_string(m.Length());
  for (std::size_t k = 1; k < m.path.size(); ++k) {
    const int a = std::min(m.path[k - 1], m.path[k]), b = std::max(m.path[k - 1], m.path[k]);
    const bool open = (b - a == 1 && a / m.cols == b / m.cols && m.OpenRight(a % m.cols, a / m.cols)) ||
                      (b - a == m.cols && m.OpenDown(a % m.cols, a / m.cols));
    if (!open) return "path step " + std::to_string(k) + " through a wall";
  }
  return {};
}

inline bool IsBlack(QRgb c) { return (c & 0xFFFFFF) == 0; }

// The passages read back from a painted picture: a passage is open when the
// pixel in the middle of the edge between the two cells is not black.
inline std::vector<std::uint8_t> GridFromImage(const QImage& image, const TMazeGeometry& g, int cols, int rows) {
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(cols) * rows, 0);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      std::uint8_t bits = 0;
      if (!IsBlack(image.pixel(g.left + (x + 1) * g.cellWidth, g.top + y * g.cellHeight + g.cellHeight / 2)))
        bits |= kMazeOpenRight;
      if (!IsBlack(image.pixel(g.left + x * g.cellWidth + g.cellWidth / 2, g.top + (y + 1) * g.cellHeight)))
        bits |= kMazeOpenDown;
      cells[static_cast<std::size_t>(y) * cols + x] = bits;
    }
  return cells;
}

}  // namespace ornis::test
