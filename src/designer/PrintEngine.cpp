#include "designer/PrintEngine.h"

#include <QSet>
#include <algorithm>
#include <climits>
#include <vector>

#include "barcode/BarcodeTypes.h"
#include "core/Rounding.h"
#include "core/Units.h"
#include "designer/Designer.h"
#include "objects/Barcode.h"
#include "objects/SerialNumbered.h"
#include "print/TdzPreview.h"

namespace ornis {

namespace {

// The data table's place before the run and the run's start record; the
// table goes back to the first and both are freed whatever ends the run.
class DataPositionGuard {
 public:
  explicit DataPositionGuard(TPrintDataSet* data) : data_(data) {
    if (data_) before_ = data_->GetBookmark();
  }
  ~DataPositionGuard() {
    if (!data_) return;
    try {
      data_->GotoBookmark(before_);
    } catch (...) {
      // The run's own error (if any) is the one the caller must see.
    }
    data_->FreeBookmark(before_);
    data_->FreeBookmark(start);
  }
  DataPositionGuard(const DataPositionGuard&) = delete;
  DataPositionGuard& operator=(const DataPositionGuard&) = delete;

  TPrintBookmark start;

 private:
  TPrintDataSet* data_;
  TPrintBookmark before_;
};

// Controls bound to the table stay still while the run moves to its start.
class ControlsDisabled {
 public:
  explicit ControlsDisabled(TPrintDataSet& data) : data_(data) { data_.DisableControls(); }
  ~ControlsDisabled() { data_.EnableControls(); }
  ControlsDisabled(const ControlsDisabled&) = delete;
  ControlsDisabled& operator=(const ControlsDisabled&) = delete;

