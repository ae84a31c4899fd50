#pragma once
// The vector picture of a drawn symbol: the list of filled polygons, lines
// and texts the engine drew, in the pixel coordinates of the rectangle it
// drew into. Painting a symbol plays this list; the barcode object keeps it
// and plays it stretched into its own box at any resolution; the SVG, WMF and
// EMF writers translate the same list, so every output shows the same drawing.
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPolygon>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

#include "core/Color.h"

class QPainter;

namespace ornis {

// A font at a fixed pixel height (the em height, as a negative GDI height).
struct TBarcodeFont {
  QString family;
  int pixelHeight = 16;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  QFont ToQFont() const;
  bool operator==(const TBarcodeFont&) const = default;
};

struct TBarcodeItem {
  enum Kind : std::uint8_t {
    ikFill,   // polygon filled with color, no outline
    ikHatch,  // polygon hatched with a diagonal cross in color: the error mark, never printed
    ikLine,   // polyline drawn with a pen of color, penWidth and penStyle
    ikText,   // text whose top-left corner is origin, turned by angle degrees counter-clockwise
  };
  Kind kind = ikFill;
  TColor color = clBlack;  // 0x00BBGGRR, resolved
  QRect rect;        // ikFill, ikHatch not turned: the area [left, left + width) x [top, top + height)
  QPolygon points;   // a turned ikFill or ikHatch, or the ikLine
  int penWidth = 1;
  Qt::PenStyle penStyle = Qt::SolidLine;
  QString text;
  TBarcodeFont font;
  QPoint origin;
  int angle = 0;

  // The outline of a fill or hatch (its rectangle's corners when not turned),
  // or the line's points.
  QPolygon Polygon() const;
};

class TBarcodePicture {
 public:
  TBarcodePicture() = default;
  explicit TBarcodePicture(QSize size) : size_(size) {}

  // The logical size: the pixel rectangle the symbol was drawn into.
  QSize Size() const { return size_; }
  void SetSize(QSize size) { size_ = size; }
  bool IsEmpty() const { return items_.empty(); }
  const std::vector<TBarcodeItem>& Items() const { return items_; }
  void Clear() { items_.clear(); }

  void AddFill(const QRect& rect, TColor color);
  void AddFill(const QPolygon& polygon, TColor color);
  void AddHatch(const QRect& rect, TColor color);
  void AddLine(const QPolygon& polyline, TColor color, int width, Qt::PenStyle style);
  void AddText(const QString& text, const TBarcodeFont& font, QPoint origin, int angle, TColor color);

  // Plays the picture at its own coordinates (1:1).
  void Play(QPainter& painter, bool printer) const;
  // Plays the picture stretched from (0, 0, Size()) into target. The error
  // mark is left out on a printer.
  void Play(QPainter& painter, const QRectF& target, bool printer) const;

  // A bitmap of size (default: Size()): white, or transparent when
  // transparentBackground, then the picture stretched over it.
  QImage ToImage(QSize size = {}, bool transparentBackground = false) const;

  QByteArray ToSvg() const;
  // Placeable Windows metafile, logical units = pixels at `ppi` per inch.
  QByteArray ToWmf(int ppi = 96) const;
  // Enhanced metafile, pixels at `ppi` per inch.
  QByteArray ToEmf(int ppi = 96) const;

  // Writes the picture to a file whose extension chooses the format: .bmp
  // and .png (a bitmap of Size()), .svg, .wmf, .emf (letter case ignored).
  // The write is atomic; on failure returns false with a message.
  bool SaveToFile(const QString& path, QString* error = nullptr) const;

 private:
  TBarcodeItem& Add(TBarcodeItem::Kind kind, TColor color);

  QSize size_;
  std::vector<TBarcodeItem> items_;
};

// True when the painter draws on paper or into a print file (QPrinter, PDF):
// there the error mark is not drawn.
bool IsPrinterDevice(const QPainter& painter);

}  // namespace ornis
