/*
 * A scroll-area widget that paints a TdzPreview's current page and passes mouse input on to it.
 * Zoom, scroll position and page geometry live in the TdzPreview, and this view mirrors them. The
 * ViewChanged signal drives SyncFromModel, which copies ranges and positions into the scroll bars;
 * user scrolling goes back through scrollContentsBy to SetScrollPosition, and the syncing_ flag
 * stops each direction from feeding the other. Resizes push the viewport size to the model. The
 * page picture is rendered into a cached image that is reused until the picture, the preview's
 * picture serial or the target size changes.
 */
#include "ui/preview/TdzPreviewView.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include "core/Color.h"
#include "print/PageStyle.h"

namespace ornis {

namespace {

// The magnifier cursors of the zoom modes, drawn once.
QCursor MagnifierCursor(bool zoomIn) {
  // The white 4-pixel strokes are drawn first and the black ones over them, so the outline stays
  // visible on both dark and light backgrounds.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  {
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 4));
    p.drawEllipse(QRectF(3, 3, 17, 17));
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3, 3, 17, 17));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(7.5, 11.5), QPointF(15.5, 11.5));
    if (zoomIn) p.drawLine(QPointF(11.5, 7.5), QPointF(11.5, 15.5));
  }
  // The hot spot lies near the lens centre, since the ellipse spans 3 to 20.
  return QCursor(pixmap, 11, 11);
}

}  // namespace

