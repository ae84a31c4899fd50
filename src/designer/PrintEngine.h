#pragma once
// The label print engine: lays the one label of the design surface onto
// every label of as many sheets as a run needs, from the start label on, for
// a number of labels, a number of sheets or the records of the data table,
// and records the pages in a preview. It never talks to a printer: the
// preview shows the pages and prints them.
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "core/Extended.h"
#include "designer/PrintRunProgress.h"

namespace ornis {

class TdzDesigner;
class TdzPreview;

// The two errors of a data run; the caller shows Text in its error display.
class TPrintError : public std::runtime_error {
 public:
  explicit TPrintError(const QString& text) : std::runtime_error(text.toStdString()), Text(text) {}
  QString Text;
};

inline const QString kDataFileNotOpen = QStringLiteral(QT_TRANSLATE_NOOP("PrintEngine", "数据文件未打开."));
inline const QString kNoDataToPrint = QStringLiteral(QT_TRANSLATE_NOOP("PrintEngine", "没有要打印的数据."));

// What a run did.
struct TPrintRunResult {
  int Total = 0;          // labels the run was asked to print
  int LabelsPrinted = 0;  // labels recorded
  int Pages = 0;          // pages in the preview afterwards
  bool Stopped = false;   // ended early by the stop button or SinglePage
  bool UnknownKind = false;  // PrintKind is none of 1, 2, 3
  // Objects that could not draw their content and show the error mark
  // instead (a barcode whose symbol cannot carry a record's text):
  // "record N: why" in data runs (N counted from the table's first record),
  // "label N: why" otherwise; once per record or label and reason.
  QStringList Problems;
  bool NothingPrinted() const { return LabelsPrinted == 0; }
};

// Records the run in preview (its earlier pages are dropped). drawOutlines
// records the label outlines (or label pictures) of every page; singlePage
// stops when the first page is full; applyPrinterMargins adds the printer's
// margin corrections. A data run that cannot start throws TPrintError before
// anything is recorded; any error leaves the data table on the record that
// was current before the run.
TPrintRunResult RunPrintToPreview(TdzDesigner& designer, TdzPreview& preview, bool drawOutlines,
                                  bool singlePage, bool applyPrinterMargins);

// Records the outlines (or pictures) of all labels of one sheet on the
// preview's current page, shifted by the offsets (ox, oy), as label layout.
void RecordLabelLayout(const TdzDesigner& designer, TdzPreview& preview, Extended ox, Extended oy);

}  // namespace ornis
