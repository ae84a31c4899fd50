// Recording a report: golden cell rectangles with a text height that does
// not depend on the installed fonts ("H" is a quarter of the point size in
// millimetres), shading, the title row on every page, page breaks, header
// and footer, and cells that keep to their rectangle.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "print/TdzPreview.h"
#include "print/report/ReportBuilder.h"

using namespace ornis;

namespace {

Extended QuarterOfPoints(const TdzFont& font) { return font.Size / 4.0L; }

// A4 portrait, default settings: the header is 4 mm high, the titles 3 mm,
// so the titles stand at 20 + 4 + 1 + 5 = 30 mm, the rule at 34 mm and the
// rows begin at 35 mm; a row that would start below 297 - (20 + 9) = 268 mm
// goes to the next page: 59 rows a page (the last at 267 mm).
constexpr int kRowsPerPage = 59;

TReportTemplate SixColumns() {
  TReportTemplate t;
  for (int c = 1; c <= 6; ++c) t.Columns.push_back(NewColumn(QStringLiteral("C%1").arg(c)));
  return t;
}

TReportRowTable Records(int count, int columns = 6) {
  QStringList names;
  for (int c = 1; c <= columns; ++c) names << QStringLiteral("C%1").arg(c);
  std::vector<QStringList> rows;
  for (int r = 1; r <= count; ++r) {
    QStringList row;
    for (int c = 1; c <= columns; ++c) row << QStringLiteral("r%1c%2").arg(r).arg(c);
    rows.push_back(row);
  }
  return TReportRowTable(names, rows);
}

template <class T>
std::vector<const T*> ObjectsOf(const TdzPreview& preview, int page) {
  std::vector<const T*> out;
  for (const auto& o : preview.Page(page).Objects)
    if (const auto* t = dynamic_cast<const T*>(o.get())) out.push_back(t);
  return out;
}

QRect Box(const TdzTextBoxObject& b) { return QRect(QPoint(b.Left, b.Top), QPoint(b.Right, b.Bottom)); }
QRect Box(const TdzSimpleShape& s) { return QRect(QPoint(s.Left, s.Top), QPoint(s.Right, s.Bottom)); }
// In hundredths of a millimetre: left, top, right, bottom.
QRect Hundredths(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); }

const TdzTextBoxObject* FindText(const TdzPreview& preview, int page, const QString& text) {
  for (const auto* b : ObjectsOf<TdzTextBoxObject>(preview, page))
    if (b->Text == text) return b;
  return nullptr;
}

class CountingProgress : public TReportProgress {
 public:
  void ShowProgress(int page, int done, int total) override {
    pages.push_back(page);
    dones.push_back(done);
    totals = total;
  }
  bool StopRequested() const override { return stopAfter > 0 && static_cast<int>(dones.size()) >= stopAfter; }
  std::vector<int> pages, dones;
  int totals = 0;
  int stopAfter = 0;
};

}  // namespace

