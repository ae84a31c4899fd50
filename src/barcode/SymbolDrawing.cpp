#include "barcode/SymbolDrawing.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

#include "barcode/GlyphText.h"

namespace ornis {

namespace {

// Where the parts of a symbol go inside an unturned w x h pixel box.
struct Layout {
  double x = 1;       // pixels per module across
  double y = 1;       // pixels per module height unit
  double left = 0;    // the first module's left edge
  double top = 0;     // the first row's top edge
  double barHeight = 0;  // linear symbols: the bars' height
  QRectF text;        // the human-readable text's band (empty: none)
  int fontPixels = 0;
};

Layout LayoutIn(const TSymbolMatrix& m, double w, double h, bool showText, bool wholePixels) {
  Layout l;
  const double across = m.cols + 2.0 * m.quietX;
  const bool withText = showText && !m.humanText.isEmpty();
  if (m.IsLinear()) {
    l.x = w / across;
    if (wholePixels && l.x >= 1) l.x = std::floor(l.x);
    double textBand = 0;
    if (withText) {
      l.fontPixels = std::max(6, static_cast<int>(std::lround(std::min(h * 0.16, l.x * 9))));
      textBand = l.fontPixels * 1.25;
    }
    l.barHeight = std::max(1.0, h - textBand);
    l.left = std::floor((w - l.x * across) / 2) + l.x * m.quietX;
    l.top = 0;
    if (withText) l.text = QRectF(0, l.barHeight, w, textBand);
    return l;
  }
  const double downUnits = m.HeightInModules() + 2.0 * m.quietY;
  double textBand = 0;
  if (withText) {
    l.fontPixels = std::max(6, static_cast<int>(std::lround(h * 0.08)));
    textBand = l.fontPixels * 1.25;
  }
  const double avail = std::max(1.0, h - textBand);
  l.x = std::min(w / across, avail / downUnits);
  if (wholePixels && l.x >= 1) l.x = std::floor(l.x);
  l.y = l.x;
  const double symbolW = l.x * across;
  const double symbolH = l.y * downUnits;
  l.left = std::floor((w - symbolW) / 2) + l.x * m.quietX;
  l.top = std::floor((avail - symbolH) / 2) + l.y * m.quietY;
  if (withText) l.text = QRectF(0, std::floor((avail - symbolH) / 2) + symbolH, w, textBand);
  return l;
}

// Calls fill(x0, y0, x1, y1) in unturned box coordinates for every run of
// dark modules, with edges on whole pixels when the layout's module is whole.
template <typename Fill>
void ForEachRun(const TSymbolMatrix& m, const Layout& l, Fill fill) {
  auto edgeX = [&](int c) { return std::lround(l.left + c * l.x); };
  double rowTop = l.top;
  for (int r = 0; r < m.rows; ++r) {
    const double rowHeight = m.IsLinear() ? l.barHeight : m.rowHeights[static_cast<std::size_t>(r)] * l.y;
    const long y0 = std::lround(rowTop);
    const long y1 = std::lround(rowTop + rowHeight);
    rowTop += rowHeight;
    int c = 0;
    while (c < m.cols) {
      if (!m.Dark(r, c)) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < m.cols && m.Dark(r, c)) ++c;
      fill(edgeX(start), y0, edgeX(c), y1);
    }
  }
}

// The quarter turn that maps an unturned uw x uh box onto the device box at
// origin (counter-clockwise on the screen, y pointing down).
QTransform TurnOnto(int angle, double uw, double uh, QPointF origin) {
  switch (angle) {
    case 90: return QTransform(0, -1, 1, 0, origin.x(), origin.y() + uw);
    case 180: return QTransform(-1, 0, 0, -1, origin.x() + uw, origin.y() + uh);
    case 270: return QTransform(0, 1, -1, 0, origin.x() + uh, origin.y());
    default: return QTransform(1, 0, 0, 1, origin.x(), origin.y());
  }
}

}  // namespace

int QuarterTurn(int angle) {
  int a = angle % 360;
  if (a < 0) a += 360;
  return ((a + 45) / 90) * 90 % 360;
}

