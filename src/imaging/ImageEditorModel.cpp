/*
 * Keeps the edited picture with its bits per pixel, region, lifted selection and undo ring, and
 * sends every edit through Apply. Apply pushes an undo state, computes the result on the whole
 * picture or on the region, then sets the new picture, bits and region together, or drops the
 * pushed state when the operation throws. Region edits go through RunOnRegion, which works on a
 * cropped copy and pastes the result back through the region's clip path; Preview takes the same
 * path without changing any member. Apply, undo, redo and the region setters first end a lift,
 * which folds the moved content into the picture as its own undo step.
 */
#include "imaging/ImageEditorModel.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

#include "imaging/ImageOps.h"

namespace ornis {

namespace {

// Apply and Preview both consult this, so GrayScale and ColorResolution run on the whole picture
// even while a region is set.
bool IgnoresRegion(TImageOp op) {
  // Changing the bits per pixel is a matter of the whole picture.
  return op == TImageOp::GrayScale || op == TImageOp::ColorResolution;
}

// The bits per pixel recorded after op: GrayScale gives 8; ColorResolution maps its clamped first
// parameter to 1, 4, 8 or 24 (parameter 2 gives 8); a 32-bit picture whose result has no alpha
// channel drops to 24; anything else keeps bpp.
int BitsAfter(TImageOp op, const TOpParams& params, int bpp, const QImage& result) {
  if (op == TImageOp::GrayScale) return 8;
  if (op == TImageOp::ColorResolution) {
    static const int bits[4] = {1, 4, 8, 24};
    return bits[std::clamp(ClampParams(op, params)[0], 0, 3)];
  }
  if (bpp == 32 && !result.hasAlphaChannel()) return 24;
  return bpp;
}

}  // namespace

TImageEditorModel::TImageEditorModel(int undoMax, const QString& undoFolder)
    : ring_(std::make_unique<TImageUndoRing>(undoMax, undoFolder)) {}

void TImageEditorModel::Load(const QImage& image, const QString& sourceKind, int bitsPerPixel) {
  image_ = image;
  sourceKind_ = sourceKind;
  bpp_ = bitsPerPixel;
  region_ = QPainterPath();
  lifted_ = false;
  background_ = QImage();
}

QImage TImageEditorModel::RunOnRegion(TImageOp op, const TOpParams& params, const QImage& source,
                                      const QPainterPath& region, QPainterPath* newRegion,
                                      const TProgress& progress) const {
  // The region's whole-pixel bounds clipped to the source; a region wholly outside the picture
  // gives an empty rectangle and the error, which Apply reports as Refused.
  const QRect bounds = region.boundingRect().toAlignedRect() & source.rect();
  if (bounds.isEmpty()) throw ImageOpError(QCoreApplication::translate("ImageOperation", "The region lies outside the picture."));
  // The region's copy, white outside the region.
  QImage copy(bounds.size(), WorkingImage(source).format());
  copy.fill(Qt::white);
  {
    QPainter p(&copy);
    // The clip path is shifted so that region coordinates match the copy's origin, leaving the
    // white fill outside the region.
    p.setClipPath(region.translated(-bounds.topLeft()));
    p.drawImage(QPoint(0, 0), source, bounds);
  }
  const QImage result = WorkingImage(ApplyImageOperation(op, copy, params, progress));
  QImage out = WorkingImage(source).copy();
  // When the result carries alpha in another format, out becomes ARGB32 so that the pasted alpha
  // is kept.
  if (out.format() != result.format() && result.hasAlphaChannel()) out = out.convertToFormat(QImage::Format_ARGB32);
  QPainter p(&out);
  // Source mode replaces pixels instead of blending, so transparent result pixels overwrite the
  // old ones.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (result.size() == bounds.size()) {
    // out is full-size, so the region is used untranslated as the mask.
    p.setClipPath(region);
    p.drawImage(bounds.topLeft(), result);
    if (newRegion) *newRegion = region;
  } else {
    // A result of another size is put at the region's place; the region
    // becomes its rectangle.
    const QRect placed = QRect(bounds.topLeft(), result.size()) & out.rect();
    // No clip is set here, so the whole result is drawn, even outside the old region.
    p.drawImage(bounds.topLeft(), result);
    if (newRegion) {
      QPainterPath r;
      r.addRect(placed);
      *newRegion = r;
    }
  }
  return out;
}

