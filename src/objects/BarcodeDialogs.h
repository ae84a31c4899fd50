#pragma once
// The barcode and postal barcode dialogs. The objects reach them through the
// surface's object dialogs (TDZSurface::ObjectDialogs): the user interface's
// implementation also derives from TBarcodeDialogs. Without one, Edit (2)
// changes nothing and a new barcode keeps its defaults.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "barcode/BarcodeTypes.h"
#include "barcode/SymbolEncoder.h"
#include "core/Color.h"
#include "core/Extended.h"
#include "core/PenBrush.h"

namespace ornis {

// Where a barcode's text comes from (stored as one byte). dgTemplate: a
// text of literal parts and "{field}" names filled from the current record
// (several fields in one symbol, such as a contact card).
enum TdzDataGubun : std::uint8_t { dgFixed = 0, dgField = 1, dgSerial = 2, dgTemplate = 3 };

// The barcode engine settings an object pushes into the engine and takes
// back from it. The defaults are those of the dialog's engine when it is made.
struct TBarcodeEngineValues {
  TTypBarCode TypBarCode = bcEan13;
  QString BarCode = QStringLiteral("9771210107001");
  bool ShowLabels = true;
  bool Transparent = false;
  TColor BackgroundColor = clWhite;
  TColor LinesColor = clBlack;
  // "Arial" of 21 pixels at 96 pixels per inch.
  TFont Font{QStringLiteral("Arial"), 16, clBlack, 0};
  // Quarter turn of the symbol in the object's box: 0, 90, 180 or 270
  // degrees counter-clockwise.
  int Angle = 0;
  // The options of the matrix kinds.
  TSymbolOptions Symbol;
  bool operator==(const TBarcodeEngineValues&) const = default;
};

// The data set a dialog's source choice and field list are set up from.
struct TDialogDataSet {
  bool Present = false;   // the surface has a data source
  bool Open = false;      // its table is open
  QStringList FieldNames;  // the open table's fields in table order
};

// What the barcode dialog shows and gives back.
struct TBarcodeDialogValues {
  TBarcodeEngineValues Engine;
  // The serial settings.
  QString Prefix, Suffix;
  Extended StartNo = 1, EndNo = 0, StepNo = 1;
  bool ZeroFill = false;
  int NumberWidth = 1;
  // Set-up of the source choice and the field list; on OK the chosen ones.
  TDialogDataSet DataSet;
  QString DataField;
  TdzDataGubun DataGubun = dgFixed;
  // dgTemplate: literal text with "{field}" names.
  QString Template;
};

// What the postal barcode dialog shows and gives back.
struct TZipBarcodeDialogValues {
  QString ZipCode = QStringLiteral("000000");  // six digits
  TColor BarColor = clBlack;
  TColor BackColor = clWhite;
  bool Transparent = false;
  TDialogDataSet DataSet;
  QString DataField;
  TdzDataGubun DataGubun = dgFixed;  // dgFixed or dgField
};

class TBarcodeDialogs {
 public:
  virtual ~TBarcodeDialogs() = default;
  // The barcode dialog, made once and shared by every barcode of the
  // surface, with its engine. A property edit (pushEngine) first gives the
  // engine values.Engine; a new barcode leaves the engine as the last edit
  // left it and only sets its text to values.Engine.BarCode. True when
  // closed with OK: values then hold the engine's settings and what the
  // user chose.
  virtual bool EditBarcode(bool pushEngine, TBarcodeDialogValues& values) = 0;
  // The postal barcode dialog; true when closed with OK.
  virtual bool EditZipBarcode(TZipBarcodeDialogValues& values) = 0;
};

class TDZSurface;
// The surface's barcode dialogs, or null.
TBarcodeDialogs* BarcodeDialogsOf(const TDZSurface* surface);

}  // namespace ornis
