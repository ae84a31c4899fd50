#pragma once
// The filter operations behind ApplyImageOperation (kernel sizes and
// strengths as the parameter table gives them).
#include <QImage>
#include <array>

#include "imaging/ImageOps.h"

namespace ornis {

using Kernel3 = std::array<std::array<int, 3>, 3>;

QImage PosterizeImage(const QImage& image, int levels);
QImage MosaicImage(const QImage& image, int tile);
QImage AverageImage(const QImage& image, int kernel, const TProgress& progress);
QImage MedianImage(const QImage& image, int kernel, const TProgress& progress);
QImage SharpenImage(const QImage& image, int strength);
QImage AddNoiseImage(const QImage& image, int range, int channel);
QImage OilifyImage(const QImage& image, int kernel, const TProgress& progress);
QImage EmbossImage(const QImage& image, int direction, int depth);
// The kernel of a spatial filter family (gradient, Laplacian, Sobel,
// Prewitt, shift-and-difference, line segment) and its index.
const Kernel3& SpatialKernel(TImageOp op, int index);
// Each channel through the kernel, the absolute value kept (edges repeated).
QImage SpatialFilterImage(const QImage& image, const Kernel3& kernel);

}  // namespace ornis
