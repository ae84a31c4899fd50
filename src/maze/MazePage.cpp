/*
 * Lays out one printed maze page. MazePageArea gives the rectangle inside 5 % margins, and
 * MazeFitsPage checks the cell size against that rectangle. PaintMazePage draws the maze there
 * with DrawMaze and then the texts in the bottom margin, saving and restoring the painter around
 * the texts.
 */
#include "maze/MazePage.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

#include "core/Rounding.h"

namespace ornis {

namespace {

QFont PageFont(int pixelSize, bool bold, bool italic) {
  QFont font(QStringLiteral("Arial"));
  // At least 1 pixel, so a very small page still gives a valid font.
  font.setPixelSize(std::max(1, pixelSize));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace

QRect MazePageArea(QSize page) {
  // Integer margins: a 1000 x 1400 page gives margins of 50 and 70 and an area of 900 x 1260 at
  // (50, 70).
  const int mx = page.width() * 5 / 100, my = page.height() * 5 / 100;
  return QRect(mx, my, page.width() - 2 * mx, page.height() - 2 * my);
}

bool MazeFitsPage(QSize page, int cols, int rows) {
  const QRect area = MazePageArea(page);
  // Counts below 1 fail before the divisions are reached.
  return cols >= 1 && rows >= 1 && area.width() / cols >= kMazeMinCellSize &&
         area.height() / rows >= kMazeMinCellSize;
}

int PaintMazePage(QPainter& painter, QSize page, int cols, int rows, std::uint32_t seed, const TMazeStyle& style,
                  const TMazePageTexts& texts) {
  const QRect area = MazePageArea(page);
  const int length = DrawMaze(painter, area.width(), area.height(), style.pathColor, style.oneColor,
                              style.pathStyle, style.showPath, seed, area.top(), area.left(), rows, cols);
  painter.save();
  // The publisher lines just below the maze, at the left and at the right.
  const int h = page.height();
  const int publisherSize = RoundHalfEven(h * 0.025L);
  // area.bottom() + 1 is the first pixel row below the maze; the box is two text lines high.
  const QRect lines(area.left(), area.bottom() + 1 + RoundHalfEven(h * 0.005L), area.width(), publisherSize * 2);
  painter.setPen(QColor(0, 0, 255));
  painter.setFont(PageFont(publisherSize, true, true));
  painter.drawText(lines, Qt::AlignLeft | Qt::AlignTop, texts.publisherName);
  painter.setFont(PageFont(publisherSize, true, false));
  painter.drawText(lines, Qt::AlignRight | Qt::AlignTop, texts.publisherAddress);
  // The cells and the seed, centred at the very bottom.
  const int cellsSize = RoundHalfEven(h * 0.015L);
  painter.setPen(Qt::black);
  painter.setFont(PageFont(cellsSize, false, false));
  // A box two lines high across the full page width, at the page's bottom edge.
  painter.drawText(QRect(0, h - cellsSize * 2, page.width(), cellsSize * 2), Qt::AlignHCenter | Qt::AlignBottom,
                   texts.cellsLine);
  painter.restore();
  return length;
}

}  // namespace ornis
