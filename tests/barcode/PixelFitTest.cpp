// Fitting modules into whole pixels, with and without Security.
#include <gtest/gtest.h>

#include "barcode/Ean.h"
#include "barcode/PixelFit.h"

namespace ornis {
namespace {

TEST(PixelFitTest, RunningErrorSpreadsOverExactlyTheWidth) {
  // 7 modules into 10 pixels: the running error gives 2,1,2,1,2,1,1.
  const TPixelFit fit = FitModules(7, 10, false);
  ASSERT_EQ(fit.error, erOK);
  EXPECT_EQ(fit.start, (std::vector<int>{0, 2, 3, 5, 6, 8, 9, 10}));
  EXPECT_EQ(fit.modulePixels, 0);
  // Any width from n to several times n: widths differ by at most one and add up.
  for (int n : {1, 7, 95, 103, 158}) {
    for (int width = n; width <= 4 * n + 3; width += (n > 50 ? 7 : 1)) {
      const TPixelFit f = FitModules(n, width, false);
      ASSERT_EQ(f.error, erOK);
      ASSERT_EQ(f.Width(), width) << n << " modules in " << width;
      int lo = width, hi = 0;
      for (int i = 0; i < n; ++i) {
        lo = std::min(lo, f.Px(i + 1) - f.Px(i));
        hi = std::max(hi, f.Px(i + 1) - f.Px(i));
      }
      EXPECT_LE(hi - lo, 1) << n << " modules in " << width;
      EXPECT_EQ(lo, width / n);
    }
  }
}

TEST(PixelFitTest, SecurityGivesEveryModuleTheSamePixels) {
  struct Row {
    int n, width, pixels;
    TLastPaintError error;
  } rows[] = {
      {103, 102, 0, erSmallPaintBox},  // narrower than the modules
      {103, 103, 1, erOK},
      {103, 205, 1, erOK},             // between n and 2n - 1: one pixel each, n wide
      {103, 206, 2, erOK},
      {103, 400, 3, erOK},
  };
  for (const Row& r : rows) {
    const TPixelFit fit = FitModules(r.n, r.width, true);
    EXPECT_EQ(fit.error, r.error) << r.width;
    if (r.error != erOK) continue;
    EXPECT_EQ(fit.modulePixels, r.pixels);
    EXPECT_EQ(fit.Width(), r.n * r.pixels) << "left-aligned, not stretched";
    EXPECT_EQ(fit.Px(1), r.pixels);
  }
  EXPECT_EQ(FitModules(103, 102, false).error, erSmallPaintBox);
}

// The drawn bars follow the fit: with Security the EAN-13 sample is 103
// pixels wide in any rectangle of 103 to 205 pixels; without, its last guard
// bar ends at the rectangle's right edge.
TEST(PixelFitTest, DrawnSymbolFollowsTheFit) {
  TEan ean;
  ean.SetAutoSize(false);
  ean.SetShowLabels(false);
  ean.SetSecurity(true);
  ean.SetSize(QSize(189, 60));  // 95 modules: one pixel each
  QImage image = ean.ToImage();
  ASSERT_EQ(ean.LastPaintError(), erOK);
  auto lastDark = [](const QImage& img) {
    int last = -1;
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, img.height() / 2)) < 128) last = x;
    return last;
  };
  EXPECT_EQ(lastDark(image), 94);  // 95 modules without digits, the last one a bar
  ean.SetSecurity(false);
  image = ean.ToImage();
  EXPECT_EQ(lastDark(image), 188);
  ean.SetSize(QSize(94, 60));
  ean.ToImage();
  EXPECT_EQ(ean.LastPaintError(), erSmallPaintBox);
}

}  // namespace
}  // namespace ornis