// CropToRegion is shown as the unchanged source. The region is honoured only when source has the
// edited picture's size, since region_ is in image_'s coordinates; a source of any other size is
// processed whole, without progress.
QImage TImageEditorModel::Preview(TImageOp op, const TOpParams& params, const QImage& source) const {
  if (op == TImageOp::CropToRegion) return source;
  if (HasRegion() && !IgnoresRegion(op) && source.size() == image_.size())
    return RunOnRegion(op, params, source, region_, nullptr, {});
  return ApplyImageOperation(op, source, params);
}

TImageEditorModel::Outcome TImageEditorModel::Apply(TImageOp op, const TOpParams& params, QString* message,
                                                    const TProgress& progress) {
  // Ending the lift first puts the moved content into image_ and gives it its own undo state
  // before this one.
  if (lifted_) EndLift();
  if (op == TImageOp::CropToRegion && !HasRegion()) {
    if (message) *message = QCoreApplication::translate("ImageOperation", "Select a region first.");
    return Outcome::Refused;
  }
  // The state is pushed before any work; when Push reports false the edit still goes on and is
  // remembered through changedWithoutState_ below.
  lastUndoSaved_ = ring_->Push(image_, bpp_);
  try {
    QImage result;
    // Starts as the current region, so operations on the whole picture keep it.
    QPainterPath newRegion = region_;
    if (op == TImageOp::CropToRegion) {
      const QRect b = RegionBounds();
      result = QImage(b.size(), WorkingImage(image_).format());
      result.fill(Qt::white);
      QPainter p(&result);
      p.setClipPath(region_.translated(-b.topLeft()));
      p.drawImage(QPoint(0, 0), image_, b);
      p.end();
      // For paletted pictures of at most 8 bpp the plain rectangle copy replaces the masked one,
      // so the result stays Indexed8 with its colour table and pixels outside a non-rectangular
      // region keep their colours.
      if (image_.format() == QImage::Format_Indexed8 && bpp_ <= 8) result = image_.copy(b);
      // After cropping, the picture is the region, so no region remains.
      newRegion = QPainterPath();
    } else if (HasRegion() && !IgnoresRegion(op)) {
      result = RunOnRegion(op, params, image_, region_, &newRegion, progress);
    } else {
      result = ApplyImageOperation(op, image_, params, progress);
    }
    // This runs before any member is assigned, so a throw from it leaves picture, bits and region
    // as they were.
    CheckEditorSize(result.width(), result.height());
    if (!lastUndoSaved_) changedWithoutState_ = true;
    // BitsAfter reads result, so it must run before result is moved into image_.
    bpp_ = BitsAfter(op, params, bpp_, result);
    image_ = std::move(result);
    region_ = newRegion;
    // The background holds a copy of the result only while a region remains.
    background_ = HasRegion() ? image_ : QImage();
    return Outcome::Done;
  } catch (const ImageOpError& e) {
    // Nothing changed: the state pushed for it goes again.
    if (lastUndoSaved_) ring_->DropNewest();
    if (message) *message = e.Message();
    return Outcome::Refused;
  } catch (const std::exception& e) {
    // Any other exception rolls back the same way but reports Failed, with the text of what().
    if (lastUndoSaved_) ring_->DropNewest();
    if (message) *message = QString::fromLocal8Bit(e.what());
    return Outcome::Failed;
  }
}

// The ring receives image_ and bpp_; the background is dropped only when the ring reports
// Restored, and the region is kept.
TImageUndoRing::Result TImageEditorModel::UndoLast() {
  if (lifted_) EndLift();
  const auto r = ring_->Undo(image_, bpp_);
  if (r == TImageUndoRing::Result::Restored) background_ = QImage();
  return r;
}