 private:
  TPrintDataSet& data_;
};

// Counts the records of a data run and moves the table to its first record
// (bookmarked as guard.start). Corrects PrintStartRecNo and PrintRecCount as
// the dialog would show them.
long long CountDataLabels(TdzPrintSettings& ps, TPrintDataSet& data, DataPositionGuard& guard) {
  data.First();
  const int records = data.RecordCount();
  long long n = 0;
  // A first record below 1 cannot be reached; it means the first.
  if (!ps.PrintAllData && ps.PrintStartRecNo < 1) ps.PrintStartRecNo = 1;
  if (ps.PrintAllData) {
    guard.start = data.GetBookmark();
    n = records;
  } else if (ps.PrintStartRecNo > records) {
    guard.start = data.GetBookmark();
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
      guard.start = data.GetBookmark();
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

struct PrintedObject {
  TDZGraphic* object;
  TSerialNumbered* serial;  // null for objects without a serial value
  const TDZBarcode* barcode;  // null for objects of other kinds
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

}  // namespace

TPrintRunResult RunPrintToPreview(TdzDesigner& designer, TdzPreview& preview, bool drawOutlines,
                                  bool singlePage, bool applyPrinterMargins) {
  TdzPrintSettings& ps = designer.PrintSettings;
  const TdzSheetInfo& sheet = designer.SheetInfo();
  TPrintRunResult result;
  const int kind = ps.PrintKind;
  result.UnknownKind = kind != pkLabels && kind != pkSheets && kind != pkDataRecords;
  const bool dataRun = kind == pkDataRecords;

  TPrintDataSet* data = nullptr;
  if (dataRun) {
    data = ps.DataSet;
    if (!data || !data->Active()) throw TPrintError(kDataFileNotOpen);
    // An empty table has nothing to print. (A record whose first field is
    // empty is still a record.)
    if (data->IsEmpty()) throw TPrintError(kNoDataToPrint);
  }
  {
  DataPositionGuard position(data);

  long long count = dataRun ? CountDataLabels(ps, *data, position) : LabelsToPrint(ps, sheet);
  // A sheet without labels has no place to print on.
  if (sheet.LabelCount() == 0) count = 0;
  const int n = static_cast<int>(std::clamp<long long>(count, 0, INT_MAX));
  result.Total = n;

  preview.Clear();
  {
    std::unique_ptr<TPrintProgress> progress = ps.ProgressFactory ? ps.ProgressFactory() : nullptr;

    const Extended ox = applyPrinterMargins ? designer.PrinterLeftMargin : 0;
    const Extended oy = applyPrinterMargins ? designer.PrinterTopMargin : 0;
    const Extended cx = sheet.ClipAdjustX;
    const Extended cy = sheet.ClipAdjustY;

    // Copies of one record that follow each other share their serial value;
    // the engine then advances it once per record. This applies to data runs
    // only: the repetition settings mean nothing to the other kinds.
    const bool copiesTogether = dataRun && ps.PrintMultiple && !ps.PrintMultiEach;
    std::vector<PrintedObject> objects;
    objects.reserve(designer.Objects().size());
    for (const auto& o : designer.Objects()) {
      PrintedObject p{o.get(), dynamic_cast<TSerialNumbered*>(o.get()), dynamic_cast<const TDZBarcode*>(o.get())};
      p.object->BeginPrint();
      if (p.serial) p.serial->SetAdvanceOnPrint(!copiesTogether);
      objects.push_back(p);
    }

    const bool pictures = sheet.LabelStyle == stImage;
    if (drawOutlines && pictures) RecordLabelLayout(designer, preview, ox, oy);

    const bool landscape = designer.Landscape();
    const int across = sheet.LabelRows;
    const int down = sheet.LabelCols;
    const QPoint start = ClampedStartLabel(ps, sheet);
    int c = landscape ? across - start.x() - 1 : start.x();
    int r = start.y();
    const Extended labelWidth = sheet.LabelWidth();
    const Extended labelHeight = sheet.LabelHeight();
    const int copies = ps.PrintMultipleCount;
    const int setSize = dataRun && ps.PrintMultiple && copies > 0 ? n / copies : 0;
    bool advance = false;  // advance the serials before the next label
    // The number of the current record in the table, for the problems.
    const int firstRecord = ps.PrintAllData ? 1 : std::max(1, ps.PrintStartRecNo);
    int record = firstRecord;
    QSet<QString> reported;

    for (int k = 1; k <= n; ++k) {
      Extended left, top, clipX, clipY;
      if (!landscape) {
        left = (labelWidth + sheet.DistRows) * c + (ox + sheet.LeftMargin);
        top = (labelHeight + sheet.DistCols) * r + (oy + sheet.TopMargin);
        clipX = cx;
        clipY = cy;
      } else {
        left = (labelHeight + sheet.DistCols) * r + (oy + sheet.TopMargin);
        top = (labelWidth + sheet.DistRows) * c + (sheet.RightMargin - ox);
        clipX = cy;
        clipY = cx;
      }
      for (const PrintedObject& p : objects) {
        if (advance && p.serial) p.serial->AdvanceSerial();
        p.object->PrintTo(preview, left, top, clipX, clipY);
        if (p.barcode && p.barcode->LastCheck().error != erOK) {
          const QString why = BarcodeProblem(*p.barcode);
          const QString line = dataRun ? QStringLiteral("record %1: %2").arg(record).arg(why)
                                       : QStringLiteral("label %1: %2").arg(k).arg(why);
          if (!reported.contains(dataRun ? line : why)) {
            reported.insert(dataRun ? line : why);
            result.Problems << line;
          }
        }
      }
      ++result.LabelsPrinted;

      bool pageFull;
      if (!landscape) {
        if (++c == across) {
          c = 0;
          if (++r == down) r = 0;
        }
        pageFull = c == 0 && r == 0;
      } else {
        if (--c < 0) {
          c = across - 1;
          if (++r == down) r = 0;
        }
        pageFull = c == across - 1 && r == 0;
      }
      if (pageFull && k < n) {
        if (singlePage) {
          result.Stopped = true;
          break;
        }
        if (progress) {
          progress->ShowProgress(preview.PageNumber(), k, n);
          if (progress->StopRequested()) {
            result.Stopped = true;
            break;
          }
        }
        if (drawOutlines && !pictures) RecordLabelLayout(designer, preview, ox, oy);
        preview.NewPage();
        if (drawOutlines && pictures) RecordLabelLayout(designer, preview, ox, oy);
      }

      if (!dataRun) continue;
      if (!ps.PrintMultiple) {
        data->Next();
        ++record;
      } else if (ps.PrintMultiEach) {
        if (setSize > 0 && k % setSize == 0) {
          // The next set starts again at the first record, serials too.
          data->GotoBookmark(position.start);
          record = firstRecord;
          for (const PrintedObject& p : objects) p.object->BeginPrint();
        } else {
          data->Next();
          ++record;
        }
      } else {
        advance = copies > 0 && k % copies == 0;
        if (advance) {
          data->Next();
          ++record;
        }
      }
    }
    if (drawOutlines && !pictures) RecordLabelLayout(designer, preview, ox, oy);
  }
  }
  // A normal end (also a stop): show the pages from the first.
  preview.UpdatePageView();
  preview.FirstPage();
  result.Pages = preview.PageCount();
  return result;
}

void RecordLabelLayout(const TdzDesigner& designer, TdzPreview& preview, Extended ox, Extended oy) {
  const TdzSheetInfo& s = designer.SheetInfo();
  const TDZSheet& outline = designer.Sheet();
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush = TdzBrush{clBlack, bsClear};
  const int penPixels = RoundHalfEven(static_cast<Extended>(ScreenPPI()) / 25.4L * designer.LabelOutlineWidth);
  canvas.Pen = TdzPen{designer.LabelOutlineColor, psSolid, std::max(penPixels, 1)};
  canvas.PenWidthMM = designer.LabelOutlineWidth;

  const Extended w = outline.WidthMM();
  const Extended h = outline.HeightMM();
  const bool landscape = designer.Landscape();
  // Corner ellipses of the label and of the hole turn with the label.
  const Extended cornerW = 2 * (landscape ? s.RoundHeight : s.RoundWidth);
  const Extended cornerH = 2 * (landscape ? s.RoundWidth : s.RoundHeight);
  const Extended holeCornerW = 2 * (landscape ? s.HoleRoundHeight : s.HoleRoundWidth);
  const Extended holeCornerH = 2 * (landscape ? s.HoleRoundWidth : s.HoleRoundHeight);
  TdzPicture picture;
  if (s.LabelStyle == stImage && !outline.Picture().isNull()) picture = TdzPicture::FromBitmap(outline.Picture());

  for (int r = 0; r < s.LabelCols; ++r) {
    for (int i = 0; i < s.LabelRows; ++i) {
      Extended left, top;
      if (!landscape) {
        const int c = i;
        left = w * c + (ox + s.LeftMargin) + c * s.DistRows;
        top = h * r + (oy + s.TopMargin) + r * s.DistCols;
      } else {
        const int c = s.LabelRows - 1 - i;
        left = w * r + (oy + s.TopMargin) + r * s.DistCols;
        top = h * c + (s.RightMargin - ox) + c * s.DistRows;
      }
      switch (s.LabelStyle) {
        case stRectangle:
          canvas.RoundRect(ucMillimetres, 1, left, top, left + w, top + h, cornerW, cornerH);
          break;
        case stEllipse: canvas.Ellipse(ucMillimetres, 1, left, top, left + w, top + h); break;
        case stImage:
          if (!picture.IsEmpty()) canvas.StretchDraw(picture, ucMillimetres, 1, left, top, left + w, top + h);
          continue;  // a picture label has no hole drawn
      }
      Extended x1, y1, x2, y2;
      if (!landscape) {
        x1 = left + s.HoleLeft;
        y1 = top + s.HoleTop;
        x2 = left + s.HoleLeft + s.HoleWidth;
        y2 = top + s.HoleTop + s.HoleHeight;
      } else {
        x1 = left + s.HoleTop;
        y1 = top + h - s.HoleLeft - s.HoleWidth;
        x2 = left + s.HoleTop + s.HoleHeight;
        y2 = top + h - s.HoleLeft;
      }
      if (s.HoleStyle == hsRectangle)
        canvas.RoundRect(ucMillimetres, 1, x1, y1, x2, y2, holeCornerW, holeCornerH);
      else if (s.HoleStyle == hsEllipse)
        canvas.Ellipse(ucMillimetres, 1, x1, y1, x2, y2);
    }
  }
}

TPrintRunResult TdzDesigner::PrintToPreview(TdzPreview& preview, bool drawOutlines, bool singlePage,
                                            bool applyPrinterMargins) {
  return RunPrintToPreview(*this, preview, drawOutlines, singlePage, applyPrinterMargins);
}

void TdzDesigner::DrawLabelLayout(TdzPreview& preview, Extended ox, Extended oy) const {
  RecordLabelLayout(*this, preview, ox, oy);
}

}  // namespace ornis
