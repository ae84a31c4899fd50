/*
 * Tests the designer's print run into a preview: sheet and label runs, data-record runs with
 * copies and record ranges, the label outlines drawn per page, and how a preview is prepared from
 * a product. The PrintRun fixture applies the default product and installs a progress factory that
 * counts windows and reports. Each test adds probes, sets PrintSettings, calls Run one or more
 * times, and then checks the probe hits, the progress log and the page objects. Hits pile up in
 * the log across runs, so tests that run again clear log.hits first. DataRun adds a five-record
 * table and switches the kind to data records.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PrintEngineSupport.h"
#include "core/AppSettings.h"
#include "designer/PreviewPreparation.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// The default product: A4, 2 across and 8 down, labels 98.75 x 34.125 mm,
// margins left 5, top 14, right 5, gaps 2.5 across and 0 down.
constexpr Extended kLabelW = 98.75L, kLabelH = 34.125L;
// Column pitch is the label width plus the 2.5 mm gap, offset by the 5 mm left margin. For
// example, column 1 gives 101.25 + 5 = 106.25.
Extended PortraitLeft(int c) { return (kLabelW + 2.5L) * c + 5; }
// Rows have no gap, so the pitch is the label height alone. For example, row 7 gives 7 x 34.125 +
// 14 = 252.875.
Extended PortraitTop(int r) { return kLabelH * r + 14; }

struct PrintRun : ::testing::Test {
  TdzDesigner d;
  TdzPreview preview;
  ProbeLog log;
  ProgressLog progress;
  // This binds to the designer's own settings, so changes here reach the run directly. It is valid
  // because d is declared above and is therefore constructed first.
  TdzPrintSettings& ps = d.PrintSettings;

  void SetUp() override {
    d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
    // The factory captures progress by reference, so every window a run opens is counted in this
    // fixture's log.
    ps.ProgressFactory = FakeProgressFactory(progress);
  }
  Probe* AddProbe(const FakeDataSet* data = nullptr, int id = 1) {
    // The designer takes ownership and the pointer is cast back so tests can set serial fields.
    // The bounds place a 10 x 5 mm rectangle 2 mm right of and 3 mm below each label's origin.
    auto* p = static_cast<Probe*>(d.AdoptObject(std::make_unique<Probe>(&d, log, id, data)));
    p->SetObjectBounds(2, 3, 10, 5);
    return p;
  }
  TPrintRunResult Run(bool singlePage = false, bool printerMargins = false) {
    // The preview is not cleared by the test between runs.
    return d.PrintToPreview(preview, true, singlePage, printerMargins);
  }
  // Page numbers are 1-based, as recorded from RecordingPageNumber.
  int HitsOnPage(int page) const {
    return static_cast<int>(std::count_if(log.hits.begin(), log.hits.end(), [&](const ProbeHit& h) { return h.page == page; }));
  }
  QStringList Records() const {
    QStringList r;
    for (const ProbeHit& h : log.hits) r << h.record;
    return r;
  }
  std::vector<int> Serials() const {
    std::vector<int> s;
    for (const ProbeHit& h : log.hits) s.push_back(h.serial);
    return s;
  }
  // The page's objects with LayoutFlag 1, and the index of the first one.
  int LayoutObjects(int page, std::size_t* first = nullptr) const {
    // LayoutFlag 1 marks the outline or picture objects the run adds per label, as opposed to the
    // design objects. When the page has none, *first is left unchanged.
    int count = 0;
    const auto& objects = preview.Page(page).Objects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      if (objects[i]->LayoutFlag != 1) continue;
      // The post-increment sets *first only on the first match.
      if (count++ == 0 && first) *first = i;
    }
    return count;
  }
};

void ExpectAt(const ProbeHit& hit, Extended left, Extended top) {
  // The positions come straight from Extended arithmetic, so only a rounding-sized tolerance is
  // allowed.
  EXPECT_NEAR(double(hit.left), double(left), 1e-9);
  EXPECT_NEAR(double(hit.top), double(top), 1e-9);
}

}  // namespace

// Starting at row 1, column 1 on a 2 x 8 sheet skips the whole of row 0 and column 0 of row 1,
// that is 3 labels, so 16 - 3 = 13 are printed.
TEST_F(PrintRun, OneSheetFromTheSecondLabelOfTheSecondRow) {
  AddProbe();
  ps.PrintKind = pkSheets;
  ps.PrintSheetCount = 1;
  ps.StartRow = 1;
  ps.StartCol = 1;
  const TPrintRunResult r = Run();
  EXPECT_EQ(r.Total, 13);
  EXPECT_EQ(r.LabelsPrinted, 13);
  EXPECT_EQ(r.Pages, 1);
  EXPECT_FALSE(r.Stopped);
  ASSERT_EQ(log.hits.size(), 13u);
  ExpectAt(log.hits.front(), PortraitLeft(1), PortraitTop(1));
  ExpectAt(log.hits[1], PortraitLeft(0), PortraitTop(2));
  ExpectAt(log.hits.back(), PortraitLeft(1), PortraitTop(7));
  // A run that ends on its first page makes no progress report, but it still opens and frees one
  // window.
  EXPECT_TRUE(progress.reports.empty());
  EXPECT_EQ(progress.windows, 1);
  EXPECT_EQ(progress.alive, 0);
  // Every label of the sheet gets its outline, also those before the start.
  EXPECT_EQ(LayoutObjects(1), 16);
}

// Hit 16 is the first label of page 2, and hit 19 is its fourth, at column 1 of row 1. The single
// report is (page 1, 16 labels done, 20 in all). The partly filled page 2 still gets all 16
// outlines.
TEST_F(PrintRun, TwentyLabelsFillOnePageAndFourOfTheNextWithOneProgressReport) {
  AddProbe();
  ps.PrintKind = pkLabels;
  ps.PrintLabelCount = 20;
  const TPrintRunResult r = Run();
  EXPECT_EQ(r.Pages, 2);
  EXPECT_EQ(HitsOnPage(1), 16);
  EXPECT_EQ(HitsOnPage(2), 4);
  ExpectAt(log.hits[16], PortraitLeft(0), PortraitTop(0));
  ExpectAt(log.hits[19], PortraitLeft(1), PortraitTop(1));
  EXPECT_EQ(progress.reports, (std::vector<ProgressLog::Report>{{1, 16, 20}}));
  EXPECT_EQ(LayoutObjects(1), 16);
  EXPECT_EQ(LayoutObjects(2), 16);
  EXPECT_EQ(preview.PageNumber(), 1);  // shown from the first page
}

// In single-page mode the run stops after the first full page and says Stopped.
TEST_F(PrintRun, SinglePageAndTheStopButtonEndTheRunAtAPageBoundary) {
  AddProbe();
  ps.PrintKind = pkLabels;
  ps.PrintLabelCount = 40;
  TPrintRunResult r = Run(/*singlePage=*/true);
  EXPECT_EQ(r.Pages, 1);
  EXPECT_EQ(r.LabelsPrinted, 16);
  EXPECT_TRUE(r.Stopped);
  EXPECT_TRUE(progress.reports.empty());
  EXPECT_EQ(LayoutObjects(1), 16);  // the last page still gets its outlines

  log.hits.clear();
  // StopRequested turns true once two reports exist, so the run ends after page 2 with 2 x 16
  // labels.
  progress.stopAfter = 2;
  r = Run();
  EXPECT_EQ(r.Pages, 2);
  EXPECT_EQ(r.LabelsPrinted, 32);
  EXPECT_TRUE(r.Stopped);
  EXPECT_EQ(progress.reports, (std::vector<ProgressLog::Report>{{1, 16, 40}, {2, 32, 40}}));
  EXPECT_EQ(LayoutObjects(2), 16);
  EXPECT_EQ(progress.alive, 0);
}

