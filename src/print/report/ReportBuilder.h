#pragma once
// Records a report of data records into a preview: a title row at the top of
// every page, one row per record with the chosen columns side by side,
// every other row shaded, the page header and footer of the template.
// Everything is recorded through the preview's canvas in millimetres.
#include <QString>
#include <functional>

#include "core/Extended.h"
#include "print/PageStyle.h"
#include "print/report/ReportRecords.h"
#include "print/report/ReportTemplate.h"

namespace ornis {

class TdzPreview;

// The progress of a report run, told after every record.
class TReportProgress {
 public:
  virtual ~TReportProgress() = default;
  // page: the page being filled; done: the records recorded so far; total:
  // the records of the run.
  virtual void ShowProgress(int page, int done, int total) = 0;
  // True once the user asked to stop; the run ends after this record.
  virtual bool StopRequested() const = 0;
};

// The height of the letter "H" in a font, in millimetres.
using TReportTextHeight = std::function<Extended(const TdzFont&)>;
class TdzCanvas;
// The canvas's own measure (TextHeightMM of "H"), the default.
TReportTextHeight CanvasTextHeight(TdzCanvas& canvas);

struct TReportBuildResult {
  int Records = 0;  // records recorded
  int Pages = 0;    // pages of the preview
  bool Stopped = false;
};

// The shade of every other row (red, green and blue 238).
inline constexpr TColor kReportShade = RGBColor(238, 238, 238);
// Room kept free above the bottom margin (millimetres).
inline constexpr int kReportBottomReserve = 9;

// Clears the preview and gives it the template's paper, orientation, title,
// margins, header and footer.
void PrepareReportPreview(TdzPreview& preview, const TdzPreviewInfo& info);

// The text of a record value as a cell shows it: line breaks become spaces,
// so that a memo keeps to its row.
QString ReportCellText(const QString& value);

// Records the report of records (from their first record) into preview.
// With singlePage the run ends when the first page is full. textHeight
// measures fonts (default: the canvas's measure of "H"). Progress, when
// given, is told after every record and may stop the run.
TReportBuildResult BuildReport(TdzPreview& preview, const TReportTemplate& report, TReportRecords& records,
                               bool singlePage, TReportProgress* progress = nullptr,
                               const TReportTextHeight& textHeight = {});

// The number of pages that BuildReport makes of recordCount records.
int ReportPageCount(const TdzPreview& preparedPreview, const TReportTemplate& report, int recordCount,
                    const TReportTextHeight& textHeight);

}  // namespace ornis
