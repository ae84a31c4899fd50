#pragma once
// TDZZipBarcode: the six-digit postal-code barcode. Its size is fixed
// (69.22 x 4.2 mm) and its bars do not follow the object's height. The code
// is kept as seven characters: the six digits and their check digit, in
// reverse order (the code's last digit first, the check digit last), which
// is also the order the bars are drawn in.
#include "objects/BarcodeDialogs.h"
#include "objects/DataBinding.h"
#include "objects/Graphic.h"

namespace ornis {

// The internal form of a postal code text: its digits (others dropped), the
// first six kept and padded with "0" to six, then the check digit
// (10 - digit sum mod 10) mod 10 in front, all reversed.
QString ZipInternalCode(const QString& text);
// The six digits of an internal form, in reading order.
QString ZipCodeOfInternal(const QString& internal);

class TDZZipBarcode : public TDZGraphic {
 public:
  // The code a field-bound postal barcode shows while its data set is closed.
  static QString ClosedDataCode() { return QStringLiteral("000000"); }

  explicit TDZZipBarcode(TDZSurface* surface);

  TdzDataGubun DataGubun() const { return dataGubun_; }
  // dgSerial is not a source of postal barcodes and is taken as dgFixed; a
  // fixed code unbinds the field link.
  void SetDataGubun(TdzDataGubun value);
  const QString& DataField() const { return dataField_; }
  void SetDataField(const QString& name);
  bool FieldBound() const { return link_.FieldBound(); }

  // The six digits.
  QString ZipCode() const { return ZipCodeOfInternal(code_); }
  // Normalises the text (ZipInternalCode) and repaints when the code changed.
  void SetZipCode(const QString& text);
  // The seven-character internal form.
  const QString& InternalCode() const { return code_; }

  TColor BarColor() const { return barColor_; }
  void SetBarColor(TColor c);
  TColor BackColor() const { return backColor_; }
  void SetBackColor(TColor c);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);

  // As for barcodes: bound to the field with an open data set; "000000"
  // with a closed one.
  void Rebind();

  void Paint(QPainter& painter) const override;
  // Takes only the rectangle's top-left corner; the size stays fixed.
  void SetBoundsRect(const QRect& rect) override;
  bool Edit(int mode) override;
  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override;
  // The size cannot be changed by handles or keys.
  void BeginResize(int x, int y, int handle) override;
  void DragResize(int x, int y) override;
  void EndResize(int x, int y) override;
  void CancelResize() override;
  bool ResizeBy(int dx, int dy) override;
  // Centres the object on the label.
  void FitToLabel() override;

 private:
  void FollowRecord();

  TdzDataGubun dataGubun_ = dgFixed;
  QString dataField_;
  TFieldDataLink link_;
  QString code_;
  TColor barColor_ = clBlack;
  TColor backColor_ = clWhite;
  bool transparent_ = false;
};

}  // namespace ornis