TEST_F(PrintRun, OutlinesLieOverTheDesignAndLabelPicturesUnderIt) {
  AddProbe();
  ps.PrintKind = pkLabels;
  ps.PrintLabelCount = 18;
  Run();
  std::size_t first = 0;
  // With 18 labels, page 2 holds two probe rectangles before its outlines, so the outlines start
  // at index 2 and are drawn over them.
  ASSERT_EQ(LayoutObjects(2, &first), 16);
  EXPECT_EQ(first, 2u);  // after the two labels of page 2
  EXPECT_EQ(preview.Page(2).Objects[first]->ObjectKind, okRoundRect);

  TdzSheetInfo product = DefaultSheetProduct();
  // With a picture label style, the label pictures come first on every page (indices 0 to 15), and
  // the design objects follow with LayoutFlag 0.
  product.LabelStyle = stImage;
  d.ApplyProduct(product, false, QString(), QString());
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  d.Sheet().SetPicture(picture);
  Run();
  for (int page : {1, 2}) {
    ASSERT_EQ(LayoutObjects(page, &first), 16) << page;
    EXPECT_EQ(first, 0u) << page;
    EXPECT_EQ(preview.Page(page).Objects[0]->ObjectKind, okPicture);
    EXPECT_EQ(preview.Page(page).Objects[16]->LayoutFlag, 0);  // the design follows
  }
}