TEST(ReportBuild, FirstPageCellsTitlesRuleAndShading) {
  TdzPreview preview;
  TReportRowTable records = Records(3);
  const TReportTemplate report = SixColumns();
  const TReportBuildResult result = BuildReport(preview, report, records, false, nullptr, QuarterOfPoints);
  EXPECT_EQ(result.Records, 3);
  EXPECT_EQ(result.Pages, 1);

  // Five columns of 30 mm with 3 mm gaps from 15 mm; the sixth starts at
  // 180 mm and is cut at R = 210 - 15 = 195 mm.
  const int lefts[] = {1500, 4800, 8100, 11400, 14700, 18000};
  const int rights[] = {4500, 7800, 11100, 14400, 17700, 19500};
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE(c);
    const TdzTextBoxObject* title = FindText(preview, 1, QStringLiteral("C%1").arg(c + 1));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Box(*title), Hundredths(lefts[c], 3000, rights[c], 3300));
    EXPECT_EQ(title->Font, report.Info.ColumnHeaderFont());
    EXPECT_FALSE(title->Literal);
    for (int r = 1; r <= 3; ++r) {
      const TdzTextBoxObject* cell = FindText(preview, 1, QStringLiteral("r%1c%2").arg(r).arg(c + 1));
      ASSERT_NE(cell, nullptr);
      const int top = 3500 + 400 * (r - 1);
      EXPECT_EQ(Box(*cell), Hundredths(lefts[c], top, rights[c], top + 400));
      EXPECT_EQ(cell->Font, (TdzFont{clBlack, QStringLiteral("宋体"), 9, 0}));
      EXPECT_EQ(cell->Brush.Style, bsClear);
      EXPECT_EQ(cell->Alignment, taLeft);
      EXPECT_FALSE(cell->WordWrap);
      EXPECT_TRUE(cell->Literal);
      // The cell is its own clip.
      EXPECT_EQ(cell->OuterClip.Kind, 0);
      EXPECT_EQ(cell->OuterClip.Left, lefts[c] / 100.0L);
      EXPECT_EQ(cell->OuterClip.Right, rights[c] / 100.0L);
      EXPECT_EQ(cell->OuterClip.Top, top / 100.0L);
      EXPECT_EQ(cell->OuterClip.Bottom, (top + 400) / 100.0L);
    }
  }
  // The rule under the titles: 2 pixels wide, at 30 + 3 + 1 mm.
  const auto lines = ObjectsOf<TdzLineObject>(preview, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(QRect(QPoint(lines[0]->Left, lines[0]->Top), QPoint(lines[0]->X2, lines[0]->Y2)),
            Hundredths(1500, 3400, 19500, 3400));
  EXPECT_EQ(lines[0]->Pen.Width, 2);
  EXPECT_EQ(lines[0]->Pen.Color, clBlack);
  // Only the second record is shaded, from the left margin to R.
  const auto shades = ObjectsOf<TdzRectangleShape>(preview, 1);
  ASSERT_EQ(shades.size(), 1u);
  EXPECT_EQ(Box(*shades[0]), Hundredths(1500, 3900, 19500, 4300));
  EXPECT_EQ(shades[0]->Brush, (TdzBrush{RGBColor(238, 238, 238), bsSolid}));
  EXPECT_EQ(shades[0]->Pen.Color, RGBColor(238, 238, 238));
  EXPECT_EQ(shades[0]->OuterClip.Kind, 2);
  // Titles, rule, 18 cells and one shade, in that order of recording.
  EXPECT_EQ(preview.Page(1).Objects.size(), 6u + 1u + 18u + 1u);
}

TEST(ReportBuild, TitlesOnEveryPageAndPageBreaks) {
  struct Row {
    int records;
    bool singlePage;
    int pages;
    int recorded;
  } rows[] = {
      {1, false, 1, 1},
      {kRowsPerPage, false, 1, kRowsPerPage},
      {kRowsPerPage + 1, false, 2, kRowsPerPage + 1},
      {150, false, 3, 150},
      {150, true, 1, kRowsPerPage},
      {0, false, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.records << " records, single page " << row.singlePage);
    TdzPreview preview;
    TReportRowTable records = Records(row.records, 1);
    TReportTemplate report;
    report.Columns = {NewColumn(QStringLiteral("C1"))};
    CountingProgress progress;
    const TReportBuildResult result =
        BuildReport(preview, report, records, row.singlePage, &progress, QuarterOfPoints);
    EXPECT_EQ(result.Pages, row.pages);
    EXPECT_EQ(preview.PageCount(), row.pages);
    EXPECT_EQ(result.Records, row.recorded);
    EXPECT_FALSE(result.Stopped);
    if (!row.singlePage) EXPECT_EQ(ReportPageCount(preview, report, row.records, QuarterOfPoints), row.pages);
    // The progress counts the records one by one, with their page.
    ASSERT_EQ(static_cast<int>(progress.dones.size()), row.recorded);
    for (int i = 0; i < row.recorded; ++i) {
      EXPECT_EQ(progress.dones[i], i + 1);
      EXPECT_EQ(progress.pages[i], i / kRowsPerPage + 1);
    }
    for (int page = 1; page <= preview.PageCount(); ++page) {
      SCOPED_TRACE(page);
      const TdzTextBoxObject* title = FindText(preview, page, QStringLiteral("C1"));
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(Box(*title), Hundredths(1500, 3000, 4500, 3300));
      const int first = (page - 1) * kRowsPerPage + 1;
      if (first > row.recorded) continue;
      // Each page begins its rows under the titles; the last row of a full
      // page stands at 267 mm.
      const TdzTextBoxObject* top = FindText(preview, page, QStringLiteral("r%1c1").arg(first));
      ASSERT_NE(top, nullptr);
      EXPECT_EQ(top->Top, 3500);
      EXPECT_EQ(top->PageNumber, page);
      if (first + kRowsPerPage - 1 <= row.recorded) {
        const TdzTextBoxObject* last = FindText(preview, page, QStringLiteral("r%1c1").arg(first + kRowsPerPage - 1));
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->Top, 26700);
      }
      // Shading follows the record's number in the table, across pages.
      for (const auto* shade : ObjectsOf<TdzRectangleShape>(preview, page)) {
        const int recordNo = first + (shade->Top - 3500) / 400;
        EXPECT_EQ(recordNo % 2, 0) << recordNo;
      }
    }
  }
}

