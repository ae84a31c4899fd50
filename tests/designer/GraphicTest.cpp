/*
 * Tests the geometry of designer objects on a surface that has the default sheet product applied.
 * Positions are kept in millimetres and shown in pixels at 96 per inch times the zoom: at 100 % 10
 * mm is 37.8 px, which rounds to 38, and 25.4 mm is 96 px. The tests cover pixel rectangles fed
 * back into millimetres with the scroll added, keyboard, mouse and handle moves and resizes
 * (alone, locked and grouped), and hit tests. They also cover fitting and centring on the label,
 * the clip shapes built for printing, and a label's auto size and style copying.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "designer/Designer.h"
#include "objects/CustomLabel.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;

namespace {
struct Surface : ::testing::Test {
  TdzDesigner d;
  void SetUp() override { d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString()); }
  TDZGraphic* Make(Extended l, Extended t, Extended w, Extended h) {
    TDZGraphic* o = d.CreateObject(otRect);
    o->SetObjectBounds(l, t, w, h);
    o->SetVisible(true);
    return o;
  }
};
}  // namespace

TEST_F(Surface, MeasuresArePixelsAtZoomAndInchesOnlyThroughProperties) {
  TDZGraphic* o = Make(10, 5, 25.4L, 10);
  // 10 mm becomes 37.8 px and rounds to 38, 5 mm becomes 18.9 px and rounds to 19, and 25.4 mm is
  // exactly 96 px.
  EXPECT_EQ(o->GetBoundsRect(), QRect(38, 19, 96, 38));
  d.SetZoom(200);
  // At 200 % the same 10 mm is 75.6 px, which rounds to 76.
  EXPECT_EQ(o->GetBoundsRect().x(), 76);
  EXPECT_EQ(o->Pen().Width, 2);  // 0.2 mm at 200 %: 1.51 -> 2

  d.SetRulerUnit(ruInch);
  EXPECT_EQ(o->RulerUnit(), ruMM);  // an object keeps the unit it was created with
  TDZGraphic* inch = Make(10, 5, 25.4L, 10);
  // The object was created while the ruler was in inches, so its width of 25.4 mm reads back as
  // 1.0.
  EXPECT_EQ(inch->ObjectWidth(), 1.0L);
  inch->SetObjectLeft(1);
  // Setting the left edge takes inches for this object and stores millimetres: 1 inch is 25.4 mm.
  EXPECT_EQ(inch->LeftMM(), 25.4L);
  // 1 inch is 96 px at 100 %, so 192 at the current 200 %.
  EXPECT_EQ(inch->GetBoundsRect().x(), 192);

  // The object's conversion does not clamp at 0.
  o->SetObjectBounds(-10, 0, 5, 5);
  // -10 mm at 200 % is -75.6 px, which rounds to -76.
  EXPECT_EQ(o->GetBoundsRect().x(), -76);
}

TEST_F(Surface, SetBoundsRectNormalisesAndAddsTheScroll) {
  TDZGraphic* o = Make(0, 0, 1, 1);
  d.SetViewportSize(QSize(100, 100));
  d.SetScrollPos(10, 20);
  // Dragged up and to the left: (86, 76) to (-10, 28) in client pixels.
  o->SetBoundsRect(QRect(86, 76, -96, -48));
  EXPECT_NEAR(double(o->LeftMM()), 0.0, 1e-12);
  EXPECT_NEAR(double(o->TopMM()), 12.7, 1e-12);
  EXPECT_NEAR(double(o->WidthMM()), 25.4, 1e-12);
  EXPECT_NEAR(double(o->HeightMM()), 12.7, 1e-12);
  // Reading the bounds back takes the scroll off again, so the client rectangle is returned.
  EXPECT_EQ(o->GetBoundsRect(), QRect(-10, 28, 96, 48));
}

TEST_F(Surface, KeyboardMovesAndResizesRoundTripThroughPixels) {
  TDZGraphic* o = Make(10, 10, 20, 10);
  // The object starts at (38, 38) px. The move is counted in pixels and the millimetres are worked
  // out from the new pixel position, so they no longer equal whole millimetres.
  o->MoveBy(1, -1);
  EXPECT_EQ(o->GetBoundsRect().topLeft(), QPoint(39, 37));
  EXPECT_NEAR(double(o->LeftMM()), 39 * 25.4 / 96, 1e-12);
  EXPECT_NEAR(double(o->TopMM()), 37 * 25.4 / 96, 1e-12);
  // Growing the width by 5 px from 76 gives 81 px.
  EXPECT_TRUE(o->ResizeBy(5, 0));
  EXPECT_EQ(o->GetBoundsRect().width(), 76 + 5);
  EXPECT_NEAR(double(o->WidthMM()), 81 * 25.4 / 96, 1e-12);
  // A resize that changes nothing returns false.
  EXPECT_FALSE(o->ResizeBy(0, 0));
  EXPECT_FALSE(o->ResizeBy(-100, 0));  // would be negative: refused, unchanged
  EXPECT_EQ(o->GetBoundsRect().width(), 81);
}

// Keyboard moves, mouse drags and handle resizes must all leave a locked object where it is, and
// none of them may leave a drag outline.
TEST_F(Surface, LockedObjectIgnoresEveryMoveAndResize) {
  TDZGraphic* o = Make(10, 10, 20, 10);
  o->SetLocked(true);
  const QRect before = o->GetBoundsRect();
  o->MoveBy(5, 5);
  EXPECT_FALSE(o->ResizeBy(5, 5));
  o->BeginMove(40, 40);
  o->DragMove(60, 60);
  o->EndMove(60, 60);
  o->BeginResize(40, 40, 8);
  o->DragResize(60, 60);
  o->EndResize(60, 60);
  EXPECT_EQ(o->GetBoundsRect(), before);
  EXPECT_TRUE(d.FeedbackOutlines().empty());
}

TEST_F(Surface, MouseMoveDrawsOutlinesAndEscLeavesTheObject) {
  TDZGraphic* o = Make(10, 10, 20, 10);
  const QRect before = o->GetBoundsRect();
  o->BeginMove(50, 50);
  o->DragMove(60, 55);
  ASSERT_EQ(d.FeedbackOutlines().size(), 1u);
  // The outline follows the mouse: the cursor moved from (50, 50) to (60, 55), so the outline is
  // shifted by (10, 5).
  EXPECT_EQ(d.FeedbackOutlines()[0].rect, before.translated(10, 5));
  o->DragMove(70, 50);
  ASSERT_EQ(d.FeedbackOutlines().size(), 1u);  // the previous outline was erased
  // Cancelling removes the outline and leaves the bounds as they were before the drag.
  o->CancelMove();
  EXPECT_TRUE(d.FeedbackOutlines().empty());
  EXPECT_EQ(o->GetBoundsRect(), before);
  o->BeginMove(50, 50);
  o->DragMove(60, 50);
  // A finished drag moves the object by the mouse offset, here 10 px to the right, and clears the
  // outline.
  o->EndMove(60, 50);
  EXPECT_EQ(o->GetBoundsRect(), before.translated(10, 0));
  EXPECT_TRUE(d.FeedbackOutlines().empty());
}

TEST_F(Surface, HandleResizeAloneAndInAGroup) {
  // Alone: handle 8 moves the right and bottom edges, handle 1 the left and top.
  TDZGraphic* o = Make(10, 10, 20, 10);  // (38, 38) 76 x 38
  // (114, 76) is the bottom-right corner of (38, 38, 76, 38). Ending 10 px right and 10 px down
  // gives 86 x 48.
  o->BeginResize(114, 76, 8);
  o->EndResize(124, 86);
  EXPECT_EQ(o->GetBoundsRect(), QRect(38, 38, 86, 48));
  o->BeginResize(38, 38, 1);
  // Handle 1 moves the left edge from 38 to 28 and the top from 38 to 48. The width grows to 96
  // and the height shrinks back to 38.
  o->EndResize(28, 48);
  EXPECT_EQ(o->GetBoundsRect(), QRect(28, 48, 96, 38));
  // Edge handles keep only their own direction.
  o->BeginResize(0, 0, 7);
  // With handle 7 only the vertical part of the drag counts: the height grows by 10 to 48, and the
  // 30 px sideways is ignored.
  o->EndResize(30, 10);
  EXPECT_EQ(o->GetBoundsRect(), QRect(28, 48, 96, 48));

  // Grouped: two members of a group 0..200 pixels wide scale together.
  TDZGraphic* a = Make(0, 0, 1, 1);
  TDZGraphic* b = Make(0, 0, 1, 1);
  a->SetBoundsRect(QRect(0, 0, 100, 50));
  b->SetBoundsRect(QRect(100, 0, 100, 50));
  const int g = d.NewGroupId();
  d.AddGroup({g, 0});
  // As a handle drag does: group bounds and BeginResize for all, then EndResize for all.
  const auto resizeAll = [&](QPoint from, QPoint to, int handle) {
    // The group bounds are worked out again on each call, because the first resize changes how far
    // the group extends.
    for (TDZGraphic* m : {a, b}) m->GroupBounds = d.GroupBoundsRect(g);
    for (TDZGraphic* m : {a, b}) m->BeginResize(from.x(), from.y(), handle);
    for (TDZGraphic* m : {a, b}) m->EndResize(to.x(), to.y());
  };
  a->SetGroupId(g);
  b->SetGroupId(g);
  // Dragging the right edge from 200 to 400 scales the group by 2: a becomes 0..200 and b becomes
  // 200..400.
  resizeAll({200, 50}, {400, 50}, 8);  // the group doubles its width
  EXPECT_EQ(a->GetBoundsRect(), QRect(0, 0, 200, 50));
  EXPECT_EQ(b->GetBoundsRect(), QRect(200, 0, 200, 50));
  // The group now spans 0..400. Moving the left edge to 200 halves it, so each member is halved
  // and shifted right.
  resizeAll({0, 0}, {200, 0}, 1);  // handle 1: the left edge moves right by half the width
  EXPECT_EQ(a->GetBoundsRect(), QRect(200, 0, 100, 50));
  EXPECT_EQ(b->GetBoundsRect(), QRect(300, 0, 100, 50));
}

TEST_F(Surface, InRectAndHitTest) {
  TDZGraphic* o = Make(0, 0, 1, 1);
  o->SetBoundsRect(QRect(10, 10, 20, 20));
  EXPECT_TRUE(o->InRect(QRect(10, 10, 21, 21), false));   // the object's rect is one pixel wider
  EXPECT_FALSE(o->InRect(QRect(10, 10, 20, 20), false));
  // With true, the rectangle only has to overlap the object. It reaches x = 30, so a rectangle
  // starting at 29 touches it and one starting at 31 does not.
  EXPECT_TRUE(o->InRect(QRect(29, 29, 5, 5), true));
  EXPECT_FALSE(o->InRect(QRect(31, 31, 5, 5), true));
  // The hit area reaches a few pixels past the rectangle: x = 6 and x = 33 hit, while 5 and 34
  // miss.
  EXPECT_TRUE(o->HitTest(6, 6));
  EXPECT_FALSE(o->HitTest(5, 6));
  EXPECT_TRUE(o->HitTest(33, 33));
  EXPECT_FALSE(o->HitTest(34, 20));
}

TEST_F(Surface, FitAndCentreOnTheLabel) {
  TDZGraphic* o = Make(3, 3, 20, 10);
  o->CenterOnLabel();
  // The default label is 98.75 x 34.125 mm, so a 20 mm wide object is centred with a left edge of
  // (98.75 - 20) / 2 = 39.375 mm.
  EXPECT_EQ(o->LeftMM(), (98.75L - 20) / 2);
  EXPECT_EQ(o->TopMM(), (34.125L - 10) / 2);
  EXPECT_EQ(o->WidthMM(), 20.0L);
  // Fitting moves the object to the label's origin and gives it the label's full size.
  o->FitToLabel();
  EXPECT_EQ(o->LeftMM(), 0.0L);
  EXPECT_EQ(o->WidthMM(), 98.75L);
  EXPECT_EQ(o->HeightMM(), 34.125L);

  auto* label = static_cast<TDZCustomLabel*>(d.CreateObject(otLabel));
  ASSERT_TRUE(label->AutoSize());
  // On an auto-sized label, fitting turns auto size off and takes the label width.
  label->FitToLabel();
  EXPECT_FALSE(label->AutoSize());
  EXPECT_EQ(label->WidthMM(), 98.75L);
}

TEST_F(Surface, PrintClipsWidenTheLabelAndNarrowTheHole) {
  TdzSheetInfo p = DefaultSheetProduct();
  p.HoleStyle = hsEllipse;
  p.HoleLeft = 10;
  p.HoleTop = 5;
  p.HoleWidth = 20;
  p.HoleHeight = 10;
  p.HoleRoundWidth = 1;
  d.ApplyProduct(p, false, QString(), QString());
  // The label sits at (100, 50) mm and is widened by 0.5 mm on the left and right and by 1 mm on
  // the top and bottom. The hole is narrowed by the same margins.
  const PrintClips c = BuildPrintClips(d, 100, 50, 0.5L, 1);
  EXPECT_EQ(c.Outer.Kind, 0);
  // 100 - 0.5 = 99.5, and the top is 50 - 1 = 49.
  EXPECT_EQ(c.Outer.Left, 99.5L);
  EXPECT_EQ(c.Outer.Top, 49.0L);
  EXPECT_EQ(c.Outer.Right, 100 + 98.75L + 0.5L);
  EXPECT_EQ(c.Outer.Bottom, 50 + 34.125L + 1);
  EXPECT_EQ(c.Outer.RoundWidth, 2.5L);
  EXPECT_EQ(c.Inner.Kind, 1);
  // The hole's left edge is 100 + 10 + 0.5 = 110.5, its top is 50 + 5 + 1 = 56, its right edge is
  // 100 + 10 + 20 - 0.5 = 129.5, and its bottom is 50 + 5 + 10 - 1 = 64.
  EXPECT_EQ(c.Inner.Left, 110.5L);
  EXPECT_EQ(c.Inner.Top, 56.0L);
  EXPECT_EQ(c.Inner.Right, 129.5L);
  EXPECT_EQ(c.Inner.Bottom, 64.0L);
  EXPECT_EQ(c.Inner.RoundWidth, 1.0L);

  p.LabelStyle = stEllipse;
  p.HoleStyle = hsNone;
  d.ApplyProduct(p, false, QString(), QString());
  const PrintClips e = BuildPrintClips(d, 0, 0, 0, 0);
  // An elliptic label changes the outer clip kind from 0 to 1, and with no hole the inner clip
  // gets its own kind.
  EXPECT_EQ(e.Outer.Kind, 1);
  EXPECT_EQ(e.Inner.Kind, 2);
  EXPECT_EQ(e.Inner.Left, 0.0L);
  p.LabelStyle = stImage;  // clipped as a rounded rectangle
  d.ApplyProduct(p, false, QString(), QString());
  EXPECT_EQ(BuildPrintClips(d, 0, 0, 0, 0).Outer.Kind, 0);
}

TEST_F(Surface, LabelAutoSizeAndCopyStyle) {
  auto* label = static_cast<TDZCustomLabel*>(d.CreateObject(otLabel));
  QSignalSpy modified(&d, &TdzDesigner::ChangeModified);
  // Changing the caption must emit ChangeModified on the designer at least once.
  label->SetCaption(QStringLiteral("ABC"));
  EXPECT_GE(modified.count(), 1);
  const int w1 = label->GetBoundsRect().width();
  label->SetCaption(QStringLiteral("ABCABC"));
  // With auto size on, the longer caption widens the object.
  EXPECT_GT(label->GetBoundsRect().width(), w1);
  // The stored width is the measured pixel width converted at zoom 100.
  EXPECT_NEAR(double(label->WidthMM()), double(PixelsToMM(label->GetBoundsRect().width(), 100)), 1e-12);
  label->SetCaption(QString());
  EXPECT_GT(label->GetBoundsRect().width(), 0);  // measured as one blank
  EXPECT_FALSE(label->ResizeBy(5, 5));           // auto size refuses
  EXPECT_EQ(label->ZoomedFontSize(), 10);
  d.SetZoom(150);
  EXPECT_EQ(label->ZoomedFontSize(), 15);
  d.SetZoom(125);
  EXPECT_EQ(label->ZoomedFontSize(), 12);  // 12.5 -> 12, half to even

  auto* other = static_cast<TDZCustomLabel*>(d.CreateObject(otLabel));
  TFont f;
  f.Name = QStringLiteral("Arial");
  f.Size = 20;
  f.Style = fsBold;
  other->SetFont(f);
  other->SetAlignment(taCenter);
  // Only the size and the alignment are copied, so the label keeps its default font name and a
  // style of 0.
  EXPECT_TRUE(label->CopyStyle(*other, 4 | 32));  // size and alignment only
  EXPECT_EQ(label->Font().Size, 20);
  EXPECT_EQ(label->Font().Name, QStringLiteral("宋体"));
  EXPECT_EQ(label->Font().Style, 0);
  EXPECT_EQ(label->Alignment(), taCenter);
  // Copying style from an object of another class returns false.
  EXPECT_FALSE(label->CopyStyle(*d.CreateObject(otRect), 4));
}
