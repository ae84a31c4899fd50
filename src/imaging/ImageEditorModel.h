#pragma once
// The image editor's model, without widgets: the edited picture with its
// source kind and bits per pixel, the undo ring, the zoom, the region and
// its frame, and the lifted selection. Every operation runs through one
// pattern: an undo state first; with a region, the operation works on the
// region's copy (white outside the region) and the result is put back
// through the region's mask.
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

#include "imaging/ImageOperation.h"
#include "imaging/ImageUndoRing.h"

namespace ornis {

enum TRegionKind : int { rkNone = 0, rkRectangle = 1, rkRoundRect = 2, rkEllipse = 3, rkFreehand = 4 };
enum TFrameKind : int { fkNone = 0, fkStatic = 1, fkAnimated = 2 };

class TImageEditorModel {
 public:
  // The undo states live in a private folder below undoFolder (the
  // system's temporary folder when empty).
  explicit TImageEditorModel(int undoMax = 50, const QString& undoFolder = QString());

  // A new picture to edit; the undo states stay as they are.
  void Load(const QImage& image, const QString& sourceKind, int bitsPerPixel);
  const QImage& Image() const { return image_; }
  QString SourceKind() const { return sourceKind_; }
  void SetSourceKind(const QString& kind) { sourceKind_ = kind; }
  int BitsPerPixel() const { return bpp_; }

  // --- operations ---
  enum class Outcome { Done, Refused, Failed };
  // Runs an operation through the pattern. Refused: the result would break
  // the limits or there is nothing to do (message says why; the picture and
  // the undo states are unchanged). UndoSaved() tells whether the state
  // before it could be kept.
  Outcome Apply(TImageOp op, const TOpParams& params, QString* message = nullptr, const TProgress& progress = {});
  // The result an operation would give, without changing anything (for
  // previews); the region is honoured as Apply honours it.
  QImage Preview(TImageOp op, const TOpParams& params, const QImage& source) const;
  bool LastUndoSaved() const { return lastUndoSaved_; }

  // --- undo ---
  TImageUndoRing& Undo() { return *ring_; }
  const TImageUndoRing& Undo() const { return *ring_; }
  bool CanUndo() const { return !ring_->IsEmpty(); }
  bool CanRedo() const { return ring_->RedoCount() > 0; }
  // Result::Missing: the state was gone; it is dropped and reported by the caller.
  TImageUndoRing::Result UndoLast();
  TImageUndoRing::Result RedoLast();
  // True when anything was changed since opening (a state exists or the
  // counter has wrapped).
  // An operation whose state could not be saved counts too, so that its
  // change is never closed away without the question.
  bool HasChanges() const { return !ring_->IsEmpty() || ring_->UndoWrapped() || changedWithoutState_; }

  // --- zoom: 0 fits the window ---
  int ZoomPercent() const { return zoom_; }
  void SetZoomPercent(int percent);
  static int ZoomedIn(int percent);   // from 0 to 100, else +30 up to 800
  static int ZoomedOut(int percent);  // from 0 to 100, else -30 down to 10
  static bool CanZoomIn(int percent) { return percent < 800; }
  static bool CanZoomOut(int percent) { return percent == 0 || percent > 10; }
  // The size the picture is shown at in a viewport of the given size.
  QSize DisplaySize(const QSize& viewport) const;
  // The scale from picture to view pixels.
  double DisplayScale(const QSize& viewport) const;

  // --- region ---
  int RegionKind() const { return regionKind_; }
  void SetRegionKind(int kind);  // puts a lifted selection back, keeps the region
  int FrameKind() const { return frameKind_; }
  void SetFrameKind(int kind) { frameKind_ = std::clamp(kind, 0, 2); }
  bool HasRegion() const { return !region_.isEmpty(); }
  const QPainterPath& Region() const { return region_; }
  // The region in picture pixels (clipped to the picture).
  void SetRegion(const QPainterPath& path);
  // Puts a lifted selection back, then drops the region.
  void DropRegion();
  // The region's rectangle in whole pixels, clipped to the picture.
  QRect RegionBounds() const;
  // The shape the region tool draws between two picture points.
  static QPainterPath RegionShape(int kind, const QPoint& from, const QPoint& to);

  // --- lifted selection ---
  bool IsLifted() const { return lifted_; }
  // Lifts the region's content when point lies in the region.
  bool BeginLift(const QPoint& point);
  void MoveLift(const QPoint& point);
  // Combines the content at its new place (one undo state) and moves the region.
  void EndLift();
  QPoint LiftOffset() const { return liftOffset_; }
  const QImage& LiftedContent() const { return liftContent_; }
  // The copy of the last region result (the "background" picture).
  const QImage& Background() const { return background_; }

  // --- status line ---
  QString StatusSize() const;
  QString StatusBits() const;
  QString StatusMemory() const;
  QString StatusRegion() const;
  // The bytes the picture takes at its bits per pixel (rows padded to 4 bytes).
  qint64 ImageBytes() const;

 private:
  QImage RunOnRegion(TImageOp op, const TOpParams& params, const QImage& source, const QPainterPath& region,
                     QPainterPath* newRegion, const TProgress& progress) const;
  void CombineLift();

  QImage image_;
  QString sourceKind_ = QStringLiteral("BMP");
  int bpp_ = 24;
  std::unique_ptr<TImageUndoRing> ring_;
  bool lastUndoSaved_ = true;
  bool changedWithoutState_ = false;
  int zoom_ = 100;
  int regionKind_ = rkRectangle;
  int frameKind_ = fkAnimated;
  QPainterPath region_;
  QImage background_;
  bool lifted_ = false;
  QPoint liftStart_;
  QPoint liftOffset_;
  QImage liftContent_;
};

}  // namespace ornis
