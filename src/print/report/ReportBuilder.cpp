/*
 * Lays out a tabular report on a preview's pages. PrepareReportPreview applies the template's
 * paper, margins, header and footer, and PlanPage works out where the column titles and rows
 * stand. BuildReport walks the records from the first, writing one row per record and starting a
 * new page with fresh titles when a row would begin below the plan's limit. ReportPageCount
 * repeats the same paging rule without drawing, so the two must stay in step. Positions are
 * millimetres on the page, and text heights come from a supplied function or from the canvas.
 */
#include "print/report/ReportBuilder.h"

#include "core/Units.h"
#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"

namespace ornis {

namespace {

// The rule under the column titles: 2 pixels at screen resolution.
constexpr int kTitleRuleWidth = 2;

// The vertical plan of a page: where the titles stand and where the rows
// begin.
struct PagePlan {
  Extended TitleTop = 0;
  Extended TitleHeight = 0;
  Extended RowsTop = 0;
  Extended Limit = 0;  // a row that would start below this goes to the next page
};

// Example: a top margin of 20 and a visible header of height 5 with distance 3 give TitleTop 20 +
// 5 + 1 + 3 = 29. Titles 4 high then put the rows at 29 + 4 + 2 = 35.
PagePlan PlanPage(const TdzPreview& preview, const TdzPreviewInfo& info, const TReportTextHeight& height) {
  PagePlan plan;
  plan.TitleTop = info.TopMargin;
  if (info.HeaderVisible) plan.TitleTop += height(info.HeaderFont()) + 1 + info.HeaderDistance;
  plan.TitleHeight = height(info.ColumnHeaderFont());
  // The 2 leaves room for the rule that DrawColumnTitles draws 1 below the titles.
  plan.RowsTop = plan.TitleTop + plan.TitleHeight + 2;
  plan.Limit = preview.PageHeight().Millimetres() - (info.BottomMargin + kReportBottomReserve);
  return plan;
}

// A cell's text is kept to its rectangle: the text box is single-line and
// clipped to the cell (a rectangle clip of the page object). A record's value
// is literal: page tokens in it are printed as they stand.
void WriteCell(TdzCanvas& canvas, const QString& text, int alignment, Extended left, Extended top,
               Extended right, Extended bottom, bool literal = false) {
  // The cell's own rectangle serves as the outer clip, and the inner clip is left at its default.
  ClipDescriptor cell;
  cell.Kind = 0;
  cell.Left = left;
  cell.Top = top;
  cell.Right = right;
  cell.Bottom = bottom;
  canvas.TextRect(text, alignment, vlTop, false, ucMillimetres, left, top, right, bottom, cell, ClipDescriptor{},
                  literal);
}

void DrawColumnTitles(TdzCanvas& canvas, const TReportTemplate& report, const PagePlan& plan, Extended right) {
  const TdzPreviewInfo& info = report.Info;
  const Extended y = plan.TitleTop;
  const Extended t = plan.TitleHeight;
  canvas.Brush.Style = bsClear;
  canvas.Font = info.ColumnHeaderFont();
  Extended x = info.LeftMargin;
  for (const TdzColumnInfo& column : report.Columns) {
    // Columns are laid out left to right from the left margin. A column that starts past right is
    // not drawn, and one that crosses right is cut there and ends the loop.
    if (x > right) break;  // nothing of this column is on the page
    if (x + column.ColumnWidth > right) {
      WriteCell(canvas, ReportCellText(column.ColumnHeaderName), column.ColumnHeaderAlignment, x, y, right, y + t);
      break;
    }
    WriteCell(canvas, ReportCellText(column.ColumnHeaderName), column.ColumnHeaderAlignment, x, y,
              x + column.ColumnWidth, y + t);
    x += column.ColumnWidth + column.ColumnMargin;
  }
  canvas.Pen = TdzPen{clBlack, psSolid, kTitleRuleWidth};
  // The pen width is converted from screen pixels to millimetres: at 96 PPI, 2 * 25.4 / 96 is
  // about 0.53 mm.
  canvas.PenWidthMM = kTitleRuleWidth * 25.4L / ScreenPPI();
  // The rule runs 1 below the titles, between them and RowsTop.
  canvas.Line(ucMillimetres, info.LeftMargin, y + t + 1, right, y + t + 1);
}

}  // namespace

TReportTextHeight CanvasTextHeight(TdzCanvas& canvas) {
  // The function captures canvas by reference, so it must not outlive it. It restores the canvas
  // font, so measuring leaves drawing unchanged.
  return [&canvas](const TdzFont& font) {
    const TdzFont saved = canvas.Font;
    canvas.Font = font;
    const Extended mm = canvas.TextHeightMM(QStringLiteral("H")).Value / 100.0L;
    canvas.Font = saved;
    return mm;
  };
}

void PrepareReportPreview(TdzPreview& preview, const TdzPreviewInfo& info) {
  preview.Clear();
  // The paper first: the orientation then turns it (C5 is held wider than high).
  preview.SetPaperSize(info.PaperSize);
  // Orientation 1 gives landscape and any other value gives portrait.
  preview.SetOrientation(info.Orientation == 1 ? dzLandscape : dzPortrait);
  preview.Title = info.Title;
  TdzMargins margins = preview.Margins();
  margins.Left = info.LeftMargin;
  margins.Top = info.TopMargin;
  margins.Right = info.RightMargin;
  margins.Bottom = info.BottomMargin;
  preview.SetMargins(margins);
  TdzHeader& header = preview.Header();
  header.SetVisible(info.HeaderVisible);
  header.SetAlignment(info.HeaderAlignment);
  header.SetCaption(info.HeaderCaption);
  header.SetShowLine(info.HeaderShowLine);
  header.SetFont(info.HeaderFont());
  TdzFooter& footer = preview.Footer();
  footer.SetVisible(info.FooterVisible);
  footer.SetAlignment(info.FooterAlignment);
  footer.SetCaption(info.FooterCaption);
  footer.SetShowLine(info.FooterShowLine);
  footer.SetFont(info.FooterFont());
  // Cells carry their own rectangle as their clip; nothing else is clipped.
  preview.ClippingEnabled = true;
  preview.ClippingOuter = true;
  preview.ClippingInner = false;
}

QString ReportCellText(const QString& value) {
  // Text without line breaks is returned as it is.
  if (!value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r'))) return value;
  QString text = value;
  // "\r\n" is replaced first, so such a break becomes one space rather than two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text;
}

TReportBuildResult BuildReport(TdzPreview& preview, const TReportTemplate& report, TReportRecords& records,
                               bool singlePage, TReportProgress* progress, const TReportTextHeight& textHeight) {
  const TdzPreviewInfo& info = report.Info;
  PrepareReportPreview(preview, info);
  TdzCanvas& canvas = preview.Canvas();
  // An empty textHeight function falls back to measuring on this canvas.
  const TReportTextHeight height = textHeight ? textHeight : CanvasTextHeight(canvas);
  const Extended right = preview.PageWidth().Millimetres() - info.RightMargin;
  const PagePlan plan = PlanPage(preview, info, height);

  // Each column's field, or -1 when the records do not offer it.
  const QStringList names = records.FieldNames();
  std::vector<int> fields;
  fields.reserve(report.Columns.size());
  for (const TdzColumnInfo& column : report.Columns) {
    // An exact name match is tried first, then a case-insensitive one, so a column "name" finds a
    // record field "Name". The fixed fields never match, so their columns stay blank but keep
    // their width.
    int index = -1;
    if (IsOfferedReportField(column.FieldName)) {
      index = static_cast<int>(names.indexOf(column.FieldName));
      for (int i = 0; index < 0 && i < names.size(); ++i)
        if (names[i].compare(column.FieldName, Qt::CaseInsensitive) == 0) index = i;
    }
    fields.push_back(index);
  }

  TReportBuildResult result;
  const int total = records.RecordCount();
  DrawColumnTitles(canvas, report, plan, right);
  Extended y = plan.RowsTop;
  int rowsOnPage = 0;
  records.First();
  while (!records.Eof()) {
    // A page takes at least one row, however large the fonts and margins.
    if (y > plan.Limit && rowsOnPage > 0) {
      // In single-page mode, the first row that would need a new page ends the build, and
      // result.Records holds the rows drawn.
      if (singlePage) break;
      preview.NewPage();
      DrawColumnTitles(canvas, report, plan, right);
      y = plan.RowsTop;
      rowsOnPage = 0;
    }
    ++rowsOnPage;
    Extended x = info.LeftMargin;
    const int recordNo = result.Records + 1;  // the record's number in the table
    // recordNo counts from 1 over the whole report, so the shading of even rows carries on across
    // pages.
    if (info.OddEvenBackColor && recordNo % 2 == 0) {
      canvas.Brush = TdzBrush{kReportShade, bsSolid};
      canvas.Pen = TdzPen{kReportShade, psSolid, 1};
      canvas.PenWidthMM = 0;
      canvas.Rectangle(ucMillimetres, x, y, right, y + info.RowHeight);
    }
    // A clear brush makes the cell text draw without filling its background over the shading.
    canvas.Brush.Style = bsClear;
    for (std::size_t c = 0; c < report.Columns.size(); ++c) {
      const TdzColumnInfo& column = report.Columns[c];
      // A column without a field leaves its cell blank, but x still advances by its width and
      // margin.
      if (fields[c] >= 0) {
        canvas.Font = column.Font();
        const QString text = ReportCellText(records.FieldText(fields[c]));
        if (x + column.ColumnWidth > right) {
          WriteCell(canvas, text, column.Alignment, x, y, right, y + info.RowHeight, true);
          break;
        }
        WriteCell(canvas, text, column.Alignment, x, y, x + column.ColumnWidth, y + info.RowHeight, true);
      }
      x += column.ColumnWidth + column.ColumnMargin;
      // The row stops once the next column would start past the right edge.
      if (x > right) break;
    }
    ++result.Records;
    // Progress is reported after each record. A stop request ends the build after the current row,
    // before Next, and sets Stopped.
    if (progress) {
      progress->ShowProgress(preview.PageNumber(), result.Records, total);
      if (progress->StopRequested()) {
        result.Stopped = true;
        break;
      }
    }
    records.Next();
    y += info.RowHeight;
  }
  result.Pages = preview.PageCount();
  // Without a page sink the pages stay in the preview, so its view is refreshed and shown from the
  // first page.
  if (preview.PageSink() == nullptr) {
    preview.UpdatePageView();
    preview.GoToPage(1);
  }
  return result;
}

int ReportPageCount(const TdzPreview& preparedPreview, const TReportTemplate& report, int recordCount,
                    const TReportTextHeight& textHeight) {
  // Uses the same plan and break rule as BuildReport's loop, but with no single-page or stop
  // handling. Zero records still count as one page.
  const PagePlan plan = PlanPage(preparedPreview, report.Info, textHeight);
  int pages = 1;
  int rowsOnPage = 0;
  Extended y = plan.RowsTop;
  for (int i = 0; i < recordCount; ++i) {
    if (y > plan.Limit && rowsOnPage > 0) {
      ++pages;
      y = plan.RowsTop;
      rowsOnPage = 0;
    }
    ++rowsOnPage;
    y += report.Info.RowHeight;
  }
  return pages;
}

bool IsOfferedReportField(const QString& name) {
  // The three fixed names are refused in any letter case, so "checked" is excluded too.
  for (const char* fixed : {"Checked", "Group_No", "Member_No"})
    if (name.compare(QLatin1String(fixed), Qt::CaseInsensitive) == 0) return false;
  return true;
}

QStringList OfferedReportFields(const QStringList& names) {
  QStringList offered;
  for (const QString& name : names)
    if (IsOfferedReportField(name)) offered << name;
  return offered;
}

}  // namespace ornis
