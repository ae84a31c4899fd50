#pragma once
// Text of the barcode drawings: measured and drawn glyph by glyph from the
// font's own advances, without text layout (the digits need no shaping), so
// that measuring, painting and the metafile writers agree and stay fast.
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <vector>

#include "barcode/BarcodePicture.h"

namespace ornis::barcode {

struct TextFace {
  QFont font;
  QRawFont raw;       // invalid when the system has no font file to use
  qreal ascent = 0;
  int height = 0;     // ascent + descent, the text height of the digit band
};

// The face of a font, kept in a small cache.
TextFace Face(const TBarcodeFont& font);

// Advance of every character of text, in pixels (not rounded).
std::vector<qreal> Advances(const TextFace& face, const QString& text);

// The width of text, rounded to whole pixels.
int TextWidth(const TBarcodeFont& font, const QString& text);

// The glyphs of text with the top of the text at y = 0 and its start at x = 0.
QGlyphRun GlyphRun(const TextFace& face, const QString& text);

}  // namespace ornis::barcode
