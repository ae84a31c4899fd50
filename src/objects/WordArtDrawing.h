#pragma once
// The word-art drawing, one routine for the design surface and the printed
// page: a one-line text along a baseline turned by an angle, or character by
// character around a circle, with a flat or stepped (3-D) shadow.
//
// Positions are pixels measured from the top-left corner of the drawing
// rectangle, y downwards. Lengths in millimetres go through the drawing's
// Length conversion: the surface's zoomed pixels on screen, the device's
// dots on a printed page. Every piece of text is placed by the top-left
// corner of its character cell and turned counter-clockwise by its
// escapement (tenths of a degree).
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Color.h"
#include "core/Extended.h"
#include "print/WordArtHook.h"

namespace ornis {

enum TWordArtType : std::uint8_t { wtLine = 0, wtArc = 1 };
enum TArcDirection : std::uint8_t { adCW = 0, adCCW = 1 };

// Where a word art is drawn: the measures of the canvas font and the
// outputs. The painter output below draws; tests record.
class WordArtOutput {
 public:
  virtual ~WordArtOutput() = default;
  // Width and height of text in the canvas font.
  virtual QSize TextExtent(const QString& text) const = 0;
  virtual void TextOut(const QString& text, QPoint at, int escapement, TColor color) = 0;
  // The guide of the arc form (screen only): a dotted circle in box (right
  // and bottom exclusive) and a dash-dot diameter.
  virtual void GuideCircle(const QRect& box) = 0;
  virtual void GuideDiameter(QPoint from, QPoint to) = 0;
};

struct WordArtDrawing {
  QString Text;
  WordArtSettings Settings;
  bool ShowGuide = false;  // arc form: the guide circles (never on paper)
  TColor TextColor = clBlack;
  QSize Size;  // width and height of the drawing rectangle
  std::function<int(Extended)> Length;  // millimetres to pixels
};

// Draws the word art. Values that drive loops or offsets are held to what
// the property dialog can give before drawing (angles into 0..359, at most
// kMaxWordArtSteps steps, a shadow distance of at most kMaxShadowDistance
// millimetres either way), so that a hostile design file cannot make
// drawing hang or overflow.
void DrawWordArt(WordArtOutput& out, const WordArtDrawing& drawing);

constexpr std::int32_t kMaxWordArtSteps = 3000;
constexpr Extended kMaxShadowDistance = 300;

// The colour of step k of n between c1 and c2: c1 when n <= 1 or k <= 1, c2
// when k >= n, otherwise each channel c1 + MulDiv(k, c2 - c1, n) (system
// colours resolved).
TColor WordArtColourStep(TColor c1, TColor c2, int n, int k);
// Cosine and sine of an angle in tenths of a degree, exact at the quarter
// turns (so that a text turned by 90 degrees is centred to the pixel).
struct WordArtDirection {
  Extended Cos = 1, Sin = 0;
};
WordArtDirection WordArtDirectionOf(std::int64_t tenths);
// An angle in degrees brought into 0..359.
std::int32_t NormalizeDegrees(std::int64_t degrees);
// The text without leading and trailing blanks and control characters.
QString TrimBlanks(const QString& text);
// The characters of a text, each drawn as one unit around the circle (a
// character outside the basic plane stays whole).
std::vector<QString> WordArtCharacters(const QString& text);

// Draws onto a painter whose font is the canvas font; positions are taken
// from rect's top-left corner. With clipToRect each output is clipped to
// rect (the design surface) and the painter's state is restored after each
// output; on a page the painter's clip is kept and the outputs leave the
// last one's pen, brush and transform for the caller to restore.
class PainterWordArtOutput : public WordArtOutput {
 public:
  PainterWordArtOutput(QPainter& painter, const QRect& rect, bool clipToRect);
  QSize TextExtent(const QString& text) const override;
  void TextOut(const QString& text, QPoint at, int escapement, TColor color) override;
  void GuideCircle(const QRect& box) override;
  void GuideDiameter(QPoint from, QPoint to) override;

 private:
  QPainter& painter_;
  QRect rect_;
  bool clip_;
  QTransform base_;  // the painter's transform when the drawing began
  int ascent_;       // of the canvas font, which the drawing never changes
};

// Makes the word-art page objects draw with DrawWordArt (the word-art
// object installs it before it records a page).
void InstallWordArtPageRenderer();

}  // namespace ornis
