// A text label prints as one text box with the label's clip descriptors;
// a memo prints nothing.
#include <gtest/gtest.h>

#include "designer/Designer.h"
#include "objects/Label.h"
#include "print/PageObjects.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;
namespace {

// Defaults give a transparent, left-aligned, top-laid-out, single-line label reading Hello on a
// product without an elliptic hole; each test changes only the fields it checks.
struct PrintedLabel {
  QString text = QStringLiteral("Hello");
  bool transparent = true;
  TColor color = 0x00336699;
  int alignment = 0;  // as stored: 0 left, 1 right, 2 centre
  // As stored: 0 top, 1 centre, 2 bottom; 1 prints as vlCentre below.
  int layout = 0;
  bool wordWrap = false;
  bool ellipticHole = false;
  bool memo = false;
  bool inches = false;  // the object's ruler unit
};

// A label 12.5 x 4.25 mm at (3, 2) mm on the default product, printed at
// (left, top) with the tolerances.
void PrintLabel(TdzPreview& preview, const PrintedLabel& spec, Extended left, Extended top, Extended clipX,
                Extended clipY) {
  TdzDesigner d;
  TdzSheetInfo product = DefaultSheetProduct();
  // The hole sits 10 mm right and 5 mm down, 20 x 10 mm; the inner clip expected below is this
  // rectangle moved by the print position and shrunk by the tolerances.
  if (spec.ellipticHole) {
    product.HoleStyle = hsEllipse;
    product.HoleLeft = 10;
    product.HoleTop = 5;
    product.HoleWidth = 20;
    product.HoleHeight = 10;
  }
  d.ApplyProduct(product, false, QString(), QString());
  if (spec.inches) d.SetRulerUnit(ruInch);
  auto* label = static_cast<TDZCustomLabel*>(d.CreateObject(spec.memo ? otMemo : otLabel));
  // With auto size off the bounds stay 12.5 x 4.25 mm whatever the text measures, so the box edges
  // below are exact.
  label->SetAutoSize(false);
  label->SetCaption(spec.text);
  label->SetTransparent(spec.transparent);
  label->SetColor(spec.color);
  label->SetAlignment(static_cast<TAlignment>(spec.alignment));
  label->SetLayout(static_cast<TTextLayout>(spec.layout));
  label->SetWordWrap(spec.wordWrap);
  TFont font;
  font.Name = QStringLiteral("Arial");
  font.Size = 12;
  font.Style = 1;
  font.Color = 0x000000FF;
  label->SetFont(font);
  // A clear brush with its own colour; when the label is opaque the printed brush becomes the
  // label colour with a solid style instead.
  TBrush brush;
  brush.Color = 0x00112233;
  brush.Style = bsClear;
  label->SetBrush(brush);
  label->SetPenWidthMM(0.5L);
  label->SetObjectBounds(3, 2, 12.5L, 4.25L);
  label->PrintTo(preview, left, top, clipX, clipY);
}


// Null when page 1 holds no object, more than one, or one that is not a text box, so a single
// ASSERT_NE checks both count and type.
const TdzTextBoxObject* OnlyTextBox(const TdzPreview& preview) {
  const auto& objects = preview.Page(1).Objects;
  if (objects.size() != 1) return nullptr;
  return dynamic_cast<const TdzTextBoxObject*>(objects.front().get());
}
}  // namespace

TEST(LabelPrint, TextBoxAtTheStoredMillimetresWithBothClips) {
  for (const bool inches : {false, true}) {  // the ruler unit changes nothing printed
    SCOPED_TRACE(inches);
    TdzPreview preview;
    PrintedLabel spec;
    spec.inches = inches;
    spec.ellipticHole = true;
    spec.wordWrap = true;
    spec.alignment = 2;
    spec.layout = 1;
    PrintLabel(preview, spec, 100, 50, 0.5L, 1);
    const TdzTextBoxObject* box = OnlyTextBox(preview);
    ASSERT_NE(box, nullptr);
    // Box edges are in hundredths of a millimetre: (100 + 3) mm gives 10300.
    EXPECT_EQ(box->Left, 10300);  // 100 + 3 mm
    EXPECT_EQ(box->Top, 5200);
    EXPECT_EQ(box->Right, 11550);   // + 12.5 mm
    EXPECT_EQ(box->Bottom, 5625);   // 52 + 4.25 mm
    EXPECT_EQ(box->Text, QStringLiteral("Hello"));
    EXPECT_EQ(box->Alignment, taCentre);
    EXPECT_EQ(box->VerticalLayout, vlCentre);
    EXPECT_TRUE(box->WordWrap);
    EXPECT_EQ(box->Font, (TdzFont{0x000000FF, QStringLiteral("Arial"), 12, 1}));  // no zoom
    EXPECT_EQ(box->Brush.Style, bsClear);
    // The object's pen: its colour, and 0.5 mm at 96 PPI is 2 pixels.
    EXPECT_EQ(box->Pen.Color, clBlack);
    // 0.5 mm at 96 PPI is 0.5 / 25.4 * 96 = 1.89 pixels, rounded to 2.
    EXPECT_EQ(box->Pen.Width, 2);

    // The outer clip grows the face, 98.75 x 34.125 mm, outward by the tolerances: 100 - 0.5 gives
    // 99.5 and 50 - 1 gives 49.
    EXPECT_EQ(box->OuterClip.Kind, 0);
    EXPECT_EQ(box->OuterClip.Left, 99.5L);
    EXPECT_EQ(box->OuterClip.Top, 49.0L);
    EXPECT_EQ(box->OuterClip.Right, 100 + 98.75L + 0.5L);
    EXPECT_EQ(box->OuterClip.Bottom, 50 + 34.125L + 1);
    EXPECT_EQ(box->OuterClip.RoundWidth, 2.5L);
    // Hole 10..30 by 5..15 mm plus (100, 50) is 110..130 by 55..65; shrunk by 0.5 and 1 it gives
    // the values below.
    EXPECT_EQ(box->InnerClip.Kind, 1);
    EXPECT_EQ(box->InnerClip.Left, 110.5L);
    EXPECT_EQ(box->InnerClip.Top, 56.0L);
    EXPECT_EQ(box->InnerClip.Right, 129.5L);
    EXPECT_EQ(box->InnerClip.Bottom, 64.0L);
    EXPECT_EQ(preview.Canvas().PenWidthMM, 0.5L);
  }
}

TEST(LabelPrint, OpaqueLabelFillsWithItsColourAndMemosPrintNothing) {
  TdzPreview preview;
  PrintedLabel spec;
  spec.transparent = false;
  PrintLabel(preview, spec, 0, 0, 0, 0);
  const TdzTextBoxObject* box = OnlyTextBox(preview);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Brush, (TdzBrush{0x00336699, bsSolid}));
  // The default product has no elliptic hole, and the inner clip kind is 2 rather than the 1 seen
  // with one.
  EXPECT_EQ(box->InnerClip.Kind, 2);
  EXPECT_EQ(box->Alignment, taLeft);
  EXPECT_FALSE(box->WordWrap);

  TdzPreview memoPreview;
  spec.memo = true;
  PrintLabel(memoPreview, spec, 0, 0, 0, 0);
  // A memo adds no object at all, not even an empty text box.
  EXPECT_TRUE(memoPreview.Page(1).Objects.empty());
}
