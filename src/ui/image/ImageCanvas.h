#pragma once
// The image editor's view: paints the picture at the model's zoom with the
// region frame (moving dashes, still dashes or none) and the lifted
// selection, draws regions with the mouse and moves the region's content.
#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QWidget>

class QTimer;

namespace ornis {

class TImageEditorModel;

class TImageCanvas : public QWidget {
  Q_OBJECT
 public:
  TImageCanvas(TImageEditorModel& model, QWidget* parent = nullptr);

  // Sizes the canvas for the model's zoom in a viewport of the given size.
  void Relayout(const QSize& viewport);
  double Scale() const { return scale_; }
  // View pixels to picture pixels and back.
  QPoint ToImage(const QPoint& view) const;
  QPointF ToView(const QPointF& image) const;
  bool IsDrawingRegion() const { return drawing_; }

 signals:
  // The picture or the region changed (the status line follows).
  void Changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPainterPath DrawnShape() const;
  void UpdateCursor(const QPoint& view);

  TImageEditorModel& model_;
  double scale_ = 1.0;
  QTimer* dashTimer_;
  int dashOffset_ = 0;
  bool drawing_ = false;
  QPoint drawFrom_, drawTo_;
  QPolygon freehand_;
};

}  // namespace ornis
