// Auto-sized labels printed to PDF at 300, 600 and 1200 dpi: every glyph that
// pdftotext finds on a line is inked (nothing is cut at the label's box,
// whose width was measured with the screen's font), and the line keeps its
// alignment to the box as the surface shows it.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>

#include "BarcodeTestSupport.h"
#include "designer/Designer.h"
#include "objects/Label.h"
#include "../print/PdfSupport.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;
using namespace ornis::test;

namespace {

struct PlacedLabel {
  QString description;
  QString text;
  QString font;
  TAlignment alignment;
  Extended left, top, right, bottom;  // millimetres on the page
};

// Writes page 1 of the preview as a PDF printed at dpi.
bool PrintPdfAt(TdzPreview& preview, const QString& path, int dpi) {
  QPrinter pdf(QPrinter::HighResolution);
  preview.SetUpPdf(pdf, path);
  pdf.setResolution(dpi);
  QPainter painter;
  int deviceDpi = 0;
  QPoint offset;
  if (!preview.BeginPrintJob(pdf, painter, deviceDpi, offset)) return false;
  EXPECT_EQ(deviceDpi, dpi);
  preview.DrawPage(painter, 1, deviceDpi, offset, true);
  return preview.EndPrintJob(pdf, painter, true) && preview.CorrectPdfPaper(path);
}

// The first and last dark columns of the rows top..bottom between x0 and x1
// (pixels); {-1, -1} without ink.
std::pair<int, int> InkColumns(const QImage& grey, int top, int bottom, int x0, int x1) {
  int first = -1, last = -1;
  for (int y = std::max(0, top); y <= std::min(grey.height() - 1, bottom); ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = std::max(0, x0); x <= std::min(grey.width() - 1, x1); ++x) {
      if (line[x] >= 128) continue;
      if (first < 0 || x < first) first = x;
      if (x > last) last = x;
    }
  }
  return {first, last};
}

}  // namespace

TEST(LabelPdf, AutoSizedLabelsPrintEveryGlyphAlignedAsOnScreen) {
  // 10 points is 13.33 pixels at 96 ppi: the surface measures with 13 at
  // 100 % zoom and with 16 (12 points) instead of 16.67 at 125 %.
  constexpr int kPoints = 10;
  const QString latin = QStringLiteral("Wallpaper Kingdom Hamburg 42 HH");
  const QString cjk = QStringLiteral("北京市海淀区中关村大街二十七号");
  TdzDesigner d;
  d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  std::vector<PlacedLabel> labels;
  std::vector<TDZLabel*> objects;
  Extended top = 10;
  for (const int zoom : {100, 125}) {
    d.SetZoom(zoom);
    for (const QString& font : {QStringLiteral("Arial"), QStringLiteral("宋体")}) {
      for (const QString& text : {latin, cjk}) {
        for (const TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
          auto* label = static_cast<TDZLabel*>(d.CreateObject(otLabel));
          label->SetAlignment(alignment);
          label->SetWordWrap(false);
          label->SetAutoSize(true);
          label->SetFont(TFont{font, kPoints, clBlack, 0});
          // Right-aligned text grows to the left of the box's right edge.
          label->SetObjectBounds(alignment == taRightJustify ? 120 : 20, top, 10, 5);
          label->SetCaption(text);  // sized to the text at this zoom
          label->SetVisible(true);
          labels.push_back({QStringLiteral("%1 %2 zoom %3 alignment %4")
                                .arg(font, text.left(4)).arg(zoom).arg(static_cast<int>(alignment)),
                            text, font, alignment, label->LeftMM(), label->TopMM(),
                            label->LeftMM() + label->WidthMM(), label->TopMM() + label->HeightMM()});
          objects.push_back(label);
          top += 6;
        }
      }
    }
  }
  ASSERT_LT(top, 200);

  TdzPreview preview;
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  for (TDZLabel* label : objects) label->PrintTo(preview, 0, 0, 0, 0);

  constexpr int kRasterDpi = 600;
  constexpr double kPixelMM = 25.4 / kRasterDpi;
  for (const int dpi : {300, 600, 1200}) {
    SCOPED_TRACE(testing::Message() << "printed at " << dpi << " dpi");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    ASSERT_TRUE(PrintPdfAt(preview, pdf, dpi));
    std::vector<PdfWord> words;
    QString error;
    ASSERT_TRUE(ReadPdfWords(pdf, words, error)) << error.toStdString();
    const QImage page = RenderPdfPage(pdf, 1, kRasterDpi, dir.filePath(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull());

    for (const PlacedLabel& l : labels) {
      SCOPED_TRACE(l.description.toStdString());
      // The words pdftotext places on this label's line.
      const double bandTop = static_cast<double>(l.top) - 1, bandBottom = static_cast<double>(l.bottom) + 1;
      QString found;
      double xMin = 1e9, xMax = -1e9;
      for (const PdfWord& w : words) {
        const double middle = (w.YMinMM + w.YMaxMM) / 2;
        if (middle < bandTop || middle > bandBottom) continue;
        found += w.Text;
        xMin = std::min(xMin, w.XMinMM);
        xMax = std::max(xMax, w.XMaxMM);
      }
      QString expectedText = l.text;
      expectedText.remove(QLatin1Char(' '));
      ASSERT_EQ(found, expectedText);

      // Ink reaches the first and the last glyph, up to their side bearings.
      const QFontMetricsF metrics(ToQFont(TdzFont{clBlack, l.font, kPoints, 0}, 1200));
      const double mmPerUnit = 25.4 / 1200;
      const double leftBearing = std::max(0.0, metrics.leftBearing(l.text.front()) * mmPerUnit);
      const double rightBearing = std::max(0.0, metrics.rightBearing(l.text.back()) * mmPerUnit);
      const auto [first, last] =
          InkColumns(page, static_cast<int>(bandTop / kPixelMM), static_cast<int>(bandBottom / kPixelMM),
                     static_cast<int>((xMin - 5) / kPixelMM), static_cast<int>((xMax + 5) / kPixelMM));
      ASSERT_GE(first, 0);
      constexpr double kTolerance = 0.1 + kPixelMM;
      EXPECT_LE(first * kPixelMM, xMin + leftBearing + kTolerance);
      EXPECT_GE((last + 1) * kPixelMM, xMax - rightBearing - kTolerance);

      // Aligned to the box as on the surface.
      constexpr double kAlignTolerance = 0.3;
      switch (l.alignment) {
        case taLeftJustify: EXPECT_NEAR(xMin, static_cast<double>(l.left), kAlignTolerance); break;
        case taRightJustify: EXPECT_NEAR(xMax, static_cast<double>(l.right), kAlignTolerance); break;
        case taCenter:
          EXPECT_NEAR((xMin + xMax) / 2, static_cast<double>(l.left + l.right) / 2, kAlignTolerance);
          break;
      }
    }
  }
}
