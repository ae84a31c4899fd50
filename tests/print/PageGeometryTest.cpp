// The shared drawing geometry: gradient bands, arrow heads and the postal
// barcode's bars.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "print/ArrowHead.h"
#include "print/Gradient.h"
#include "print/PostalBarcode.h"

using namespace ornis;

TEST(Gradient, BandCountIsHeldBetweenTwoAndTheExtent) {
  const struct {
    QRect rect;
    int bands;
    int direction;
    std::size_t expected;
  } rows[] = {
      {QRect(0, 0, 100, 10), 256, gdLeftToRight, 100},  // 256 asked over 100 pixels
      {QRect(0, 0, 3, 10), 100, gdLeftToRight, 3},
      {QRect(0, 0, 100, 10), 1, gdLeftToRight, 1},      // one band: the start colour
      {QRect(0, 0, 100, 10), 0, gdLeftToRight, 1},
      {QRect(0, 0, 100, 7), 50, gdTopToBottom, 7},      // vertical: the height
      {QRect(0, 0, 100, 1), 50, gdBottomToTop, 2},      // at least two
      {QRect(0, 0, 0, 10), 50, gdLeftToRight, 0},       // empty: nothing
  };
  for (const auto& r : rows)
    EXPECT_EQ(GradientBands(r.rect, clBlack, clWhite, r.bands, r.direction).size(), r.expected)
        << r.rect.width() << "x" << r.rect.height() << " n=" << r.bands;
}

TEST(Gradient, BandsTileTheRectangleWithMulDivColours) {
  const auto bands = GradientBands(QRect(10, 5, 100, 4), clBlack, clWhite, 3, gdLeftToRight);
  ASSERT_EQ(bands.size(), 3u);
  // Spans trunc(i * 100 / 3): 0..33, 33..66, 66..100.
  EXPECT_EQ(bands[0].Rect, QRect(10, 5, 33, 4));
  EXPECT_EQ(bands[1].Rect, QRect(43, 5, 33, 4));
  EXPECT_EQ(bands[2].Rect, QRect(76, 5, 34, 4));
  // Channels 0 + MulDiv(i, 255, 2): 0, 128 (127.5 rounds away from zero), 255.
  EXPECT_EQ(bands[0].Color, RGBColor(0, 0, 0));
  EXPECT_EQ(bands[1].Color, RGBColor(128, 128, 128));
  EXPECT_EQ(bands[2].Color, RGBColor(255, 255, 255));

  // Reversed directions swap the colours: the end colour is at the left.
  const auto reversed = GradientBands(QRect(0, 0, 3, 1), clRed, clBlue, 100, gdRightToLeft);
  EXPECT_EQ(reversed.front().Color, clBlue);
  EXPECT_EQ(reversed.back().Color, clRed);
  // System colours are resolved before the arithmetic.
  EXPECT_EQ(GradientBands(QRect(0, 0, 2, 1), clWindow, clBlack, 2, gdLeftToRight).front().Color, clWhite);
}

TEST(Gradient, FillPaintsOneColumnPerBand) {
  QImage image(100, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  QPainter p(&image);
  FillGradient(p, image.rect(), clBlack, clWhite, 256, gdLeftToRight);
  p.end();
  std::set<QRgb> colours;
  for (int x = 0; x < 100; ++x) colours.insert(image.pixel(x, 1));
  EXPECT_EQ(colours.size(), 100u);
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(99, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(50, 0), qRgb(129, 129, 129));  // MulDiv(50, 255, 99) = 128.79
}

TEST(ArrowHead, BarbsAreTwoSizesBackAndHalfASizeAside) {
  // Horizontal line to the right: head 2s long, s wide.
  ArrowBarbs b = ArrowHeadBarbs(QPoint(0, 0), QPoint(100, 0), 10);
  EXPECT_EQ(b.B1, QPoint(20, 5));
  EXPECT_EQ(b.B2, QPoint(20, -5));
  // A vertical line drawn upwards: the start head's barbs point up along the
  // line, towards the end point.
  b = ArrowHeadBarbs(QPoint(0, 100), QPoint(0, 0), 10);
  EXPECT_EQ(b.B1, QPoint(5, 80));
  EXPECT_EQ(b.B2, QPoint(-5, 80));
}

TEST(ArrowHead, StylesDrawStrokesTrianglesDotsOrNothing) {
  auto draw = [](int style) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    DrawArrowHead(p, style, QPoint(10, 20), QPoint(50, 20), 10);
    p.end();
    return image;
  };
  const QRgb black = qRgb(0, 0, 0);
  // Filled triangle: a point inside it is filled.
  EXPECT_EQ(draw(asSolidArrow).pixel(22, 20), black);
  // Open head: the barb strokes, not the inside.
  const QImage open = draw(asArrow);
  EXPECT_EQ(open.pixel(30, 25), black);
  EXPECT_NE(open.pixel(22, 20), black);
  // Dot of diameter s centred on the tip.
  const QImage dot = draw(asEllipse);
  EXPECT_EQ(dot.pixel(10, 20), black);
  EXPECT_NE(dot.pixel(10, 28), black);
  // Styles 0, 3 and 4 draw nothing.
  for (int style : {asNone, asSolidArrow2, asDiamond}) {
    const QImage none = draw(style);
    bool any = false;
    for (int y = 0; y < none.height(); ++y)
      for (int x = 0; x < none.width(); ++x) any |= none.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_FALSE(any) << style;
  }
}

TEST(PostalBarcode, PatternsAndBarPositions) {
  const int expected[10] = {0b111001, 0b001111, 0b010111, 0b100111, 0b011011,
                            0b101011, 0b110011, 0b011101, 0b101101, 0b110101};
  for (int d = 0; d < 10; ++d) EXPECT_EQ(PostalDigitPattern(QChar('0' + d)), expected[d]) << d;
  EXPECT_EQ(PostalDigitPattern(QChar('x')), -1);

  // "0" then "8": 111001 and 101101, six positions of 1.67 mm per digit.
  const auto bars = PostalBars(QStringLiteral("08"));
  ASSERT_EQ(bars.size(), 8u);
  const double lefts[] = {0, 1.67, 3.34, 8.35, 10.02, 13.36, 15.03, 18.37};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_NEAR(static_cast<double>(bars[i].Left), lefts[i], 1e-9) << i;
    EXPECT_EQ(bars[i].Width, 0.55L);
    EXPECT_EQ(bars[i].Height, 4.0L);
  }
  // A character that is not a digit keeps its place.
  const auto gap = PostalBars(QStringLiteral("x1"));
  ASSERT_EQ(gap.size(), 4u);
  EXPECT_NEAR(static_cast<double>(gap.front().Left), 6 * 1.67 + 2 * 1.67, 1e-9);
}
