#include "ui/DesignerView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "designer/Designer.h"

namespace ornis {

TdzDesignerView::TdzDesignerView(TdzDesigner* designer, QWidget* parent)
    : QAbstractScrollArea(parent), designer_(designer) {
  viewport()->setAutoFillBackground(false);
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  resize(400, 250);
  connect(designer_, &TdzDesigner::RepaintRequested, this, [this](const QRect& r) {
    if (r.isNull())
      viewport()->update();
    else
      viewport()->update(r);
  });
  connect(designer_, &TdzDesigner::GeometryChanged, this, &TdzDesignerView::SyncScrollBars);
  horizontalScrollBar()->setTracking(true);
  verticalScrollBar()->setTracking(true);
}

void TdzDesignerView::SyncScrollBars() {
  if (syncing_) return;
  syncing_ = true;
  const QSize content = designer_->ContentSize();
  const QSize view = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
  verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setPageStep(view.height());
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
  horizontalScrollBar()->setValue(designer_->HorzScrollPos());
  verticalScrollBar()->setValue(designer_->VertScrollPos());
  syncing_ = false;
  viewport()->update();
}

void TdzDesignerView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  designer_->Paint(painter, event->rect());
}

void TdzDesignerView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  designer_->SetViewportSize(viewport()->size());
  SyncScrollBars();
}

void TdzDesignerView::scrollContentsBy(int, int) {
  if (syncing_) return;
  designer_->SetScrollPos(horizontalScrollBar()->value(), verticalScrollBar()->value());
  viewport()->update();
}

void TdzDesignerView::wheelEvent(QWheelEvent* event) {
  // 120 units are one notch; a notch down scrolls 20 pixels down.
  wheelRemainder_ += event->angleDelta().y();
  const int notches = wheelRemainder_ / 120;
  wheelRemainder_ -= notches * 120;
  if (notches != 0) designer_->WheelScroll(-notches);
  event->accept();
}

void TdzDesignerView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit designer_->SetRulerPosition(designer_->PixelsToMillimetres(p.x() + designer_->HorzScrollPos()),
                                   designer_->PixelsToMillimetres(p.y() + designer_->VertScrollPos()));
  QAbstractScrollArea::mouseMoveEvent(event);
}

}  // namespace ornis