TEST(ReportBuild, PageSettingsHeaderAndFooter) {
  TdzPreview preview;
  TReportTemplate report;
  report.Info.PaperSize = TdzPaperSize::B5;
  report.Info.Orientation = 1;
  report.Info.Title = QStringLiteral("Members");
  report.Info.LeftMargin = 10;
  report.Info.TopMargin = 12;
  report.Info.RightMargin = 11;
  report.Info.BottomMargin = 13;
  report.Info.HeaderAlignment = 1;
  report.Info.HeaderCaption = QStringLiteral("Head {PAGE}");
  report.Info.HeaderShowLine = true;
  report.Info.HeaderFontName = QStringLiteral("Arial");
  report.Info.FooterVisible = false;
  report.Columns = {NewColumn(QStringLiteral("C1"))};
  TReportRowTable records = Records(200, 1);
  BuildReport(preview, report, records, false, nullptr, QuarterOfPoints);
  EXPECT_EQ(preview.PaperSize(), TdzPaperSize::B5);
  EXPECT_EQ(preview.Orientation(), dzLandscape);
  EXPECT_EQ(preview.PageWidth().Value(), 25000);
  EXPECT_EQ(preview.PageHeight().Value(), 17600);
  EXPECT_EQ(preview.Title, QStringLiteral("Members"));
  EXPECT_EQ(preview.Margins().Left, 10);
  EXPECT_EQ(preview.Margins().Top, 12);
  EXPECT_EQ(preview.Margins().Right, 11);
  EXPECT_EQ(preview.Margins().Bottom, 13);
  EXPECT_TRUE(preview.Header().Visible());
  EXPECT_EQ(preview.Header().Alignment(), 1);
  EXPECT_EQ(preview.Header().Caption(), QStringLiteral("Head {PAGE}"));
  EXPECT_TRUE(preview.Header().ShowLine());
  EXPECT_EQ(preview.Header().Font(), (TdzFont{clBlack, QStringLiteral("Arial"), 16, 0}));
  EXPECT_FALSE(preview.Footer().Visible());
  // Titles at 12 + 4 + 1 + 5 = 22 mm; rows from 27 mm; a row that would
  // start below 176 - 22 = 154 mm goes on: 32 rows a page.
  EXPECT_EQ(FindText(preview, 1, QStringLiteral("C1"))->Top, 2200);
  EXPECT_EQ(FindText(preview, 1, QStringLiteral("r32c1"))->Top, 2700 + 31 * 400);
  EXPECT_EQ(FindText(preview, 2, QStringLiteral("r33c1"))->Top, 2700);
  EXPECT_EQ(preview.PageCount(), 7);  // 200 = 6 * 32 + 8

  // The default footer's tokens, on page 2 of 7.
  TdzPreview other;
  TReportTemplate defaults;
  defaults.Columns = {NewColumn(QStringLiteral("C1"))};
  TReportRowTable many = Records(100, 1);
  BuildReport(other, defaults, many, false, nullptr, QuarterOfPoints);
  EXPECT_TRUE(other.ResolveTokens(other.Footer().Caption(), 2).startsWith(QStringLiteral("Page 2 / 2,   ")));
  EXPECT_EQ(other.Footer().Font(), (TdzFont{clBlack, QStringLiteral("宋体"), 11, 0}));
  EXPECT_EQ(other.Footer().Alignment(), 0);
  EXPECT_TRUE(other.Footer().ShowLine());
  EXPECT_FALSE(other.Header().ShowLine());
  EXPECT_EQ(other.Header().Alignment(), 2);
  // Without the header the titles stand at the top margin.
  defaults.Info.HeaderVisible = false;
  BuildReport(other, defaults, many, false, nullptr, QuarterOfPoints);
  EXPECT_EQ(FindText(other, 1, QStringLiteral("C1"))->Top, 2000);
  EXPECT_EQ(FindText(other, 1, QStringLiteral("r1c1"))->Top, 2500);
}

