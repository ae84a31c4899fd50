/*
 * Draws the edited picture at the model's display scale and turns mouse input into region edits on
 * a TImageEditorModel. A press inside an existing region lifts its content, which follows the
 * mouse until release. A press elsewhere drops the region and, when a region kind is chosen,
 * starts a new shape; its end points or freehand points stay here until release hands the shape to
 * the model. A timer shifts the dash offset so an animated frame seems to move.
 */
#include "ui/image/ImageCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "imaging/ImageEditorModel.h"

namespace ornis {

TImageCanvas::TImageCanvas(TImageEditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(QStringLiteral("ImageCanvas"));
  setMouseTracking(true);
  dashTimer_ = new QTimer(this);
  dashTimer_->setInterval(120);
  // The offset cycles from 0 to 7; the timer keeps running, but only a settled region with an
  // animated frame is repainted.
  connect(dashTimer_, &QTimer::timeout, this, [this]() {
    dashOffset_ = (dashOffset_ + 1) % 8;
    if (model_.HasRegion() && model_.FrameKind() == fkAnimated && !model_.IsLifted()) update();
  });
  dashTimer_->start();
}

void TImageCanvas::Relayout(const QSize& viewport) {
  scale_ = model_.DisplayScale(viewport);
  const QSize s = model_.DisplaySize(viewport);
  // An invalid display size leaves a 1 by 1 canvas rather than none.
  resize(s.isValid() ? s : QSize(1, 1));
  update();
}

QPoint TImageCanvas::ToImage(const QPoint& view) const {
  // Flooring keeps negative view points outside the picture: at scale 2, view x 5 gives 2 and view
  // x -1 gives -1, where truncation would give 0.
  return QPoint(static_cast<int>(std::floor(view.x() / scale_)), static_cast<int>(std::floor(view.y() / scale_)));
}

QPointF TImageCanvas::ToView(const QPointF& image) const { return image * scale_; }

void TImageCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& img = model_.Image();
  if (img.isNull()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform, scale_ < 1.0);
  p.scale(scale_, scale_);
  p.drawImage(QPoint(0, 0), img);
  if (model_.IsLifted()) {
    p.drawImage(model_.RegionBounds().topLeft() + model_.LiftOffset(), model_.LiftedContent());
    return;  // the frame is hidden while the content moves
  }
  QPainterPath frame = drawing_ ? DrawnShape() : model_.Region();
  if (frame.isEmpty() || (!drawing_ && model_.FrameKind() == fkNone)) return;
  p.resetTransform();
  // The path is scaled and drawn untransformed, so the pen stays one view pixel wide at any zoom;
  // black dashes over a white line keep the frame visible on any background.
  const QPainterPath shown = QTransform::fromScale(scale_, scale_).map(frame);
  QPen white(Qt::white, 1);
  p.setPen(white);
  p.setBrush(Qt::NoBrush);
  p.drawPath(shown);
  QPen dashes(Qt::black, 1, Qt::DashLine);
  dashes.setDashOffset(model_.FrameKind() == fkAnimated ? dashOffset_ : 0);
  p.setPen(dashes);
  p.drawPath(shown);
}

QPainterPath TImageCanvas::DrawnShape() const {
  if (model_.RegionKind() == rkFreehand) {
    QPainterPath path;
    // Fewer than three points enclose no area, so an empty shape is returned.
    if (freehand_.size() >= 3) {
      path.addPolygon(QPolygonF(freehand_));
      path.closeSubpath();
    }
    return path;
  }
  return TImageEditorModel::RegionShape(model_.RegionKind(), drawFrom_, drawTo_);
}

void TImageCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = ToImage(event->position().toPoint());
  if (model_.HasRegion()) {
    if (model_.BeginLift(at)) {
      setCursor(Qt::SizeAllCursor);
      update();
      return;
    }
    // Outside the region: it is dropped.
    model_.DropRegion();
    emit Changed();
  }
  if (model_.RegionKind() == rkNone) return;
  drawing_ = true;
  drawFrom_ = drawTo_ = at;
  freehand_.clear();
  freehand_ << at;
  update();
}

void TImageCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = ToImage(event->position().toPoint());
  if (model_.IsLifted()) {
    model_.MoveLift(at);
    update();
    return;
  }
  if (drawing_) {
    drawTo_ = at;
    if (freehand_.isEmpty() || freehand_.last() != at) freehand_ << at;
    update();
    return;
  }
  UpdateCursor(event->position().toPoint());
}

void TImageCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (model_.IsLifted()) {
    model_.EndLift();
    UpdateCursor(event->position().toPoint());
    update();
    emit Changed();
    return;
  }
  if (!drawing_) return;
  drawTo_ = ToImage(event->position().toPoint());
  const QPainterPath shape = DrawnShape();
  drawing_ = false;
  freehand_.clear();
  // Shapes under one picture pixel wide or high, such as a click without a drag, set no region,
  // though Changed is still sent.
  if (!shape.isEmpty() && shape.boundingRect().width() >= 1 && shape.boundingRect().height() >= 1)
    model_.SetRegion(shape);
  update();
  emit Changed();
}

void TImageCanvas::UpdateCursor(const QPoint& view) {
  const QPointF at = QPointF(view) / scale_;
  if (model_.HasRegion() && model_.Region().contains(at))
    setCursor(Qt::SizeAllCursor);
  else if (model_.RegionKind() != rkNone)
    setCursor(Qt::CrossCursor);
  else
    unsetCursor();
}

}  // namespace ornis
