#pragma once
// What a label print run prints: the print settings the design surface
// holds and the print range dialog edits, with the surface's defaults, and
// the two things a run is connected to: the data table a data run walks and
// the maker of the progress window.
#include <QPoint>

#include "designer/PrintDataSet.h"
#include "designer/PrintRunProgress.h"
#include "sheets/SheetInfo.h"

namespace ornis {

// The three print kinds; any other value of PrintKind prints nothing.
enum TdzPrintKind : int { pkLabels = 1, pkSheets = 2, pkDataRecords = 3 };

struct TdzPrintSettings {
  int PrintKind = pkLabels;
  int PrintLabelCount = 1;    // kind 1
  int PrintSheetCount = 1;    // kind 2
  bool PrintAllData = true;   // kind 3: every record from the first
  int PrintStartRecNo = 1;    // kind 3 when not all: first record, from 1
  int PrintRecCount = 1;      // kind 3 when not all: number of records
  bool PrintMultiple = false; // kind 3: every record several times
  int PrintMultipleCount = 2;
  // False: the copies of one record follow each other (1 1 2 2 3 3);
  // true: the whole record set again and again (1 2 3 1 2 3).
  bool PrintMultiEach = false;
  // Zero-based row and column of the start label on the first sheet.
  int StartRow = 0;
  int StartCol = 0;

  // The active data table (not owned; none while no table is open).
  TPrintDataSet* DataSet = nullptr;
  // Makes the progress window of each run; none: no progress is shown.
  TPrintProgressFactory ProgressFactory;
};

// The start label a run begins at, as (column, row) inside the sheet: a row
// or column beyond the sheet (left from another product) is clamped to the
// last one, a negative one to the first.
QPoint ClampedStartLabel(const TdzPrintSettings& settings, const TdzSheetInfo& sheet);

// The labels to print for kinds 1 and 2 from the clamped start label
// (kind 2: every label of the sheets less those before the start label);
// 0 for any other kind, and for a sheet without labels.
long long LabelsToPrint(const TdzPrintSettings& settings, const TdzSheetInfo& sheet);

}  // namespace ornis
