/*
 * Builds a maze picture from cell counts, seed and pixel size, then turns it into a raster image
 * or a file. MakeMazePicture generates the maze and fixes its geometry and size once.
 * RenderMazeImage and the PDF branch of SaveMazePicture paint it through a TPainterMazeSink over
 * white, while SVG goes through MazeToSvg with the same geometry and size. SaveMazePicture settles
 * the format from the extension before it opens the output, and calls Commit on the FileOutput
 * only after the whole picture has been written.
 */
#include "maze/MazePicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "core/FileOutput.h"
#include "maze/MazeSvg.h"

namespace ornis {

TMazePicture MakeMazePicture(int cols, int rows, std::uint32_t seed, int xPixels, int yPixels,
                             const TMazeStyle& style) {
  TMazePicture p;
  p.maze = GenerateMaze(cols, rows, seed);
  p.seed = seed;
  p.style = style;
  // Negative pixel counts are clamped to 0 before they reach MazeGeometry and the size
  // computation.
  xPixels = std::max(0, xPixels);
  yPixels = std::max(0, yPixels);
  // The geometry takes the generated maze's own column and row counts rather than the arguments.
  p.geometry = MazeGeometry(xPixels, yPixels, p.maze.cols, p.maze.rows);
  // The picture is at least the requested pixels, wider or taller when the cells need more, plus
  // one so the last coordinate is itself a pixel: 50 columns of width 10 in 500 pixels give a
  // width of 501.
  p.size = QSize(std::max(xPixels, p.maze.cols * p.geometry.cellWidth) + 1,
                 std::max(yPixels, p.maze.rows * p.geometry.cellHeight) + 1);
  return p;
}

QImage RenderMazeImage(const TMazePicture& picture) {
  QImage image(picture.size, QImage::Format_RGB32);
  // A null image, as Qt gives when it cannot allocate the size, is returned unpainted;
  // SaveMazePicture reports it as too large.
  if (image.isNull()) return image;
  image.fill(Qt::white);
  QPainter painter(&image);
  TPainterMazeSink sink(painter);
  PaintMaze(sink, picture.maze, picture.geometry, picture.style);
  return image;
}

// Only the suffix after the last dot is compared, lowercased: "Maze.PNG" gives mfPng, while "maze"
// or "maze.jpg" gives false and leaves *format untouched.
bool MazeFileFormatOf(const QString& path, TMazeFileFormat* format) {
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QLatin1String("bmp")) *format = TMazeFileFormat::mfBmp;
  else if (ext == QLatin1String("png")) *format = TMazeFileFormat::mfPng;
  else if (ext == QLatin1String("svg")) *format = TMazeFileFormat::mfSvg;
  else if (ext == QLatin1String("pdf")) *format = TMazeFileFormat::mfPdf;
  else return false;
  return true;
}

bool SaveMazePicture(const QString& path, const TMazePicture& picture, QString* error, const QImage& shown) {
  // Stores the message only when error is non-null and always yields false, so each failure path
  // is a single return.
  auto fail = [error](const QString& message) {
    if (error) *error = message;
    return false;
  };
  TMazeFileFormat format;
  // The format is checked before the file is opened, so an unknown extension never opens an
  // output.
  if (!MazeFileFormatOf(path, &format))
    return fail(QStringLiteral("unknown picture type \"%1\" (use .bmp, .png, .svg or .pdf)")
                    .arg(QFileInfo(path).suffix()));
  FileOutput file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  switch (format) {
    case TMazeFileFormat::mfBmp:
    case TMazeFileFormat::mfPng: {
      // A non-null shown image is written as it is, so the file matches the screen; its size is
      // not compared with picture.size.
      const QImage image = shown.isNull() ? RenderMazeImage(picture) : shown;
      if (image.isNull()) return fail(QStringLiteral("the picture is too large"));
      // file.Failed() separates a failed write, reported with the device's own message, from an
      // encoder failure.
      if (!image.save(&file, format == TMazeFileFormat::mfBmp ? "BMP" : "PNG"))
        return fail(file.Failed() ? file.errorString()
                                                          : QStringLiteral("cannot encode the picture"));
      break;
    }
    case TMazeFileFormat::mfSvg: {
      const QByteArray svg = MazeToSvg(picture.maze, picture.geometry, picture.style, picture.size);
      // A short write counts as a failure.
      if (file.write(svg) != svg.size()) return fail(file.errorString());
      break;
    }
    case TMazeFileFormat::mfPdf: {
      QPdfWriter writer(&file);
      // At 72 dots per inch one pixel is one point, so a 501 x 301 pixel picture becomes a 501 x
      // 301 pt page.
      writer.setResolution(72);
      // ExactMatch keeps the custom page size instead of snapping it to a nearby standard size.
      writer.setPageSize(QPageSize(QSize(picture.size.width(), picture.size.height()), QPageSize::Point,
                                   QString(), QPageSize::ExactMatch));
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      writer.setCreator(QStringLiteral("Ornis Flex"));
      QPainter painter;
      if (!painter.begin(&writer)) return fail(QStringLiteral("cannot start the PDF document"));
      painter.fillRect(QRect(QPoint(0, 0), picture.size), Qt::white);
      {
        TPainterMazeSink sink(painter);
        PaintMaze(sink, picture.maze, picture.geometry, picture.style);
      }
      if (!painter.end()) return fail(QStringLiteral("cannot finish the PDF document"));
      break;
    }
  }
  if (!file.Commit()) return fail(file.errorString());
  return true;
}

}  // namespace ornis