// Column 0 lies at the far side: its top is 5 + 101.25 = 106.25, and column 1 sits at the 5 mm
// margin. Rows advance the left edge by the label height. The sheet's ClipAdjustX of 0.5 reaches
// the probe as clipY, and ClipAdjustY of 0.25 reaches it as clipX.
TEST_F(PrintRun, LandscapeRunsTheColumnsBackwardsAndSwapsTheClipTolerances) {
  AddProbe();
  d.MutableSheetInfo().ClipAdjustX = 0.5L;
  d.MutableSheetInfo().ClipAdjustY = 0.25L;
  d.SetOrientation(true);
  ps.PrintKind = pkLabels;
  ps.PrintLabelCount = 17;
  const TPrintRunResult r = Run();
  EXPECT_EQ(r.Pages, 2);
  EXPECT_EQ(HitsOnPage(1), 16);
  // Column 0 of row 0: left = TopMargin, top = RightMargin + (2 - 1) x (W + DistRows).
  ExpectAt(log.hits[0], 14, 5 + (kLabelW + 2.5L));
  EXPECT_EQ(log.hits[0].clipX, 0.25L);
  EXPECT_EQ(log.hits[0].clipY, 0.5L);
  ExpectAt(log.hits[1], 14, 5);                          // column 1 of row 0
  ExpectAt(log.hits[2], 14 + kLabelH, 5 + kLabelW + 2.5L);  // column 0 of row 1
  ExpectAt(log.hits[16], 14, 5 + (kLabelW + 2.5L));       // a new page starts at column 0
}

// Portrait with corrections of 1.5 and -0.5 moves the first label from (5, 14) to (6.5, 13.5). The
// outline follows in hundredths of a millimetre: 650 and 1350.
TEST_F(PrintRun, PrinterMarginCorrectionsShiftLabelsAndOutlines) {
  AddProbe();
  d.PrinterLeftMargin = 1.5L;
  d.PrinterTopMargin = -0.5L;
  ps.PrintKind = pkLabels;
  Run(false, /*printerMargins=*/true);
  ExpectAt(log.hits[0], 5 + 1.5L, 14 - 0.5L);
  std::size_t first = 0;
  LayoutObjects(1, &first);
  EXPECT_EQ(preview.Page(1).Objects[first]->Left, 650);
  EXPECT_EQ(preview.Page(1).Objects[first]->Top, 1350);

  log.hits.clear();
  d.SetOrientation(true);
  Run(false, true);
  // In landscape the top correction moves left, and the left correction is subtracted from top: 5
  // - 1.5 + 101.25 = 104.75.
  ExpectAt(log.hits[0], 14 - 0.5L, 5 - 1.5L + kLabelW + 2.5L);
  log.hits.clear();
  Run(false, false);  // the preview command leaves them out
  ExpectAt(log.hits[0], 14, 5 + kLabelW + 2.5L);
}

// Row 9 is clamped to 7 and column 5 to 1, so the first label takes the sheet's last cell and the
// second wraps to the first cell of page 2.
TEST_F(PrintRun, AStartLabelBeyondTheSheetIsClampedToIt) {
  AddProbe();
  ps.PrintKind = pkLabels;
  ps.PrintLabelCount = 2;
  ps.StartRow = 9;   // the sheet has rows 0 to 7
  ps.StartCol = 5;   // and columns 0 and 1
  const TPrintRunResult r = Run();
  ASSERT_EQ(log.hits.size(), 2u);
  ExpectAt(log.hits[0], PortraitLeft(1), PortraitTop(7));
  EXPECT_EQ(log.hits[1].page, 2);
  ExpectAt(log.hits[1], PortraitLeft(0), PortraitTop(0));
  EXPECT_EQ(r.Pages, 2);

  ps.PrintKind = pkSheets;
  ps.StartRow = -3;
  ps.StartCol = 1;
  // Row -3 is clamped to 0, so only the single label before column 1 is skipped: 16 - 1 = 15.
  EXPECT_EQ(Run().Total, 15);  // from (1, 0)

  // Choosing a product starts again at its first label.
  d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  EXPECT_EQ(ps.StartRow, 0);
  EXPECT_EQ(ps.StartCol, 0);
}

