#pragma once
// Every editor operation as a pure function on QImage. Parameters are
// brought into their ranges first (ClampParams). Whole-colour results are
// Format_RGB32, or Format_ARGB32 when the picture has transparency; gray
// scale and colour resolution give Format_Indexed8. Throws ImageOpError
// when the result would break the picture limits or there is nothing to do.
#include <QImage>
#include <QList>
#include <QRect>

#include "imaging/ImageOperation.h"

namespace ornis {

QImage ApplyImageOperation(TImageOp op, const QImage& image, const TOpParams& params,
                           const TProgress& progress = {});

// The geometry operations.
QImage FlipImage(const QImage& image, bool horizontal);
QImage RotateImageRight(const QImage& image, int quarterTurns);  // clockwise quarter turns
QImage RotateImage(const QImage& image, int hundredthsOfDegree, bool resizeCanvas, QRgb background);
QImage ShearImage(const QImage& image, int hundredthsOfDegree, bool horizontal, QRgb background);
QImage ResizeImage(const QImage& image, int width, int height);
// The rectangle left after cutting away the border of the top-left pixel's
// colour (within threshold on every channel); null when nothing but border.
QRect AutoTrimRect(const QImage& image, int threshold);

// Colour reduction: palette 0 optimised, 1 fixed, 2 grey; dither 0 none,
// 1 error diffusion, 2 ordered. bits 1, 4 or 8 give Indexed8 with at most
// 2^bits colours; 24 gives RGB32.
QImage ReduceColours(const QImage& image, int bits, int palette, int dither);
// 8-bit gray scale (Indexed8 with 256 grey levels).
QImage GrayScaleImage(const QImage& image);
// The intensity of a colour, 0..255 (0.299 R + 0.587 G + 0.114 B).
int Intensity(QRgb c);

// The working form of a picture: RGB32, or ARGB32 when it has an alpha channel.
QImage WorkingImage(const QImage& image);

}  // namespace ornis
