#pragma once
// A maze on one printed page: the maze inside margins of 5 % of the page's
// width and height, the publisher lines and the cells-and-seed line in the
// bottom margin.
#include <QSize>
#include <QString>
#include <cstdint>

#include "maze/MazePainter.h"

class QPainter;

namespace ornis {

struct TMazePageTexts {
  QString publisherName;     // at the left, bold italic
  QString publisherAddress;  // at the right, bold
  QString cellsLine;         // centred at the very bottom
};

// The rectangle inside the margins.
QRect MazePageArea(QSize page);

// Whether cols x rows cells get kMazeMinCellSize pixels each inside the
// margins of a page of that many device pixels.
bool MazeFitsPage(QSize page, int cols, int rows);

// Paints the maze and the texts on a page of page.width() x page.height()
// device pixels (the painter's origin at its top left); returns the
// solution length.
int PaintMazePage(QPainter& painter, QSize page, int cols, int rows, std::uint32_t seed, const TMazeStyle& style,
                  const TMazePageTexts& texts);

}  // namespace ornis
