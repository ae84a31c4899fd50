// The page side of the shape tests: the probe that the other shape tests
// record through, and what the page objects of lines draw at any dpi.
#include <gtest/gtest.h>

#include "objects/ShapeRecording.h"
#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"
#include "ShapePageProbe.h"

namespace ornis::test {

// Header and footer are hidden so page 1 holds only what the tests record, and clipping by both
// descriptors is switched on so that Render cuts every object to its outer and inner clip.
PageProbe::PageProbe(Extended widthMM, Extended heightMM) : preview_(std::make_unique<TdzPreview>()) {
  preview_->SetPageSize(ucMillimetres, widthMM, heightMM);
  preview_->Header().SetVisible(false);
  preview_->Footer().SetVisible(false);
  preview_->ClippingEnabled = true;
  preview_->ClippingOuter = true;
  preview_->ClippingInner = true;
}

PageProbe::~PageProbe() = default;

std::vector<RecordedShape> PageProbe::Recorded() const {
  std::vector<RecordedShape> out;
  // Only page 1 is read, which is where the shape tests record.
  for (const auto& object : preview_->Page(1).Objects) {
    // Fields that the object's classes don't carry stay at their zero defaults.
    RecordedShape r;
    r.Kind = object->ObjectKind;
    r.Left = object->Left;
    r.Top = object->Top;
    r.Outer = object->OuterClip;
    r.Inner = object->InnerClip;
    // The casts are separate checks, not a chain, so an object that matches several classes fills
    // each matching group of fields in turn.
    if (const auto* line = dynamic_cast<const TdzLineObject*>(object.get())) {
      r.Right = line->X2;
      r.Bottom = line->Y2;
      r.PenColor = line->Pen.Color;
      r.PenStyle = line->Pen.Style;
      r.PenWidth = line->Pen.Width;
      r.PenWidthMM = line->PenWidthMM;
    }
    if (const auto* arrow = dynamic_cast<const TdzArrowObject*>(object.get())) {
      r.StartStyle = arrow->StartStyle;
      r.StartSize = arrow->StartSize.Value();
      r.EndStyle = arrow->EndStyle;
      r.EndSize = arrow->EndSize.Value();
      r.LineDirection = arrow->LineDirection;
    }
    if (const auto* shape = dynamic_cast<const TdzSimpleShape*>(object.get())) {
      r.Right = shape->Right;
      r.Bottom = shape->Bottom;
      r.PenColor = shape->Pen.Color;
      r.PenStyle = shape->Pen.Style;
      r.PenWidth = shape->Pen.Width;
      r.PenWidthMM = shape->PenWidthMM;
      r.BrushColor = shape->Brush.Color;
      r.BrushStyle = shape->Brush.Style;
    }
    if (const auto* round = dynamic_cast<const TdzRoundRectShape*>(object.get())) {
      r.CornerW = round->CornerWidth;
      r.CornerH = round->CornerHeight;
    }
    if (const auto* grad = dynamic_cast<const TdzGradRectShape*>(object.get())) {
      r.StartColor = grad->StartColor;
      r.EndColor = grad->EndColor;
      r.Direction = grad->Direction;
      r.Bands = grad->Bands;
      r.Border = grad->Border;
    }
    out.push_back(r);
  }
  return out;
}

// Renders page 1 only, with the clipping set up in the constructor.
QImage PageProbe::Render(int dpi) const { return preview_->RenderPageImage(1, dpi); }

namespace {

// A 20 mm line across a 40 x 20 mm page, with the given end marks.
QImage LineWithMarks(int startStyle, int endStyle, int dpi) {
  // The ends (10, 10) and (30, 10) mm give a horizontal 20 mm line centred on the 40 x 20 mm page,
  // with a 0.3 mm black pen.
  PageProbe probe(40, 20);
  TdzCanvas& canvas = probe.Preview().Canvas();
  canvas.Pen = TdzPen{clBlack, psSolid, 1};
  canvas.PenWidthMM = 0.3L;
  const PageBox ends{10, 10, 30, 10};
  // Both styles 0 records a plain line object. Any other pair records an arrow object, even a pair
  // whose marks draw nothing, so the test compares an arrow object against a plain line.
  if (startStyle == 0 && endStyle == 0) {
    RecordLine(probe.Preview(), ends, ShapeClips{});
  } else {
    PageArrowMarks marks;
    marks.StartStyle = static_cast<std::uint8_t>(startStyle);
    marks.StartSizeMM = 2;
    marks.EndStyle = static_cast<std::uint8_t>(endStyle);
    marks.EndSizeMM = 2;
    marks.LineDirection = 0;
    RecordArrow(probe.Preview(), ends, marks, ShapeClips{});
  }
  return probe.Render(dpi);
}

}  // namespace

// Style 3 (and 4) are not offered and draw no mark, in print as on screen.
TEST(ShapePage, UnofferedArrowStylesDrawNoMarkOnThePage) {
  // Each comparison renders a fresh probe at 300 dpi and needs pixel-for-pixel equality with the
  // plain line.
  const QImage plain = LineWithMarks(0, 0, 300);
  EXPECT_EQ(LineWithMarks(3, 3, 300), plain);
  EXPECT_EQ(LineWithMarks(4, 4, 300), plain);
  // One drawn mark at either end is enough to make the image differ.
  EXPECT_NE(LineWithMarks(2, 0, 300), plain);
  EXPECT_NE(LineWithMarks(0, 5, 300), plain);
}

}  // namespace ornis::test
