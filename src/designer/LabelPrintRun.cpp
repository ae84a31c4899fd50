#include "designer/LabelPrintRun.h"

#include <algorithm>
#include <climits>

#include "barcode/BarcodeTypes.h"
#include "core/TranslatedText.h"
#include "designer/Designer.h"
#include "objects/Barcode.h"
#include "objects/SerialNumbered.h"
#include "print/TdzPreview.h"

namespace ornis {

// The data table's place before the run and the run's start record; the
// table goes back to the first and both are freed whatever ends the run.
class TLabelPrintRun::DataPosition {
 public:
  explicit DataPosition(TPrintDataSet* data) : data_(data) {
    if (data_) before_ = data_->GetBookmark();
  }
  ~DataPosition() {
    if (!data_) return;
    try {
      data_->GotoBookmark(before_);
    } catch (...) {
      // The run's own error (if any) is the one the caller must see.
    }
    data_->FreeBookmark(before_);
    data_->FreeBookmark(start);
  }
  DataPosition(const DataPosition&) = delete;
  DataPosition& operator=(const DataPosition&) = delete;

  TPrintBookmark start;

 private:
  TPrintDataSet* data_;
  TPrintBookmark before_;
};

namespace {

// Controls bound to the table stay still while the run moves through it.
class ControlsDisabled {
 public:
  explicit ControlsDisabled(TPrintDataSet& data) : data_(data) { data_.DisableControls(); }
  ~ControlsDisabled() { data_.EnableControls(); }
  ControlsDisabled(const ControlsDisabled&) = delete;
  ControlsDisabled& operator=(const ControlsDisabled&) = delete;

