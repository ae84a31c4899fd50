// Painting: wall pixels, path pieces and their colours, the start and goal
// markers, the smallest cells, and the same grid at every size and style.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSvgRenderer>

#include "MazeTestSupport.h"
#include "maze/MazePage.h"
#include "maze/MazePainter.h"
#include "maze/MazePicture.h"
#include "maze/MazeSvg.h"
#include "maze/Spectra.h"

namespace ornis {
namespace {

QImage White(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QRgb Rgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// Black where the frame or a closed passage's line lies, by the rules: the
// frame from (left, top) to (left + cols*cw, top + rows*ch) inclusive; a
// right wall from the cell's top to its bottom edge inclusive, a lower wall
// from its left to its right edge inclusive.
bool ExpectedBlack(const TMaze& m, const TMazeGeometry& g, int px, int py) {
  const int right = g.left + m.cols * g.cellWidth, bottom = g.top + m.rows * g.cellHeight;
  if ((py == g.top || py == bottom) && px >= g.left && px <= right) return true;
  if ((px == g.left || px == right) && py >= g.top && py <= bottom) return true;
  for (int y = 0; y < m.rows; ++y)
    for (int x = 0; x < m.cols; ++x) {
      const int cl = g.left + x * g.cellWidth, ct = g.top + y * g.cellHeight;
      if (!m.OpenRight(x, y) && px == cl + g.cellWidth && py >= ct && py <= ct + g.cellHeight) return true;
      if (!m.OpenDown(x, y) && py == ct + g.cellHeight && px >= cl && px <= cl + g.cellWidth) return true;
    }
  return false;
}

TEST(MazePainterTest, WallPixelsFollowTheGrid) {
  struct Row {
    int cols, rows, width, height, left, top;
    std::uint32_t seed;
  };
  const Row rows[] = {{3, 3, 30, 30, 0, 0, 7}, {5, 4, 53, 37, 6, 3, 11}, {8, 2, 16, 9, 1, 1, 2}, {1, 1, 7, 5, 0, 0, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.cols << " x " << r.rows << " in " << r.width << " x " << r.height);
    QImage image = White(r.left + r.width + 4, r.top + r.height + 4);
    {
      QPainter painter(&image);
      DrawMaze(painter, r.width, r.height, pcRainbow, clRed, psLine, false, r.seed, r.top, r.left, r.rows, r.cols);
    }
    const TMaze maze = GenerateMaze(r.cols, r.rows, r.seed);
    const TMazeGeometry g = MazeGeometry(r.width, r.height, r.cols, r.rows, r.left, r.top);
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (test::IsBlack(image.pixel(x, y)) != ExpectedBlack(maze, g, x, y) && ++wrong <= 5)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") black: " << test::IsBlack(image.pixel(x, y));
    EXPECT_EQ(wrong, 0);
  }
}

// The 3 x 3 maze of seed 7 (path (2,2) (1,2) (1,1) (0,1) (0,0), goal depth
// 4) in 30 x 30 pixels: cells of 10, centres at 5, 15, 25.
TEST(MazePainterTest, PathPiecesAndColours) {
  const TColor c380 = WavelengthToColor(380), c480 = WavelengthToColor(1.0 / 4 * 400 + 380),
               c580 = WavelengthToColor(2.0 / 4 * 400 + 380), c680 = WavelengthToColor(3.0 / 4 * 400 + 380),
               c780 = WavelengthToColor(780);
  struct Probe {
    int x, y;
    TColor color;
  };
  struct Row {
    const char* name;
    TMazePathColor pathColor;
    TMazePathStyle pathStyle;
    std::vector<Probe> probes;
  };
  const Row rows[] = {
      // Each line runs from the previous centre to the cell's centre in the
      // cell's colour, so a centre shows the next piece's colour; the start
      // is last, at 380 nm. Pen width max(1, 10*2/10) = 2.
      {"line rainbow", pcRainbow, psLine,
       {{5, 5, c380}, {5, 15, c380}, {15, 15, c480}, {15, 25, c580}, {25, 25, c680}, {20, 25, c680},
        {15, 20, c580}, {10, 15, c480}, {5, 10, c380}, {25, 15, clWhite}, {15, 5, clWhite}}},
      // Every path cell filled with its own colour, the goal at 780 nm.
      {"block rainbow", pcRainbow, psBlock,
       {{3, 3, c380}, {3, 13, c480}, {13, 13, c580}, {13, 23, c680}, {23, 23, c780}, {23, 13, clWhite}}},
      {"line one colour", pcOneColor, psLine, {{5, 5, clRed}, {25, 25, clRed}, {15, 5, clWhite}}},
      {"block one colour", pcOneColor, psBlock, {{7, 7, clRed}, {23, 23, clRed}, {7, 23, clWhite}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QImage image = White(31, 31);
    int length = 0;
    {
      QPainter painter(&image);
      length = DrawMaze(painter, 30, 30, row.pathColor, clRed, row.pathStyle, true, 7, 0, 0, 3, 3);
    }
    EXPECT_EQ(length, 5);
    for (const Probe& p : row.probes)
      EXPECT_EQ(image.pixel(p.x, p.y) & 0xFFFFFF, Rgb(p.color) & 0xFFFFFF) << "at (" << p.x << ", " << p.y << ")";
  }
}

TEST(MazePainterTest, HiddenPathShowsRedDotsAtStartAndGoal) {
  QImage image = White(51, 51);
  {
    QPainter painter(&image);
    DrawMaze(painter, 50, 50, pcRainbow, clBlue, psLine, false, 7, 0, 0, 5, 5);
  }
  const QRgb red = qRgb(255, 0, 0);
  EXPECT_EQ(image.pixel(5, 5), red);
  EXPECT_EQ(image.pixel(45, 45), red);
  // The dot spans 20 % to 80 % of the cell: 2..8 of 10 pixels.
  EXPECT_EQ(image.pixel(1, 5), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(5, 9), qRgb(255, 255, 255));
  int reds = 0;
  for (int y = 0; y < 51; ++y)
    for (int x = 0; x < 51; ++x) reds += image.pixel(x, y) == red;
  EXPECT_GT(reds, 2 * 20);
  EXPECT_LT(reds, 2 * 40);
}

// More cells than pixels: each cell still gets 2 pixels (the maze grows
// beyond the rectangle) instead of a division by zero or an all-black box.
TEST(MazePainterTest, CellsGetAtLeastTwoPixels) {
  struct Row {
    int width, cols, wantCell;
  };
  for (const Row& r : {Row{100, 2000, 2}, Row{3000, 2000, 2}, Row{0, 10, 2}, Row{-4, 10, 2}, Row{30, 0, 30},
                       Row{500, 50, 10}, Row{509, 50, 10}}) {
    SCOPED_TRACE(testing::Message() << r.width << " pixels for " << r.cols << " cells");
    EXPECT_EQ(MazeGeometry(r.width, r.width, r.cols, r.cols).cellWidth, r.wantCell);
  }
  const TMazePicture p = MakeMazePicture(2000, 10, 5, 100, 100, TMazeStyle());
  EXPECT_EQ(p.size, QSize(4001, 101));
  const QImage image = RenderMazeImage(p);
  EXPECT_EQ(test::GridFromImage(image, p.geometry, 2000, 10), p.maze.cells);
}

// The same seed and numbers of cells give the same grid whatever the
// pixel size, path style and colour: read back from the painted pixels.
TEST(MazePainterTest, SameGridAtAnySizeAndStyle) {
  for (std::uint32_t seed : {3u, 19937u}) {
    const TMaze maze = GenerateMaze(20, 15, seed);
    for (const QSize size : {QSize(100, 100), QSize(200, 150), QSize(450, 301), QSize(3000, 40)})
      for (TMazePathStyle pathStyle : {psLine, psBlock})
        for (bool showPath : {true, false}) {
          SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << size.width() << " x " << size.height()
                                          << ", style " << pathStyle << ", path " << showPath);
          TMazeStyle style;
          style.pathStyle = pathStyle;
          style.showPath = showPath;
          const TMazePicture p = MakeMazePicture(20, 15, seed, size.width(), size.height(), style);
          EXPECT_EQ(p.maze.Length(), maze.Length());
          EXPECT_EQ(test::GridFromImage(RenderMazeImage(p), p.geometry, 20, 15), maze.cells);
        }
  }
}

// The SVG shows the same walls as the picture: drawn back without
// smoothing, every wall pixel of the picture is black in the SVG's drawing.
TEST(MazePainterTest, SvgHasTheSameWalls) {
  TMazeStyle style;
  style.showPath = false;
  const TMazePicture p = MakeMazePicture(12, 9, 77, 120, 90, style);
  const QImage raster = RenderMazeImage(p);
  const QByteArray svg = MazeToSvg(p.maze, p.geometry, p.style, p.size);
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.defaultSize(), p.size);
  QImage drawn = White(p.size.width(), p.size.height());
  {
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing, false);
    renderer.render(&painter);
  }
  int differ = 0;
  for (int y = 0; y < raster.height(); ++y)
    for (int x = 0; x < raster.width(); ++x)
      if (test::IsBlack(raster.pixel(x, y)) != (qMax(qMax(qRed(drawn.pixel(x, y)), qGreen(drawn.pixel(x, y))),
                                                      qBlue(drawn.pixel(x, y))) < 128))
        ++differ;
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(test::GridFromImage(drawn, p.geometry, 12, 9), p.maze.cells);
}

// The printed page: the maze inside 5 % margins, the texts below it.
TEST(MazePainterTest, PageKeepsTheMargins) {
  const QSize page(2000, 1400);
  EXPECT_EQ(MazePageArea(page), QRect(100, 70, 1800, 1260));
  EXPECT_TRUE(MazeFitsPage(page, 900, 630));
  EXPECT_FALSE(MazeFitsPage(page, 901, 630));
  EXPECT_FALSE(MazeFitsPage(page, 900, 631));
  QImage image = White(page.width(), page.height());
  int length = 0;
  {
    QPainter painter(&image);
    length = PaintMazePage(painter, page, 36, 21, 9, TMazeStyle(), {"Name", "Address", "Cells = 36 by 21"});
  }
  EXPECT_EQ(length, GenerateMaze(36, 21, 9).Length());
  // The maze: cells of 1800/36 = 50 and 1260/21 = 60 pixels from (100, 70).
  const TMazeGeometry g = MazeGeometry(1800, 1260, 36, 21, 100, 70);
  EXPECT_EQ(test::GridFromImage(image, g, 36, 21), GenerateMaze(36, 21, 9).cells);
  // Nothing in the side margins; text (not white) below the maze only.
  auto inkIn = [&image](const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
  };
  EXPECT_FALSE(inkIn(QRect(0, 0, 99, 1400)));
  EXPECT_FALSE(inkIn(QRect(0, 0, 2000, 69)));
  EXPECT_TRUE(inkIn(QRect(100, 1332, 300, 68)));   // the name at the left
  EXPECT_TRUE(inkIn(QRect(1600, 1332, 300, 68)));  // the address at the right
  EXPECT_TRUE(inkIn(QRect(800, 1370, 400, 30)));   // the cells line in the middle
}

}  // namespace
}  // namespace ornis
