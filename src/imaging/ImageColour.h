#pragma once
// The colour operations behind ApplyImageOperation.
#include <QImage>

#include "imaging/ImageOps.h"

namespace ornis {

QImage BrightnessImage(const QImage& image, int perMille);
QImage ContrastImage(const QImage& image, int perMille);
QImage HueImage(const QImage& image, int degrees);
QImage SaturationImage(const QImage& image, int perMille);
QImage GammaImage(const QImage& image, int hundredths);
QImage HistoEqualizeImage(const QImage& image);
QImage HistoContrastImage(const QImage& image, int perMille);
QImage StretchIntensityImage(const QImage& image);
// Pixels whose intensity lies in low..high become white, the others black.
QImage IntensityDetectImage(const QImage& image, int low, int high);
QImage InvertImage(const QImage& image);
QImage FillImage(const QImage& image, QRgb colour);
QImage SolarizeImage(const QImage& image, int threshold);

}  // namespace ornis
