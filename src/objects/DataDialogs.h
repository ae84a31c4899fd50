#pragma once
// The property dialogs of the data field and of the UDF text. The objects
// reach them through the surface's object dialogs (TDZSurface::ObjectDialogs):
// the user interface's implementation also derives from TDataDialogs.
// Without one, a data field keeps its settings and a UDF text keeps its
// defaults when drawn and changes nothing on a property edit.
#include <QString>
#include <QStringList>

#include "core/Extended.h"
#include "core/PenBrush.h"

namespace ornis {

// What the field dialog shows and gives back. Alignment is the radio index:
// 0 left, 1 centre, 2 right.
struct TFieldDialogValues {
  QStringList FieldNames;  // the open data set's fields in table order
  QString DataField;       // the current field (empty for a new field object)
  TFont Font;
  TColor Color = clWindow;
  int Alignment = 0;
  bool Transparent = true;
  bool AutoSize = true;
};

// What the UDF dialog shows and gives back. Alignment and Layout are the
// radio indexes (0 left, 1 centre, 2 right; 0 top, 1 centre, 2 bottom).
// The serial values are whole numbers from 1 to 2147483647 in the dialog;
// the object rounds what it gets back.
struct TFxLabelDialogValues {
  TFont Font;
  TColor Color = clWindow;
  int Alignment = 0;
  int Layout = 0;
  bool Transparent = true;
  bool AutoSize = true;
  Extended StartNo = 1, EndNo = 0, StepNo = 1;
  QString TokenStr;
};

// The entries of the field dialog's list: the data set's fields in table
// order, without the member table's bookkeeping fields ("Checked",
// "Group_No", "Member_No").
QStringList FieldDialogChoices(const QStringList& fieldNames);
// The entry the list starts on: the current field when it is listed, else
// the first (-1 for an empty list).
int FieldDialogStartIndex(const QStringList& choices, const QString& dataField);

class TDataDialogs {
 public:
  virtual ~TDataDialogs() = default;
  // The field dialog; true when closed with OK (values then hold the choice).
  virtual bool EditField(TFieldDialogValues& values) = 0;
  // The UDF dialog with the given title; true when closed with OK.
  virtual bool EditFxLabel(const QString& title, TFxLabelDialogValues& values) = 0;
};

class TDZSurface;
// The surface's data field and UDF dialogs, or null.
TDataDialogs* DataDialogsOf(const TDZSurface* surface);

}  // namespace ornis
