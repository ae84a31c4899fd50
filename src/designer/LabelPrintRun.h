#pragma once
// One label print run, page by page: the state of the engine between pages
// (the next label, its place on the sheet, the data table's record, the
// serial values) and the recording of one page. A run can also go to the
// start of any page at once, so that a preview records only the pages it
// shows.
//
//   TLabelPrintRun run(designer, preview, true, false);  // throws TPrintError
//   while (run.RecordPage()) preview.NewPage();           // every page in order
//   run.Seek(40); run.RecordPage();                       // or page 40 alone
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

#include "core/Extended.h"
#include "designer/PrintDataSet.h"
#include "designer/PrintEngine.h"
#include "designer/PrintSettings.h"

namespace ornis {

class TdzDesigner;
class TdzPreview;
class TDZGraphic;
class TDZBarcode;
class TSerialNumbered;

class TLabelPrintRun {
 public:
  // Counts the labels of the run and makes the design's objects ready; a
  // data run that cannot start throws TPrintError before anything changes.
  // The data table goes back to the record that was current before the run
  // when the run is destroyed.
  TLabelPrintRun(TdzDesigner& designer, TdzPreview& preview, bool drawOutlines, bool applyPrinterMargins);
  ~TLabelPrintRun();
  TLabelPrintRun(const TLabelPrintRun&) = delete;
  TLabelPrintRun& operator=(const TLabelPrintRun&) = delete;

  // The labels of the run, and the pages they take (at least 1).
  int Total() const { return total_; }
  int PageCount() const;

  // Records the labels of the current page (and the label outlines or
  // pictures) on the preview's page being recorded; true when labels are
  // left for a next page.
  bool RecordPage();
  // Makes page n (1 to PageCount) the next page RecordPage records.
  void Seek(int n);

  // Total, LabelsPrinted, UnknownKind and Problems so far.
  const TPrintRunResult& Result() const { return result_; }

 private:
  class DataPosition;
  struct PrintedObject {
    TDZGraphic* object;
    TSerialNumbered* serial;    // null for objects without a serial value
    const TDZBarcode* barcode;  // null for objects of other kinds
  };

  void RecordLabel();
  // Moves to the place of the next label; true when the page is full.
  bool NextPlace();
  // Moves the data table and the serials on after label k.
  void NextRecord(int k);
  void RestartSerials();
  // Label slot s (counted from the first slot of a sheet) as column and row.
  void PlaceOfSlot(int slot);
  void NoteProblem(const TDZBarcode& barcode);

  TdzDesigner& designer_;
  TdzPreview& preview_;
  TdzPrintSettings& ps_;
  const TdzSheetInfo& sheet_;
  TPrintRunResult result_;
  bool dataRun_ = false;
  TPrintDataSet* data_ = nullptr;
  std::unique_ptr<DataPosition> position_;
  bool drawOutlines_ = false;
  bool pictures_ = false;
  bool landscape_ = false;
  bool copiesTogether_ = false;
  Extended ox_ = 0, oy_ = 0, cx_ = 0, cy_ = 0;
  Extended labelWidth_ = 0, labelHeight_ = 0;
  int across_ = 0, down_ = 0;
  int startSlot_ = 0;  // the first label's slot on the first sheet
  int total_ = 0;
  int copies_ = 0;
  int setSize_ = 0;
  int firstRecord_ = 1;
  std::vector<PrintedObject> objects_;
  QSet<QString> reported_;

  // Between labels.
  int k_ = 1;       // the next label, from 1
  int c_ = 0, r_ = 0;
  bool advance_ = false;  // advance the serials before the next label
  int record_ = 1;        // the table's record of the next label, for problems
};

}  // namespace ornis
