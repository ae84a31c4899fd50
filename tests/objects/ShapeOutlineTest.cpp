// Rectangles, rounded rectangles and ellipses: hit tests on and just off the
// outline at two zooms, rubber bands, and painting inside the control.
#include "ShapeTestSupport.h"

namespace ornis::test {
namespace {

using OutlineTest = ShapeSurface;

struct HitRow {
  int x, y;
  bool clearHit;   // brush clear: only the outline
  bool filledHit;  // solid brush: the whole area
};

// Each object's box is (10, 10, 20, 10) mm: pixels (38, 38)-(114, 76) at
// 100 % and (76, 76)-(227, 152) at 200 %. The outline is hit 4 pixels
// either side.
struct HitCase {
  TObjectType kind;
  int zoom;
  std::vector<HitRow> rows;
};

TEST_F(OutlineTest, HitsOnAndJustOffTheOutline) {
  const HitCase cases[] = {
      {otRect, 100,
       {{34, 50, true, true},      // 4 pixels outside the left edge
        {33, 50, false, false},    // 5 outside
        {41, 50, true, true},      // 3 inside
        {42, 50, false, true},     // 4 inside: only a filled rectangle
        {117, 50, true, true},     // right edge (114): up to 117
        {118, 50, false, false},
        {110, 50, true, true},
        {109, 50, false, true},
        {60, 34, true, true},
        {60, 33, false, false},
        {34, 34, true, true},      // square corner
        {75, 57, false, true}}},   // the middle
      {otRect, 200,
       {{72, 100, true, true},
        {71, 100, false, false},
        {79, 100, true, true},
        {80, 100, false, true},
        {230, 100, true, true},    // right edge px(10) + px(20) = 76 + 151 = 227
        {231, 100, false, false},
        {150, 155, true, true},
        {150, 156, false, false}}},
      // Rounded: corner ellipse 2 x px(2) = 16 at 100 %; the corner is cut.
      {otRoundRect, 100,
       {{34, 50, true, true},
        {33, 50, false, false},
        {42, 50, false, true},
        {34, 34, false, false},
        {35, 35, false, false},
        {37, 37, true, true}}},
      {otRoundRect, 200,
       {{72, 114, true, true},
        {71, 114, false, false},
        {80, 114, false, true},
        {72, 72, false, false},
        {77, 77, true, true}}},
      // Ellipse: centre (76, 57) at 100 %; half axes 42 x 23 outside, 34 x 15 inside.
      {otEllipse, 100,
       {{34, 57, true, true},
        {33, 57, false, false},
        {41, 57, true, true},
        {42, 57, false, true},
        {76, 34, true, true},
        {76, 33, false, false},
        {76, 41, true, true},
        {76, 42, false, true},
        {38, 38, false, false},    // the box's corner is off the ellipse
        {76, 57, false, true}}},
      {otEllipse, 200,
       {{72, 114, true, true},
        {71, 114, false, false},
        {79, 114, true, true},
        {80, 114, false, true},
        {152, 72, true, true},
        {152, 71, false, false},
        {76, 76, false, false}}},
  };
  for (const HitCase& c : cases) {
    d.SetZoom(c.zoom);
    TDZGraphic* o = d.CreateObject(c.kind);
    o->SetObjectBounds(10, 10, 20, 10);
    o->SetVisible(true);
    ASSERT_EQ(o->Brush().Style, bsClear);
    for (const HitRow& r : c.rows)
      EXPECT_EQ(o->HitTest(r.x, r.y), r.clearHit)
          << "clear kind " << int(c.kind) << " zoom " << c.zoom << " at " << r.x << "," << r.y;
    TBrush solid = o->Brush();
    solid.Style = bsSolid;
    o->SetBrush(solid);
    for (const HitRow& r : c.rows)
      EXPECT_EQ(o->HitTest(r.x, r.y), r.filledHit)
          << "filled kind " << int(c.kind) << " zoom " << c.zoom << " at " << r.x << "," << r.y;
    // A hatch is a fill too.
    solid.Style = bsCross;
    o->SetBrush(solid);
    for (const HitRow& r : c.rows) EXPECT_EQ(o->HitTest(r.x, r.y), r.filledHit);
  }
}

// Through the surface: a click inside an empty rectangle falls through to
// what lies behind it.
TEST_F(OutlineTest, ClicksInsideAClearShapeReachTheObjectBehind) {
  TDZGraphic* back = d.CreateObject(otRect);
  back->SetBrush(TBrush{clWhite, bsSolid});
  back->SetObjectBounds(5, 5, 60, 20);
  back->SetVisible(true);
  TDZGraphic* ring = d.CreateObject(otEllipse);
  ring->SetObjectBounds(10, 8, 30, 14);
  ring->SetVisible(true);
  EXPECT_EQ(d.FindObjectAt(d.px(25), d.px(15)), back);
  EXPECT_EQ(d.FindObjectAt(d.px(10), d.px(15)), ring);
}

TEST_F(OutlineTest, RubberBandsMeetTheRealShape) {
  // Rounded: region (38, 38)-(115, 77) with corner ellipse px(2) = 8.
  TDZRect* round = Make<TDZRect>(otRoundRect);
  round->SetObjectBounds(10, 10, 20, 10);
  EXPECT_FALSE(round->InRect(QRect(30, 30, 9, 9), true));  // the cut corner pixel only
  EXPECT_TRUE(round->InRect(QRect(30, 30, 11, 11), true));
  EXPECT_TRUE(round->InRect(QRect(114, 60, 5, 5), true));  // right edge widened by one
  EXPECT_FALSE(round->InRect(QRect(115, 60, 5, 5), true));
  // A square rectangle uses the box.
  TDZRect* square = Make<TDZRect>(otRect);
  square->SetObjectBounds(10, 10, 20, 10);
  EXPECT_TRUE(square->InRect(QRect(30, 30, 9, 9), true));
  // Ellipse: region (38, 38)-(115, 77).
  TDZEllipse* ellipse = Make<TDZEllipse>(otEllipse);
  ellipse->SetObjectBounds(10, 10, 20, 10);
  EXPECT_FALSE(ellipse->InRect(QRect(30, 30, 12, 12), true));
  EXPECT_TRUE(ellipse->InRect(QRect(70, 30, 10, 10), true));
  EXPECT_TRUE(ellipse->InRect(QRect(QPoint(80, 70), QPoint(70, 30)), true));  // reversed
  // Wholly inside: the box widened by one pixel.
  for (TDZGraphic* o : std::initializer_list<TDZGraphic*>{round, ellipse}) {
    EXPECT_TRUE(o->InRect(QRect(38, 38, 77, 39), false));
    EXPECT_FALSE(o->InRect(QRect(38, 38, 76, 39), false));
  }
}

// The inset box keeps a wide pen inside the control at every zoom.
TEST_F(OutlineTest, WidePensStayInsideTheControl) {
  for (int zoom : {100, 200}) {
    d.SetZoom(zoom);
    for (TObjectType kind : {otRect, otRoundRect, otEllipse, otGradRect}) {
      TDZGraphic* o = d.CreateObject(kind);
      o->SetObjectBounds(10, 10, 20, 10);
      o->SetPenWidthMM(1.1L);  // 4 pixels at 100 %, 8 at 200 %
      o->SetPen(TPen{clRed, psSolid, 0});
      if (auto* g = dynamic_cast<TDZGradRect*>(o)) g->SetShowFrame(true);
      ASSERT_EQ(o->Pen().Width, zoom == 100 ? 4 : 8);
      const QRect ink = InkBox(PaintAlone(*o));
      EXPECT_TRUE(o->GetBoundsRect().contains(ink)) << int(kind) << " at " << zoom << ": " << testing::PrintToString(ink);
      if (kind != otEllipse && kind != otRoundRect)
        EXPECT_EQ(ink, o->GetBoundsRect()) << int(kind) << " at " << zoom;
    }
  }
}

TEST_F(OutlineTest, RectangleWithOneRadiusPaintsSquareCorners) {
  TDZRect* rect = Make<TDZRect>(otRect);
  rect->SetObjectBounds(10, 10, 20, 10);
  const QImage square = PaintAlone(*rect);
  rect->SetRoundWidth(2);
  EXPECT_EQ(PaintAlone(*rect), square);
  EXPECT_EQ(rect->CornerPixels(), QSize(16, 0));
  rect->SetRoundHeight(2);
  const QImage round = PaintAlone(*rect);
  EXPECT_NE(round, square);
  EXPECT_EQ(round.pixel(38, 38), qRgb(255, 255, 255));
  EXPECT_EQ(square.pixel(38, 38), qRgb(0, 0, 0));
}

// Shapes paint only on the label.
TEST_F(OutlineTest, PaintingIsClippedToTheLabel) {
  TDZEllipse* e = Make<TDZEllipse>(otEllipse);
  e->SetBrush(TBrush{clBlue, bsSolid});
  const QRect label = d.LabelRegion().boundingRect();
  e->SetObjectBounds(d.Sheet().WidthMM() - 10, 5, 20, 10);
  const QRect ink = InkBox(PaintAlone(*e, QSize(600, 300)));
  EXPECT_FALSE(ink.isEmpty());
  EXPECT_LE(ink.right(), label.right());
}

}  // namespace
}  // namespace ornis::test
