// Gradient rectangles: bands and their colours as painted on the surface.
#include "ShapeTestSupport.h"

namespace ornis::test {
namespace {

struct GradientTest : ShapeSurface {
  // A gradient whose inset box is exactly (40, 40, w, h): a pen of 0 pixels.
  TDZGradRect* MakeGradient(int w, int h) {
    TDZGradRect* g = Make<TDZGradRect>(otGradRect);
    g->SetPenWidthMM(0);
    g->SetBoundsRect(QRect(40, 40, w, h));
    EXPECT_EQ(g->GetBoundsRect(), QRect(40, 40, w, h));
    return g;
  }
  static QRgb Grey(int v) { return qRgb(v, v, v); }
};

struct BandRow {
  int width, height, precision;
  TGradDirection direction;
  TColor start, end;
  std::vector<QRgb> expected;  // along the gradient's direction, one per pixel
};

TEST_F(GradientTest, BandsAndColours) {
  const BandRow rows[] = {
      // 3 pixels with 100 bands asked: 3 bands; the middle one of black to
      // white is 0 + MulDiv(1, 255, 2) = 128.
      {3, 10, 100, gdLeftToRight, clBlack, clWhite, {Grey(0), Grey(128), Grey(255)}},
      // Right to left puts the end colour at the left edge; the bands then run
      // from white: 255 + MulDiv(1, -255, 2) = 127.
      {3, 10, 100, gdRightToLeft, clBlack, clWhite, {Grey(255), Grey(127), Grey(0)}},
      // 10 pixels in 4 bands: edges at trunc(i * 10 / 4) = 0, 2, 5, 7; colours i * 255 / 3.
      {10, 4, 4, gdLeftToRight, clBlack, clWhite,
       {Grey(0), Grey(0), Grey(85), Grey(85), Grey(85), Grey(170), Grey(170), Grey(255), Grey(255),
        Grey(255)}},
      // Top to bottom and bottom to top run down the height.
      // Each channel on its own, halves away from zero: red 255 - 127.5 -> 127, blue 127.5 -> 128.
      {6, 3, 100, gdTopToBottom, clRed, clBlue, {qRgb(255, 0, 0), qRgb(127, 0, 128), qRgb(0, 0, 255)}},
      // Reversed, the colours swap before the bands are made: red 0 + 127.5, blue 255 - 127.5.
      {6, 3, 100, gdBottomToTop, clRed, clBlue, {qRgb(0, 0, 255), qRgb(128, 0, 127), qRgb(255, 0, 0)}},
      // One band asked (or none, or fewer): the start colour alone, whatever the direction.
      {4, 4, 1, gdRightToLeft, clRed, clBlue, {qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0)}},
      {4, 4, 0, gdLeftToRight, clRed, clBlue, {qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0)}},
      {4, 4, -7, gdLeftToRight, clRed, clBlue, {qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0)}},
      // Two bands however narrow the box: over one pixel the first band is
      // empty (0 to trunc(1 / 2)) and the pixel takes the second.
      {1, 4, 100, gdLeftToRight, clBlack, clWhite, {Grey(255)}},
  };
  for (const BandRow& r : rows) {
    SCOPED_TRACE(testing::Message() << r.width << "x" << r.height << " bands " << r.precision << " dir "
                                    << int(r.direction));
    TDZGradRect* g = MakeGradient(r.width, r.height);
    g->SetStartColor(r.start);
    g->SetEndColor(r.end);
    g->SetDirection(r.direction);
    g->SetPrecision(r.precision);
    const QImage image = PaintAlone(*g);
    const bool vertical = r.direction == gdTopToBottom || r.direction == gdBottomToTop;
    for (int i = 0; i < static_cast<int>(r.expected.size()); ++i) {
      const QPoint p = vertical ? QPoint(40 + r.width / 2, 40 + i) : QPoint(40 + i, 40 + r.height / 2);
      EXPECT_EQ(image.pixel(p), r.expected[static_cast<std::size_t>(i)]) << "pixel " << i;
    }
    // Bands span the whole other dimension and nothing outside the box.
    EXPECT_EQ(InkBox(image).united(QRect(40, 40, r.width, r.height)), QRect(40, 40, r.width, r.height));
  }
}

TEST_F(GradientTest, ExactMiddleOfBlackToWhite) {
  // 101 bands over 101 pixels: band 50 is MulDiv(50, 255, 100) = 127.5, rounded to 128.
  TDZGradRect* g = MakeGradient(101, 5);
  g->SetPrecision(101);
  const QImage image = PaintAlone(*g);
  EXPECT_EQ(image.pixel(40 + 49, 42), Grey(125));  // MulDiv(49, 255, 100) = 124.95
  EXPECT_EQ(image.pixel(40 + 50, 42), Grey(128));
  EXPECT_EQ(image.pixel(40 + 51, 42), Grey(130));  // 130.05
  EXPECT_EQ(image.pixel(40 + 100, 42), Grey(255));
}

TEST_F(GradientTest, EmptyBoxDrawsNothing) {
  for (QSize size : {QSize(0, 10), QSize(10, 0), QSize(0, 0)}) {
    TDZGradRect* g = MakeGradient(size.width(), size.height());
    g->SetShowFrame(true);
    for (int precision : {0, 1, 100}) {
      g->SetPrecision(precision);
      EXPECT_EQ(InkBox(PaintAlone(*g)), QRect()) << size.width() << "x" << size.height() << " " << precision;
    }
  }
}

TEST_F(GradientTest, FrameIsThePensRectangleOverTheBands) {
  TDZGradRect* g = Make<TDZGradRect>(otGradRect);
  g->SetBoundsRect(QRect(40, 40, 20, 10));  // pen 0.2 mm: 1 pixel
  g->SetStartColor(clWhite);
  g->SetPen(TPen{clRed, psSolid, 1});
  EXPECT_EQ(PaintAlone(*g).pixel(40, 45), qRgb(255, 255, 255));
  g->SetShowFrame(true);
  const QImage framed = PaintAlone(*g);
  for (QPoint p : {QPoint(40, 45), QPoint(59, 45), QPoint(50, 40), QPoint(50, 49)})
    EXPECT_EQ(framed.pixel(p), qRgb(255, 0, 0)) << testing::PrintToString(p);
  EXPECT_EQ(framed.pixel(41, 45), qRgb(255, 255, 255));
}

TEST_F(GradientTest, DefaultsAndSystemColours) {
  TDZGradRect* g = Make<TDZGradRect>(otGradRect);
  EXPECT_EQ(g->ObjectType(), otGradRect);
  EXPECT_EQ(g->KindCaption(), QStringLiteral("渐变色"));
  EXPECT_EQ(g->StartColor(), clBlack);
  EXPECT_EQ(g->EndColor(), clWhite);
  EXPECT_EQ(g->Direction(), gdLeftToRight);
  EXPECT_EQ(g->Precision(), 100);
  EXPECT_FALSE(g->ShowFrame());
  EXPECT_EQ(g->Brush().Style, bsSolid);
  // A system colour is resolved when drawn.
  g->SetPenWidthMM(0);
  g->SetBoundsRect(QRect(40, 40, 2, 2));
  g->SetPrecision(1);
  g->SetStartColor(clBtnFace);
  EXPECT_EQ(PaintAlone(*g).pixel(40, 40), ToQColor(clBtnFace).rgb());
}

}  // namespace
}  // namespace ornis::test