TImageUndoRing::Result TImageEditorModel::RedoLast() {
  if (lifted_) EndLift();
  const auto r = ring_->Redo(image_, bpp_);
  if (r == TImageUndoRing::Result::Restored) background_ = QImage();
  return r;
}

// Zero or less means fit to the window; other values are clamped, so 5 gives 10 and 1000 gives
// 800.
void TImageEditorModel::SetZoomPercent(int percent) { zoom_ = percent <= 0 ? 0 : std::clamp(percent, 10, 800); }

// Example: 790 zoomed in gives 800; 30 zoomed out (line below) gives 10; fit mode steps to 100
// either way.
int TImageEditorModel::ZoomedIn(int percent) { return percent == 0 ? 100 : std::min(percent + 30, 800); }
int TImageEditorModel::ZoomedOut(int percent) { return percent == 0 ? 100 : std::max(percent - 30, 10); }

// In fit mode the smaller ratio makes the whole picture fit: 800 x 600 in a 400 x 400 viewport
// gives min(0.5, 0.667) = 0.5. An empty viewport gives 1.0.
double TImageEditorModel::DisplayScale(const QSize& viewport) const {
  if (image_.isNull()) return 1.0;
  if (zoom_ != 0) return zoom_ / 100.0;
  if (viewport.width() <= 0 || viewport.height() <= 0) return 1.0;
  return std::min(static_cast<double>(viewport.width()) / image_.width(),
                  static_cast<double>(viewport.height()) / image_.height());
}

// Fit mode keeps at least 1 x 1, so a very small scale never yields an empty display size; 800 x
// 600 at 0.5 gives 400 x 300.
QSize TImageEditorModel::DisplaySize(const QSize& viewport) const {
  if (image_.isNull()) return {};
  if (zoom_ != 0)
    return QSize(static_cast<int>(std::lround(image_.width() * zoom_ / 100.0)),
                 static_cast<int>(std::lround(image_.height() * zoom_ / 100.0)));
  const double s = DisplayScale(viewport);
  return QSize(std::max(1, static_cast<int>(std::lround(image_.width() * s))),
               std::max(1, static_cast<int>(std::lround(image_.height() * s))));
}

void TImageEditorModel::SetRegionKind(int kind) {
  if (lifted_) EndLift();
  // Clamped to the TRegionKind range rkNone..rkFreehand.
  regionKind_ = std::clamp(kind, 0, 4);
}

void TImageEditorModel::SetRegion(const QPainterPath& path) {
  if (lifted_) EndLift();
  QPainterPath clip;
  clip.addRect(image_.rect());
  // The path is clipped to the picture and simplified; a path left with empty bounds becomes no
  // region at all, so HasRegion is false.
  region_ = path.isEmpty() ? QPainterPath() : path.intersected(clip).simplified();
  if (RegionBounds().isEmpty()) region_ = QPainterPath();
  background_ = QImage();
}

void TImageEditorModel::DropRegion() {
  if (lifted_) EndLift();
  region_ = QPainterPath();
  background_ = QImage();
}

QRect TImageEditorModel::RegionBounds() const {
  if (region_.isEmpty()) return {};
  // toAlignedRect rounds outward, so partly covered pixels count.
  return region_.boundingRect().toAlignedRect() & image_.rect();
}

QPainterPath TImageEditorModel::RegionShape(int kind, const QPoint& from, const QPoint& to) {
  // From (2,3) to (5,7) this yields the float rectangle (2,3) 4 x 5, covering both end pixels.
  // rkNone and rkFreehand give an empty path.
  const QRect r = QRect(from, to).normalized().adjusted(0, 0, -1, -1);
  QRectF rf(r.left(), r.top(), r.width() + 1, r.height() + 1);
  QPainterPath p;
  switch (kind) {
    case rkRectangle: p.addRect(rf); break;
    case rkRoundRect: {
      // The corner radius is a sixth of the shorter side: 60 x 30 gives 5.
      const double radius = std::min(rf.width(), rf.height()) / 6.0;
      p.addRoundedRect(rf, radius, radius);
      break;
    }
    case rkEllipse: p.addEllipse(rf); break;
    default: break;
  }
  return p;
}

