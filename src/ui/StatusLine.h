#pragma once
// The texts of the main window's status line.
#include <QString>

#include "core/Extended.h"
#include "sheets/SheetInfo.h"

namespace ornis {

// Pane 1 with a design open: "description: label (paper [w x h unit],
// Size: lw x lh unit,  kind: rows x cols = n EA)", lengths in the unit
// ("mm", or "Inch": millimetres / 25.4). Built in one pass, so texts from
// the catalogue appear as they are.
QString SheetStatusLine(const TdzSheetInfo& sheet, const QString& unit);
// Pane 2: "当前数据: record / count".
QString RecordStatusLine(int record, int count);
// Pane 3: "X: x  Y: y" in millimetres, two decimals.
QString PointerStatusLine(Extended xMM, Extended yMM);

}  // namespace ornis
