#include "barcode/BarcodePicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSaveFile>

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

void TBarcodePicture::AddFill(const QPolygon& polygon, TColor color) {
  TBarcodeItem item;
  item.kind = TBarcodeItem::ikFill;
  item.points = polygon;
  item.color = color;
  items_.push_back(std::move(item));
}

void TBarcodePicture::AddHatch(const QPolygon& polygon, TColor color) {
  TBarcodeItem item;
  item.kind = TBarcodeItem::ikHatch;
  item.points = polygon;
  item.color = color;
  items_.push_back(std::move(item));
}

void TBarcodePicture::AddLine(const QPolygon& polyline, TColor color, int width, Qt::PenStyle style) {
  TBarcodeItem item;
  item.kind = TBarcodeItem::ikLine;
  item.points = polyline;
  item.color = color;
  item.penWidth = width;
  item.penStyle = style;
  items_.push_back(std::move(item));
}

void TBarcodePicture::AddText(const QString& text, const TBarcodeFont& font, QPoint origin, int angle,
                              TColor color) {
  TBarcodeItem item;
  item.kind = TBarcodeItem::ikText;
  item.text = text;
  item.font = font;
  item.origin = origin;
  item.angle = angle;
  item.color = color;
  items_.push_back(std::move(item));
}

namespace {

// An axis-aligned rectangle given as the four corners (l,t) (r,t) (r,b) (l,b).
bool AsRect(const QPolygon& p, QRect* rect) {
  if (p.size() != 4) return false;
  if (p[0].y() != p[1].y() || p[1].x() != p[2].x() || p[2].y() != p[3].y() || p[3].x() != p[0].x())
    return false;
  *rect = QRect(QPoint(p[0].x(), p[0].y()), QSize(p[1].x() - p[0].x(), p[2].y() - p[1].y())).normalized();
  return true;
}

}  // namespace

void TBarcodePicture::Play(QPainter& painter, bool printer) const {
  painter.save();
  for (const TBarcodeItem& item : items_) {
    const QColor color = ToQColor(item.color);
    switch (item.kind) {
      case TBarcodeItem::ikFill: {
        QRect r;
        if (AsRect(item.points, &r)) {
          painter.fillRect(r, color);
        } else {
          painter.setPen(Qt::NoPen);
          painter.setBrush(color);
          painter.drawPolygon(item.points);
        }
        break;
      }
      case TBarcodeItem::ikHatch:
        if (printer) break;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(color, Qt::DiagCrossPattern));
        painter.drawPolygon(item.points);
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
        const QFont font = item.font.ToQFont();
        painter.save();
        painter.setFont(font);
        painter.setPen(color);
        painter.translate(item.origin);
        if (item.angle != 0) painter.rotate(-item.angle);
        painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), item.text);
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
  image.fill(transparentBackground ? QColor(Qt::transparent) : QColor(Qt::white));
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
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  if (file.write(bytes) != bytes.size()) return fail(file.errorString());
  if (!file.commit()) return fail(file.errorString());
  return true;
}

bool IsPrinterDevice(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  if (device && device->devType() == QInternal::Printer) return true;
  const QPaintEngine* engine = painter.paintEngine();
  return engine && engine->type() == QPaintEngine::Pdf;
}

}  // namespace ornis
