/*
 * Turns a generated TMaze into calls on a TMazeSink. PaintMaze sends the path, or the two markers,
 * before the walls, so the walls land on top. MazeGeometry maps cells to pixels and
 * MazePathPieceColor colours each path piece by its depth. TPainterMazeSink forwards the pieces to
 * a QPainter, saving its state on construction and restoring it on destruction. DrawMaze ties
 * generation, style and sink together in one call.
 */
#include "maze/MazePainter.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "maze/Spectra.h"

namespace ornis {

namespace {

// Only the three colour channels are used, so the high byte of a spectrum colour is dropped.
QColor ToRgb(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Collects wall lines and hands them to the sink in batches.
class TWallBatch {
 public:
  explicit TWallBatch(TMazeSink& sink) : sink_(sink) { lines_.reserve(kBatch); }
  // Lines left over after the last full batch reach the sink when the batch is destroyed, in
  // PaintWalls after its final runs are closed.
  ~TWallBatch() { Flush(); }
  void Add(int x1, int y1, int x2, int y2) {
    lines_.emplace_back(x1, y1, x2, y2);
    // The sink never gets more than 4096 lines per call.
    if (lines_.size() == kBatch) Flush();
  }
  void Flush() {
    if (!lines_.empty()) sink_.Walls(lines_.data(), static_cast<int>(lines_.size()));
    lines_.clear();
  }

 private:
  static constexpr std::size_t kBatch = 4096;
  TMazeSink& sink_;
  std::vector<QLine> lines_;
};

void PaintPath(TMazeSink& sink, const TMaze& maze, const TMazeGeometry& g, const TMazeStyle& style) {
  const int goalDepth = maze.GoalDepth();
  const int penWidth = MazePathPenWidth(g);
  QPoint last;
  // From the goal (depth goalDepth) back to the start (depth 0).
  for (int i = 0; i < maze.Length(); ++i) {
    const std::int32_t cell = maze.path[static_cast<std::size_t>(i)];
    const int x = maze.X(cell), y = maze.Y(cell);
    // Path index i lies at depth goalDepth - i. For a path of 5 cells, i = 0 is the goal at depth
    // 4 and i = 4 is the start at depth 0.
    const TColor color = MazePathPieceColor(style, goalDepth - i, goalDepth);
    if (style.pathStyle == psBlock) {
      sink.FillCell(g.CellRect(x, y), color);
      continue;
    }
    const QPoint centre = g.Centre(x, y);
    // At the goal the pen only moves to its centre; a maze of one cell gets
    // a dot there.
    if (i > 0 || maze.Length() == 1) sink.PathLine(i > 0 ? last : centre, centre, color, penWidth);
    last = centre;
  }
}

void PaintMarkers(TMazeSink& sink, const TMaze& maze, const TMazeGeometry& g) {
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{maze.cols - 1, maze.rows - 1}}) {
    const QRect cell = g.CellRect(x, y);
    // The marker fills the middle 60 % of the cell: a 10-pixel cell gives an ellipse from 2 to 8,
    // 6 pixels across.
    const int x1 = cell.left() + g.cellWidth * 20 / 100, x2 = cell.left() + g.cellWidth * 80 / 100;
    const int y1 = cell.top() + g.cellHeight * 20 / 100, y2 = cell.top() + g.cellHeight * 80 / 100;
    sink.Marker(QRect(x1, y1, x2 - x1, y2 - y1), clRed);
  }
}

// The frame, then a line for every closed passage. Lines of neighbouring
// closed passages are joined into one (the pixels are the same), and the
// walls on the frame are left to the frame.
void PaintWalls(TMazeSink& sink, const TMaze& maze, const TMazeGeometry& g) {
  const int cols = maze.cols, rows = maze.rows;
  sink.Frame(QRect(g.left, g.top, cols * g.cellWidth, rows * g.cellHeight));
  TWallBatch batch(sink);
  // runStart[x] is the row where column x's current stretch of closed right walls began, or -1
  // when none is open. This lets one line span several rows.
  std::vector<int> runStart(static_cast<std::size_t>(cols), -1);  // open vertical runs per column
  auto endVertical = [&](int x, int yEnd) {
    const int px = g.left + (x + 1) * g.cellWidth;
    batch.Add(px, g.top + runStart[x] * g.cellHeight, px, g.top + yEnd * g.cellHeight);
    runStart[x] = -1;
  };
  for (int y = 0; y < rows; ++y) {
    const std::uint8_t* row = maze.cells.data() + static_cast<std::size_t>(y) * cols;
    // Right walls: a cell's wall runs from its top to its bottom edge.
    for (int x = 0; x + 1 < cols; ++x) {
      if (!(row[x] & kMazeOpenRight)) {
        if (runStart[x] < 0) runStart[x] = y;
      } else if (runStart[x] >= 0) {
        // If column 0 is closed in rows 2 to 4 and open in row 5, one line runs from top +
        // 2·cellHeight to top + 5·cellHeight.
        endVertical(x, y);
      }
    }
    // Lower walls: from the cell's left to its right edge.
    if (y + 1 < rows) {
      const int py = g.top + (y + 1) * g.cellHeight;
      int start = -1;
      // x runs up to cols, so a run that reaches the right edge is closed at x == cols.
      for (int x = 0; x <= cols; ++x) {
        const bool closed = x < cols && !(row[x] & kMazeOpenDown);
        if (closed && start < 0) start = x;
        if (!closed && start >= 0) {
          batch.Add(g.left + start * g.cellWidth, py, g.left + x * g.cellWidth, py);
          start = -1;
        }
      }
    }
  }
  // Runs still open after the last row end at the frame's bottom edge.
  for (int x = 0; x + 1 < cols; ++x)
    if (runStart[x] >= 0) endVertical(x, rows);
}

}  // namespace