TEST_F(PrintRun, AnUnknownKindPrintsNothingAndSaysSo) {
  AddProbe();
  // Kind 4 matches no print kind. The run still reports one page but records no hits.
  ps.PrintKind = 4;
  TPrintRunResult r = Run();
  EXPECT_TRUE(r.UnknownKind);
  EXPECT_TRUE(r.NothingPrinted());
  EXPECT_TRUE(log.hits.empty());
  EXPECT_EQ(r.Pages, 1);

  ps.PrintKind = pkLabels;
  ps.PrintLabelCount = 3;
  TdzSheetInfo none = DefaultSheetProduct();
  // With LabelRows 0 the kind is known, yet nothing is printed.
  none.LabelRows = 0;  // a product without labels across
  d.ApplyProduct(none, false, QString(), QString());
  r = Run();
  EXPECT_FALSE(r.UnknownKind);
  EXPECT_TRUE(r.NothingPrinted());
}

TEST_F(PrintRun, SerialsAdvanceOnEveryLabelOfALabelRunAndRestartWithTheNextRun) {
  Probe* p = AddProbe();
  p->StartNo = 7;
  p->StepNo = 2;
  ps.PrintKind = pkLabels;
  ps.PrintLabelCount = 3;
  // A repetition setting left from an earlier data run does not hold the
  // serial of a label run still.
  ps.PrintMultiple = true;
  // Both runs begin again at StartNo through BeginPrint. With step 2 that gives 7, 9, 11.
  Run();
  EXPECT_EQ(Serials(), (std::vector<int>{7, 9, 11}));
  log.hits.clear();
  Run();
  EXPECT_EQ(Serials(), (std::vector<int>{7, 9, 11}));
}

// ---- data runs ------------------------------------------------------------

namespace {
// The table is a fixture member, so ps.DataSet stays valid for every run of the test.
struct DataRun : PrintRun {
  FakeDataSet data{{"r1", "r2", "r3", "r4", "r5"}};
  void SetUp() override {
    PrintRun::SetUp();
    ps.DataSet = &data;
    ps.PrintKind = pkDataRecords;
  }
};
// Splits on single spaces, so the expectations must use exactly one space between records.
QStringList Split(const char* records) { return QString::fromLatin1(records).split(QLatin1Char(' ')); }
}  // namespace

TEST_F(DataRun, CopiesFollowEachOtherOrTheWholeSetRepeats) {
  struct Case {
    bool multiple;
    bool each;
    const char* records;
    std::vector<int> serials;
  };
  const Case cases[] = {
      {false, false, "r1 r2 r3 r4 r5", {1, 2, 3, 4, 5}},
      // Each pair carries the same serial value.
      {true, false, "r1 r1 r2 r2 r3 r3 r4 r4 r5 r5", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}},
      // Serials restart with the second set.
      {true, true, "r1 r2 r3 r4 r5 r1 r2 r3 r4 r5", {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}},
  };
  AddProbe(&data);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    log.hits.clear();
    ps.PrintMultiple = c.multiple;
    ps.PrintMultiEach = c.each;
    ps.PrintMultipleCount = 2;
    // The cursor is moved to index 2 so the test can check that the run puts it back afterwards.
    data.SetCurrent(2);
    const TPrintRunResult r = Run();
    EXPECT_EQ(Records(), Split(c.records));
    EXPECT_EQ(Serials(), c.serials);
    // Total is the record count times the copies when copies are on: 5 or 10.
    EXPECT_EQ(r.Total, static_cast<int>(Split(c.records).size()));
    EXPECT_EQ(data.CurrentIndex(), 2);  // the record current before the run
  }
}

