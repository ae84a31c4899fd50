#pragma once
// The recording canvas of a preview. Everything that is printed is added to
// the preview's current page through it, as page objects in hundredths of a
// millimetre.
//
// How a caller records (the print engine, design objects' PrintTo, reports):
//   TdzCanvas& canvas = preview.Canvas();
//   canvas.Brush = {colour, bsSolid or bsClear};
//   canvas.Pen = {colour, style, pixel width at screen resolution};
//   canvas.Font = {colour, name, points, style bits};
//   canvas.PenWidthMM = 0.3;   // the pen width of lines and shapes
//   canvas.Rectangle(ucMillimetres, x1, y1, x2, y2, outerClip, innerClip);
// Every operation converts its coordinates from its unit code (ucMillimetres,
// ucCentimetres, ucInches or ucHundredths) with round half to even, copies
// the drawing state the object needs (brush, pen, font, PenWidthMM), appends
// the object to the current page, makes it LastObject and fires the
// preview's OnCanvasChange. The variants without clip descriptors record
// objects that are never clipped (both descriptors of kind 2).
#include <QImage>
#include <QString>

#include "core/Extended.h"
#include "print/ClipDescriptor.h"
#include "print/PageObjects.h"
#include "print/PagePicture.h"
#include "print/PageStyle.h"
#include "print/TdzValue.h"
#include "print/WordArtHook.h"

namespace ornis {

class TdzPreview;

class TdzCanvas {
 public:
  explicit TdzCanvas(TdzPreview& preview);
  TdzCanvas(const TdzCanvas&) = delete;
  TdzCanvas& operator=(const TdzCanvas&) = delete;

  // Current drawing state.
  TdzBrush Brush;
  TdzFont Font;  // starts as "Arial", 14 points
  TdzPen Pen;
  Extended PenWidthMM = 0;

  // The object added last (owned by its page), or null.
  TdzBaseObject* LastObject() const { return last_; }

  // --- recording operations -------------------------------------------
  // A text with its top-left corner at (x, y); its page number is the
  // current page (for page tokens).
  TdzTextObject* TextOut(const QString& text, int units, Extended x, Extended y);

  // A word-wrapped text box. With bottom <= 0 the bottom is computed by
  // laying the text out at screen resolution within the box width. Returns
  // the laid-out height in the call's units (0 for an empty text). With add
  // off the box is only measured.
  Extended TextRect(const QString& text, int alignment, int units, bool add, Extended left, Extended top,
                    Extended right, Extended bottom);

  TdzLineObject* Line(int units, Extended x1, Extended y1, Extended x2, Extended y2);
  TdzRectangleShape* Rectangle(int units, Extended x1, Extended y1, Extended x2, Extended y2);
  TdzEllipseShape* Ellipse(int units, int layoutFlag, Extended x1, Extended y1, Extended x2, Extended y2);
  // cornerWidth, cornerHeight: the corner ellipse.
  TdzRoundRectShape* RoundRect(int units, int layoutFlag, Extended x1, Extended y1, Extended x2, Extended y2,
                               Extended cornerWidth, Extended cornerHeight);
  TdzGraphicObject* StretchDraw(const TdzPicture& picture, int units, int layoutFlag, Extended x1, Extended y1,
                                Extended x2, Extended y2);

  // The height of text in the current font on the measuring surface, in
  // hundredths of a millimetre (pixels * 2540 / screen ppi, rounded).
  TdzUnits TextHeightMM(const QString& text) const;

  // --- variants with the label's clip descriptors (design objects) ------
  TdzEllipseShape* Ellipse(int units, Extended x1, Extended y1, Extended x2, Extended y2,
                           const ClipDescriptor& outer, const ClipDescriptor& inner);
  TdzLineObject* Line(int units, Extended x1, Extended y1, Extended x2, Extended y2, const ClipDescriptor& outer,
                      const ClipDescriptor& inner);
  TdzRectangleShape* Rectangle(int units, Extended x1, Extended y1, Extended x2, Extended y2,
                               const ClipDescriptor& outer, const ClipDescriptor& inner);
  TdzRoundRectShape* RoundRect(int units, Extended x1, Extended y1, Extended x2, Extended y2,
                               Extended cornerWidth, Extended cornerHeight, const ClipDescriptor& outer,
                               const ClipDescriptor& inner);
  // A line with end marks; the mark sizes are millimetres.
  TdzArrowObject* Arrow(int units, Extended x1, Extended y1, Extended x2, Extended y2, const ArrowMarks& marks,
                        const ClipDescriptor& outer, const ClipDescriptor& inner);
  TdzGradRectShape* GradRect(int units, Extended x1, Extended y1, Extended x2, Extended y2,
                             const GradientSpec& gradient, const ClipDescriptor& outer,
                             const ClipDescriptor& inner);
  // code: the postal barcode's stored code string (its characters in
  // drawing order).
  TdzZipBarcode* ZipBarcode(const QString& code, TColor barColor, bool transparent, TColor backColor, int units,
                            Extended x1, Extended y1, Extended x2, Extended y2, const ClipDescriptor& outer,
                            const ClipDescriptor& inner);
  TdzGraphicObject* StretchDraw(const TdzPicture& picture, int units, Extended x1, Extended y1, Extended x2,
                                Extended y2, const ClipDescriptor& outer, const ClipDescriptor& inner);
  // A text box with the object's alignment, vertical layout and word wrap,
  // over the given rectangle as it is. A literal text (a record's value) is
  // printed as it is: its page tokens are never resolved.
  TdzTextBoxObject* TextRect(const QString& text, int alignment, int layout, bool wordWrap, int units,
                             Extended left, Extended top, Extended right, Extended bottom,
                             const ClipDescriptor& outer, const ClipDescriptor& inner, bool literal = false);
  TdzWordArtObject* WordArt(const QString& text, const WordArtSettings& settings, int units, Extended left,
                            Extended top, Extended right, Extended bottom, const ClipDescriptor& outer,
                            const ClipDescriptor& inner);

 private:
  friend class TdzPreview;

  template <class T>
  T* Add(std::unique_ptr<T> object);
  // Laid-out height in pixels of text in the current font at screen
  // resolution, word-wrapped within widthPx.
  int LayoutHeightPx(const QString& text, int alignment, int widthPx) const;

  TdzPreview& preview_;
  TdzBaseObject* last_ = nullptr;
  QImage measure_;  // the measuring surface
};

}  // namespace ornis
