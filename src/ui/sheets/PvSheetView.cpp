#include "ui/sheets/PvSheetView.h"

#include <QMouseEvent>
#include <QPainter>

namespace ornis {

TdzPvSheetView::TdzPvSheetView(QWidget* parent) : QWidget(parent) {
  resize(TdzPvSheet::kDefaultWidth, TdzPvSheet::kDefaultHeight);
  sheet_.SetClientSize(size());
  connect(&sheet_, &TdzPvSheet::RepaintRequested, this, qOverload<>(&QWidget::update));
  connect(&sheet_, &TdzPvSheet::AcceptFirstLabelPosChanged, this, &TdzPvSheetView::UpdateCursor);
  UpdateCursor(sheet_.AcceptFirstLabelPos());
}

void TdzPvSheetView::UpdateCursor(bool accept) {
  if (accept)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void TdzPvSheetView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  sheet_.Paint(painter, palette().color(backgroundRole()));
}

void TdzPvSheetView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  sheet_.SetClientSize(size());
}

void TdzPvSheetView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  sheet_.MouseDown(p.x(), p.y());
}

}  // namespace ornis
