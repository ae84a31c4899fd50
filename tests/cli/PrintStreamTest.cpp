// Streamed printing: a preview with a page sink hands every finished page on
// and keeps only the page being recorded; the PDF written page by page is the
// one the preview prints when it keeps its pages.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <stdexcept>

#include "../print/PdfSupport.h"
#include "print/PageStream.h"
#include "print/TdzPreview.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// Notes every page it is given and how many objects it had.
class PageLog : public TdzPageSink {
 public:
  void TakePage(const TdzPreview& preview, int n) override {
    taken.push_back({n, static_cast<int>(preview.Page(n).Objects.size()), preview.PageCount()});
  }
  struct Entry {
    int page, objects, pageCount;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> taken;
};

// Three pages: page p holds p texts "P<p>-<i>" at (20 + 30 i, 10 p) mm.
void Record(TdzPreview& preview) {
  preview.Clear();
  for (int p = 1; p <= 3; ++p) {
    if (p > 1) preview.NewPage();
    for (int i = 0; i < p; ++i)
      preview.Canvas().TextOut(QStringLiteral("P%1-%2").arg(p).arg(i), ucMillimetres, 20 + 30 * i, 10 * p);
  }
}

std::vector<PdfWord> Words(const QString& pdf) {
  std::vector<PdfWord> words;
  QString error;
  EXPECT_TRUE(ReadPdfWords(pdf, words, error)) << error.toStdString();
  return words;
}

}  // namespace

TEST(PrintStream, ASinkTakesEachPageOnceAndThePreviewDropsIt) {
  TdzPreview preview;
  PageLog log;
  preview.SetPageSink(&log);
  Record(preview);
  // Pages 1 and 2 went out when their successors opened; page 3 is held.
  EXPECT_EQ(log.taken, (std::vector<PageLog::Entry>{{1, 1, 1}, {2, 2, 2}}));
  EXPECT_EQ(preview.PageCount(), 3);
  EXPECT_EQ(preview.PageNumber(), 3);
  EXPECT_EQ(preview.DroppedPages(), 2);
  EXPECT_THROW(preview.Page(1), std::out_of_range);
  EXPECT_EQ(preview.Page(3).Objects.size(), 3u);
  EXPECT_EQ(preview.Canvas().LastObject(), preview.Page(3).Objects.back().get());
  // A dropped page draws nothing and shows nothing.
  EXPECT_TRUE(preview.GoToPage(1));
  const QImage dropped = preview.RenderPageImage(1, 20);
  EXPECT_EQ(dropped.pixel(10, 10), qRgb(255, 255, 255));
  preview.FlushPages();
  EXPECT_EQ(log.taken.back(), (PageLog::Entry{3, 3, 3}));
  EXPECT_EQ(preview.DroppedPages(), 3);
  EXPECT_EQ(preview.Canvas().LastObject(), nullptr);

  // Clear starts again from page 1; without a sink every page stays.
  preview.SetPageSink(nullptr);
  Record(preview);
  EXPECT_EQ(preview.DroppedPages(), 0);
  EXPECT_EQ(preview.Page(1).Objects.size(), 1u);
  EXPECT_EQ(preview.Page(2).Objects.size(), 2u);
  EXPECT_EQ(log.taken.size(), 3u);
}

TEST(PrintStream, PdfWrittenPageByPageEqualsTheKeptPreviewsPdf) {
  QTemporaryDir dir;
  const QString kept = dir.filePath("kept.pdf"), streamed = dir.filePath("streamed.pdf");
  {
    TdzPreview preview;
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    Record(preview);
    ASSERT_TRUE(preview.PrintToPdf(kept));
  }
  TdzPreview preview;
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  QPrinter printer(QPrinter::HighResolution);
  preview.SetUpPdf(printer, streamed);
  TdzPageStream stream;
  ASSERT_TRUE(stream.Begin(preview, printer));
  EXPECT_TRUE(preview.Printing());
  Record(preview);
  EXPECT_EQ(stream.PagesPrinted(), 2);
  ASSERT_TRUE(stream.Finish());
  EXPECT_FALSE(preview.Printing());
  EXPECT_EQ(preview.PageSink(), nullptr);
  EXPECT_EQ(stream.PagesPrinted(), 3);
  ASSERT_TRUE(preview.CorrectPdfPaper(streamed));

  PdfInfo a, b;
  QString error;
  ASSERT_TRUE(ReadPdfInfo(kept, a, error));
  ASSERT_TRUE(ReadPdfInfo(streamed, b, error));
  EXPECT_EQ(b.Pages, 3);
  EXPECT_DOUBLE_EQ(a.WidthMM, b.WidthMM);
  EXPECT_DOUBLE_EQ(a.HeightMM, b.HeightMM);
  const std::vector<PdfWord> wa = Words(kept), wb = Words(streamed);
  ASSERT_EQ(wa.size(), 6u);
  ASSERT_EQ(wb.size(), wa.size());
  for (std::size_t i = 0; i < wa.size(); ++i) {
    EXPECT_EQ(wb[i].Page, wa[i].Page);
    EXPECT_EQ(wb[i].Text, wa[i].Text);
    EXPECT_DOUBLE_EQ(wb[i].XMinMM, wa[i].XMinMM);
    EXPECT_DOUBLE_EQ(wb[i].YMinMM, wa[i].YMinMM);
  }
}

TEST(PrintStream, ADrawingThreadWritesTheSamePagesHeadersIncluded) {
  QTemporaryDir dir;
  // Each page's header resolves its page tokens as the unthreaded stream does.
  auto print = [&](const QString& path, bool threaded) {
    TdzPreview preview;
    preview.Header().SetVisible(true);
    preview.Header().SetCaption(QStringLiteral("Sheet {PAGE} of {NUMPAGES}"));
    preview.Footer().SetVisible(false);
    QPrinter printer(QPrinter::HighResolution);
    preview.SetUpPdf(printer, path);
    TdzPageStream stream(threaded, 1);
    EXPECT_TRUE(stream.Begin(preview, printer));
    EXPECT_EQ(preview.PageSink()->AdoptsPages(), threaded);
    Record(preview);
    EXPECT_TRUE(stream.Finish());
    EXPECT_FALSE(stream.Drawing());
    EXPECT_EQ(stream.PagesPrinted(), 3);
  };
  const QString one = dir.filePath("one.pdf"), two = dir.filePath("two.pdf");
  print(one, false);
  print(two, true);
  const std::vector<PdfWord> a = Words(one), b = Words(two);
  ASSERT_EQ(a.size(), 6u + 3 * 4);
  ASSERT_EQ(b.size(), a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(b[i].Page, a[i].Page);
    EXPECT_EQ(b[i].Text, a[i].Text);
    EXPECT_DOUBLE_EQ(b[i].XMinMM, a[i].XMinMM);
    EXPECT_DOUBLE_EQ(b[i].YMinMM, a[i].YMinMM);
  }
}
