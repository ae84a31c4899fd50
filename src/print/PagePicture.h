#pragma once
// Pictures that page objects carry: a bitmap, or a vector picture that is
// replayed at the device's own resolution (the form barcodes and metafiles
// take). Vector pictures are immutable once made, so a page object may hold
// the same one as the design object that recorded it.
#include <QImage>
#include <QPicture>
#include <QRectF>
#include <memory>

namespace ornis {

class VectorPicture {
 public:
  virtual ~VectorPicture() = default;
  // The picture's own frame in its coordinates.
  virtual QRectF Frame() const = 0;
  // Draws the whole frame stretched into target (device pixels).
  virtual void Draw(QPainter& painter, const QRectF& target) const = 0;
};

// A vector picture recorded as painter commands.
class RecordedVectorPicture : public VectorPicture {
 public:
  // frame: the part of the recording that makes the picture; an empty frame
  // takes the recording's bounding rectangle.
  explicit RecordedVectorPicture(QPicture picture, QRectF frame = QRectF());
  QRectF Frame() const override { return frame_; }
  void Draw(QPainter& painter, const QRectF& target) const override;

 private:
  QPicture picture_;
  QRectF frame_;
};

struct TdzPicture {
  enum class Kind { Empty, Bitmap, Icon, Vector };

  Kind PictureKind = Kind::Empty;
  QImage Bitmap;                                // Bitmap and Icon
  std::shared_ptr<const VectorPicture> Vector;  // Vector

  static TdzPicture FromBitmap(const QImage& image);
  static TdzPicture FromIcon(const QImage& icon);
  static TdzPicture FromVector(std::shared_ptr<const VectorPicture> vector);

  bool IsEmpty() const;
  bool IsVector() const { return PictureKind == Kind::Vector && Vector; }
};

// What a picture page object keeps of a picture: an icon is first drawn into
// a new bitmap of its size, a vector picture stays a vector picture, every
// other picture becomes an owned bitmap.
TdzPicture OwnedPageCopy(const TdzPicture& picture);

}  // namespace ornis
