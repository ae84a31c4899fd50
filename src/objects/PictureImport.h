#pragma once
// Pictures from today's formats, and the encoders of the stored kinds.
// Inserting or changing a picture accepts PNG, TIFF, WebP and SVG (where
// Qt's plugins read them) besides the kinds a design file stores; those are
// converted to a stored kind: a 32-bit bitmap when the picture has
// transparency, a 1-, 4- or 8-bit bitmap when it has few colours, else a
// JPEG. JPEG pictures (phone photographs) are turned by their EXIF
// orientation. Every failure is a PictureError.
#include <QByteArray>
#include <QImage>
#include <QString>

#include "print/picture/StoredPicture.h"

namespace ornis {

// A complete BMP file. bitsPerPixel 1, 4 or 8 needs an Indexed8 (or Mono)
// image with at most 2^bits colours; 24 drops transparency; 32 keeps it
// (a version-5 header with an alpha mask). Throws PictureError.
QByteArray EncodeBmp(const QImage& image, int bitsPerPixel);
// A baseline JPEG (JFIF) file through libjpeg; greyscale pictures stay
// greyscale. Throws PictureError.
QByteArray EncodeJpeg(const QImage& image, int quality = 90);
// An icon file of one 32-bit image (at most 256 pixels a side).
QByteArray EncodeIcon(const QImage& image);

// The EXIF orientation of a JPEG (1..8; 1 when it has none).
int JpegExifOrientation(const QByteArray& jpeg);
// The picture turned as an EXIF orientation says.
QImage ApplyExifOrientation(const QImage& image, int orientation);

// The stored picture made of outside bytes of any accepted kind; name is
// used in messages. Throws PictureError.
StoredPicture ImportPictureBytes(const QByteArray& bytes, const QString& name);
// The same for a file (size-capped). Throws PictureError.
StoredPicture ImportPictureFile(const QString& fileName);
// The open-picture dialog's filter with the accepted kinds.
QString ImportPictureFilter();

}  // namespace ornis
