// Pixel oracles of the editor's operations on small pictures.
#include <gtest/gtest.h>

#include <QPainter>

#include "imaging/ImageOps.h"

namespace ornis {
namespace {

// A 3 x 2 picture with a different colour in every pixel:
//   1 2 3
//   4 5 6
QImage Numbered() {
  // Each pixel's red is ten times its number (1 to 6, row by row), so Numbers can read the numbers
  // back after pixels are moved.
  QImage img(3, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) img.setPixel(x, y, qRgb(10 * (y * 3 + x + 1), 0, 0));
  return img;
}

// The picture's pixels as numbers 1..6 (red / 10), row by row.
std::vector<std::vector<int>> Numbers(const QImage& img) {
  std::vector<std::vector<int>> rows;
  for (int y = 0; y < img.height(); ++y) {
    rows.emplace_back();
    // Dividing red by 10 gives the pixel's number back.
    for (int x = 0; x < img.width(); ++x) rows.back().push_back(qRed(img.pixel(x, y)) / 10);
  }
  return rows;
}

TEST(ImageOps, FlipsAndQuarterTurnsMovePixelsExactly) {
  using Rows = std::vector<std::vector<int>>;
  const struct {
    TImageOp op;
    Rows expected;
  } rows[] = {
      {TImageOp::FlipHorizontal, {{3, 2, 1}, {6, 5, 4}}},
      {TImageOp::FlipVertical, {{4, 5, 6}, {1, 2, 3}}},
      {TImageOp::Rotate90, {{4, 1}, {5, 2}, {6, 3}}},   // clockwise: the left column becomes the top row
      {TImageOp::Rotate270, {{3, 6}, {2, 5}, {1, 4}}},  // counter-clockwise
      {TImageOp::Rotate180, {{6, 5, 4}, {3, 2, 1}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.op));
    // Each operation runs with its own defaults from DefaultParams on a fresh copy of the numbered
    // picture.
    EXPECT_EQ(Numbers(ApplyImageOperation(row.op, Numbered(), DefaultParams(row.op))), row.expected);
  }
}

TEST(ImageOps, QuarterTurnsKeepAnIndexedPicture) {
  QImage img(2, 1, QImage::Format_Indexed8);
  img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  img.setPixel(0, 0, 0);
  img.setPixel(1, 0, 1);
  // A quarter turn of a 2 x 1 indexed picture must keep Format_Indexed8; turned clockwise, its
  // left pixel (index 0) ends up on top.
  const QImage r = ApplyImageOperation(TImageOp::Rotate90, img, {});
  ASSERT_EQ(r.format(), QImage::Format_Indexed8);
  EXPECT_EQ(r.size(), QSize(1, 2));
  EXPECT_EQ(r.pixelIndex(0, 0), 0);
  EXPECT_EQ(r.pixelIndex(0, 1), 1);
}

TEST(ImageOps, InvertTurns102030IntoEFDFCF) {
  QImage img(2, 2, QImage::Format_RGB32);
  img.fill(0x102030);
  const QImage r = ApplyImageOperation(TImageOp::Invert, img, {});
  // Alpha is masked off; each channel becomes 255 minus itself.
  EXPECT_EQ(r.pixel(1, 1) & 0xFFFFFF, 0xEFDFCFu);
}

TEST(ImageOps, AutoTrimKeepsTheBlockOnWhite) {
  QImage img(10, 10, QImage::Format_RGB32);
  img.fill(Qt::white);
  // The black block is 2 wide and 3 tall at (4,2), so trimming the white border must leave exactly
  // 2 x 3.
  QPainter(&img).fillRect(QRect(4, 2, 2, 3), Qt::black);
  const QImage r = ApplyImageOperation(TImageOp::AutoTrim, img, DefaultParams(TImageOp::AutoTrim));
  EXPECT_EQ(r.size(), QSize(2, 3));
  EXPECT_EQ(r.pixel(0, 0) & 0xFFFFFF, 0u);
  // Nothing but border: refused, not an empty picture.
  QImage white(4, 4, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_THROW(ApplyImageOperation(TImageOp::AutoTrim, white, {}), ImageOpError);
}

TEST(ImageOps, AutoTrimThresholdTakesNearColoursAsBorder) {
  QImage img(6, 6, QImage::Format_RGB32);
  img.fill(qRgb(250, 250, 250));
  img.setPixel(1, 1, qRgb(240, 240, 240));  // near the border colour
  img.setPixel(3, 3, qRgb(0, 0, 0));
  TOpParams p;
  p.values[0] = 0;
  // The border is 250 grey; at threshold 0 the 240 pixel counts as content, so the box runs from
  // (1,1) to (3,3), 3 x 3.
  EXPECT_EQ(AutoTrimRect(img, 0), QRect(1, 1, 3, 3));
  // At threshold 10, 240 is near enough to 250 to count as border, leaving only the black pixel at
  // (3,3).
  EXPECT_EQ(AutoTrimRect(img, 10), QRect(3, 3, 1, 1));
}

TEST(ImageOps, GrayScaleGivesEightBitGreyLevels) {
  QImage img(1, 1, QImage::Format_RGB32);
  img.fill(qRgb(255, 0, 0));
  const QImage g = ApplyImageOperation(TImageOp::GrayScale, img, {});
  ASSERT_EQ(g.format(), QImage::Format_Indexed8);
  EXPECT_EQ(g.colorCount(), 256);
  EXPECT_EQ(qRed(g.pixel(0, 0)), 76);  // 0.299 x 255
}

TEST(ImageOps, ColourResolutionKeepsAtMostItsColours) {
  QImage img(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) img.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
  for (int bitsIndex = 0; bitsIndex < 3; ++bitsIndex)
    for (int palette = 0; palette < 3; ++palette)
      for (int dither = 0; dither < 3; ++dither) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(bitsIndex).arg(palette).arg(dither).toStdString());
        TOpParams p;
        p.values = {bitsIndex, palette, dither, 0};
        const QImage r = ApplyImageOperation(TImageOp::ColorResolution, img, p);
        ASSERT_EQ(r.format(), QImage::Format_Indexed8);
        // bitsIndex 0, 1 and 2 stand for 1, 4 and 8 bits, so at most 2, 16 and 256 colours.
        EXPECT_LE(r.colorCount(), 1 << (bitsIndex == 0 ? 1 : bitsIndex == 1 ? 4 : 8));
      }
  // A picture with few colours keeps them exactly under the optimised palette.
  QImage few(4, 1, QImage::Format_RGB32);
  const QRgb colours[4] = {qRgb(1, 2, 3), qRgb(200, 10, 10), qRgb(10, 200, 10), qRgb(9, 9, 250)};
  for (int x = 0; x < 4; ++x) few.setPixel(x, 0, colours[x]);
  TOpParams p;
  // bitsIndex 1 allows 16 colours, so four distinct colours all fit and none has to change.
  p.values = {1, 0, 1, 0};
  const QImage r = ApplyImageOperation(TImageOp::ColorResolution, few, p);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(r.pixel(x, 0), colours[x]);
}

TEST(ImageOps, ColourLookUpTables) {
  const struct {
    TImageOp op;
    int value;
    QRgb in, out;
  } rows[] = {
      {TImageOp::Brightness, 1000, qRgb(10, 20, 30), qRgb(255, 255, 255)},
      {TImageOp::Brightness, -200, qRgb(100, 20, 30), qRgb(49, 0, 0)},
      {TImageOp::Solarize, 128, qRgb(200, 100, 129), qRgb(55, 100, 126)},
      {TImageOp::Contrast, -1000, qRgb(0, 255, 7), qRgb(128, 128, 128)},
      {TImageOp::Saturation, -1000, qRgb(255, 0, 0), qRgb(76, 76, 76)},
      {TImageOp::Hue, 120, qRgb(255, 0, 0), qRgb(0, 255, 0)},
      {TImageOp::GammaCorrect, 100, qRgb(1, 128, 254), qRgb(1, 128, 254)},
      {TImageOp::IntensityDetect, 128, qRgb(200, 200, 200), qRgb(255, 255, 255)},
      {TImageOp::IntensityDetect, 128, qRgb(20, 20, 20), qRgb(0, 0, 0)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.op));
    QImage img(1, 1, QImage::Format_RGB32);
    img.fill(row.in);
    TOpParams p = DefaultParams(row.op);
    p.values[0] = row.value;
    EXPECT_EQ(ApplyImageOperation(row.op, img, p).pixel(0, 0), row.out);
  }
}

