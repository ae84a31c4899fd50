#pragma once
// The picture of an image object: the bytes exactly as they were read (a
// BMP file, an icon file, a placeable WMF or an EMF, a JPEG file or a GIF
// file) with their kind, so that saving writes them back unchanged, and the
// decoded form that draws them. JPEG pictures carry their five decoding
// options and are decoded with them. A StoredPicture is checked and decoded
// when it is made; copies share the bytes and the decoded form.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

#include "print/PagePicture.h"
#include "print/picture/Metafile.h"
#include "print/picture/PictureTypes.h"

namespace ornis {

class StoredPicture {
 public:
  StoredPicture() = default;  // empty: kind pkNone

  // Checks and decodes bytes of the given kind (JPEG with options).
  // Throws PictureError naming what is wrong.
  static StoredPicture FromBytes(TPictureKind kind, const QByteArray& bytes, const TJpegOptions& options = {});
  // Reads a picture file of any kind this program reads, recognised by its
  // content. Throws PictureError (also when the file cannot be read).
  static StoredPicture LoadFromFile(const QString& fileName);
  // The whole picture file, its size checked first and the read stopped at
  // the picture limit; PictureError naming the file when it cannot be read.
  static QByteArray ReadFileBytes(const QString& fileName);
  // The kind the bytes start like; pkNone when none.
  static TPictureKind DetectKind(const QByteArray& bytes);
  // The open-picture dialog's filter, listing every kind read.
  static QString OpenFilter();

  TPictureKind Kind() const { return kind_; }
  bool IsEmpty() const { return kind_ == pkNone; }
  bool IsJpeg() const { return kind_ == pkJpeg; }
  const QByteArray& Bytes() const { return bytes_; }

  const TJpegOptions& JpegOptions() const { return jpeg_; }
  // Sets the options of a JPEG picture and decodes it with them (nothing
  // for other kinds). Throws PictureError; the picture is then unchanged.
  void SetJpegOptions(const TJpegOptions& options);
  // True for a JPEG stored progressive-encoded.
  bool IsProgressive() const { return progressive_; }

  // The picture's own size in its pixels: the decoded size (for JPEG at
  // its scale), or for metafiles the header's size at the screen's PPI.
  int Width() const { return Size().width(); }
  int Height() const { return Size().height(); }
  QSize Size() const;

  // The decoded raster (null for metafiles and empty pictures).
  const QImage& Image() const { return image_; }
  const std::shared_ptr<const MetafilePicture>& Metafile() const { return metafile_; }

  // Stretches the whole picture into target.
  void Draw(QPainter& painter, const QRectF& target) const;
  // The form page objects keep: the metafile as a vector picture, an icon
  // as an icon, every other picture as its decoded bitmap.
  TdzPicture PagePicture() const;

  // Same kind, same bytes and (for JPEG) the same options.
  bool operator==(const StoredPicture& other) const;

 private:
  TPictureKind kind_ = pkNone;
  QByteArray bytes_;
  TJpegOptions jpeg_;
  bool progressive_ = false;
  QImage image_;
  std::shared_ptr<const MetafilePicture> metafile_;
};

}  // namespace ornis
