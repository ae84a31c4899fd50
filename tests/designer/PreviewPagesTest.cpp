// A label run previewed on demand: each page recorded alone is the page the
// whole run records, opening the preview records only the first page, and
// paging through a long run holds a few pages.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "PrintEngineSupport.h"
#include "designer/LabelPreviewPages.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;
using namespace ornis::test;

namespace {

QStringList Records(int n) {
  QStringList r;
  r.reserve(n);
  for (int i = 1; i <= n; ++i) r << QStringLiteral("r%1").arg(i);
  return r;
}

struct PreviewPages : ::testing::Test {
  TdzDesigner d;
  ProbeLog log;
  TdzPrintSettings& ps = d.PrintSettings;

  void SetUp() override { d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString()); }
  void AddProbe(const FakeDataSet* data) {
    auto* p = static_cast<Probe*>(d.AdoptObject(std::make_unique<Probe>(&d, log, 1, data)));
    p->SetObjectBounds(2, 3, 10, 5);
    p->StepNo = 3;
  }
  // What the probe noted on one page: the record, serial and place of each label.
  static QStringList Noted(const std::vector<ProbeHit>& hits, int page) {
    QStringList out;
    for (const ProbeHit& h : hits)
      if (h.page == page)
        out << QStringLiteral("%1/%2@%3,%4").arg(h.record).arg(h.serial).arg(double(h.left)).arg(double(h.top));
    return out;
  }
};

}  // namespace

TEST_F(PreviewPages, EachPageRecordedAloneIsThePageOfTheWholeRun) {
  FakeDataSet data(Records(40));
  AddProbe(&data);
  ps.DataSet = &data;
  ps.PrintKind = pkDataRecords;
  const struct {
    const char* why;
    bool multiple, collated, landscape;
    int copies, startRow, startCol, firstRecord;
  } rows[] = {
      {"one label per record from the second row", false, false, false, 2, 1, 1, 0},
      {"copies of a record together share a serial", true, false, false, 3, 0, 1, 0},
      {"the whole set again, serials restarting", true, true, false, 2, 0, 0, 0},
      {"landscape from record 5", false, false, true, 2, 2, 0, 5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    d.SetOrientation(row.landscape);
    ps.PrintMultiple = row.multiple;
    ps.PrintMultiEach = row.collated;
    ps.PrintMultipleCount = row.copies;
    ps.StartRow = row.startRow;
    ps.StartCol = row.startCol;
    ps.PrintAllData = row.firstRecord == 0;
    ps.PrintStartRecNo = row.firstRecord;
    ps.PrintRecCount = 1000;
    data.SetCurrent(7);

    TdzPreview whole;
    log.hits.clear();
    const TPrintRunResult all = d.PrintToPreview(whole, true, false, false);
    const std::vector<ProbeHit> wholeHits = log.hits;
    ASSERT_GE(all.Pages, 3);  // more pages than the preview holds

    TdzPreview lazy;
    log.hits.clear();
    const TPrintRunResult opened = OpenPreviewPages(d, lazy, true, false, 2);
    EXPECT_EQ(opened.Total, all.Total);
    EXPECT_EQ(opened.Pages, all.Pages);
    EXPECT_EQ(lazy.PageCount(), all.Pages);
    // Out of order, and a page again after it was dropped.
    for (int page : {all.Pages, 2, 1, all.Pages - 1, all.Pages}) {
      SCOPED_TRACE(page);
      log.hits.clear();
      ASSERT_TRUE(lazy.GoToPage(page));
      if (log.hits.empty()) continue;  // still held
      EXPECT_EQ(Noted(log.hits, page), Noted(wholeHits, page));
      EXPECT_EQ(lazy.Page(page).Objects.size(), whole.Page(page).Objects.size());
    }
    // The table goes back to its record when the preview lets the run go.
    lazy.Clear();
    EXPECT_EQ(data.CurrentIndex(), 7);
    EXPECT_EQ(data.disabled, 0);
  }
}

TEST_F(PreviewPages, AHundredThousandRecordsOpenWithTheirFirstPageAndHoldAFew) {
  FakeDataSet data(Records(100000));
  AddProbe(&data);
  ps.DataSet = &data;
  ps.PrintKind = pkDataRecords;
  TdzPreview preview;
  const TPrintRunResult r = OpenPreviewPages(d, preview, true, false, 6);
  EXPECT_EQ(r.Total, 100000);
  EXPECT_EQ(r.Pages, 6250);
  EXPECT_EQ(preview.PageCount(), 6250);
  EXPECT_EQ(preview.ProvidedRecordings(), 1);
  EXPECT_EQ(log.hits.size(), 16u);
  EXPECT_EQ(log.hits.back().record, QStringLiteral("r16"));

  // Idle time records a few pages ahead, then stops.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(preview.ProvidedRecordings(), 4);
  EXPECT_EQ(preview.HeldPages(), 4);

  log.hits.clear();
  preview.LastPage();
  EXPECT_EQ(preview.PageNumber(), 6250);
  ASSERT_EQ(log.hits.size(), 16u);
  EXPECT_EQ(log.hits.front().record, QStringLiteral("r99985"));
  EXPECT_EQ(log.hits.back().serial, 1 + 3 * 99999);
  for (int n = 6249; n > 6200; --n) preview.GoToPage(n);
  EXPECT_LE(preview.HeldPages(), 6);
  EXPECT_EQ(preview.ProvidedRecordings(), 4 + 1 + 49);
  // A page token sees the whole run's page count.
  EXPECT_EQ(preview.ResolveTokens(QStringLiteral("{PAGE}/{NUMPAGES}"), 6201), QStringLiteral("6201/6250"));
}