TMazeGeometry MazeGeometry(int width, int height, int cols, int rows, int left, int top) {
  cols = std::clamp(cols, 1, kMazeMaxSide);
  rows = std::clamp(rows, 1, kMazeMaxSide);
  TMazeGeometry g;
  g.left = left;
  g.top = top;
  // With width 100 and 300 columns, 100 / 300 is 0, so cells become 2 px and the maze is 600 px
  // wide.
  g.cellWidth = std::max(kMazeMinCellSize, width / cols);
  g.cellHeight = std::max(kMazeMinCellSize, height / rows);
  return g;
}

int MazePathPenWidth(const TMazeGeometry& g) {
  // Cells of 10 x 12 give a pen of 2. Cells of 4 give 0, which is raised to 1.
  return std::max(1, std::min(g.cellWidth, g.cellHeight) * 2 / 10);
}

TColor MazePathPieceColor(const TMazeStyle& style, int depth, int goalDepth) {
  if (style.pathColor != pcRainbow) return style.oneColor;
  // A goal depth of 0 (a one-cell maze) would otherwise divide by zero.
  if (goalDepth <= 0) return WavelengthToColor(380);
  // depth / goalDepth runs from 0 to 1 and maps linearly onto 380..780 nm.
  return WavelengthToColor(static_cast<double>(depth) / goalDepth * 400 + 380);
}

void PaintMaze(TMazeSink& sink, const TMaze& maze, const TMazeGeometry& geometry, const TMazeStyle& style) {
  // Only a default-constructed maze has no cells, because GenerateMaze always makes at least one.
  if (maze.cells.empty()) return;
  if (style.showPath)
    PaintPath(sink, maze, geometry, style);
  else
    PaintMarkers(sink, maze, geometry);
  PaintWalls(sink, maze, geometry);
}

TPainterMazeSink::TPainterMazeSink(QPainter& painter) : painter_(painter) {
  // Saved before antialiasing is switched off, so the destructor's restore brings back the
  // caller's setting.
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

TPainterMazeSink::~TPainterMazeSink() { painter_.restore(); }

void TPainterMazeSink::PathLine(QPoint from, QPoint to, TColor color, int penWidth) {
  painter_.setPen(QPen(ToRgb(color), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter_.drawLine(from, to);
}

void TPainterMazeSink::FillCell(const QRect& cell, TColor color) { painter_.fillRect(cell, ToRgb(color)); }

void TPainterMazeSink::Marker(const QRect& bounds, TColor color) {
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(ToRgb(color));
  painter_.drawEllipse(bounds);
}

void TPainterMazeSink::Frame(const QRect& frame) {
  painter_.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
  painter_.setBrush(Qt::NoBrush);
  // Frame resets the brush first, otherwise a marker's red brush would fill the frame.
  painter_.drawRect(frame);
}

void TPainterMazeSink::Walls(const QLine* lines, int count) {
  painter_.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
  painter_.drawLines(lines, count);
}

int DrawMaze(QPainter& canvas, int width, int height, TMazePathColor pathColor, TColor oneColor,
             TMazePathStyle pathStyle, bool showPath, std::uint32_t seed, int top, int left, int rows, int cols) {
  const TMaze maze = GenerateMaze(cols, rows, seed);
  TMazeStyle style;
  style.pathColor = pathColor;
  style.oneColor = oneColor;
  style.pathStyle = pathStyle;
  style.showPath = showPath;
  TPainterMazeSink sink(canvas);
  // DrawMaze takes top before left, while MazeGeometry takes left before top. The clamped
  // maze.cols and maze.rows are passed on.
  PaintMaze(sink, maze, MazeGeometry(width, height, maze.cols, maze.rows, left, top), style);
  return maze.Length();
}

}  // namespace ornis