bool TImageEditorModel::BeginLift(const QPoint& point) {
  // The point is tested at its pixel centre. The content copy is transparent outside the region,
  // so only region pixels move; image_ itself is left unchanged until CombineLift draws the
  // content at its new place.
  if (!HasRegion() || !region_.contains(QPointF(point) + QPointF(0.5, 0.5))) return false;
  const QRect b = RegionBounds();
  liftContent_ = QImage(b.size(), QImage::Format_ARGB32);
  liftContent_.fill(Qt::transparent);
  QPainter p(&liftContent_);
  p.setClipPath(region_.translated(-b.topLeft()));
  p.drawImage(QPoint(0, 0), image_, b);
  p.end();
  lifted_ = true;
  liftStart_ = point;
  liftOffset_ = QPoint();
  return true;
}

void TImageEditorModel::MoveLift(const QPoint& point) {
  // The offset is relative to the point where the lift began; calls without a lift are ignored.
  if (lifted_) liftOffset_ = point - liftStart_;
}

// region_ has not moved yet, so its top-left plus the offset is the new place; the default
// blending lets the transparent parts show the picture beneath.
void TImageEditorModel::CombineLift() {
  const QRect b = RegionBounds();
  QImage out = WorkingImage(image_).copy();
  QPainter p(&out);
  p.drawImage(b.topLeft() + liftOffset_, liftContent_);
  p.end();
  image_ = std::move(out);
}

// A lift with zero offset ends without an undo state or any drawing. Otherwise the state is pushed
// before combining, so undo returns the picture without the move; a region moved wholly off the
// picture disappears.
void TImageEditorModel::EndLift() {
  if (!lifted_) return;
  lifted_ = false;
  if (liftOffset_.isNull()) return;
  lastUndoSaved_ = ring_->Push(image_, bpp_);
  if (!lastUndoSaved_) changedWithoutState_ = true;
  CombineLift();
  const QPainterPath moved = region_.translated(liftOffset_);
  liftOffset_ = QPoint();
  liftContent_ = QImage();
  QPainterPath clip;
  clip.addRect(image_.rect());
  region_ = moved.intersected(clip).simplified();
  if (RegionBounds().isEmpty()) region_ = QPainterPath();
  background_ = image_;
}

QString TImageEditorModel::StatusSize() const {
  return QStringLiteral("%1 X %2").arg(image_.width()).arg(image_.height());
}

QString TImageEditorModel::StatusBits() const { return QStringLiteral("%1 BPP").arg(bpp_); }

qint64 TImageEditorModel::ImageBytes() const {
  if (image_.isNull()) return 0;
  // Rows are padded to 32 bits at bpp_, not at the QImage's own format: width 10 at 24 bpp gives
  // (240 + 31) / 32 = 8 words, 32 bytes a row.
  const qint64 stride = ((static_cast<qint64>(image_.width()) * bpp_ + 31) / 32) * 4;
  return stride * image_.height();
}

QString TImageEditorModel::StatusMemory() const {
  const qint64 n = ImageBytes();
  // Zero bytes only comes from a null picture.
  return n == 0 ? QStringLiteral("File Not Saved") : QStringLiteral("%1 bytes,MEMORY").arg(n);
}

QString TImageEditorModel::StatusRegion() const {
  if (!HasRegion()) return QStringLiteral("NO REGION");
  const QRect b = RegionBounds();
  // Right and bottom are one past the last pixel: bounds at (10,20) of 30 x 40 print
  // (10,20)-(40,60).
  return QStringLiteral("(%1,%2)-(%3,%4)").arg(b.left()).arg(b.top()).arg(b.left() + b.width()).arg(b.top() + b.height());
}

}  // namespace ornis