 private:
  TPrintDataSet& data_;
};

// Why a barcode shows the error mark, for a person reading the message.
QString BarcodeProblem(const TDZBarcode& barcode) {
  const TBarcodeCheck& c = barcode.LastCheck();
  const QString type = BarcodeDisplayName(barcode.TypBarCode()).trimmed();
  if (!c.message.isEmpty()) return QStringLiteral("%1: %2").arg(type, c.message);
  switch (c.error) {
    case erCharOutOfSet:
      return QStringLiteral("%1: character '%2' at position %3 is not in its character set")
          .arg(type, QString(c.character), QString::number(c.position));
    case erCharMustBeSpace:
      return QStringLiteral("%1: the character at position %2 must be a space before the add-on")
          .arg(type, QString::number(c.position));
    case erBarcodeLengthInvalid: return QStringLiteral("%1: the text has a length it does not allow").arg(type);
    case erFirstCharMustBeZero: return QStringLiteral("%1: the first digit is not allowed").arg(type);
    case erCountCharMustBeEven: return QStringLiteral("%1: needs an even number of digits").arg(type);
    case erEmptyCode: return QStringLiteral("%1: the text is empty").arg(type);
    case erMustBe: return QStringLiteral("%1: the text must begin and end with one of A, B, C, D").arg(type);
    default: return QStringLiteral("%1: the symbol cannot be drawn (%2)").arg(type, LastPaintErrorName(c.error));
  }
}

// Counts the records of a data run and moves the table to its first record
// (bookmarked as start). Corrects PrintStartRecNo and PrintRecCount as the
// dialog would show them.
long long CountDataLabels(TdzPrintSettings& ps, TPrintDataSet& data, TPrintBookmark& start) {
  data.First();
  const int records = data.RecordCount();
  long long n = 0;
  // A first record below 1 cannot be reached; it means the first.
  if (!ps.PrintAllData && ps.PrintStartRecNo < 1) ps.PrintStartRecNo = 1;
  if (ps.PrintAllData) {
    start = data.GetBookmark();
    n = records;
  } else if (ps.PrintStartRecNo > records) {
    start = data.GetBookmark();
    ps.PrintStartRecNo = 1;
    if (ps.PrintRecCount < records) {
      n = ps.PrintRecCount;
    } else {
      n = records;
      ps.PrintRecCount = records;
    }
  } else {
    {
      ControlsDisabled still(data);
      data.MoveBy(ps.PrintStartRecNo - 1);
      start = data.GetBookmark();
    }
    const int remaining = records - ps.PrintStartRecNo + 1;
    if (ps.PrintRecCount >= remaining) {
      n = remaining;
      ps.PrintRecCount = remaining;
    } else {
      n = ps.PrintRecCount;
    }
  }
  if (ps.PrintMultiple) n *= ps.PrintMultipleCount;
  return n;
}

}  // namespace

TLabelPrintRun::TLabelPrintRun(TdzDesigner& designer, TdzPreview& preview, bool drawOutlines,
                               bool applyPrinterMargins)
    : designer_(designer), preview_(preview), ps_(designer.PrintSettings), sheet_(designer.SheetInfo()) {
  const int kind = ps_.PrintKind;
  result_.UnknownKind = kind != pkLabels && kind != pkSheets && kind != pkDataRecords;
  dataRun_ = kind == pkDataRecords;
  if (dataRun_) {
    data_ = ps_.DataSet;
    if (!data_ || !data_->Active()) throw TPrintError(Translated("PrintEngine", kDataFileNotOpen));
    // An empty table has nothing to print. (A record whose first field is
    // empty is still a record.)
    if (data_->IsEmpty()) throw TPrintError(Translated("PrintEngine", kNoDataToPrint));
  }
  position_ = std::make_unique<DataPosition>(data_);
  long long count = dataRun_ ? CountDataLabels(ps_, *data_, position_->start) : LabelsToPrint(ps_, sheet_);
  // A sheet without labels has no place to print on.
  if (sheet_.LabelCount() == 0) count = 0;
  total_ = static_cast<int>(std::clamp<long long>(count, 0, INT_MAX));
  result_.Total = total_;

  ox_ = applyPrinterMargins ? designer.PrinterLeftMargin : 0;
  oy_ = applyPrinterMargins ? designer.PrinterTopMargin : 0;
  cx_ = sheet_.ClipAdjustX;
  cy_ = sheet_.ClipAdjustY;

  // Copies of one record that follow each other share their serial value;
  // the engine then advances it once per record. This applies to data runs
  // only: the repetition settings mean nothing to the other kinds.
  copiesTogether_ = dataRun_ && ps_.PrintMultiple && !ps_.PrintMultiEach;
  objects_.reserve(designer.Objects().size());
  for (const auto& o : designer.Objects()) {
    PrintedObject p{o.get(), dynamic_cast<TSerialNumbered*>(o.get()), dynamic_cast<const TDZBarcode*>(o.get())};
    p.object->BeginPrint();
    if (p.serial) p.serial->SetAdvanceOnPrint(!copiesTogether_);
    objects_.push_back(p);
  }

  drawOutlines_ = drawOutlines;
  pictures_ = sheet_.LabelStyle == stImage;
  landscape_ = designer.Landscape();
  across_ = sheet_.LabelRows;
  down_ = sheet_.LabelCols;
  const QPoint start = ClampedStartLabel(ps_, sheet_);
  startSlot_ = std::max(0, start.y() * across_ + start.x());
  c_ = landscape_ ? across_ - start.x() - 1 : start.x();
  r_ = start.y();
  labelWidth_ = sheet_.LabelWidth();
  labelHeight_ = sheet_.LabelHeight();
  copies_ = ps_.PrintMultipleCount;
  setSize_ = dataRun_ && ps_.PrintMultiple && copies_ > 0 ? total_ / copies_ : 0;
  // The number of the current record in the table, for the problems.
  firstRecord_ = ps_.PrintAllData ? 1 : std::max(1, ps_.PrintStartRecNo);
  record_ = firstRecord_;
}

TLabelPrintRun::~TLabelPrintRun() = default;

int TLabelPrintRun::PageCount() const {
  const int perSheet = across_ * down_;
  if (total_ == 0 || perSheet <= 0) return 1;
  return static_cast<int>((static_cast<long long>(startSlot_) + total_ - 1) / perSheet + 1);
}

void TLabelPrintRun::PlaceOfSlot(int slot) {
  const int onSheet = slot % (across_ * down_);
  r_ = onSheet / across_;
  c_ = landscape_ ? across_ - 1 - onSheet % across_ : onSheet % across_;
}

void TLabelPrintRun::RestartSerials() {
  for (const PrintedObject& p : objects_) p.object->BeginPrint();
}

void TLabelPrintRun::Seek(int n) {
  const int perSheet = across_ * down_;
  n = std::clamp(n, 1, PageCount());
  // The first label of page n and its slot on the sheet.
  const long long first = n == 1 ? 1 : static_cast<long long>(n - 1) * perSheet - startSlot_ + 1;
  k_ = static_cast<int>(std::min<long long>(first, static_cast<long long>(total_) + 1));
  if (perSheet > 0) PlaceOfSlot(n == 1 ? startSlot_ : 0);
  const int j = k_ - 1;  // labels before it

  // Where the data table and the serials stand before label k: the serials
  // have advanced once per label since the last restart, or once per record
  // when the copies of a record follow each other.
  int offset = 0;     // records from the run's first record
  int advances = 0;   // serial steps since the last restart
  advance_ = false;
  if (!dataRun_ || !ps_.PrintMultiple) {
    offset = j;
    advances = j;
  } else if (ps_.PrintMultiEach) {
    offset = setSize_ > 0 ? j % setSize_ : j;
    advances = offset;
  } else if (copies_ > 0) {
    offset = j / copies_;
    advances = k_ >= 2 ? (k_ - 2) / copies_ : 0;
    advance_ = k_ >= 2 && (k_ - 1) % copies_ == 0;
  }
  RestartSerials();
  for (const PrintedObject& p : objects_)
    if (p.serial)
      for (int i = 0; i < advances; ++i) p.serial->AdvanceSerial();
  if (dataRun_ && data_) {
    ControlsDisabled still(*data_);
    data_->GotoBookmark(position_->start);
    if (offset > 0) data_->MoveBy(offset);
  }
  record_ = firstRecord_ + offset;
}

void TLabelPrintRun::NoteProblem(const TDZBarcode& barcode) {
  const QString why = BarcodeProblem(barcode);
  const QString line = dataRun_ ? QStringLiteral("record %1: %2").arg(record_).arg(why)
                                : QStringLiteral("label %1: %2").arg(k_).arg(why);
  const QString& key = dataRun_ ? line : why;
  if (reported_.contains(key)) return;
  reported_.insert(key);
  result_.Problems << line;
}

void TLabelPrintRun::RecordLabel() {
  Extended left, top, clipX, clipY;
  if (!landscape_) {
    left = (labelWidth_ + sheet_.DistRows) * c_ + (ox_ + sheet_.LeftMargin);
    top = (labelHeight_ + sheet_.DistCols) * r_ + (oy_ + sheet_.TopMargin);
    clipX = cx_;
    clipY = cy_;
  } else {
    left = (labelHeight_ + sheet_.DistCols) * r_ + (oy_ + sheet_.TopMargin);
    top = (labelWidth_ + sheet_.DistRows) * c_ + (sheet_.RightMargin - ox_);
    clipX = cy_;
    clipY = cx_;
  }
  for (const PrintedObject& p : objects_) {
    if (advance_ && p.serial) p.serial->AdvanceSerial();
    p.object->PrintTo(preview_, left, top, clipX, clipY);
    if (p.barcode && p.barcode->LastCheck().error != erOK) NoteProblem(*p.barcode);
  }
  ++result_.LabelsPrinted;
}

bool TLabelPrintRun::NextPlace() {
  if (!landscape_) {
    if (++c_ == across_) {
      c_ = 0;
      if (++r_ == down_) r_ = 0;
    }
    return c_ == 0 && r_ == 0;
  }
  if (--c_ < 0) {
    c_ = across_ - 1;
    if (++r_ == down_) r_ = 0;
  }
  return c_ == across_ - 1 && r_ == 0;
}

void TLabelPrintRun::NextRecord(int k) {
  if (!dataRun_) return;
  if (!ps_.PrintMultiple) {
    data_->Next();
    ++record_;
  } else if (ps_.PrintMultiEach) {
    if (setSize_ > 0 && k % setSize_ == 0) {
      // The next set starts again at the first record, serials too.
      data_->GotoBookmark(position_->start);
      record_ = firstRecord_;
      RestartSerials();
    } else {
      data_->Next();
      ++record_;
    }
  } else {
    advance_ = copies_ > 0 && k % copies_ == 0;
    if (advance_) {
      data_->Next();
      ++record_;
    }
  }
}

bool TLabelPrintRun::RecordPage() {
  // Picture labels lie under the page's labels, outlines over them.
  if (drawOutlines_ && pictures_) RecordLabelLayout(designer_, preview_, ox_, oy_);
  while (k_ <= total_) {
    RecordLabel();
    const bool pageFull = NextPlace();
    NextRecord(k_++);
    if (pageFull) break;
  }
  if (drawOutlines_ && !pictures_) RecordLabelLayout(designer_, preview_, ox_, oy_);
  return k_ <= total_;
}

}  // namespace ornis
