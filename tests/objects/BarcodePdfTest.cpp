// Barcodes printed to PDF and read back: at 600 dpi every bar edge lies
// where the engine's module string puts it (the symbol is a vector picture,
// not a screen bitmap), and in a data run every label's symbol decodes to
// its own record's value.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "BarcodeTestSupport.h"
#include "barcode/BarcodeText.h"
#include "barcode/ModuleString.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// The default product: labels 98.75 x 34.125 mm from (5, 14), 2.5 mm apart across.
constexpr double kLabelLeft = 5, kLabelTop = 14, kLabelPitchX = 98.75 + 2.5, kLabelPitchY = 34.125;

TdzPreview& Unadorned(TdzPreview& preview) {
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  return preview;
}

// Edges (x where the ink starts or stops) along row y between x0 and x1.
std::vector<int> EdgesAlongRow(const QImage& image, int y, int x0, int x1) {
  std::vector<int> edges;
  const uchar* line = image.constScanLine(y);
  bool dark = false;
  for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x) {
    const bool d = line[x] < 128;
    if (d != dark) edges.push_back(x);
    dark = d;
  }
  return edges;
}

TEST_F(BarcodeSurface, BarEdgesOnA600DpiPdfFollowTheModuleString) {
  struct Case {
    TTypBarCode type;
    const char* text;
  };
  const Case cases[] = {{bcEan13, "9771210107001"}, {bcCode128, "Ornis-42"}, {bcCode39Standard, "LABEL7"}};
  constexpr int kDpi = 600;
  constexpr double kLeft = 10, kTop = 5, kWidth = 66, kHeight = 25;  // in the label
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    d.DeleteAllObjects();
    TDZBarcode* b = MakeBarcode(kLeft, kTop, kWidth, kHeight);
    b->SetTypBarCode(c.type);
    b->SetBarCode(QString::fromLatin1(c.text));
    // A field-bound barcode without data shows the error hatch on screen only.
    TDZBarcode* hatched = MakeBarcode(kLeft, kTop + kHeight + 1, 20, 6);
    hatched->SetDataGubun(dgField);
    hatched->SetDataField(QStringLiteral("Code"));
    ASSERT_TRUE(HasHatch(hatched->Picture()->Picture()));
    d.PrintSettings.PrintKind = pkLabels;
    d.PrintSettings.PrintLabelCount = 1;
    TdzPreview preview;
    ASSERT_EQ(d.PrintToPreview(Unadorned(preview), false, false, false).LabelsPrinted, 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("symbol.pdf"));
    ASSERT_TRUE(preview.PrintToPdf(pdf));
    const QImage page = RenderPdfPage(pdf, 1, kDpi, dir.filePath(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull());

    // Where the engine puts each bar: whole modules of m = 264 div n pixels
    // from the control's left edge, the control stretched over the box.
    const TBarcodeCheck check = CheckBarCode(c.type, NormalizeBarCode(c.type, b->BarCode()));
    ASSERT_EQ(check.error, erOK);
    const TBarcodeModules modules = BuildModules(c.type, check.text, {});
    const int m = b->Picture()->Picture().Size().width() / modules.Count();
    ASSERT_GE(m, 1);
    const double pictureWidth = b->Picture()->Picture().Size().width();
    const auto deviceX = [&](int module) {
      const double mm = kLabelLeft + kLeft + module * m * kWidth / pictureWidth;
      return mm / 25.4 * kDpi;
    };
    std::vector<double> expected;
    for (int i = 0; i < modules.Count(); ++i) {
      const char cur = modules.modules[static_cast<std::size_t>(i)];
      const char prev = i > 0 ? modules.modules[static_cast<std::size_t>(i - 1)] : '0';
      const bool bar = cur == '1' || cur == '2', prevBar = prev == '1' || prev == '2';
      if (bar != prevBar) expected.push_back(deviceX(i));
    }
    if (modules.modules.back() == '1' || modules.modules.back() == '2') expected.push_back(deviceX(modules.Count()));

    // A row through the upper part of the bars.
    const int y = static_cast<int>((kLabelTop + kTop + 0.2 * kHeight) / 25.4 * kDpi);
    const int x0 = static_cast<int>((kLabelLeft + kLeft - 2) / 25.4 * kDpi);
    const int x1 = static_cast<int>((kLabelLeft + kLeft + kWidth + 2) / 25.4 * kDpi);
    const std::vector<int> found = EdgesAlongRow(page, y, x0, x1);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], expected[i], 1.0) << "edge " << i;

    // The hatch is not printed: its box stays white.
    const QRect hatchBox(static_cast<int>((kLabelLeft + kLeft) / 25.4 * kDpi),
                         static_cast<int>((kLabelTop + kTop + kHeight + 1) / 25.4 * kDpi),
                         static_cast<int>(20 / 25.4 * kDpi), static_cast<int>(6 / 25.4 * kDpi));
    int darkest = 255;
    for (int yy = hatchBox.top(); yy <= hatchBox.bottom(); ++yy)
      for (int xx = hatchBox.left(); xx <= hatchBox.right(); ++xx)
        darkest = std::min<int>(darkest, page.constScanLine(yy)[xx]);
    EXPECT_GT(darkest, 240);
  }
}

// Three records, three labels: each label's symbol decodes to its record.
TEST_F(BarcodeSurface, DataRunDecodesEachLabelToItsRecord) {
  const QStringList codes = {QStringLiteral("ALPHA-1"), QStringLiteral("BRAVO-22"), QStringLiteral("CHARLIE-333")};
  MemberTable table(codes);
  TCursorDataSource source(&table.cursor);
  TCursorPrintDataSet printData(&table.cursor);
  AttachDataSource(&d, &source);
  d.PrintSettings.DataSet = &printData;
  d.PrintSettings.PrintKind = pkDataRecords;
  d.PrintSettings.PrintAllData = true;

  constexpr double kLeft = 5, kTop = 4, kWidth = 60, kHeight = 25;
  TDZBarcode* b = MakeBarcode(kLeft, kTop, kWidth, kHeight);
  b->SetTypBarCode(bcCode128);
  b->SetDataGubun(dgField);
  b->SetDataField(QStringLiteral("Code"));
  ASSERT_EQ(b->BarCode(), codes[0]);

  TdzPreview preview;
  ASSERT_EQ(d.PrintToPreview(Unadorned(preview), false, false, false).LabelsPrinted, 3);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
  ASSERT_TRUE(preview.PrintToPdf(pdf));
  constexpr int kDpi = 300;
  const QImage page = RenderPdfPage(pdf, 1, kDpi, dir.filePath(QStringLiteral("page")));
  ASSERT_FALSE(page.isNull());
  const auto px = [](double mm) { return static_cast<int>(std::lround(mm / 25.4 * kDpi)); };
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const double labelX = kLabelLeft + (k % 2) * kLabelPitchX;
    const double labelY = kLabelTop + (k / 2) * kLabelPitchY;
    // The symbol's box with a white margin around it.
    const QRect box(px(labelX + kLeft - 4), px(labelY + kTop - 2), px(kWidth + 8), px(kHeight + 4));
    EXPECT_EQ(DecodeLinear(page.copy(box)), codes[k]);
  }
  AttachDataSource(&d, nullptr);
}

}  // namespace