// Records 2 and 3, three copies each, over two probes per label gives 2 x 3 x 2 = 12 hits. Both
// probes print within one label before the next label starts.
TEST_F(DataRun, TwoObjectsOfOneLabelShowTheSameRecordAndSerial) {
  AddProbe(&data, 1);
  AddProbe(&data, 2);
  ps.PrintMultiple = true;
  ps.PrintMultipleCount = 3;
  ps.PrintAllData = false;
  ps.PrintStartRecNo = 2;
  ps.PrintRecCount = 2;
  Run();
  ASSERT_EQ(log.hits.size(), 12u);
  for (std::size_t i = 0; i < log.hits.size(); i += 2) {
    EXPECT_EQ(log.hits[i].probe, 1);
    EXPECT_EQ(log.hits[i + 1].probe, 2);
    EXPECT_EQ(log.hits[i].record, log.hits[i + 1].record);
    EXPECT_EQ(log.hits[i].serial, log.hits[i + 1].serial);
    EXPECT_EQ(log.hits[i].left, log.hits[i + 1].left);
  }
  EXPECT_EQ(log.hits[0].record, "r2");
  // Hit 6 is the first probe of the fourth label, the first copy of r3. Copies share a serial, so
  // it carries the second value, 2.
  EXPECT_EQ(log.hits[6].record, "r3");
  EXPECT_EQ(log.hits[6].serial, 2);
}

TEST_F(DataRun, ARecordRangeIsCorrectedToTheTable) {
  struct Case {
    int start, count;
    const char* records;
    int newStart, newCount;
  };
  // The corrected range is written back to the settings. A start beyond the table restarts at
  // record 1 and keeps the count if it fits, and a count past the end is cut to the records left.
  const Case cases[] = {
      {4, 10, "r4 r5 r6", 4, 3},
      {9, 1, "r1", 1, 1},           // beyond the table: from the first record
      {9, 10, "r1 r2 r3 r4 r5 r6", 1, 6},
      {2, 2, "r2 r3", 2, 2},
      {6, 1, "r6", 6, 1},
      {0, 2, "r1 r2", 1, 2},        // a first record below 1 is the first
  };
  FakeDataSet six{{"r1", "r2", "r3", "r4", "r5", "r6"}};
  ps.DataSet = &six;
  AddProbe(&six);
  ps.PrintAllData = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    log.hits.clear();
    ps.PrintStartRecNo = c.start;
    ps.PrintRecCount = c.count;
    six.SetCurrent(1);
    Run();
    EXPECT_EQ(Records(), Split(c.records));
    EXPECT_EQ(ps.PrintStartRecNo, c.newStart);
    EXPECT_EQ(ps.PrintRecCount, c.newCount);
    EXPECT_EQ(six.CurrentIndex(), 1);
    // DisableControls and EnableControls must balance on every run.
    EXPECT_EQ(six.disabled, 0);
  }
}

TEST_F(DataRun, AClosedOrEmptyTableFailsBeforeAnythingIsRecorded) {
  AddProbe(&data);
  ps.PrintKind = pkLabels;
  ps.PrintLabelCount = 20;
  // This label run leaves two pages and one progress window, so the later checks can show that
  // failing runs touch neither.
  Run();
  ASSERT_EQ(preview.PageCount(), 2);
  ps.PrintKind = pkDataRecords;
  log.hits.clear();

  FakeDataSet empty{{}};
  struct Case {
    TPrintDataSet* set;
    bool active;
    QString text;
  };
  // A closed table and a missing table give the same text, while an open but empty table gives
  // another.
  const Case cases[] = {{&data, false, kDataFileNotOpen}, {nullptr, true, kDataFileNotOpen},
                        {&empty, true, kNoDataToPrint}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    data.active = c.active;
    ps.DataSet = c.set;
    try {
      Run();
      ADD_FAILURE() << "no error";
    } catch (const TPrintError& e) {
      EXPECT_EQ(e.Text, c.text);
    }
    EXPECT_EQ(preview.PageCount(), 2);  // the earlier pages stay
    EXPECT_TRUE(log.hits.empty());
  }
  // The errors are raised before any progress window is made.
  EXPECT_EQ(progress.windows, 1);  // only the label run made one
}

