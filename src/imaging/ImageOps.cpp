/*
 * Runs one editor operation on a picture. It refuses a null picture, clamps the raw parameters to
 * the table's ranges, and then dispatches on op to the geometry, filter or colour worker, passing
 * the positional slots p[0], p[1], p[2] and p.colour. Any ImageOpError, whether raised here or by
 * a worker such as the size check, passes through to the caller. The result is a new picture, and
 * the input image is never modified.
 */
#include "imaging/ImageOps.h"

#include <QCoreApplication>

#include "imaging/ImageColour.h"
#include "imaging/ImageFilters.h"

namespace ornis {

QImage ApplyImageOperation(TImageOp op, const QImage& image, const TOpParams& raw, const TProgress& progress) {
  if (image.isNull()) throw ImageOpError(QCoreApplication::translate("ImageOperation", "There is no picture."));
  // Clamping comes first because later steps index with raw slots, such as bits[p[0]] and
  // SpatialKernel(op, p[0]), and an out-of-range value would read outside those arrays.
  const TOpParams p = ClampParams(op, raw);
  switch (op) {
    case TImageOp::None: return image;
    case TImageOp::FlipHorizontal: return FlipImage(image, true);
    case TImageOp::FlipVertical: return FlipImage(image, false);
    case TImageOp::Rotate90: return RotateImageRight(image, 1);
    case TImageOp::Rotate270: return RotateImageRight(image, 3);
    case TImageOp::Rotate180: return RotateImageRight(image, 2);
    case TImageOp::RotateAny: return RotateImage(image, p[0], p[1] != 0, p.colour);
    // Choice 0 of the direction parameter is horizontal, hence the test p[1] == 0.
    case TImageOp::Shear: return ShearImage(image, p[0], p[1] == 0, p.colour);
    case TImageOp::Resize: return ResizeImage(image, p[0], p[1]);
    case TImageOp::AutoTrim: {
      const QRect r = AutoTrimRect(image, p[0]);
      // A null rectangle means there was nothing but border: the picture was empty or every pixel
      // matched the corner colour.
      if (r.isNull())
        throw ImageOpError(QCoreApplication::translate("ImageOperation", "The picture holds nothing but its border colour."));
      return image.copy(r);
    }
    case TImageOp::CropToRegion: return image;  // the editor crops to its region's rectangle
    case TImageOp::Posterize: return PosterizeImage(image, p[0]);
    case TImageOp::Mosaic: return MosaicImage(image, p[0]);
    case TImageOp::Average: return AverageImage(image, p[0], progress);
    case TImageOp::Median: return MedianImage(image, p[0], progress);
    case TImageOp::Sharpen: return SharpenImage(image, p[0]);
    // Despeckle takes no parameters and is a median with a fixed 3 x 3 kernel.
    case TImageOp::Despeckle: return MedianImage(image, 3, progress);
    case TImageOp::AddNoise: return AddNoiseImage(image, p[0], p[1]);
    case TImageOp::Oilify: return OilifyImage(image, p[0], progress);
    case TImageOp::Emboss: return EmbossImage(image, p[0], p[1]);
    case TImageOp::GradientFilter:
    case TImageOp::LaplacianFilter:
    case TImageOp::SobelFilter:
    case TImageOp::PrewittFilter:
    case TImageOp::ShiftDifferenceFilter:
    // For each filter family, p[0] is the index of the chosen kernel within that family.
    case TImageOp::LineSegmentFilter: return SpatialFilterImage(image, SpatialKernel(op, p[0]));
    case TImageOp::GrayScale: return GrayScaleImage(image);
    case TImageOp::ColorResolution: {
      // Maps the choice index to bits per pixel: index 2 gives 8.
      static const int bits[4] = {1, 4, 8, 24};
      return ReduceColours(image, bits[p[0]], p[1], p[2]);
    }
    case TImageOp::Brightness: return BrightnessImage(image, p[0]);
    case TImageOp::Contrast: return ContrastImage(image, p[0]);
    case TImageOp::Hue: return HueImage(image, p[0]);
    case TImageOp::Saturation: return SaturationImage(image, p[0]);
    case TImageOp::GammaCorrect: return GammaImage(image, p[0]);
    case TImageOp::HistoEqualize: return HistoEqualizeImage(image);
    case TImageOp::HistoContrast: return HistoContrastImage(image, p[0]);
    case TImageOp::StretchIntensity: return StretchIntensityImage(image);
    case TImageOp::IntensityDetect: return IntensityDetectImage(image, p[0], p[1]);
    case TImageOp::Invert: return InvertImage(image);
    case TImageOp::Fill: return FillImage(image, p.colour);
    case TImageOp::Solarize: return SolarizeImage(image, p[0]);
  }
  // Reached only for an op value outside the enumerators, for example one cast from an unknown
  // int. The picture is returned unchanged.
  return image;
}

}  // namespace ornis
