#pragma once
// The preview component on screen: shows the current page of a TdzPreview
// as a white sheet with a black edge, its margins and a drop shadow, scrolls
// it, and passes mouse input to the model, which decides panning and zoom.
#include <QAbstractScrollArea>
#include <QImage>

#include "print/TdzPreview.h"

namespace ornis {

class TdzPreviewView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TdzPreviewView(TdzPreview& preview, QWidget* parent = nullptr);

  TdzPreview& Preview() { return preview_; }

  QSize sizeHint() const override { return {297, 210}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void SyncFromModel();
  void SyncSize();
  // Viewport point -> page-control point.
  QPoint ToControl(QPoint viewportPos) const;
  PreviewMouseEvent MakeEvent(const QMouseEvent* event) const;
  void UpdateCursor();
  // The current page picture scaled to size (cached).
  const QImage& PageImage(QSize size);

  TdzPreview& preview_;
  bool syncing_ = false;
  QImage cache_;
  const QPicture* cachedPicture_ = nullptr;
  qint64 cachedSerial_ = -1;
};

}  // namespace ornis
