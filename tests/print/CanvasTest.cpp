// The recording canvas: unit conversion, copied drawing state, clip
// descriptors, text measuring.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPicture>
#include <QSignalSpy>

#include "print/TdzPreview.h"

using namespace ornis;

namespace {
// Builds an outer descriptor of Kind 1 with all four edges set, so that a copied Kind and Bottom
// can be told apart from the defaults.
ClipDescriptor Outer() {
  ClipDescriptor c;
  c.Kind = 1;
  c.Left = 1;
  c.Top = 2;
  c.Right = 3;
  c.Bottom = 4;
  return c;
}
// Builds an inner descriptor of Kind 0 that sets only Left and RoundWidth and leaves the other
// fields at their defaults; the variant test reads RoundWidth back to prove the inner descriptor
// was copied.
ClipDescriptor Hole() {
  ClipDescriptor c;
  c.Kind = 0;
  c.Left = 1.5L;
  c.RoundWidth = 0.5L;
  return c;
}
}  // namespace

// A fresh preview's canvas starts with 14-point Arial and has no last object until something is
// recorded.
TEST(Canvas, StartsWithArialFourteen) {
  TdzPreview preview;
  EXPECT_EQ(preview.Canvas().Font.Name, QStringLiteral("Arial"));
  EXPECT_EQ(preview.Canvas().Font.Size, 14);
  EXPECT_EQ(preview.Canvas().LastObject(), nullptr);
}

// Each recording call converts its coordinates to hundredths of a millimetre and copies the
// canvas's brush, pen, font and pen width into the new object. For example, 4.5 cm becomes 4500,
// 0.5 inch becomes 1270, and hundredths pass through unchanged.
TEST(Canvas, RecordingConvertsUnitsAndCopiesTheDrawingState) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush = {clRed, bsSolid};
  canvas.Pen = {clBlue, psDash, 3};
  canvas.Font = {clGreen, QStringLiteral("Courier New"), 9, fsItalic};
  canvas.PenWidthMM = 0.35L;
  // The spy is created after the state is set, so it counts only the recordings that follow; five
  // are expected, one per object.
  QSignalSpy changes(&preview, &TdzPreview::OnCanvasChange);

  TdzRectangleShape* rect = canvas.Rectangle(ucCentimetres, 1, 2, 3, 4.5L);
  EXPECT_EQ(rect->ObjectKind, okRectangle);
  EXPECT_EQ(std::tuple(rect->Left, rect->Top, rect->Right, rect->Bottom), std::tuple(1000, 2000, 3000, 4500));
  EXPECT_EQ(rect->Brush, canvas.Brush);
  EXPECT_EQ(rect->Pen, canvas.Pen);
  EXPECT_EQ(rect->PenWidthMM, 0.35L);
  // Overloads that take no descriptors record Kind 2 for both clips and a LayoutFlag of 0.
  EXPECT_EQ(rect->OuterClip.Kind, 2);
  EXPECT_EQ(rect->InnerClip.Kind, 2);
  EXPECT_EQ(rect->LayoutFlag, 0);
  EXPECT_EQ(canvas.LastObject(), rect);

  TdzLineObject* line = canvas.Line(ucInches, 1, 0.5L, 2, 1);
  EXPECT_EQ(std::tuple(line->Left, line->Top, line->X2, line->Y2), std::tuple(2540, 1270, 5080, 2540));
  EXPECT_EQ(line->Pen, canvas.Pen);

  TdzTextObject* text = canvas.TextOut(QStringLiteral("x"), ucHundredths, 150, 250);
  EXPECT_EQ(std::tuple(text->Left, text->Top), std::tuple(150, 250));
  EXPECT_EQ(text->Font, canvas.Font);
  EXPECT_EQ(text->Brush, canvas.Brush);
  // Objects go to the current page, which is page 1 on a new preview.
  EXPECT_EQ(text->PageNumber, 1);

  // In these overloads the argument after the units is stored as LayoutFlag.
  TdzEllipseShape* outline = canvas.Ellipse(ucMillimetres, 1, 0, 0, 10, 10);
  TdzRoundRectShape* round = canvas.RoundRect(ucMillimetres, 1, 0, 0, 10, 10, 4, 2);
  EXPECT_EQ(outline->LayoutFlag, 1);
  EXPECT_EQ(round->LayoutFlag, 1);
  // Corner sizes of 4 and 2 mm are converted like the coordinates, to 400 and 200.
  EXPECT_EQ(std::tuple(round->CornerWidth, round->CornerHeight), std::tuple(400, 200));

  EXPECT_EQ(changes.count(), 5);
  EXPECT_EQ(preview.Page(1).Objects.size(), 5u);
  EXPECT_EQ(preview.Page(1).Objects.back().get(), round);
}

