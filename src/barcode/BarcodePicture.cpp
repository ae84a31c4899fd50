#include "barcode/BarcodePicture.h"

#include "barcode/GlyphText.h"
#include "core/FileOutput.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace ornis {

QFont TBarcodeFont::ToQFont() const {
  QFont f(family);
  f.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setStrikeOut(strikeOut);
  return f;
}

QPolygon TBarcodeItem::Polygon() const {
  if (!points.isEmpty() || kind == ikLine || kind == ikText) return points;
  const int r = rect.left() + rect.width();
  const int b = rect.top() + rect.height();
  return QPolygon({QPoint(rect.left(), rect.top()), QPoint(r, rect.top()), QPoint(r, b), QPoint(rect.left(), b)});
}

TBarcodeItem& TBarcodePicture::Add(TBarcodeItem::Kind kind, TColor color) {
  TBarcodeItem& item = items_.emplace_back();
  item.kind = kind;
  item.color = color;
  return item;
}

void TBarcodePicture::AddFill(const QRect& rect, TColor color) { Add(TBarcodeItem::ikFill, color).rect = rect; }

void TBarcodePicture::AddFill(const QPolygon& polygon, TColor color) {
  Add(TBarcodeItem::ikFill, color).points = polygon;
}

void TBarcodePicture::AddHatch(const QRect& rect, TColor color) { Add(TBarcodeItem::ikHatch, color).rect = rect; }

void TBarcodePicture::AddLine(const QPolygon& polyline, TColor color, int width, Qt::PenStyle style) {
  TBarcodeItem& item = Add(TBarcodeItem::ikLine, color);
  item.points = polyline;
  item.penWidth = width;
  item.penStyle = style;
}

void TBarcodePicture::AddText(const QString& text, const TBarcodeFont& font, QPoint origin, int angle,
                              TColor color) {
  TBarcodeItem& item = Add(TBarcodeItem::ikText, color);
  item.text = text;
  item.font = font;
  item.origin = origin;
  item.angle = angle;
}

namespace {
// The corners of the area a rectangle fill covers: [left, left + width) x
// [top, top + height).
QPolygon RectCorners(const QRect& r) {
  const int right = r.left() + r.width(), bottom = r.top() + r.height();
  return QPolygon({r.topLeft(), QPoint(right, r.top()), QPoint(right, bottom), QPoint(r.left(), bottom)});
}
}  // namespace

void TBarcodePicture::Play(QPainter& painter, bool printer) const {
  painter.save();
  // A recording device (the preview's screen picture) would keep a glyph
  // run as the outlines of its glyphs, some kilobytes a symbol: there the
  // text goes as text in its font, which it keeps in a few bytes.
  const QPaintDevice* device = painter.device();
  const bool recording = device && device->devType() == QInternal::Picture;
  // Bars are filled rectangles without an outline, which cover the same
  // pixels as rectangle fills: the pen is set aside and the colour changed
  // only where it differs from the previous bar's, instead of a pen and
  // brush change for every bar. Each bar stays a fill of its own, as PDF
  // readers draw a lone rectangle most exactly.
  bool barStyle = false;
  TColor barColor = clBlack;
  for (const TBarcodeItem& item : items_) {
    if (item.kind == TBarcodeItem::ikFill && item.points.isEmpty()) {
      if (item.rect.isEmpty()) continue;
      if (!barStyle || item.color != barColor) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(item.color));
        barStyle = true;
        barColor = item.color;
      }
      if (recording)  // a recording keeps a polygon in about half the bytes of a rectangle
        painter.drawPolygon(RectCorners(item.rect));
      else
        painter.drawRect(item.rect);
      continue;
    }
    barStyle = false;
    const QColor color = ToQColor(item.color);
    switch (item.kind) {
      case TBarcodeItem::ikFill:  // a turned bar
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(item.points);
        break;
      case TBarcodeItem::ikHatch:
        if (printer) break;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(color, Qt::DiagCrossPattern));
        painter.drawPolygon(item.Polygon());
        break;
      case TBarcodeItem::ikLine: {
        QPen pen(color, item.penWidth, item.penStyle);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(item.points);
        break;
      }
      case TBarcodeItem::ikText: {
        const barcode::TextFace face = barcode::Face(item.font);
        painter.save();
        painter.setPen(color);
        painter.translate(item.origin);
        if (item.angle != 0) painter.rotate(-item.angle);
        if (face.raw.isValid() && !recording) {
          painter.drawGlyphRun(QPointF(0, 0), barcode::GlyphRun(face, item.text));
        } else {
          painter.setFont(face.font);
          painter.drawText(QPointF(0, face.ascent), item.text);
        }
        painter.restore();
        break;
      }
    }
  }
  painter.restore();
}

void TBarcodePicture::Play(QPainter& painter, const QRectF& target, bool printer) const {
  if (size_.isEmpty()) return;
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / size_.width(), target.height() / size_.height());
  Play(painter, printer);
  painter.restore();
}

QImage TBarcodePicture::ToImage(QSize size, bool transparentBackground) const {
  if (size.isEmpty()) size = size_;
  if (size.isEmpty()) return {};
  QImage image(size, transparentBackground ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  // A symbol whose background covers the whole picture needs no white underneath.
  const bool covered = !items_.empty() && items_.front().kind == TBarcodeItem::ikFill &&
                       items_.front().points.isEmpty() && items_.front().rect.contains(QRect(QPoint(0, 0), size_));
  if (!covered) image.fill(transparentBackground ? QColor(Qt::transparent) : QColor(Qt::white));
  QPainter painter(&image);
  if (size == size_)
    Play(painter, false);
  else
    Play(painter, QRectF(QPointF(0, 0), QSizeF(size)), false);
  return image;
}

bool TBarcodePicture::SaveToFile(const QString& path, QString* error) const {
  auto fail = [error](const QString& message) {
    if (error) *error = message;
    return false;
  };
  const QString ext = QFileInfo(path).suffix().toLower();
  QByteArray bytes;
  if (ext == QLatin1String("bmp") || ext == QLatin1String("png")) {
    const QImage image = ToImage();
    if (image.isNull()) return fail(QStringLiteral("the picture is empty"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, ext == QLatin1String("bmp") ? "BMP" : "PNG"))
      return fail(QStringLiteral("cannot encode the %1 image").arg(ext.toUpper()));
  } else if (ext == QLatin1String("svg")) {
    bytes = ToSvg();
  } else if (ext == QLatin1String("wmf")) {
    bytes = ToWmf();
  } else if (ext == QLatin1String("emf")) {
    bytes = ToEmf();
  } else {
    return fail(QStringLiteral("unknown picture type \"%1\" (use .bmp, .png, .svg, .wmf or .emf)").arg(ext));
  }
  QString writeError;
  if (!WriteFileBytes(path, bytes, &writeError)) return fail(writeError);
  return true;
}

bool IsPrinterDevice(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  if (device && device->devType() == QInternal::Printer) return true;
  const QPaintEngine* engine = painter.paintEngine();
  return engine && engine->type() == QPaintEngine::Pdf;
}

}  // namespace ornis
