#pragma once
// Painting a maze: the solution path (from the goal back to the start),
// the start and goal markers, then the walls on top. The painting goes to a
// small sink, so that the same pieces land on a QPainter (screen picture,
// printer, PDF) or in an SVG document.
#include <QLine>
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "core/Color.h"
#include "maze/MazeGenerator.h"

class QPainter;

namespace ornis {

// The choices of the two radio groups, by their index.
enum TMazePathStyle { psLine = 0, psBlock = 1 };
enum TMazePathColor { pcRainbow = 0, pcOneColor = 1 };

struct TMazeStyle {
  TMazePathColor pathColor = pcRainbow;
  TColor oneColor = clRed;
  TMazePathStyle pathStyle = psLine;
  bool showPath = true;
};

// Where the cells lie: cell (x, y) spans left + x * cellWidth ... and
// top + y * cellHeight ...
struct TMazeGeometry {
  int left = 0;
  int top = 0;
  int cellWidth = 2;
  int cellHeight = 2;

  QPoint Centre(int x, int y) const {
    return {left + x * cellWidth + cellWidth / 2, top + y * cellHeight + cellHeight / 2};
  }
  QRect CellRect(int x, int y) const {
    return {left + x * cellWidth, top + y * cellHeight, cellWidth, cellHeight};
  }
};

// The smallest cell, in pixels: narrower cells would be all wall.
constexpr int kMazeMinCellSize = 2;

// Cell width = width div cols and cell height = height div rows, but at
// least kMazeMinCellSize each: more cells than pixels widen the maze
// beyond the rectangle rather than divide by nothing.
TMazeGeometry MazeGeometry(int width, int height, int cols, int rows, int left = 0, int top = 0);

// The width of the line path's pen: a fifth of the smaller cell side, at
// least 1 pixel.
int MazePathPenWidth(const TMazeGeometry& geometry);

// The colour of the path piece at the given depth of a path whose goal lies
// at goalDepth: the one colour, or the rainbow from 780 nm at the goal down
// to 380 nm at the start.
TColor MazePathPieceColor(const TMazeStyle& style, int depth, int goalDepth);

// Receives the painted pieces. Colours are 0x00BBGGRR (or 0x02BBGGRR from the
// spectrum; only the three low bytes count). Pixel conventions: a line
// covers both of its end pixels; a filled rectangle covers width x height
// pixels; the frame covers the pixels of its edges, right and bottom edges
// included.
class TMazeSink {
 public:
  virtual ~TMazeSink() = default;
  // A piece of the line path: a round-capped line between two cell centres.
  virtual void PathLine(QPoint from, QPoint to, TColor color, int penWidth) = 0;
  // A piece of the block path: a whole cell.
  virtual void FillCell(const QRect& cell, TColor color) = 0;
  // A start or goal marker: a filled ellipse in the rectangle.
  virtual void Marker(const QRect& bounds, TColor color) = 0;
  // The outer frame, 1 pixel wide, black.
  virtual void Frame(const QRect& frame) = 0;
  // Inner walls, 1 pixel wide, black; called in batches.
  virtual void Walls(const QLine* lines, int count) = 0;
};

// Paints the maze into the sink.
void PaintMaze(TMazeSink& sink, const TMaze& maze, const TMazeGeometry& geometry, const TMazeStyle& style);

// A sink that paints with a QPainter, without antialiasing, in the
// painter's current coordinates (pixels of the device).
class TPainterMazeSink : public TMazeSink {
 public:
  explicit TPainterMazeSink(QPainter& painter);
  ~TPainterMazeSink() override;
  void PathLine(QPoint from, QPoint to, TColor color, int penWidth) override;
  void FillCell(const QRect& cell, TColor color) override;
  void Marker(const QRect& bounds, TColor color) override;
  void Frame(const QRect& frame) override;
  void Walls(const QLine* lines, int count) override;

 private:
  QPainter& painter_;
};

// Generates the maze for the seed and paints it with the painter into the
// rectangle of width x height pixels at (left, top); returns the solution
// length in cells. Columns and rows are clamped to 1..kMazeMaxSide and the
// cells to at least kMazeMinCellSize pixels.
int DrawMaze(QPainter& canvas, int width, int height, TMazePathColor pathColor, TColor oneColor,
             TMazePathStyle pathStyle, bool showPath, std::uint32_t seed, int top, int left, int rows, int cols);

}  // namespace ornis