// Every variant that takes descriptors stores both the outer and inner descriptor unchanged and
// leaves LayoutFlag at 0.
TEST(Canvas, DesignObjectVariantsCarryBothDescriptors) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  const ClipDescriptor outer = Outer();
  const ClipDescriptor inner = Hole();
  std::vector<TdzBaseObject*> objects = {
      canvas.Ellipse(ucMillimetres, 0, 0, 1, 1, outer, inner),
      canvas.Line(ucMillimetres, 0, 0, 1, 1, outer, inner),
      canvas.Rectangle(ucMillimetres, 0, 0, 1, 1, outer, inner),
      canvas.RoundRect(ucMillimetres, 0, 0, 1, 1, 1, 1, outer, inner),
      canvas.Arrow(ucMillimetres, 0, 0, 1, 1, ArrowMarks{}, outer, inner),
      canvas.GradRect(ucMillimetres, 0, 0, 1, 1, GradientSpec{}, outer, inner),
      canvas.ZipBarcode(QStringLiteral("0805313"), clBlack, false, clWhite, ucMillimetres, 0, 0, 1, 1, outer,
                        inner),
      canvas.StretchDraw(TdzPicture{}, ucMillimetres, 0, 0, 1, 1, outer, inner),
      canvas.TextRect(QStringLiteral("t"), taLeft, vlTop, false, ucMillimetres, 0, 0, 1, 1, outer, inner),
      canvas.WordArt(QStringLiteral("w"), WordArtSettings{}, ucMillimetres, 0, 0, 1, 1, outer, inner),
  };
  // Listed in the same order as the objects vector; StretchDraw records okPicture and TextRect
  // records okTextBox.
  const std::int32_t kinds[] = {okEllipse, okLine,    okRectangle, okRoundRect, okArrow,
                                okGradRect, okZipBarcode, okPicture, okTextBox, okWordArt};
  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(objects[i]->ObjectKind, kinds[i]);
    EXPECT_EQ(objects[i]->OuterClip.Kind, 1) << i;
    EXPECT_EQ(objects[i]->OuterClip.Bottom, 4.0L) << i;
    EXPECT_EQ(objects[i]->InnerClip.Kind, 0) << i;
    EXPECT_EQ(objects[i]->InnerClip.RoundWidth, 0.5L) << i;
    EXPECT_EQ(objects[i]->LayoutFlag, 0) << i;
  }
}

// A bitmap is copied into the object, so filling the source blue afterwards still leaves a red
// pixel. An icon is stored as a bitmap of the same size. A vector picture is shared, so its
// pointer is the source's own.
TEST(Canvas, PicturesAreKeptAsOwnedCopies) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  QImage bitmap(4, 4, QImage::Format_RGB32);
  bitmap.fill(Qt::red);
  const TdzGraphicObject* fromBitmap =
      canvas.StretchDraw(TdzPicture::FromBitmap(bitmap), ucMillimetres, 1, 0, 0, 10, 10);
  bitmap.fill(Qt::blue);  // the source changes after recording
  EXPECT_EQ(fromBitmap->Picture.Bitmap.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(fromBitmap->LayoutFlag, 1);

  QImage icon(3, 2, QImage::Format_ARGB32);
  icon.fill(Qt::green);
  const TdzGraphicObject* fromIcon = canvas.StretchDraw(TdzPicture::FromIcon(icon), ucMillimetres, 0, 0, 0, 1, 1);
  EXPECT_EQ(fromIcon->Picture.PictureKind, TdzPicture::Kind::Bitmap);
  EXPECT_EQ(fromIcon->Picture.Bitmap.size(), QSize(3, 2));

  auto vector = std::make_shared<RecordedVectorPicture>(QPicture(), QRectF(0, 0, 1, 1));
  const TdzGraphicObject* fromVector =
      canvas.StretchDraw(TdzPicture::FromVector(vector), ucMillimetres, 0, 0, 0, 1, 1);
  EXPECT_EQ(fromVector->Picture.PictureKind, TdzPicture::Kind::Vector);
  EXPECT_EQ(fromVector->Picture.Vector.get(), vector.get());
}