QSize SymbolModuleSize(const TSymbolMatrix& m) {
  const int across = m.cols + 2 * m.quietX;
  const int down = m.IsLinear() ? 1 : static_cast<int>(std::ceil(m.HeightInModules())) + 2 * m.quietY;
  return QSize(across, down);
}

bool DrawSymbolMatrix(TBarcodePicture& picture, const QRect& r, const TSymbolMatrix& m, const TSymbolLook& look,
                      int angle) {
  angle = QuarterTurn(angle);
  const bool sideways = angle == 90 || angle == 270;
  const int uw = sideways ? r.height() : r.width();
  const int uh = sideways ? r.width() : r.height();
  const QSize need = SymbolModuleSize(m);
  if (uw < need.width() || uh < need.height()) return false;
  const Layout l = LayoutIn(m, uw, uh, look.ShowText, true);
  const QTransform turn = TurnOnto(angle, uw, uh, r.topLeft());
  if (!look.Transparent) picture.AddFill(r, look.Background);
  const TColor ink = ResolveColor(look.Foreground);
  ForEachRun(m, l, [&](long x0, long y0, long x1, long y1) {
    picture.AddFill(turn.mapRect(QRect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                                       static_cast<int>(y1 - y0))),
                    ink);
  });
  if (!l.text.isEmpty()) {
    TBarcodeFont font;
    font.family = look.FontFamily;
    font.pixelHeight = l.fontPixels;
    const int width = barcode::TextWidth(font, m.humanText);
    const QPointF at(l.text.left() + (l.text.width() - width) / 2.0, l.text.top() + l.fontPixels * 0.15);
    picture.AddText(m.humanText, font, turn.map(at).toPoint(), angle, ink);
  }
  return true;
}

void PaintSymbolMatrix(QPainter& painter, const QRectF& target, const TSymbolMatrix& m, const TSymbolLook& look,
                       int angle) {
  angle = QuarterTurn(angle);
  painter.save();
  const QTransform world = painter.worldTransform();
  // Work in device pixels when the painter only scales and moves, so every
  // module edge falls on a pixel edge of this device.
  const bool axisAligned = world.type() <= QTransform::TxScale;
  QRectF box = target;
  if (axisAligned) {
    const QRectF device = world.mapRect(target);
    box = QRectF(QPointF(std::round(device.left()), std::round(device.top())),
                 QPointF(std::round(device.right()), std::round(device.bottom())));
    painter.setWorldTransform(QTransform());
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  const bool sideways = angle == 90 || angle == 270;
  const double uw = sideways ? box.height() : box.width();
  const double uh = sideways ? box.width() : box.height();
  if (!look.Transparent) painter.fillRect(box, ToQColor(ResolveColor(look.Background)));
  const Layout l = LayoutIn(m, uw, uh, look.ShowText, axisAligned);
  painter.setTransform(TurnOnto(angle, uw, uh, box.topLeft()), true);
  const QColor ink = ToQColor(ResolveColor(look.Foreground));
  if (axisAligned) {
    ForEachRun(m, l, [&](long x0, long y0, long x1, long y1) {
      painter.fillRect(QRect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                             static_cast<int>(y1 - y0)),
                       ink);
    });
  } else {
    // A turned or sheared painter: exact module edges, no snapping.
    double rowTop = l.top;
    for (int r = 0; r < m.rows; ++r) {
      const double rowHeight = m.IsLinear() ? l.barHeight : m.rowHeights[static_cast<std::size_t>(r)] * l.y;
      for (int c = 0; c < m.cols; ++c)
        if (m.Dark(r, c)) painter.fillRect(QRectF(l.left + c * l.x, rowTop, l.x, rowHeight), ink);
      rowTop += rowHeight;
    }
  }
  if (!l.text.isEmpty()) {
    QFont font(look.FontFamily);
    font.setPixelSize(std::max(1, l.fontPixels));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(l.text, Qt::AlignHCenter | Qt::AlignTop, m.humanText);
  }
  painter.restore();
}

}  // namespace ornis
