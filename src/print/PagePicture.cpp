/*
 * Wraps a page object's picture as a bitmap, an icon image or a shared vector picture. The
 * factories mark it Empty when their source is null, and OwnedPageCopy gives the page its own
 * copy, turning icons into plain bitmaps.
 */
#include "print/PagePicture.h"

#include <QPainter>

namespace ornis {

// An empty frame falls back to the recorded picture's bounding rectangle.
RecordedVectorPicture::RecordedVectorPicture(QPicture picture, QRectF frame)
    : picture_(std::move(picture)), frame_(frame.isEmpty() ? QRectF(picture_.boundingRect()) : frame) {}

void RecordedVectorPicture::Draw(QPainter& painter, const QRectF& target) const {
  if (frame_.isEmpty() || target.isEmpty()) return;
  painter.save();
  // Maps frame onto target: with frame (10, 10, 100×50) and target (0, 0, 200×100) the scale is 2
  // on both axes, and the frame's corner (10, 10) lands at (0, 0).
  painter.translate(target.topLeft());
  painter.scale(target.width() / frame_.width(), target.height() / frame_.height());
  painter.translate(-frame_.topLeft());
  painter.drawPicture(0, 0, picture_);
  painter.restore();
}

TdzPicture TdzPicture::FromBitmap(const QImage& image) {
  TdzPicture p;
  p.PictureKind = image.isNull() ? Kind::Empty : Kind::Bitmap;
  p.Bitmap = image;
  return p;
}

TdzPicture TdzPicture::FromIcon(const QImage& icon) {
  TdzPicture p;
  p.PictureKind = icon.isNull() ? Kind::Empty : Kind::Icon;
  p.Bitmap = icon;
  return p;
}

TdzPicture TdzPicture::FromVector(std::shared_ptr<const VectorPicture> vector) {
  TdzPicture p;
  p.PictureKind = vector ? Kind::Vector : Kind::Empty;
  p.Vector = std::move(vector);
  return p;
}

bool TdzPicture::IsEmpty() const {
  switch (PictureKind) {
    case Kind::Bitmap:
    case Kind::Icon: return Bitmap.isNull();
    case Kind::Vector: return !Vector;
    default: return true;
  }
}

TdzPicture OwnedPageCopy(const TdzPicture& picture) {
  switch (picture.PictureKind) {
    case TdzPicture::Kind::Icon: {
      if (picture.Bitmap.isNull()) return {};
      // The icon is drawn onto a transparent premultiplied image, so its alpha survives in the
      // bitmap.
      QImage bitmap(picture.Bitmap.size(), QImage::Format_ARGB32_Premultiplied);
      bitmap.fill(Qt::transparent);
      QPainter p(&bitmap);
      p.drawImage(0, 0, picture.Bitmap);
      p.end();
      return TdzPicture::FromBitmap(bitmap);
    }
    // The vector picture is shared through its pointer, not duplicated.
    case TdzPicture::Kind::Vector: return TdzPicture::FromVector(picture.Vector);
    case TdzPicture::Kind::Bitmap: {
      // QImage copies on write: the page keeps its picture whatever happens
      // to the source later, without duplicating the pixels now.
      return TdzPicture::FromBitmap(picture.Bitmap);
    }
    default: return {};
  }
}

}  // namespace ornis
