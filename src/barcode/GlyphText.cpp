/*
 * Face turns a barcode font into a TextFace holding the QFont, its raw font, ascent and height,
 * and keeps recent faces in a small per-thread cache. Advances returns per-character widths from
 * the raw font's glyph advances, or from font metrics when no raw font is available. TextWidth
 * sums them, and GlyphRun lays out the same advances as positioned glyphs.
 */
#include "barcode/GlyphText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <cmath>
#include <utility>

namespace ornis::barcode {

TextFace Face(const TBarcodeFont& font) {
  // One drawing uses two or three faces; a handful of recent ones is plenty.
  thread_local std::vector<std::pair<TBarcodeFont, TextFace>> cache;
  // Lookup is a linear search that compares fonts for equality.
  for (const auto& entry : cache)
    if (entry.first == font) return entry.second;
  TextFace face;
  face.font = font.ToQFont();
  face.raw = QRawFont::fromFont(face.font);
  const QFontMetricsF fm(face.font);
  // Prefers the raw font's ascent, so that glyph positions match GlyphRun.
  face.ascent = face.raw.isValid() ? face.raw.ascent() : fm.ascent();
  face.height = QFontMetrics(face.font).height();
  // At most 16 faces are kept; the oldest entry is evicted first, and cache hits do not refresh an
  // entry.
  if (cache.size() >= 16) cache.erase(cache.begin());
  cache.emplace_back(font, face);
  return face;
}

std::vector<qreal> Advances(const TextFace& face, const QString& text) {
  std::vector<qreal> out;
  out.reserve(static_cast<std::size_t>(text.size()));
  if (face.raw.isValid()) {
    const QList<quint32> glyphs = face.raw.glyphIndexesForString(text);
    const QList<QPointF> advances = face.raw.advancesForGlyphIndexes(glyphs);
    for (const QPointF& a : advances) out.push_back(a.x());
    // characters outside the basic plane take two units but one glyph
    out.resize(static_cast<std::size_t>(text.size()), 0);
    return out;
  }
  const QFontMetricsF fm(face.font);
  for (QChar c : text) out.push_back(fm.horizontalAdvance(c));
  return out;
}

int TextWidth(const TBarcodeFont& font, const QString& text) {
  qreal width = 0;
  for (qreal a : Advances(Face(font), text)) width += a;
  // Rounding happens once, after summing the unrounded advances; three advances of 6.4 give 19.2,
  // rounded to 19, not 18.
  return static_cast<int>(std::lround(width));
}

QGlyphRun GlyphRun(const TextFace& face, const QString& text) {
  QGlyphRun run;
  // Without a raw font the run is empty, and callers must draw the text another way.
  if (!face.raw.isValid()) return run;
  const QList<quint32> glyphs = face.raw.glyphIndexesForString(text);
  const QList<QPointF> advances = face.raw.advancesForGlyphIndexes(glyphs);
  QList<QPointF> positions;
  positions.reserve(glyphs.size());
  qreal x = 0;
  for (const QPointF& a : advances) {
    // Each glyph's baseline sits at the ascent, so the top of the text lies at y = 0.
    positions.append(QPointF(x, face.ascent));
    x += a.x();
  }
  run.setRawFont(face.raw);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  run.setUnderline(face.font.underline());
  run.setStrikeOut(face.font.strikeOut());
  return run;
}

}  // namespace ornis::barcode
