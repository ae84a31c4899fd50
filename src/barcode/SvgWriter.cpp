// SVG form of a barcode picture.
#include <QMap>

#include "barcode/BarcodePicture.h"
#include "barcode/GlyphText.h"

namespace ornis {

namespace {

// Two zero-padded lowercase hex digits per channel: red 10, green 255, blue 0 gives #0aff00.
QString Hex(TColor c) {
  return QStringLiteral("#%1%2%3")
      .arg(RedOf(c), 2, 16, QLatin1Char('0'))
      .arg(GreenOf(c), 2, 16, QLatin1Char('0'))
      .arg(BlueOf(c), 2, 16, QLatin1Char('0'));
}

// Pairs are written as x,y separated by single spaces: (0,0) and (4,2) give "0,0 4,2"; an empty
// polygon gives an empty string.
QString Points(const QPolygon& p) {
  QString s;
  for (int i = 0; i < p.size(); ++i) {
    if (i) s += QLatin1Char(' ');
    s += QString::number(p[i].x()) + QLatin1Char(',') + QString::number(p[i].y());
  }
  return s;
}

// Dash lengths scale with the pen width, taken as 1 when not positive: a dashed pen of width 2
// gives 8,4; any other style, solid included, adds no attribute.
QString DashArray(Qt::PenStyle style, int width) {
  const int w = width > 0 ? width : 1;
  switch (style) {
    case Qt::DashLine: return QStringLiteral(" stroke-dasharray=\"%1,%2\"").arg(4 * w).arg(2 * w);
    case Qt::DotLine: return QStringLiteral(" stroke-dasharray=\"%1,%1\"").arg(w);
    case Qt::DashDotLine: return QStringLiteral(" stroke-dasharray=\"%1,%2,%3,%2\"").arg(4 * w).arg(2 * w).arg(w);
    case Qt::DashDotDotLine:
      return QStringLiteral(" stroke-dasharray=\"%1,%2,%3,%2,%3,%2\"").arg(4 * w).arg(2 * w).arg(w);
    default: return {};
  }
}

}  // namespace

QByteArray TBarcodePicture::ToSvg() const {
  const int w = size_.width();
  const int h = size_.height();
  QString svg;
  svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
  svg += QStringLiteral(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" height=\"%2\" "
             "viewBox=\"0 0 %1 %2\">\n")
             .arg(w)
             .arg(h);
  // One hatch pattern per colour used by an error mark.
  QMap<TColor, QString> hatches;
  // A first pass over the items so each pattern is defined before any polygon refers to it; ids
  // follow first appearance, hatch0, hatch1, and a colour seen again reuses its id.
  for (const TBarcodeItem& item : items_) {
    if (item.kind != TBarcodeItem::ikHatch || hatches.contains(item.color)) continue;
    const QString id = QStringLiteral("hatch%1").arg(hatches.size());
    hatches.insert(item.color, id);
    svg += QStringLiteral(
               "<defs><pattern id=\"%1\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\">"
               "<path d=\"M0,0 L8,8 M8,0 L0,8\" stroke=\"%2\" stroke-width=\"1\"/></pattern></defs>\n")
               .arg(id, Hex(item.color));
  }
  // crispEdges asks renderers not to smooth edges, keeping fills on pixel boundaries.
  svg += QStringLiteral("<g shape-rendering=\"crispEdges\">\n");
  for (const TBarcodeItem& item : items_) {
    switch (item.kind) {
      case TBarcodeItem::ikFill:
        svg += QStringLiteral("<polygon points=\"%1\" fill=\"%2\"/>\n").arg(Points(item.Polygon()), Hex(item.color));
        break;
      // The id always exists here, since the first pass saw every hatch item's colour.
      case TBarcodeItem::ikHatch:
        svg += QStringLiteral("<polygon points=\"%1\" fill=\"url(#%2)\"/>\n")
                   .arg(Points(item.Polygon()), hatches.value(item.color));
        break;
      case TBarcodeItem::ikLine:
        svg += QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\"%4/>\n")
                   .arg(Points(item.points), Hex(item.color))
                   .arg(item.penWidth > 0 ? item.penWidth : 1)
                   .arg(DashArray(item.penStyle, item.penWidth));
        break;
      case TBarcodeItem::ikText: {
        // SVG places text by its baseline while the item's origin is used as the text's top, so
        // the face's ascent is added to y below.
        const qreal ascent = barcode::Face(item.font).ascent;
        const int x = item.origin.x();
        const int y = item.origin.y();
        QString attributes = QStringLiteral(" font-family=\"%1\" font-size=\"%2px\" fill=\"%3\"")
                                 .arg(item.font.family.toHtmlEscaped())
                                 .arg(item.font.pixelHeight)
                                 .arg(Hex(item.color));
        if (item.font.bold) attributes += QStringLiteral(" font-weight=\"bold\"");
        if (item.font.italic) attributes += QStringLiteral(" font-style=\"italic\"");
        if (item.font.underline || item.font.strikeOut)
          attributes += QStringLiteral(" text-decoration=\"%1\"")
                            .arg(item.font.underline && item.font.strikeOut ? QStringLiteral("underline line-through")
                                 : item.font.underline                     ? QStringLiteral("underline")
                                                                           : QStringLiteral("line-through"));
        // The sign is flipped because a positive SVG rotation turns clockwise on the y-down
        // canvas, while the item's angle turns the other way; the turn is about the origin.
        if (item.angle != 0) attributes += QStringLiteral(" transform=\"rotate(%1 %2 %3)\"").arg(-item.angle).arg(x).arg(y);
        // xml:space keeps runs of spaces in the text from being collapsed.
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" xml:space=\"preserve\"%3>%4</text>\n")
                   .arg(x)
                   .arg(QString::number(y + ascent, 'f', 2))
                   .arg(attributes, item.text.toHtmlEscaped());
        break;
      }
    }
  }
  svg += QStringLiteral("</g>\n</svg>\n");
  // Encoded as UTF-8 to match the XML declaration at the top.
  return svg.toUtf8();
}

}  // namespace ornis
