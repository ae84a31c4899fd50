#include "print/PageObjects.h"

#include <QFontMetrics>
#include <algorithm>

#include "print/ArrowHead.h"
#include "print/Gradient.h"
#include "print/PostalBarcode.h"
#include "print/TdzPreview.h"

namespace ornis {

namespace {

QPoint DevicePoint(std::int32_t x, std::int32_t y, int dpi, QPoint offset) {
  return {DeviceCoord(x, dpi, offset.x()), DeviceCoord(y, dpi, offset.y())};
}

// The normalised device box of a page rectangle, covering left..right-1.
QRect DeviceBox(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, int dpi, QPoint offset) {
  const int x1 = DeviceCoord(l, dpi, offset.x());
  const int y1 = DeviceCoord(t, dpi, offset.y());
  const int x2 = DeviceCoord(r, dpi, offset.x());
  const int y2 = DeviceCoord(b, dpi, offset.y());
  return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

// The rectangle whose outline a one-pixel pen draws over box's pixels:
// Qt strokes x..x+width, the platform's shape calls left..right-1.
QRect StrokeRect(const QRect& box) { return box.adjusted(0, 0, -1, -1); }

int TextFlags(std::int32_t alignment, bool wordWrap) {
  int flags = Qt::AlignTop | Qt::TextExpandTabs;
  switch (alignment) {
    case taRight: flags |= Qt::AlignRight; break;
    case taCentre: flags |= Qt::AlignHCenter; break;
    default: flags |= Qt::AlignLeft; break;
  }
  if (wordWrap) flags |= Qt::TextWordWrap;
  return flags;
}

}  // namespace

// --- texts ---------------------------------------------------------------

QString TdzTextObject::ResolvedText(const TdzPreview* preview) const {
  return preview && !Literal ? preview->ResolveTokens(Text, PageNumber) : Text;
}

void TdzTextObject::Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const {
  const QString text = ResolvedText(preview);
  canvas.setFont(ToQFont(Font, dpi));
  const QFontMetrics fm = canvas.fontMetrics();
  const QPoint at = DevicePoint(Left, Top, dpi, offset);
  // A text drawn with a solid brush paints its cell's background.
  if (Brush.Style != bsClear && !text.isEmpty())
    canvas.fillRect(QRect(at, QSize(fm.horizontalAdvance(text), fm.height())), ToQBrush(Brush));
  canvas.setPen(ToQColor(Font.Color));
  canvas.setBrush(Qt::NoBrush);
  canvas.drawText(at + QPoint(0, fm.ascent()), text);
}

namespace {
// The box of an unwrapped text: the text's own size, at the frame's top, left
// in the frame, right-aligned to it or centred on it.
QRect FittedLineBox(const QRect& box, const QFontMetrics& fm, std::int32_t alignment, const QString& text) {
  const QSize size =
      fm.boundingRect(QRect(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, text).size();
  int x = box.x();
  if (alignment == taRight)
    x = box.x() + box.width() - size.width();
  else if (alignment == taCentre)
    x = box.x() + (box.width() - size.width()) / 2;
  return QRect(QPoint(x, box.y()), size);
}
}  // namespace

void TdzTextBoxObject::Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const {
  const QRect frame = DeviceBox(Left, Top, Right, Bottom, dpi, offset);
  if (Brush.Style != bsClear) canvas.fillRect(frame, ToQColor(Brush.Color));
  canvas.setBrush(Qt::NoBrush);
  const QString text = ResolvedText(preview);
  if (text.isEmpty()) return;
  canvas.setFont(ToQFont(Font, dpi));
  const QFontMetrics fm = canvas.fontMetrics();
  int flags = TextFlags(Alignment, WordWrap);
  QRect box = frame;
  if (!WordWrap) {
    // The device's font is seldom exactly as wide as the screen's that sized
    // the box: the box becomes the text's own, placed by the alignment, so
    // no character is cut off.
    box = FittedLineBox(frame, fm, Alignment, text);
    flags |= Qt::TextDontClip;
  }
  if (VerticalLayout == vlBottom || VerticalLayout == vlCentre) {
    const int textHeight = WordWrap ? fm.boundingRect(frame, flags, text).height() : box.height();
    int move = frame.bottom() - (frame.top() + textHeight - 1);
    if (VerticalLayout == vlCentre) move /= 2;
    box.moveTop(frame.top() + move);
  }
  canvas.setPen(ToQColor(Font.Color));
  canvas.drawText(box, flags, text);
}

void TdzWordArtObject::Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const {
  const QString text = ResolvedText(preview);
  if (text.trimmed().isEmpty()) return;
  const WordArtRenderer renderer = InstalledWordArtRenderer();
  if (!renderer) return;
  canvas.save();
  canvas.setBrush(Qt::NoBrush);
  canvas.setFont(ToQFont(Font, dpi));
  canvas.setPen(ToQColor(Font.Color));
  WordArtDrawRequest request;
  request.Painter = &canvas;
  request.Rect = DeviceBox(Left, Top, Right, Bottom, dpi, offset);
  request.Text = text;
  request.Settings = Settings;
  request.Dpi = dpi;
  renderer(request);
  canvas.restore();
}

// --- lines ---------------------------------------------------------------

void TdzLineObject::DrawLine(QPainter& canvas, int dpi, QPoint offset) const {
  canvas.setBrush(Qt::NoBrush);
  canvas.setPen(ToQPen(Pen, DevicePenWidth(Pen.Style, PenWidthMM, dpi)));
  canvas.drawLine(DevicePoint(Left, Top, dpi, offset), DevicePoint(X2, Y2, dpi, offset));
}

void TdzLineObject::Draw(QPainter& canvas, int dpi, const TdzPreview*, QPoint offset) const {
  DrawLine(canvas, dpi, offset);
}

void TdzArrowObject::Draw(QPainter& canvas, int dpi, const TdzPreview*, QPoint offset) const {
  DrawLine(canvas, dpi, offset);
  canvas.setBrush(ToQColor(Pen.Color));
  const QPoint start = DevicePoint(Left, Top, dpi, offset);
  const QPoint end = DevicePoint(X2, Y2, dpi, offset);
  DrawArrowHead(canvas, StartStyle, start, end, DeviceLength(StartSize.Value(), dpi));
  DrawArrowHead(canvas, EndStyle, end, start, DeviceLength(EndSize.Value(), dpi));
}

// --- shapes --------------------------------------------------------------

QRect TdzSimpleShape::DeviceRect(int dpi, QPoint offset) const {
  return DeviceBox(Left, Top, Right, Bottom, dpi, offset);
}

void TdzSimpleShape::SetShapeStyle(QPainter& canvas, int dpi) const {
  canvas.setPen(ToQPen(Pen, DevicePenWidth(Pen.Style, PenWidthMM, dpi)));
  canvas.setBrush(ToQBrush(Brush));
}

void TdzRectangleShape::Draw(QPainter& canvas, int dpi, const TdzPreview*, QPoint offset) const {
  SetShapeStyle(canvas, dpi);
  canvas.drawRect(StrokeRect(DeviceRect(dpi, offset)));
}

void TdzEllipseShape::Draw(QPainter& canvas, int dpi, const TdzPreview*, QPoint offset) const {
  SetShapeStyle(canvas, dpi);
  canvas.drawEllipse(StrokeRect(DeviceRect(dpi, offset)));
}

void TdzRoundRectShape::Draw(QPainter& canvas, int dpi, const TdzPreview*, QPoint offset) const {
  SetShapeStyle(canvas, dpi);
  // The corner is an ellipse of the recorded width and height.
  const qreal rx = DeviceLength(CornerWidth, dpi) / 2.0;
  const qreal ry = DeviceLength(CornerHeight, dpi) / 2.0;
  const QRect r = StrokeRect(DeviceRect(dpi, offset));
  if (rx <= 0 || ry <= 0)
    canvas.drawRect(r);
  else
    canvas.drawRoundedRect(r, rx, ry, Qt::AbsoluteSize);
}

void TdzGradRectShape::Draw(QPainter& canvas, int dpi, const TdzPreview*, QPoint offset) const {
  const QRect r = DeviceRect(dpi, offset);
  FillGradient(canvas, r, StartColor, EndColor, Bands, Direction);
  if (Border) {
    canvas.setPen(ToQPen(Pen, DevicePenWidth(Pen.Style, PenWidthMM, dpi)));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(StrokeRect(r));
  }
}

std::vector<QRect> TdzZipBarcode::DeviceBars(int dpi, QPoint offset) const {
  std::vector<QRect> out;
  for (const PostalBar& bar : PostalBars(Digits)) {
    const std::int32_t l = Left + ToHundredths(ucMillimetres, bar.Left);
    const std::int32_t r = l + ToHundredths(ucMillimetres, bar.Width);
    const std::int32_t b = Top + ToHundredths(ucMillimetres, bar.Height);
    out.push_back(DeviceBox(l, Top, r, b, dpi, offset));
  }
  return out;
}

void TdzZipBarcode::Draw(QPainter& canvas, int dpi, const TdzPreview*, QPoint offset) const {
  const std::vector<QRect> bars = DeviceBars(dpi, offset);
  if (!Transparent) {
    QRect back = DeviceRect(dpi, offset);
    for (const QRect& bar : bars) back = back.united(bar);
    canvas.fillRect(back, ToQColor(BackColor));
  }
  // The colour is set once for all bars: a filled rectangle without an
  // outline covers the same pixels as a rectangle fill. Each bar stays a
  // fill of its own, as PDF readers draw a lone rectangle most exactly.
  canvas.setPen(Qt::NoPen);
  canvas.setBrush(ToQColor(BarColor));
  // A recording (the preview's screen picture) keeps a polygon in about half
  // the bytes of a rectangle.
  const QPaintDevice* device = canvas.device();
  const bool recording = device && device->devType() == QInternal::Picture;
  for (const QRect& bar : bars) {
    if (recording) {
      const int right = bar.left() + bar.width(), bottom = bar.top() + bar.height();
      canvas.drawPolygon(QPolygon({bar.topLeft(), QPoint(right, bar.top()), QPoint(right, bottom),
                                   QPoint(bar.left(), bottom)}));
    } else {
      canvas.drawRect(bar);
    }
  }
}

// --- pictures ------------------------------------------------------------

void TdzGraphicObject::Draw(QPainter& canvas, int dpi, const TdzPreview* preview, QPoint offset) const {
  const QRect r = DeviceBox(Left, Top, Right, Bottom, dpi, offset);
  if (r.isEmpty() || Picture.IsEmpty()) return;
  if (Picture.IsVector()) {
    Picture.Vector->Draw(canvas, QRectF(r));
    return;
  }
  const bool compatible = preview && preview->Printing() && preview->ImagePrintMode == 1;
  if (compatible) {
    // Compatible mode: an opaque device-independent copy, stretched with a
    // plain source copy.
    QImage dib(Picture.Bitmap.size(), QImage::Format_RGB32);
    dib.fill(Qt::white);
    {
      QPainter p(&dib);
      p.drawImage(0, 0, Picture.Bitmap);
    }
    canvas.save();
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    canvas.drawImage(r, dib);
    canvas.restore();
  } else {
    canvas.drawImage(r, Picture.Bitmap);
  }
}

}  // namespace ornis
