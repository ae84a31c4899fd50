/*
 * Tests TdzDesigner's sheet geometry, product application and landscape rotation, painting, the
 * modified signal, hit-testing, selection through nested groups, zoom and scrolling, and the
 * object factory. Each test builds its own designer, usually opening a design with ApplyProduct
 * and DefaultSheetProduct, then drives public methods and checks pixel or millimetre results.
 * Pixel sizes follow round(mm × 96 / 25.4 × zoom / 100) at 96 pixels per inch, and the paint box
 * adds 3 pixels to the sheet.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "designer/Designer.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;

namespace {

// Renders the whole designer into a new 500 x 400 RGB32 image and returns one pixel with the alpha
// byte masked off, so it compares against plain 0xRRGGBB constants; the painter is ended before
// the pixel is read.
QRgb PixelAt(const TdzDesigner& d, int x, int y, QSize size = QSize(500, 400)) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  d.Paint(p, image.rect());
  p.end();
  return image.pixel(x, y) & 0xFFFFFF;
}

}  // namespace

// At 100 %, 90 mm gives round(340.16) = 340 pixels and 100 mm gives round(377.95) = 378, each plus
// 3 for the paint box.
TEST(Designer, PaintBoxOfA90mmSheetIs343PixelsAndInchesArePresentationOnly) {
  TdzDesigner d;
  d.Sheet().SetVisible(true);
  EXPECT_EQ(d.Sheet().WidthMM(), 90.0L);
  EXPECT_EQ(d.PaintBoxRect().width(), 343);  // round(90 x 96 / 25.4) + 3
  EXPECT_EQ(d.PaintBoxRect().height(), 381);  // round(100 x 96 / 25.4) + 3

  // A 25.4 mm width reads as exactly 1.0 once the ruler is in inches, yet the paint box keeps its
  // pixel width because the unit changes only what Width and SetWidth read and write.
  d.Sheet().SetSizeMM(25.4L, 100);
  const int before = d.PaintBoxRect().width();
  d.SetRulerUnit(ruInch);
  EXPECT_EQ(d.Sheet().Width(), 1.0L);
  EXPECT_EQ(d.PaintBoxRect().width(), before);
  d.Sheet().SetWidth(2);  // written in inches, stored in millimetres
  EXPECT_EQ(d.Sheet().WidthMM(), 50.8L);

  // px clamps negative millimetre values to zero rather than returning a negative pixel count.
  d.SetZoom(200);
  EXPECT_EQ(d.PaintBoxRect().width(), 384 + 3);  // round(50.8 x 96 / 25.4 x 2) + 3
  EXPECT_EQ(d.px(0), 0);
  EXPECT_EQ(d.px(-3), 0);
}

// Rotation to landscape swaps the sheet's size and corner radii and turns the hole a quarter turn
// inside the new height.
TEST(Designer, ProductGivesTheLabelAndLandscapeTurnsTheHole) {
  TdzSheetInfo p = DefaultSheetProduct();
  p.HoleStyle = hsRectangle;
  p.HoleLeft = 10;
  p.HoleTop = 4;
  p.HoleWidth = 30;
  p.HoleHeight = 8;
  p.HoleRoundWidth = 1;
  p.HoleRoundHeight = 2;
  p.RoundWidth = 2.5L;
  p.RoundHeight = 1.5L;
  TdzDesigner d;
  d.ApplyProduct(p, false, QStringLiteral("Pavorin"), QStringLiteral("Address"));
  EXPECT_TRUE(d.DesignOpen());
  EXPECT_EQ(d.Sheet().WidthMM(), 98.75L);
  EXPECT_EQ(d.Sheet().HeightMM(), 34.125L);
  EXPECT_EQ(d.Sheet().HoleLeft, 10.0L);

  // New HoleLeft is the old HoleTop (4), and new HoleTop is 98.75 − 10 − 30 = 58.75; hole width
  // and height swap, and so do the hole's corner radii.
  d.SetOrientation(true);
  const TDZSheet& s = d.Sheet();
  EXPECT_EQ(s.WidthMM(), 34.125L);
  EXPECT_EQ(s.HeightMM(), 98.75L);
  EXPECT_EQ(s.RoundWidthMM(), 1.5L);
  EXPECT_EQ(s.RoundHeightMM(), 2.5L);
  EXPECT_EQ(s.HoleLeft, 4.0L);                  // the product's hole top
  EXPECT_EQ(s.HoleTop, 98.75L - 10 - 30);       // new height - hole left - hole width
  EXPECT_EQ(s.HoleWidth, 8.0L);
  EXPECT_EQ(s.HoleHeight, 30.0L);
  EXPECT_EQ(s.HoleRoundWidth, 2.0L);
  EXPECT_EQ(s.HoleRoundHeight, 1.0L);
  EXPECT_TRUE(d.Landscape());

  // Closing the product also clears the company name and the label region, not only the
  // open-design flag.
  d.ClearProduct();
  EXPECT_FALSE(d.DesignOpen());
  EXPECT_TRUE(d.Sheet().CompanyName.isEmpty());
  EXPECT_TRUE(d.LabelRegion().isEmpty());
}

// An 80 x 80 mm elliptic label with a centred 20 mm elliptic hole, so the label is a ring whose
// face, hole and shadow can be told apart by sampling single pixels.
TEST(Designer, EllipticLabelWithEllipticHolePaintsARingWithShadow) {
  TdzSheetInfo p = DefaultSheetProduct();
  p.LabelStyle = stEllipse;
  p.LabelColor = clWhite;
  p.LabelRows = 1;
  p.LabelCols = 1;
  p.LeftMargin = p.RightMargin = 0;
  p.TopMargin = p.BottomMargin = 0;
  p.SheetWidth = 80;
  p.SheetHeight = 80;
  p.HoleStyle = hsEllipse;
  p.HoleLeft = 30;
  p.HoleTop = 30;
  p.HoleWidth = 20;
  p.HoleHeight = 20;
  TdzDesigner d;
  d.ApplyProduct(p, false, QString(), QString());
  // round(80 × 96 / 25.4) = round(302.36) = 302.
  const int size = d.px(80);  // 302
  const QRgb background = 0x999999, face = 0xFFFFFF, shadow = 0x555555;
  // The centre falls in the hole, y = 20 on the vertical axis falls on the white ring, the corner
  // lies outside the ellipse, one pixel below the label lands on the shadow, and ten pixels past
  // the right edge is plain background.
  EXPECT_EQ(PixelAt(d, size / 2, size / 2), background);  // the hole
  EXPECT_EQ(PixelAt(d, size / 2, 20), face);              // the ring
  EXPECT_EQ(PixelAt(d, 2, 2), background);                // outside the ellipse
  EXPECT_EQ(PixelAt(d, size / 2, size + 1), shadow);      // below the ring
  EXPECT_EQ(PixelAt(d, size + 10, size / 2), background);
}

// Checks that the picture is reloaded on every orientation change, choosing the file with an
// underscore before the extension in landscape when that file exists.
TEST(Designer, PictureLabelInLandscapeUsesTheUnderscoreVariant) {
  QTemporaryDir dir;
  QImage red(10, 10, QImage::Format_RGB32), blue(10, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  blue.fill(Qt::blue);
  ASSERT_TRUE(red.save(dir.filePath("x.bmp")));
  TdzSheetInfo p = DefaultSheetProduct();
  p.LabelStyle = stImage;
  p.ImagePath = dir.filePath("x.bmp");
  TdzDesigner d;
  d.ApplyProduct(p, true, QString(), QString());
  // The underscore file is only written afterwards, so at this point the product's own file is the
  // one loaded.
  EXPECT_EQ(d.Sheet().Picture().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);  // no variant: the product's file
  ASSERT_TRUE(blue.save(dir.filePath("x_.bmp")));
  // The variant now exists, so turning to landscape must pick it up; turning back loads the
  // product's file again.
  d.SetOrientation(true);
  EXPECT_EQ(d.Sheet().Picture().pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
  d.SetOrientation(false);
  EXPECT_EQ(d.Sheet().Picture().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
}

// The signal is emitted on each call, even when the value does not change, so three calls give
// three emissions.
TEST(Designer, ChangeModifiedFiresOnEverySetModified) {
  TdzDesigner d;
  QSignalSpy spy(&d, &TdzDesigner::ChangeModified);
  d.SetModified(true);
  d.SetModified(true);
  d.SetModified(false);
  EXPECT_EQ(spy.count(), 3);
  EXPECT_FALSE(d.Modified());
}

// Objects are placed in millimetres and probed in pixels through px, so the checks hold at the
// current zoom.
TEST(Designer, FindSelectAndGroups) {
  TdzDesigner d;
  d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  // Memos hit-test on their whole box.
  TDZGraphic* back = d.CreateObject(otMemo);
  TDZGraphic* front = d.CreateObject(otMemo);
  TDZGraphic* loose = d.CreateObject(otMemo);
  for (TDZGraphic* o : {back, front, loose}) o->SetVisible(true);
  back->SetObjectBounds(10, 10, 20, 20);
  front->SetObjectBounds(15, 15, 20, 20);
  loose->SetObjectBounds(60, 2, 10, 10);
  // At (16, 16) mm both memos overlap; the later-created one is returned. (11, 11) lies only in
  // back, and (390, 200) pixels is outside all three.
  EXPECT_EQ(d.FindObjectAt(d.px(16), d.px(16)), front);
  EXPECT_EQ(d.FindObjectAt(d.px(11), d.px(11)), back);
  EXPECT_EQ(d.FindObjectAt(390, 200), nullptr);

  // back and front form group 2 nested in group 1.
  const int outer = d.NewGroupId();
  const int inner = d.NewGroupId();
  d.AddGroup({outer, 0});
  d.AddGroup({inner, outer});
  back->SetGroupId(inner);
  front->SetGroupId(outer);
  // The spy counts selection changes: Select(back) and Unselect(front) emit, while Select(front)
  // on an already selected group does not, giving 2.
  QSignalSpy spy(&d, &TdzDesigner::AfterSelectedChange);
  d.Select(back);  // selects the outermost group
  ASSERT_EQ(d.SelectionCount(), 1);
  EXPECT_EQ(d.Selection()[0].groupId, outer);
  d.Select(front);  // already selected through its group
  EXPECT_EQ(d.SelectionCount(), 1);
  EXPECT_EQ(d.ExpandSelection().size(), 2u);
  // (33, 12) mm lies in neither memo (back spans 10–30, front starts at y = 15) but inside their
  // united bounds, which is what the selection's hit test uses.
  EXPECT_TRUE(d.PointInSelection(d.px(33), d.px(12)));  // inside the union only
  EXPECT_EQ(d.Handles()[0].bounds, back->GetBoundsRect().united(front->GetBoundsRect()));
  // Unselecting one member drops the whole outer group entry, leaving nothing selected.
  d.Unselect(front);
  EXPECT_EQ(d.SelectionCount(), 0);
  EXPECT_EQ(spy.count(), 2);

  d.SelectAll();
  EXPECT_EQ(d.SelectionCount(), 2);  // the group once, the loose line
  d.ClearSelection();

  // A band over part of the line selects it only when partial.
  const QRect band(d.px(55), 0, d.px(10), d.px(10));
  d.SelectInRect(band, false);
  EXPECT_EQ(d.SelectionCount(), 0);
  d.SelectInRect(band, true);
  EXPECT_EQ(d.SelectionCount(), 1);
  d.ClearSelection();
  // Reversed bands select like normal ones.
  d.SelectInRect(QRect(QPoint(d.px(75), d.px(15)), QPoint(d.px(55), 0)), false);
  EXPECT_EQ(d.SelectionCount(), 1);

  // DeleteSelection removes the groups along with their members and marks the design modified;
  // DeleteAllObjects also resets the group counter and clears the modified flag.
  d.SelectAll();
  d.DeleteSelection();
  EXPECT_EQ(d.ObjectCount(), 0);
  EXPECT_TRUE(d.Groups().empty());
  EXPECT_TRUE(d.Modified());
  d.CreateObject(otLabel);
  d.DeleteAllObjects();
  EXPECT_EQ(d.ObjectCount(), 0);
  EXPECT_EQ(d.GroupCounter(), 0);
  EXPECT_FALSE(d.Modified());
}

// 10 mm is round(37.80) = 38 pixels at 100 % and round(75.59) = 76 at 200 %; object bounds are in
// viewport pixels, so scrolling shifts them.
TEST(Designer, ZoomAndScrollMoveObjectsAndTheWheelScrolls20PixelsANotch) {
  TdzDesigner d;
  d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  TDZGraphic* o = d.CreateObject(otRect);
  o->SetObjectBounds(10, 10, 5, 5);
  EXPECT_EQ(o->GetBoundsRect().x(), 38);
  d.SetZoom(200);
  EXPECT_EQ(o->GetBoundsRect().x(), 76);
  // With a 200 x 100 viewport, one wheel notch scrolls 20 pixels and −5 notches clamp at 0 instead
  // of going negative.
  d.SetViewportSize(QSize(200, 100));
  d.WheelScroll(1);
  EXPECT_EQ(d.VertScrollPos(), 20);
  EXPECT_EQ(o->GetBoundsRect().y(), 76 - 20);
  d.WheelScroll(-5);
  EXPECT_EQ(d.VertScrollPos(), 0);
  // A horizontal scroll of 30 moves the object from 76 to 46 and the paint box to x = −30.
  d.SetScrollPos(30, 0);
  EXPECT_EQ(o->GetBoundsRect().x(), 46);
  EXPECT_EQ(d.PaintBoxRect().x(), -30);
}

// Only drawable kinds yield objects; several tools map to a stored kind, such as the arrow to a
// line and the clip-art tool to an image.
TEST(Designer, FactoryCreatesOnlyObjectKinds) {
  TdzDesigner d;
  for (TObjectType k : {otSheet, otDesigner, otGroupInfo, otNone})
    EXPECT_EQ(d.CreateObject(k), nullptr) << int(k);
  const struct {
    TObjectType tool, stored;
  } rows[] = {{otArrow, otLine}, {otRoundRect, otRect}, {otClipArt, otImage}, {otLabel, otLabel},
              {otGradRect, otGradRect}};
  for (const auto& r : rows) EXPECT_EQ(d.CreateObject(r.tool)->ObjectType(), r.stored) << int(r.tool);
  // Only the five successful creations count; the four null results add nothing.
  EXPECT_EQ(d.ObjectCount(), 5);
  d.SetZoom(150);
  // A newly created object takes the designer's current zoom.
  EXPECT_EQ(d.CreateObject(otRect)->Zoom(), 150);
}
