#pragma once
// A maze as an SVG document, piece by piece as it is painted on screen.
#include <QByteArray>
#include <QSize>

#include "maze/MazePainter.h"

namespace ornis {

// An SVG document of size pixels on a white background, with the maze
// painted into it (pixel (x, y) is the unit square at (x, y)).
QByteArray MazeToSvg(const TMaze& maze, const TMazeGeometry& geometry, const TMazeStyle& style, QSize size);

}  // namespace ornis
