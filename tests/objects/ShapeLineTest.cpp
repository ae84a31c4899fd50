// Lines: the direction taken from the drag and flipped by resizing, the box
// with its 5 mm margin, hit tests, rubber bands, arrow heads and painting.
#include "ShapeTestSupport.h"

namespace ornis::test {
namespace {

using LineTest = ShapeSurface;

struct DragRow {
  QPoint from, to;
  TLineDirection direction;
};

// Drawn from the press to the release: the press is the start, the release
// the end, at 100 % and 200 %.
TEST_F(LineTest, DirectionComesFromTheDragAndTheEndsStayUnderTheMouse) {
  const DragRow rows[] = {
      {{100, 100}, {160, 140}, ldLTRB},  // right and down
      {{100, 140}, {160, 100}, ldLBRT},  // right and up
      {{160, 140}, {100, 100}, ldRBLT},  // left and up
      {{160, 100}, {100, 140}, ldRTLB},  // left and down
      {{100, 140}, {100, 60}, ldLBRT},   // straight up: right == left counts as rightwards
      {{100, 100}, {170, 100}, ldLTRB},  // flat: bottom == top counts as downwards
  };
  for (int zoom : {100, 200}) {
    d.SetZoom(zoom);
    for (const DragRow& r : rows) {
      SCOPED_TRACE(testing::Message() << "zoom " << zoom << " from " << r.from.x() << "," << r.from.y());
      TDZLine* line = DrawLine(r.from, r.to);
      EXPECT_EQ(line->LineDirection(), r.direction);
      EXPECT_EQ(line->EndPoints(), QLine(r.from, r.to));
      // The visible box is the normalised drag; the box is 5 mm larger all round.
      const QRect visible(std::min(r.from.x(), r.to.x()), std::min(r.from.y(), r.to.y()),
                          std::abs(r.to.x() - r.from.x()), std::abs(r.to.y() - r.from.y()));
      EXPECT_EQ(line->GetBoundsRect(), visible);
      EXPECT_NEAR(double(line->LeftMM()), double(line->Mm(visible.x()) - 5), 1e-9);
      EXPECT_NEAR(double(line->WidthMM()), double(line->Mm(std::abs(r.to.x() - r.from.x())) + 10), 1e-9);
    }
  }
}

TEST(LineDirection, FlipsExchangeTheCornersOfEachAxis) {
  const struct {
    TLineDirection from;
    TLineDirection horizontal, vertical, both;
  } rows[] = {
      {ldLTRB, ldRTLB, ldLBRT, ldRBLT},
      {ldLBRT, ldRBLT, ldLTRB, ldRTLB},
      {ldRBLT, ldLBRT, ldRTLB, ldLTRB},
      {ldRTLB, ldLTRB, ldRBLT, ldLBRT},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(FlippedDirection(r.from, true, false), r.horizontal) << int(r.from);
    EXPECT_EQ(FlippedDirection(r.from, false, true), r.vertical) << int(r.from);
    EXPECT_EQ(FlippedDirection(r.from, true, true), r.both) << int(r.from);
    EXPECT_EQ(FlippedDirection(r.from, false, false), r.from) << int(r.from);
  }
  EXPECT_EQ(FlippedDirection(ldNone, true, true), ldNone);
}

struct ResizeRow {
  QPoint from, to;  // how the line was drawn
  int handle;
  QPoint mouse;  // where the handle is released
  TLineDirection direction;
  QLine ends;
};

// Resizing works on the visible box; an edge dragged across the opposite
// one flips the line on that axis and the dragged end follows the mouse.
TEST_F(LineTest, ResizingAcrossAnEdgeFlipsTheDirection) {
  const ResizeRow rows[] = {
      // An ldLTRB line from (100,100) to (160,140), its end handle 8 ...
      {{100, 100}, {160, 140}, 8, {70, 120}, ldRTLB, {100, 100, 70, 120}},   // left past the start
      {{100, 100}, {160, 140}, 8, {130, 80}, ldLBRT, {100, 100, 130, 80}},   // up past the start
      {{100, 100}, {160, 140}, 8, {70, 80}, ldRBLT, {100, 100, 70, 80}},     // both
      {{100, 100}, {160, 140}, 8, {180, 150}, ldLTRB, {100, 100, 180, 150}}, // no crossing
      // ... its start handle 1, and its edges.
      {{100, 100}, {160, 140}, 1, {190, 120}, ldRTLB, {190, 120, 160, 140}},
      {{100, 100}, {160, 140}, 5, {50, 300}, ldRTLB, {100, 100, 50, 140}},   // dy ignored
      {{100, 100}, {160, 140}, 7, {999, 60}, ldLBRT, {100, 100, 160, 60}},   // dx ignored
      // Lines of the other directions.
      {{160, 140}, {100, 100}, 1, {200, 120}, ldLBRT, {160, 140, 200, 120}},
      {{100, 140}, {160, 100}, 3, {130, 170}, ldLTRB, {100, 140, 130, 170}},
      {{160, 100}, {100, 140}, 6, {190, 150}, ldLTRB, {160, 100, 190, 150}},
  };
  for (const ResizeRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "handle " << r.handle << " to " << r.mouse.x() << "," << r.mouse.y());
    TDZLine* line = DrawLine(r.from, r.to);
    d.Select(line);
    const QPoint grip = d.Handles().back().Centre(r.handle);
    line->BeginResize(grip.x(), grip.y(), r.handle);
    line->DragResize(r.mouse.x(), r.mouse.y());
    ASSERT_EQ(d.FeedbackOutlines().size(), 1u);
    line->EndResize(r.mouse.x(), r.mouse.y());
    EXPECT_TRUE(d.FeedbackOutlines().empty());
    EXPECT_EQ(line->LineDirection(), r.direction);
    EXPECT_EQ(line->EndPoints(), r.ends);
    d.ClearSelection();
  }
}

TEST_F(LineTest, ALineWithoutDirectionTakesTheResizedBoxsDirection) {
  TDZLine* line = MakeLine(ldNone, 20, 20, 30, 30);
  const QRect v = line->GetBoundsRect();
  line->BeginResize(v.right() + 1, v.bottom() + 1, 8);
  line->EndResize(v.x() - 20, v.bottom() + 11);  // the right edge crosses the left
  EXPECT_EQ(line->LineDirection(), ldRTLB);
}

TEST_F(LineTest, MovingAddsTheMouseOffsetInMillimetres) {
  TDZLine* line = DrawLine({100, 100}, {160, 140});
  const Extended left = line->LeftMM(), top = line->TopMM();
  line->BeginMove(120, 120);
  line->DragMove(150, 110);
  ASSERT_EQ(d.FeedbackOutlines().size(), 1u);
  EXPECT_EQ(d.FeedbackOutlines()[0].rect, QRect(130, 90, 60, 40));  // the visible box, moved
  line->EndMove(150, 110);
  EXPECT_TRUE(d.FeedbackOutlines().empty());
  EXPECT_EQ(line->EndPoints(), QLine(130, 90, 190, 130));
  EXPECT_EQ(line->LeftMM(), left + line->Mm(30));
  EXPECT_EQ(line->TopMM(), top + line->Mm(-10));
  EXPECT_EQ(line->LineDirection(), ldLTRB);

  line->SetLocked(true);
  line->MoveBy(5, 5);
  EXPECT_EQ(line->EndPoints(), QLine(130, 90, 190, 130));
}

TEST_F(LineTest, ResizeByRefusesAVisibleBoxBelowZero) {
  for (int zoom : {100, 150}) {
    d.SetZoom(zoom);
    TDZLine* line = DrawLine({100, 100}, {160, 140});
    const QRect v = line->GetBoundsRect();
    const QRect before = v;
    // The control (the visible box plus px(10)) may not get narrower than px(10).
    EXPECT_FALSE(line->ResizeBy(-(v.width() + 1), 0)) << zoom;
    EXPECT_FALSE(line->ResizeBy(0, -(v.height() + 1))) << zoom;
    EXPECT_FALSE(line->ResizeBy(0, 0));
    EXPECT_EQ(line->GetBoundsRect(), before);
    ASSERT_TRUE(line->ResizeBy(-v.width(), 5)) << zoom;
    EXPECT_EQ(line->GetBoundsRect().width(), 0);
    EXPECT_EQ(line->GetBoundsRect().height(), v.height() + 5);
    EXPECT_NEAR(double(line->WidthMM()), double(line->Mm(line->Px(10))), 1e-9);
    line->SetLocked(true);
    EXPECT_FALSE(line->ResizeBy(5, 5));
  }
}

TEST_F(LineTest, FitAndCentreOnTheLabelPlaceTheVisibleBox) {
  TDZLine* line = DrawLine({100, 100}, {160, 140});
  line->FitToLabel();
  EXPECT_EQ(line->LeftMM(), -5);
  EXPECT_EQ(line->TopMM(), -5);
  EXPECT_EQ(line->WidthMM(), d.Sheet().WidthMM() + 10);
  EXPECT_EQ(line->HeightMM(), d.Sheet().HeightMM() + 10);
  EXPECT_EQ(line->GetBoundsRect().topLeft(), QPoint(0, 0));

  line->SetObjectBounds(0, 0, 30, 20);  // visible 20 x 10 mm
  line->CenterOnLabel();
  EXPECT_EQ(line->LeftMM() + 5, (d.Sheet().WidthMM() - 20) / 2);
  EXPECT_EQ(line->TopMM() + 5, (d.Sheet().HeightMM() - 10) / 2);
}

struct HitRow {
  QPoint p;
  bool hit;
};

// A flat line from (38, 38) to (113, 38) at 100 % (pen 0.2 mm: tolerance
// px(0.1) + 4 = 4) and from (76, 76) to (227, 76) at 200 % (tolerance 5).
// Across a flat line the y range (min - t < y < max + t) is the tighter rule.
TEST_F(LineTest, HitsWithinTheToleranceOfTheSegment) {
  const struct {
    int zoom;
    std::vector<HitRow> rows;
  } cases[] = {
      {100,
       {{{50, 38}, true},
        {{50, 41}, true},
        {{50, 42}, false},  // 4 away, but not strictly inside max y + t
        {{50, 35}, true},
        {{50, 34}, false},
        {{35, 38}, true},
        {{34, 38}, false},  // strictly inside min - t
        {{116, 38}, true},
        {{117, 38}, false}}},
      {200,
       {{{100, 80}, true},
        {{100, 81}, false},
        {{100, 72}, true},
        {{100, 71}, false},
        {{72, 76}, true},
        {{71, 76}, false},
        {{231, 76}, true},
        {{232, 76}, false}}},
  };
  for (const auto& c : cases) {
    d.SetZoom(c.zoom);
    TDZLine* line = MakeLine(ldLTRB, 5, 5, 30, 10);
    ASSERT_EQ(line->EndPoints().y1(), line->EndPoints().y2());
    for (const HitRow& r : c.rows)
      EXPECT_EQ(line->HitTest(r.p.x(), r.p.y()), r.hit) << c.zoom << " " << r.p.x() << "," << r.p.y();
  }
}

TEST_F(LineTest, HitTestFollowsSlopedLinesAndWidePens) {
  TDZLine* line = DrawLine({100, 100}, {160, 160});
  EXPECT_TRUE(line->HitTest(130, 130));
  EXPECT_TRUE(line->HitTest(132, 128));   // 2.8 pixels off the line
  EXPECT_FALSE(line->HitTest(134, 126));  // 5.7 pixels off
  EXPECT_FALSE(line->HitTest(100, 160));  // the box's other corner
  line->SetPenWidthMM(2);                 // tolerance px(1) + 4 = 8
  EXPECT_TRUE(line->HitTest(134, 126));
  // A line of one point is hit around that point.
  TDZLine* dot = DrawLine({200, 50}, {200, 50});
  EXPECT_TRUE(dot->HitTest(203, 50));
  EXPECT_FALSE(dot->HitTest(205, 50));
}

TEST_F(LineTest, RubberBandTouchesTheSegmentOrHoldsTheVisibleBox) {
  // Along the down-right diagonal, where the band (S-2, E-2, E+2, S+2) has no area.
  TDZLine* diagonal = DrawLine({100, 100}, {160, 160});
  EXPECT_TRUE(diagonal->InRect(QRect(125, 125, 10, 10), true));
  EXPECT_FALSE(diagonal->InRect(QRect(150, 100, 10, 10), true));
  EXPECT_FALSE(diagonal->InRect(QRect(60, 140, 30, 30), true));
  // Wholly inside: the visible box widened by one pixel right and down.
  EXPECT_TRUE(diagonal->InRect(QRect(100, 100, 61, 61), false));
  EXPECT_FALSE(diagonal->InRect(QRect(100, 100, 60, 61), false));
  // Up-right and flat lines; reversed bands count as normal ones.
  TDZLine* rising = DrawLine({100, 300}, {200, 250});
  EXPECT_TRUE(rising->InRect(QRect(QPoint(160, 260), QPoint(140, 290)), true));
  EXPECT_FALSE(rising->InRect(QRect(100, 250, 20, 20), true));
  TDZLine* flat = DrawLine({250, 50}, {350, 50});
  EXPECT_TRUE(flat->InRect(QRect(300, 40, 10, 10), true));
  EXPECT_FALSE(flat->InRect(QRect(300, 40, 10, 6), true));
}

// Barbs of a head of size s lie 2s back along the line and s/2 either side.
TEST_F(LineTest, ArrowHeadPoints) {
  TDZLine* flat = MakeLine(ldLTRB, 5, 5, 30, 10);  // (38,38) to (113,38)
  flat->SetStartArrowSize(2);                      // px(2) = 8
  flat->SetEndArrowSize(1);                        // px(1) = 4
  const TDZLine::Head end = flat->EndHead();
  EXPECT_EQ(end.Tip, QPoint(113, 38));
  EXPECT_EQ(end.Barbs.B1, QPoint(105, 36));
  EXPECT_EQ(end.Barbs.B2, QPoint(105, 40));
  const TDZLine::Head start = flat->StartHead();
  EXPECT_EQ(start.Tip, QPoint(38, 38));
  EXPECT_EQ(start.Barbs.B1, QPoint(54, 42));
  EXPECT_EQ(start.Barbs.B2, QPoint(54, 34));

  // Drawn straight up (ldLBRT, no width): the start head's barbs point up
  // the line towards the end, like every other head.
  TDZLine* up = DrawLine({200, 200}, {200, 120});
  ASSERT_EQ(up->LineDirection(), ldLBRT);
  up->SetStartArrowSize(2);
  const TDZLine::Head s = up->StartHead();
  EXPECT_EQ(s.Tip, QPoint(200, 200));
  EXPECT_EQ(s.Barbs.B1.y(), 184);
  EXPECT_EQ(s.Barbs.B2.y(), 184);
  EXPECT_EQ(std::abs(s.Barbs.B1.x() - s.Barbs.B2.x()), 8);
  const TDZLine::Head e = up->EndHead();
  EXPECT_EQ(e.Tip, QPoint(200, 120));
  EXPECT_EQ(e.Barbs.B1.y(), 128);

  // At 200 % the head doubles with the zoom.
  d.SetZoom(200);
  EXPECT_EQ(flat->EndHead().Barbs.B1, flat->EndHead().Tip + QPoint(-16, -4));
}

TEST_F(LineTest, PaintsTheSegmentAndItsHeadsInThePenColour) {
  TDZLine* line = MakeLine(ldLTRB, 5, 5, 30, 10);  // (38,38) to (113,38)
  TPen pen = line->Pen();
  pen.Color = clBlue;
  line->SetPen(pen);
  const QImage plain = PaintAlone(*line);
  EXPECT_EQ(plain.pixel(70, 38), qRgb(0, 0, 255));
  EXPECT_EQ(plain.pixel(70, 40), qRgb(255, 255, 255));

  line->SetEndArrowStyle(asSolidArrow);
  line->SetEndArrowSize(2);  // barbs at (97, 34) and (97, 42)
  const QImage arrow = PaintAlone(*line);
  EXPECT_EQ(arrow.pixel(100, 40), qRgb(0, 0, 255));  // inside the filled head
  EXPECT_EQ(arrow.pixel(100, 44), qRgb(255, 255, 255));
  EXPECT_EQ(InkBox(arrow), QRect(QPoint(38, 34), QPoint(113, 42)));

  line->SetEndArrowStyle(asArrow);  // two strokes: the head is open
  EXPECT_EQ(arrow.pixel(103, 37), qRgb(0, 0, 255));
  const QImage open = PaintAlone(*line);
  EXPECT_EQ(open.pixel(103, 37), qRgb(255, 255, 255));
  EXPECT_EQ(open.pixel(97, 34), qRgb(0, 0, 255));

  line->SetEndArrowStyle(asEllipse);  // a dot from T - s div 2 to T + s div 2
  EXPECT_EQ(InkBox(PaintAlone(*line)), QRect(QPoint(38, 34), QPoint(116, 41)));

  // Styles 3 and 4 draw nothing, on screen as on the page.
  for (int style : {asSolidArrow2, asDiamond}) {
    line->SetStartArrowStyle(style);
    line->SetEndArrowStyle(style);
    EXPECT_EQ(PaintAlone(*line), plain) << style;
  }

  // A line without a direction paints nothing.
  EXPECT_EQ(InkBox(PaintAlone(*MakeLine(ldNone, 5, 5, 30, 10))), QRect());
}

TEST_F(LineTest, DragOutlineIsTheSegmentOfTheDraggedBox) {
  TDZLine* line = DrawLine({160, 100}, {100, 140});  // ldRTLB
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 1));
  line->PaintFeedback(p, QRect(100, 100, 60, 40));
  p.end();
  EXPECT_EQ(image.pixel(160, 100), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(100, 140), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(100, 100), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace ornis::test