// TextRect measures with 96 ppi font metrics and returns the text's height in the call's units.
// With its add flag false it records nothing.
TEST(Canvas, TextRectMeasuresAtScreenResolution) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  canvas.Font = {clBlack, QStringLiteral("Arial"), 10, 0};
  // One line's height at 96 ppi, in hundredths of a millimetre.
  const QFontMetrics fm(ToQFont(canvas.Font, 96));
  const QString word = QStringLiteral("Wwwwwwwwww");
  const int wordWidthPx = fm.horizontalAdvance(word);
  // The box is the word's width plus 10 pixels, converted at 25.4 / 96 mm per pixel, so each word
  // of the three-word text wraps onto its own line.
  const Extended boxMM = (wordWidthPx + 10) * 25.4L / 96;  // room for one word per line

  // Arguments: text, alignment, units, add, left, top, right, bottom. The right edge is boxMM ×
  // 100 because the units are hundredths.
  const Extended one = canvas.TextRect(word, taLeft, ucHundredths, false, 0, 0, boxMM * 100, 0);
  const Extended three = canvas.TextRect(word + ' ' + word + ' ' + word, taLeft, ucHundredths, false, 0, 0,
                                         boxMM * 100, 0);
  EXPECT_EQ(preview.Page(1).Objects.size(), 0u);  // add off: measured only
  // One line's height is lineSpacing × 2540 / 96 hundredths. For example, 16 pixels gives about
  // 423.3 before ToHundredths.
  EXPECT_EQ(one, ToHundredths(ucHundredths, fm.lineSpacing() * 2540.0L / 96));
  EXPECT_NEAR(static_cast<double>(three), 3 * static_cast<double>(one), 2.0);

  // Added: the bottom becomes top + height; the result is in the call's units.
  const Extended mm = canvas.TextRect(word + ' ' + word + ' ' + word, taCentre, ucMillimetres, true, 10, 20,
                                      10 + boxMM, 0);
  const auto* box = static_cast<const TdzTextBoxObject*>(canvas.LastObject());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ObjectKind, okTextBox);
  EXPECT_TRUE(box->WordWrap);
  EXPECT_EQ(box->Alignment, taCentre);
  // A zero bottom is replaced by top plus the measured height. That height comes back in
  // millimetres, so × 100 matches the three-line measure in hundredths.
  EXPECT_EQ(box->Bottom, box->Top + ToHundredths(ucMillimetres, mm));
  EXPECT_NEAR(static_cast<double>(mm) * 100, static_cast<double>(three), 1.0);

  // A given bottom is kept.
  canvas.TextRect(word, taLeft, ucMillimetres, true, 10, 20, 50, 70);
  // A bottom of 70 mm is kept as 7000, not recomputed.
  EXPECT_EQ(static_cast<const TdzTextBoxObject*>(canvas.LastObject())->Bottom, 7000);
  // An empty text has no height.
  EXPECT_EQ(canvas.TextRect(QString(), taLeft, ucMillimetres, true, 10, 20, 50, 0), 0.0L);
  // An empty text measures 0, so the bottom equals the 20 mm top, 2000.
  EXPECT_EQ(static_cast<const TdzTextBoxObject*>(canvas.LastObject())->Bottom, 2000);
}

// TextHeightMM gives Value in hundredths from the 96 ppi font height, and MM as Value / 100. An
// empty string gives 0.
TEST(Canvas, TextHeightInHundredthsOfAMillimetre) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  const QFontMetrics fm(ToQFont(canvas.Font, 96));
  const TdzUnits h = canvas.TextHeightMM(QStringLiteral("H"));
  EXPECT_EQ(h.Value, ToHundredths(ucHundredths, fm.height() * 2540.0L / 96));
  EXPECT_EQ(h.MM, h.Value / 100.0L);
  EXPECT_EQ(canvas.TextHeightMM(QString()).Value, 0);
}