TEST(ReportBuild, ValuesPrintLiterallyOnOneLine) {
  TdzPreview preview;
  TReportTemplate report;
  report.Columns = {NewColumn(QStringLiteral("Memo"))};
  report.Columns[0].Alignment = 1;
  TReportRowTable records({QStringLiteral("Memo")},
                          {{QStringLiteral("first\r\nsecond\nthird")}, {QStringLiteral("{PAGE} of {NUMPAGES}")}});
  BuildReport(preview, report, records, false, nullptr, QuarterOfPoints);
  const TdzTextBoxObject* memo = FindText(preview, 1, QStringLiteral("first second third"));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->Bottom - memo->Top, 400);
  EXPECT_EQ(memo->Alignment, taRight);
  const TdzTextBoxObject* tokens = FindText(preview, 1, QStringLiteral("{PAGE} of {NUMPAGES}"));
  ASSERT_NE(tokens, nullptr);
  EXPECT_TRUE(tokens->Literal);
}

TEST(ReportBuild, FieldsTheRecordsLackKeepTheirWidth) {
  TdzPreview preview;
  TReportTemplate report;
  report.Columns = {NewColumn(QStringLiteral("Missing")), NewColumn(QStringLiteral("Checked")),
                    NewColumn(QStringLiteral("name"))};
  TReportRowTable records({QStringLiteral("Checked"), QStringLiteral("Name")}, {{QStringLiteral("1"), QStringLiteral("Kim")}});
  BuildReport(preview, report, records, false, nullptr, QuarterOfPoints);
  // The titles of all three; one value, in the third column (15 + 33 + 33).
  EXPECT_NE(FindText(preview, 1, QStringLiteral("Missing")), nullptr);
  const TdzTextBoxObject* kim = FindText(preview, 1, QStringLiteral("Kim"));
  ASSERT_NE(kim, nullptr);
  EXPECT_EQ(kim->Left, 8100);
  EXPECT_EQ(FindText(preview, 1, QStringLiteral("1")), nullptr);
  EXPECT_EQ(ObjectsOf<TdzTextBoxObject>(preview, 1).size(), 4u);
}

TEST(ReportBuild, ColumnsBeyondTheRightEdge) {
  TdzPreview preview;
  TReportTemplate report;
  // 100 + 3 + 100: the second column is cut at 195; the third starts past R
  // and is left out (title and values).
  for (int c = 1; c <= 3; ++c) {
    report.Columns.push_back(NewColumn(QStringLiteral("C%1").arg(c)));
    report.Columns.back().ColumnWidth = 100;
  }
  TReportRowTable records = Records(1, 3);
  BuildReport(preview, report, records, false, nullptr, QuarterOfPoints);
  EXPECT_EQ(Box(*FindText(preview, 1, QStringLiteral("C2"))), Hundredths(11800, 3000, 19500, 3300));
  EXPECT_EQ(Box(*FindText(preview, 1, QStringLiteral("r1c2"))), Hundredths(11800, 3500, 19500, 3900));
  EXPECT_EQ(FindText(preview, 1, QStringLiteral("C3")), nullptr);
  EXPECT_EQ(FindText(preview, 1, QStringLiteral("r1c3")), nullptr);

  // Landscape A4: R = 297 - 15 = 282.
  report.Info.Orientation = 1;
  BuildReport(preview, report, records, false, nullptr, QuarterOfPoints);
  EXPECT_EQ(Box(*FindText(preview, 1, QStringLiteral("r1c2"))), Hundredths(11800, 3500, 21800, 3900));
  EXPECT_EQ(Box(*FindText(preview, 1, QStringLiteral("r1c3"))), Hundredths(22100, 3500, 28200, 3900));
}