TEST_F(DataRun, AnErrorDuringTheRunRestoresTheRecordAndFreesTheProgressWindow) {
  FakeDataSet many{QStringList(40, QStringLiteral("x"))};
  ps.DataSet = &many;
  AddProbe(&many);
  many.SetCurrent(5);
  // Hit 20 throws, which falls on page 2 because 16 labels fit on a page. The exception leaves the
  // run unchanged as std::runtime_error.
  log.failAt = 20;  // on page 2
  EXPECT_THROW(Run(), std::runtime_error);
  // Even on the throw, the record that was current before the run is restored, the window is freed
  // and the controls are enabled again.
  EXPECT_EQ(many.CurrentIndex(), 5);
  EXPECT_EQ(progress.windows, 1);
  EXPECT_EQ(progress.alive, 0);
  EXPECT_EQ(many.disabled, 0);
}

// ---- label layout ---------------------------------------------------------

TEST(LabelLayout, OutlinesAndHolesOfEveryLabelInBothOrientations) {
  TdzSheetInfo product = DefaultSheetProduct();
  product.RoundWidth = 2.5L;
  product.RoundHeight = 1.5L;
  product.HoleStyle = hsRectangle;
  product.HoleLeft = 3;
  product.HoleTop = 4;
  product.HoleWidth = 10;
  product.HoleHeight = 6;
  product.HoleRoundWidth = 1;
  product.HoleRoundHeight = 2;
  TdzDesigner d;
  d.ApplyProduct(product, false, QString(), QString());
  d.LabelOutlineColor = 0x00112233;
  d.LabelOutlineWidth = 0.3L;
  TdzPreview preview;

  struct Shape {
    int kind;
    int left, top, right, bottom, cornerW, cornerH;
  };
  // Coordinates are in hundredths of a millimetre. Corner sizes are checked only for round
  // rectangles, so ellipses pass 0.
  const auto check = [&](std::size_t index, const Shape& s) {
    const auto* o = dynamic_cast<const TdzSimpleShape*>(preview.Page(1).Objects.at(index).get());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->ObjectKind, s.kind);
    EXPECT_EQ(o->LayoutFlag, 1);
    EXPECT_EQ(QRect(QPoint(o->Left, o->Top), QPoint(o->Right, o->Bottom)),
              QRect(QPoint(s.left, s.top), QPoint(s.right, s.bottom)));
    if (const auto* rr = dynamic_cast<const TdzRoundRectShape*>(o)) {
      EXPECT_EQ(rr->CornerWidth, s.cornerW);
      EXPECT_EQ(rr->CornerHeight, s.cornerH);
    }
    EXPECT_EQ(o->Pen.Color, 0x00112233u);
    EXPECT_EQ(o->Brush.Style, bsClear);
    EXPECT_EQ(o->PenWidthMM, 0.3L);
  };

  d.DrawLabelLayout(preview, 0, 0);
  // Each of the 16 labels adds an outline followed by its hole: 32 objects.
  ASSERT_EQ(preview.Page(1).Objects.size(), 32u);
  // The right edge is 5 + 98.75 = 103.75 mm, and the bottom is 14 + 34.125 = 48.125 mm. The corner
  // values are twice RoundWidth and RoundHeight: 2 x 2.5 gives 500.
  check(0, {okRoundRect, 500, 1400, 10375, 4812, 500, 300});  // 4812.5 hundredths: half to even
  // The hole is offset 3 and 4 mm inside the label, measures 10 x 6, and has doubled corners of
  // 200 and 400.
  check(1, {okRoundRect, 800, 1800, 1800, 2400, 200, 400});
  // Index 2 is the next label's outline, at 5 + 98.75 + 2.5 = 106.25 mm.
  check(2, {okRoundRect, 10625, 1400, 20500, 4812, 500, 300});

  preview.Clear();
  d.SetOrientation(true);
  d.DrawLabelLayout(preview, 1, 2);
  // Landscape: column 1 first, W and H swapped, the hole turned with the label.
  // left = 14 + 2, top = 98.75 x 1 + (5 - 1) + 2.5 = 105.25
  check(0, {okRoundRect, 1600, 10525, 5012, 20400, 300, 500});
  // The turned hole is measured back from the label's far end. Its top is bottom - (HoleLeft +
  // HoleWidth) = 13 mm, and its bottom is bottom - 3 mm. Its width is HoleTop + HoleHeight, from
  // 20 to 26 mm.
  check(1, {okRoundRect, 2000, 10525 + 9875 - 1300, 2600, 10525 + 9875 - 300, 400, 200});
  check(2, {okRoundRect, 1600, 400, 5012, 10275, 300, 500});

  product.LabelStyle = stEllipse;
  product.HoleStyle = hsEllipse;
  d.ApplyProduct(product, false, QString(), QString());
  preview.Clear();
  d.DrawLabelLayout(preview, 0, 0);
  check(0, {okEllipse, 500, 1400, 10375, 4812, 0, 0});
  check(1, {okEllipse, 800, 1800, 1800, 2400, 0, 0});
}

