#pragma once
// One maze picture as the maze window shows it and as it is saved: the maze,
// where its cells lie, how its path looks and the picture's size; rendered
// to an image, written as BMP, PNG, SVG or PDF.
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

#include "maze/MazePainter.h"

namespace ornis {

struct TMazePicture {
  TMaze maze;
  TMazeGeometry geometry;
  TMazeStyle style;
  std::uint32_t seed = 0;
  QSize size;  // of the whole picture, in pixels
};

// The picture for cols x rows cells in xPixels x yPixels: (xPixels + 1) x
// (yPixels + 1) pixels with the maze at (0, 0); when the cells would be
// narrower than kMazeMinCellSize the picture grows to hold them.
TMazePicture MakeMazePicture(int cols, int rows, std::uint32_t seed, int xPixels, int yPixels,
                             const TMazeStyle& style);

// The picture on a white background.
QImage RenderMazeImage(const TMazePicture& picture);

enum class TMazeFileFormat { mfBmp, mfPng, mfSvg, mfPdf };

// The format named by the file's extension (bmp, png, svg, pdf, any case).
bool MazeFileFormatOf(const QString& path, TMazeFileFormat* format);

// Writes the picture to path in the format its extension names, replacing
// the file only once the whole picture is written. BMP and PNG write
// `shown` when it is given (the picture on screen), else a fresh rendering;
// SVG and PDF are drawn as vectors, a PDF page the size of the picture at
// 72 pixels per inch. false with a reason on failure.
bool SaveMazePicture(const QString& path, const TMazePicture& picture, QString* error,
                     const QImage& shown = QImage());

}  // namespace ornis