TEST(ReportBuild, StopAndOversizedTitles) {
  TdzPreview preview;
  TReportTemplate report;
  report.Columns = {NewColumn(QStringLiteral("C1"))};
  TReportRowTable records = Records(20, 1);
  CountingProgress progress;
  progress.stopAfter = 3;
  const TReportBuildResult stopped = BuildReport(preview, report, records, false, &progress, QuarterOfPoints);
  EXPECT_TRUE(stopped.Stopped);
  EXPECT_EQ(stopped.Records, 3);
  EXPECT_EQ(FindText(preview, 1, QStringLiteral("r4c1")), nullptr);

  // Titles that leave no room for a row: each page still takes one record
  // (the run ends).
  report.Info.PaperSize = TdzPaperSize::A6;
  report.Info.TopMargin = 100;
  report.Info.HeaderDistance = 50;
  TReportRowTable three = Records(3, 1);
  const TReportBuildResult result = BuildReport(preview, report, three, false, nullptr, QuarterOfPoints);
  EXPECT_EQ(result.Records, 3);
  EXPECT_EQ(result.Pages, 3);
  EXPECT_EQ(ReportPageCount(preview, report, 3, QuarterOfPoints), 3);
}

// Drawn with the real fonts: a long value ends at its cell's edge, and a
// memo stays in its row.
TEST(ReportBuild, CellsKeepToTheirRectangles) {
  TdzPreview preview;
  TReportTemplate report;
  report.Info.OddEvenBackColor = false;
  report.Info.HeaderVisible = false;
  report.Info.FooterVisible = false;
  report.Columns = {NewColumn(QStringLiteral("A")), NewColumn(QStringLiteral("B"))};
  report.Columns[0].ColumnWidth = 20;
  report.Columns[0].ColumnMargin = 10;
  TReportRowTable records({QStringLiteral("A"), QStringLiteral("B")},
                          {{QString(60, QLatin1Char('W')), QString()},
                           {QStringLiteral("x\ny\nz\nw"), QString()},
                           {QString(), QString()}});
  BuildReport(preview, report, records, false);
  const int dpi = 96;
  const QImage page = preview.RenderPageImage(1, dpi);
  const TdzTextBoxObject* first = FindText(preview, 1, QString(60, QLatin1Char('W')));
  ASSERT_NE(first, nullptr);
  auto px = [&](int hundredths) { return DeviceCoord(hundredths, dpi); };
  // Nothing in the gap between the columns, in the rows of the values.
  const QRect gap(QPoint(px(first->Right) + 1, px(first->Top)), QPoint(px(first->Right + 1000) - 1, px(first->Bottom) + 40));
  int ink = 0;
  for (int y = gap.top(); y <= gap.bottom(); ++y)
    for (int x = gap.left(); x <= gap.right(); ++x)
      if (page.pixel(x, y) != qRgb(255, 255, 255)) ++ink;
  EXPECT_EQ(ink, 0);
  // Ink inside the first cell.
  int inside = 0;
  for (int y = px(first->Top); y < px(first->Bottom); ++y)
    for (int x = px(first->Left); x < px(first->Right); ++x)
      if (page.pixel(x, y) != qRgb(255, 255, 255)) ++inside;
  EXPECT_GT(inside, 0);
  // The third row (empty) stays empty: the memo above did not run into it.
  const TdzTextBoxObject* memo = FindText(preview, 1, QStringLiteral("x y z w"));
  ASSERT_NE(memo, nullptr);
  for (int y = px(memo->Bottom) + 1; y < px(memo->Bottom + 400); ++y)
    for (int x = px(memo->Left); x < px(memo->Right); ++x) ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}