// ---- preview preparation --------------------------------------------------

TEST(PreviewPreparation, PaperFromTheSheetCode) {
  struct Case {
    const char* code;
    int width, height;  // 0.01 mm, portrait
  };
  // Sizes are given portrait. Lower-case "a5", an unknown code such as A3, and an empty code all
  // fall back to A4, while legal and letter match in any case.
  const Case cases[] = {
      {"A4", 21000, 29700}, {"A5", 14800, 21000}, {"A6", 10500, 14800},
      {"B4", 25700, 36400}, {"B5", 17600, 25000},  // the JIS sizes
      {"legal", 21590, 35560}, {"LETTER", 21590, 27940}, {"Letter", 21590, 27940},
      {"a5", 21000, 29700},  // the A and B codes are compared as written: A4 stays
      {"A3", 21000, 29700}, {"", 21000, 29700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TdzDesigner d;
    TdzSheetInfo product = DefaultSheetProduct();
    product.SheetCode = QString::fromLatin1(c.code);
    d.ApplyProduct(product, false, QString(), QString());
    TdzPreview preview;
    PreparePreview(d, preview, AppSettings(), false, QString());
    EXPECT_EQ(preview.PageWidth().Value(), c.width);
    EXPECT_EQ(preview.PageHeight().Value(), c.height);
  }
}

TEST(PreviewPreparation, OrientationClippingSwitchesTitleAndStatus) {
  TdzDesigner d;
  TdzSheetInfo product = DefaultSheetProduct();
  product.SheetCode = QStringLiteral("A5");
  d.ApplyProduct(product, true, QStringLiteral("Maker"), QStringLiteral("Type"));
  d.Sheet().LabelName = QStringLiteral("L-7160");
  TdzPreview preview;
  AppSettings s;
  s.clippingEnabled = true;
  s.clippingInner = false;
  s.clippingOuter = true;
  s.imagePrintMode = 1;
  // The landscape flag swaps the page: A5's 148 x 210 becomes 21000 x 14800. The title takes only
  // the file name from the path.
  PreparePreview(d, preview, s, true, QStringLiteral("/home/u/Design/名片.dgn"));
  EXPECT_EQ(preview.Orientation(), dzLandscape);
  EXPECT_EQ(preview.PageWidth().Value(), 21000);
  EXPECT_EQ(preview.PageHeight().Value(), 14800);
  EXPECT_TRUE(preview.ClippingEnabled);
  EXPECT_FALSE(preview.ClippingInner);
  EXPECT_TRUE(preview.ClippingOuter);
  EXPECT_TRUE(preview.PrintLabelLayout);
  EXPECT_EQ(preview.ImagePrintMode, 1);
  EXPECT_EQ(preview.Title, QStringLiteral("Pavorin Design File [名片.dgn]"));
  EXPECT_EQ(SheetStatusText(d), QStringLiteral("L-7160 -A5 横向"));

  // With neither inner nor outer clipping, clipping is turned off. PrintLabelLayout follows the
  // fourth argument, so it is now false as well.
  s.clippingOuter = false;  // neither inner nor outer: clipping is off
  PreparePreview(d, preview, s, false, QString());
  EXPECT_FALSE(preview.ClippingEnabled);
  EXPECT_FALSE(preview.PrintLabelLayout);
  // The status text is built from the designer's current orientation, so it changes without a new
  // preparation.
  d.SetOrientation(false);
  EXPECT_EQ(SheetStatusText(d), QStringLiteral("L-7160 -A5 纵向"));
}
