// A label run printed to PDF and read back with poppler: the page count, the
// paper, and every label's place on its page to 0.1 mm.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <climits>
#include <cctype>
#include <cmath>
#include <QProcess>
#include <QTemporaryDir>

#include "../print/PdfSupport.h"
#include "PrintEngineSupport.h"
#include "objects/Label.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;
using namespace ornis::test;

namespace {

constexpr int kDpi = 600;

// A page rendered by pdftoppm as 8-bit grey (a binary PGM file).
struct GreyPage {
  int width = 0, height = 0;
  QByteArray pixels;
  bool IsNull() const { return width == 0; }
  uchar At(int x, int y) const { return static_cast<uchar>(pixels.at(y * width + x)); }
};

// Page n of a PDF at kDpi. (A whole A4 page at this resolution is more than
// QImage reads by default, so the PGM file is read here.)
GreyPage RenderPage(const QString& pdf, int page, const QString& stem) {
  QProcess p;
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"),
                                       QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                       QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
  if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
  QFile file(stem + QStringLiteral(".pgm"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  // "P5", width, height, maximum value, each followed by white space.
  QList<QByteArray> fields;
  qsizetype at = 0;
  while (fields.size() < 4 && at < data.size()) {
    while (at < data.size() && std::isspace(static_cast<uchar>(data.at(at)))) ++at;
    const qsizetype start = at;
    while (at < data.size() && !std::isspace(static_cast<uchar>(data.at(at)))) ++at;
    fields << data.mid(start, at - start);
  }
  GreyPage g;
  if (fields.size() < 4 || fields.at(0) != "P5") return g;
  g.width = fields.at(1).toInt();
  g.height = fields.at(2).toInt();
  g.pixels = data.mid(at + 1);
  if (g.pixels.size() < qsizetype(g.width) * g.height) return {};
  return g;
}

// The bounding box, in millimetres, of the dark pixels inside a window
// (millimetres) of the page; an empty rectangle when there are none.
QRectF DarkBox(const GreyPage& page, const QRectF& windowMM) {
  const auto px = [](double mm) { return static_cast<int>(mm / 25.4 * kDpi); };
  const int x0 = std::max(0, px(windowMM.left())), y0 = std::max(0, px(windowMM.top()));
  const int x1 = std::min(page.width, px(windowMM.right())), y1 = std::min(page.height, px(windowMM.bottom()));
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (page.At(x, y) >= 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  const double mm = 25.4 / kDpi;
  return QRectF(QPointF(left * mm, top * mm), QPointF((right + 1) * mm, (bottom + 1) * mm));
}

}  // namespace

TEST(PrintEnginePdf, LabelsLandWhereTheFormulasPutThem) {
  struct Case {
    bool landscape;
    int labels;
    double pageW, pageH;
    int onPage1;
  };
  const Case cases[] = {{false, 20, 210, 297, 16}, {true, 17, 297, 210, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.landscape ? "landscape" : "portrait");
    TdzDesigner d;
    d.ApplyProduct(DefaultSheetProduct(), c.landscape, QString(), QString());
    ProbeLog log;
    auto* probe = static_cast<Probe*>(d.AdoptObject(std::make_unique<Probe>(&d, log, 1)));
    probe->SetObjectBounds(2, 3, 10, 5);
    auto* text = static_cast<TDZLabel*>(d.CreateObject(otLabel));
    ASSERT_NE(text, nullptr);
    text->SetCaption(QStringLiteral("Tag"));
    text->SetObjectBounds(20, 10, 20, 8);
    d.PrintSettings.PrintKind = pkLabels;
    d.PrintSettings.PrintLabelCount = c.labels;

    TdzPreview preview;
    preview.SetOrientation(c.landscape ? dzLandscape : dzPortrait);
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    const TPrintRunResult r = d.PrintToPreview(preview, true, false, false);
    ASSERT_EQ(r.LabelsPrinted, c.labels);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("labels.pdf"));
    ASSERT_TRUE(preview.PrintToPdf(path));
    PdfInfo info;
    QString error;
    ASSERT_TRUE(ReadPdfInfo(path, info, error)) << error;
    EXPECT_EQ(info.Pages, 2);
    EXPECT_NEAR(info.WidthMM, c.pageW, 0.05);
    EXPECT_NEAR(info.HeightMM, c.pageH, 0.05);

    // Every probe rectangle where its label's place says, on its page.
    ASSERT_EQ(log.hits.size(), static_cast<std::size_t>(c.labels));
    GreyPage pages[2] = {RenderPage(path, 1, dir.filePath(QStringLiteral("p1"))),
                       RenderPage(path, 2, dir.filePath(QStringLiteral("p2")))};
    ASSERT_FALSE(pages[0].IsNull());
    ASSERT_FALSE(pages[1].IsNull());
    for (std::size_t i = 0; i < log.hits.size(); ++i) {
      const ProbeHit& h = log.hits[i];
      EXPECT_EQ(h.page, i < static_cast<std::size_t>(c.onPage1) ? 1 : 2);
      const QRectF expected(double(h.left + 2), double(h.top + 3), 10, 5);
      const QRectF found = DarkBox(pages[h.page - 1], expected.adjusted(-1.5, -1.5, 1.5, 1.5));
      EXPECT_NEAR(found.left(), expected.left(), 0.1) << i;
      EXPECT_NEAR(found.top(), expected.top(), 0.1) << i;
      EXPECT_NEAR(found.right(), expected.right(), 0.1) << i;
      EXPECT_NEAR(found.bottom(), expected.bottom(), 0.1) << i;
    }
    // The first label of the sheet, by the formulas: portrait (5, 14);
    // landscape (TopMargin, RightMargin + (LabelRows - 1) x (W + DistRows)).
    const QPointF first = c.landscape ? QPointF(14, 5 + 98.75 + 2.5) : QPointF(5, 14);
    EXPECT_NEAR(double(log.hits[0].left), first.x(), 1e-9);
    EXPECT_NEAR(double(log.hits[0].top), first.y(), 1e-9);

    // The text label of every label, on its page and at its place.
    std::vector<PdfWord> words;
    ASSERT_TRUE(ReadPdfWords(path, words, error)) << error;
    const auto tags = std::count_if(words.begin(), words.end(),
                                    [](const PdfWord& w) { return w.Text == QStringLiteral("Tag"); });
    EXPECT_EQ(tags, c.labels);
    for (std::size_t i = 0; i < log.hits.size(); ++i) {
      const ProbeHit& h = log.hits[i];
      // The glyphs start a little inside their box.
      const auto at = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
        return w.Page == h.page && w.Text == QStringLiteral("Tag") && std::abs(w.XMinMM - double(h.left + 20)) < 1.0 &&
               std::abs(w.YMinMM - double(h.top + 10)) < 1.5;
      });
      EXPECT_NE(at, words.end()) << i;
    }
  }
}
