// The clipping rule: outer descriptor (label shape) and inner descriptor
// (hole), each switched by the preview's options.
#include <gtest/gtest.h>

#include "PageDrawSupport.h"
#include "print/PageClip.h"
#include "print/TdzPreview.h"

using namespace ornis;
using ornis::test::InkBox;

namespace {

ClipDescriptor Clip(std::uint8_t kind, Extended l, Extended t, Extended r, Extended b, Extended rw = 0,
                    Extended rh = 0) {
  ClipDescriptor c;
  c.Kind = kind;
  c.Left = l;
  c.Top = t;
  c.Right = r;
  c.Bottom = b;
  c.RoundWidth = rw;
  c.RoundHeight = rh;
  return c;
}

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);

// A preview holding one red rectangle over (5, 5)..(45, 45) mm with the
// given descriptors, rendered at 254 dpi (0.1 mm per pixel) on a 50 x 50 mm
// page.
QImage RenderClipped(const ClipDescriptor& outer, const ClipDescriptor& inner, bool enabled, bool outerOn,
                     bool innerOn) {
  TdzPreview preview;
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  preview.SetPageSize(ucMillimetres, 50, 50);
  preview.Canvas().Brush = {clRed, bsSolid};
  preview.Canvas().Pen = {clRed, psSolid, 1};
  preview.Canvas().Rectangle(ucMillimetres, 5, 5, 45, 45, outer, inner);
  preview.ClippingEnabled = enabled;
  preview.ClippingOuter = outerOn;
  preview.ClippingInner = innerOn;
  return preview.RenderPageImage(1, 254);
}

}  // namespace

TEST(PageClip, ClipsByOuterShapeAndInnerHoleAsSwitched) {
  const ClipDescriptor outer = Clip(1, 10, 10, 40, 40);  // ellipse
  const ClipDescriptor hole = Clip(0, 20, 20, 30, 30);   // rectangle
  const ClipDescriptor none = Clip(2, 10, 10, 40, 40);
  // Probe points (device pixels): outside the label, the label's corner
  // (outside the ellipse), on the label, and inside the hole.
  const QPoint outside(70, 70), corner(110, 110), onLabel(150, 250), inHole(250, 250);
  const struct {
    const char* name;
    ClipDescriptor outer;
    bool enabled, outerOn, innerOn;
    bool drawnOutside, drawnCorner, drawnOnLabel, drawnInHole;
  } rows[] = {
      {"both on", outer, true, true, true, false, false, true, false},
      {"outer only", outer, true, true, false, false, false, true, true},
      {"inner only: only the hole clips", outer, true, false, true, true, true, true, false},
      {"neither", outer, true, false, false, true, true, true, true},
      {"kind 2 is never clipped", none, true, true, true, true, true, true, true},
      {"clipping switched off", outer, false, true, true, true, true, true, true},
  };
  for (const auto& r : rows) {
    const QImage image = RenderClipped(r.outer, hole, r.enabled, r.outerOn, r.innerOn);
    EXPECT_EQ(image.pixel(outside) == kRed, r.drawnOutside) << r.name;
    EXPECT_EQ(image.pixel(corner) == kRed, r.drawnCorner) << r.name;
    EXPECT_EQ(image.pixel(onLabel) == kRed, r.drawnOnLabel) << r.name;
    EXPECT_EQ(image.pixel(inHole) == kRed, r.drawnInHole) << r.name;
  }
}

TEST(PageClip, DescriptorShapesInDevicePixels) {
  // 10..40 mm at 254 dpi with a printer offset of (20, 30).
  const QPainterPath rect = ClipShapePath(Clip(0, 10, 10, 40, 40), 254, QPoint(20, 30));
  EXPECT_EQ(rect.boundingRect(), QRectF(80, 70, 300, 300));
  // Rounded corners of radius 5 mm: the corner point is outside.
  const QPainterPath rounded = ClipShapePath(Clip(0, 10, 10, 40, 40, 5, 5), 254, QPoint());
  EXPECT_FALSE(rounded.contains(QPointF(101, 101)));
  EXPECT_TRUE(rounded.contains(QPointF(101, 250)));
  const QPainterPath ellipse = ClipShapePath(Clip(1, 10, 10, 40, 40), 254, QPoint());
  EXPECT_FALSE(ellipse.contains(QPointF(105, 105)));
  EXPECT_TRUE(ellipse.contains(QPointF(250, 250)));
}

TEST(PageClip, OuterOffCoversTheWholePageAtAnyResolution) {
  // An A4 page at 1200 dpi is 14031 pixels high: an object near the bottom
  // edge stays visible with only the hole clipping.
  const ClipDescriptor outer = Clip(0, 10, 250, 60, 290);
  const ClipDescriptor hole = Clip(2, 0, 0, 0, 0);
  const QRect page(QPoint(-50, -50), QSize(9921, 14031));
  const auto path = ObjectClipPath(outer, hole, false, true, 1200, QPoint(50, 50), page);
  ASSERT_TRUE(path.has_value());
  EXPECT_TRUE(path->contains(QPointF(500, 13600)));   // 289 mm down
  EXPECT_TRUE(path->contains(QPointF(9800, 13900)));
  EXPECT_EQ(path->boundingRect(), QRectF(page));
  // Kind 2 outside: no clip at all, with or without the options.
  EXPECT_FALSE(ObjectClipPath(Clip(2, 0, 0, 1, 1), hole, true, true, 1200, QPoint(), page).has_value());
}