TdzPreviewView::TdzPreviewView(TdzPreview& preview, QWidget* parent)
    : QAbstractScrollArea(parent), preview_(preview) {
  setFrameStyle(preview_.BorderStyle == bsSingleBorder ? (QFrame::StyledPanel | QFrame::Sunken)
                                                       : QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setMouseTracking(true);
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  connect(&preview_, &TdzPreview::ViewChanged, this, &TdzPreviewView::SyncFromModel);
  SyncFromModel();
}

void TdzPreviewView::SyncSize() {
  // The model's client area is the viewport: its control size adds the frame.
  const int border = 2 * preview_.BorderWidth();
  preview_.SetControlSize(viewport()->size() + QSize(border, border));
}

void TdzPreviewView::SyncFromModel() {
  // setValue below triggers scrollContentsBy, which returns early while the flag is set, so
  // scroll-bar updates are not written back to the model.
  if (syncing_) return;
  syncing_ = true;
  const QPoint max = preview_.MaxScrollPosition();
  const QSize client = preview_.ClientSize();
  horizontalScrollBar()->setRange(0, max.x());
  // The page step is kept at least 1, even for an empty client area.
  horizontalScrollBar()->setPageStep(std::max(1, client.width()));
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setRange(0, max.y());
  verticalScrollBar()->setPageStep(std::max(1, client.height()));
  verticalScrollBar()->setSingleStep(20);
  horizontalScrollBar()->setValue(preview_.ScrollPosition().x());
  verticalScrollBar()->setValue(preview_.ScrollPosition().y());
  syncing_ = false;
  viewport()->update();
}

// The deltas are ignored: the absolute scroll-bar values are sent, and the whole viewport is
// repainted rather than shifted.
void TdzPreviewView::scrollContentsBy(int, int) {
  if (syncing_) return;
  preview_.SetScrollPosition(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
  viewport()->update();
}

void TdzPreviewView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  SyncSize();
}

QPoint TdzPreviewView::ToControl(QPoint viewportPos) const {
  // This inverts the translation used in paintEvent. With the page control origin at (10,10) and
  // scroll (50,0), viewport point (100,100) maps to (140,90).
  return viewportPos - (preview_.PageControlRect().topLeft() - preview_.ScrollPosition());
}

const QImage& TdzPreviewView::PageImage(QSize size) {
  // With no pages a null image is returned, and drawImage draws nothing for it.
  if (preview_.PageCount() == 0) {
    cache_ = QImage();
    return cache_;
  }
  const TdzPage& page = preview_.Page(preview_.PageNumber());
  // The serial catches pages recorded again at the same picture address; a size change catches
  // zooming.
  if (cachedPicture_ != &page.Picture || cachedSerial_ != preview_.PictureSerial() || cache_.size() != size) {
    cache_ = QImage(size, QImage::Format_RGB32);
    cache_.fill(Qt::white);
    const QRect frame = page.Picture.boundingRect();
    if (!frame.isEmpty() && !size.isEmpty()) {
      QPainter p(&cache_);
      // Shapes stay aliased, as they print: smoothing each band of a
      // gradient separately would show seams between them.
      p.setRenderHint(QPainter::TextAntialiasing);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      // The picture's bounding box is stretched to the target size; e.g. an 800-wide frame drawn
      // 400 wide scales by 0.5.
      p.scale(static_cast<qreal>(size.width()) / frame.width(), static_cast<qreal>(size.height()) / frame.height());
      p.drawPicture(0, 0, page.Picture);
    }
    cachedPicture_ = &page.Picture;
    cachedSerial_ = preview_.PictureSerial();
  }
  return cache_;
}

void TdzPreviewView::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  // After this translation everything is drawn in control coordinates, the same space the model's
  // rectangles use.
  p.translate(preview_.PageControlRect().topLeft() - preview_.ScrollPosition());

  // The sheet: white with a black edge, the page picture one pixel inside.
  const QRect page = preview_.PageRectOnControl();
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  // A rectangle drawn with a 1-pixel pen covers one pixel more than its size, so it is shrunk to
  // stay inside the sheet.
  p.drawRect(page.adjusted(0, 0, -1, -1));
  const QRect picture = preview_.PictureRectOnControl();
  if (!picture.isEmpty()) p.drawImage(picture.topLeft(), PageImage(picture.size()));

  const TdzMargins& margins = preview_.Margins();
  if (margins.Visible) {
    p.setPen(ToQPen(margins.Pen, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(preview_.MarginRectOnControl().adjusted(0, 0, -1, -1));
  }

  const TdzShadow& shadow = preview_.Shadow();
  if (shadow.Visible && shadow.Width > 0) {
    const QColor colour = ToQColor(shadow.Color);
    const int w = shadow.Width;
    // The strips sit right of and below the sheet, each shifted by the shadow width along the
    // edge.
    p.fillRect(QRect(page.right() + 1, page.top() + w, w, page.height()), colour);
    p.fillRect(QRect(page.left() + w, page.bottom() + 1, page.width(), w), colour);
  }

  if (preview_.DragZooming()) {
    // The rubber band, inverting what lies under it.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(preview_.DragRect());
  }
}

PreviewMouseEvent TdzPreviewView::MakeEvent(const QMouseEvent* event) const {
  PreviewMouseEvent e;
  e.Pos = ToControl(event->position().toPoint());
  e.Button = event->button();
  e.Buttons = event->buttons();
  e.Modifiers = event->modifiers();
  return e;
}

void TdzPreviewView::UpdateCursor() {
  // Built once, on first use, after the application exists.
  static const QCursor zoomIn = MagnifierCursor(true);
  static const QCursor zoomOut = MagnifierCursor(false);
  switch (preview_.CurrentMouseMode()) {
    case PreviewMouseMode::Panning: viewport()->setCursor(Qt::OpenHandCursor); break;
    case PreviewMouseMode::DragZoom:
    case PreviewMouseMode::ZoomIn: viewport()->setCursor(zoomIn); break;
    case PreviewMouseMode::ZoomOut: viewport()->setCursor(zoomOut); break;
    default: viewport()->unsetCursor(); break;
  }
}

void TdzPreviewView::mousePressEvent(QMouseEvent* event) {
  // The cursor is updated after every mouse event, because the preview may switch its mouse mode
  // while handling it.
  preview_.PageMouseDown(MakeEvent(event));
  UpdateCursor();
}

void TdzPreviewView::mouseMoveEvent(QMouseEvent* event) {
  preview_.PageMouseMove(MakeEvent(event));
  UpdateCursor();
}

void TdzPreviewView::mouseReleaseEvent(QMouseEvent* event) {
  preview_.PageMouseUp(MakeEvent(event));
  UpdateCursor();
}

}  // namespace ornis