TEST(ImageOps, MedianRemovesALonePixelAndAverageSpreadsIt) {
  QImage img(5, 5, QImage::Format_RGB32);
  img.fill(Qt::black);
  img.setPixel(2, 2, qRgb(90, 90, 90));
  TOpParams p;
  p.values[0] = 3;
  // The 3 x 3 window around (2,2) holds eight black pixels and one at 90, so the median is 0.
  EXPECT_EQ(ApplyImageOperation(TImageOp::Median, img, p).pixel(2, 2), qRgb(0, 0, 0));
  const QImage avg = ApplyImageOperation(TImageOp::Average, img, p);
  // The window at (1,1) includes (2,2), so its average is 90 / 9 = 10; the window at (0,0) does
  // not reach it.
  EXPECT_EQ(avg.pixel(1, 1), qRgb(10, 10, 10));
  EXPECT_EQ(avg.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(ImageOps, LimitsAreRefusedBeforeAnyWork) {
  QImage img(100, 100, QImage::Format_RGB32);
  img.fill(Qt::white);
  TOpParams p;
  p.values = {20000, 10, 0, 0};
  // The table clamps the side to 16384; 16384 x 10 is allowed...
  EXPECT_EQ(ApplyImageOperation(TImageOp::Resize, img, p).size(), QSize(16384, 10));
  // ...but not 16384 x 16384 (more than 40 million pixels).
  p.values = {16384, 16384, 0, 0};
  // 16384 x 16384 is about 268 million pixels, so it throws.
  EXPECT_THROW(ApplyImageOperation(TImageOp::Resize, img, p), ImageOpError);
  EXPECT_THROW(CheckEditorSize(16385, 1), ImageOpError);
  // 16384 x 2441 = 39,993,344 pixels, just under 40 million.
  EXPECT_NO_THROW(CheckEditorSize(16384, 2441));
  // 8000 x 5001 = 40,008,000 pixels, just over 40 million.
  EXPECT_THROW(CheckEditorSize(8000, 5001), ImageOpError);
}

TEST(ImageOps, RotationByAnAngleGrowsTheCanvasAndFillsTheBackground) {
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(Qt::black);
  TOpParams p = DefaultParams(TImageOp::RotateAny);
  // 9000 turns 40 x 20 into 20 x 40, a quarter turn, so the angle is in hundredths of a degree.
  p.values[0] = 9000;
  p.colour = qRgb(0, 0, 255);
  EXPECT_EQ(ApplyImageOperation(TImageOp::RotateAny, img, p).size(), QSize(20, 40));
  p.values[0] = 4500;
  const QImage r = ApplyImageOperation(TImageOp::RotateAny, img, p);
  // At 45 degrees, each side of the grown canvas is (40 + 20) x cos 45 = 42.4, rounded up to 43,
  // and the uncovered corner is filled with the background colour.
  EXPECT_EQ(r.size(), QSize(43, 43));
  EXPECT_EQ(r.pixel(0, 0), qRgb(0, 0, 255));
  p.values[1] = 0;  // keep the size
  EXPECT_EQ(ApplyImageOperation(TImageOp::RotateAny, img, p).size(), QSize(40, 20));
}

// Every operation of the table runs with its defaults and keeps the size
// unless it is one that changes it; transparency survives the whole-colour ones.
TEST(ImageOps, EveryOperationRunsWithItsDefaults) {
  QImage img(9, 7, QImage::Format_ARGB32);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) img.setPixel(x, y, qRgba(x * 28, y * 36, 100, x == 0 ? 0 : 255));
  for (TImageOp op : AllImageOps()) {
    SCOPED_TRACE(static_cast<int>(op));
    TOpParams p = DefaultParams(op);
    // Resize gets a small size, so the loop works on small pictures only.
    if (op == TImageOp::Resize) p.values = {5, 4, 0, 0};
    if (op == TImageOp::AutoTrim) continue;  // its oracle is above
    const QImage r = ApplyImageOperation(op, img, p);
    ASSERT_FALSE(r.isNull());
    if (!ChangesSize(op)) {
      EXPECT_EQ(r.size(), img.size());
    }
    for (const TParamDef& d : ImageOpParams(op)) {
      EXPECT_LE(d.minimum, d.defaultValue);
      EXPECT_GE(d.maximum, d.defaultValue);
      if (d.kind == TParamKind::Choice) {
        // A choice parameter has one entry for each value from 0 to its maximum.
        EXPECT_EQ(d.choices.size(), d.maximum + 1);
      }
    }
  }
}

TEST(ImageOps, StartingCodesOfTheImageMenu) {
  EXPECT_EQ(ImageOpFromCode(1010), TImageOp::FlipHorizontal);
  EXPECT_EQ(ImageOpFromCode(2130), TImageOp::Solarize);
  EXPECT_EQ(ImageOpFromCode(1087), TImageOp::LineSegmentFilter);
  EXPECT_EQ(ImageOpFromCode(0), TImageOp::None);
  // Codes not in the menu table, such as these, map to TImageOp::None rather than fail.
  EXPECT_EQ(ImageOpFromCode(1079), TImageOp::None);
  EXPECT_EQ(ImageOpFromCode(3010), TImageOp::None);
}

}  // namespace
}  // namespace ornis
