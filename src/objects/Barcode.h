#pragma once
// TDZBarcode: a linear barcode on the label. Its text is fixed, taken from a
// field of the surface's current data record (mail merge) or made from a
// serial number that advances with every printed label. The symbol is drawn
// by the barcode engine into a 264 x 125 pixel control and kept as a vector
// picture, which is stretched over the object's box on screen and replayed
// at the printer's own resolution on paper.
#include <memory>

#include "barcode/BarcodePicture.h"
#include "barcode/BarcodeText.h"
#include "barcode/SymbolDrawing.h"
#include "objects/BarcodeDialogs.h"
#include "objects/DataBinding.h"
#include "objects/Graphic.h"
#include "objects/SerialNumbered.h"
#include "print/PagePicture.h"

namespace ornis {

// The symbol as a page picture. A linear symbol is the engine's picture of
// its whole control stretched into the target (the error mark left out on a
// printer); a matrix symbol is its module matrix, drawn at the device's own
// pixels into the target. Either is turned by a quarter turn in the target.
class TBarcodeVectorPicture : public VectorPicture {
 public:
  explicit TBarcodeVectorPicture(TBarcodePicture picture, int angle = 0)
      : picture_(std::move(picture)), angle_(QuarterTurn(angle)) {}
  TBarcodeVectorPicture(TSymbolMatrix matrix, TSymbolLook look, int angle)
      : matrix_(std::move(matrix)), look_(std::move(look)), isMatrix_(true), angle_(QuarterTurn(angle)) {}
  const TBarcodePicture& Picture() const { return picture_; }
  bool IsMatrix() const { return isMatrix_; }
  const TSymbolMatrix& Matrix() const { return matrix_; }
  const TSymbolLook& Look() const { return look_; }
  int Angle() const { return angle_; }
  bool IsEmpty() const { return isMatrix_ ? matrix_.rows == 0 : picture_.IsEmpty(); }
  QRectF Frame() const override;
  void Draw(QPainter& painter, const QRectF& target) const override;

 private:
  TBarcodePicture picture_;
  TSymbolMatrix matrix_;
  TSymbolLook look_;
  bool isMatrix_ = false;
  int angle_ = 0;
};

// The symbol of the engine settings as the object keeps it: a matrix kind
// as its module matrix (or, when the text cannot be encoded, the engine's
// error mark), a linear kind as RenderBarcodePicture draws it; turned by
// the settings' Angle. error (optional) receives the engine's verdict.
std::shared_ptr<const TBarcodeVectorPicture> RenderBarcodeSymbol(const TBarcodeEngineValues& values,
                                                                 TBarcodeCheck* error = nullptr);

// The symbol of the engine settings, drawn as the barcode dialog's engine
// draws it: a 264 x 125 pixel control (widened when the symbol needs more
// modules), one whole number of pixels per module, long guard and start/stop
// bars, automatic check characters, add-on digits on top, the digit font as
// given, no captions, no horizontal lines, no rotation.
TBarcodePicture RenderBarcodePicture(const TBarcodeEngineValues& values);

// A serial value as its number text: whole numbers without decimals, exact
// up to 2^64; others in their shortest exact decimal form.
QString SerialNumberText(Extended value);
// The serial text of a label: the number, with zero fill padded with zeros
// in front to width characters or cut to its first width characters.
QString SerialText(Extended value, bool zeroFill, int width);

class TDZBarcode : public TDZGraphic, public TSerialNumbered {
 public:
  static constexpr int kMinNumberWidth = 1;
  static constexpr int kMaxNumberWidth = 8;
  // The text a field-bound barcode shows while its data set is closed.
  static QString ClosedDataText() { return QStringLiteral("x"); }
  // The engine's text when a new barcode's dialog opens.
  static QString NewBarcodeText() { return QStringLiteral("9771210107001"); }

  explicit TDZBarcode(TDZSurface* surface);

  // The rendered symbol (never null after construction).
  const std::shared_ptr<const TBarcodeVectorPicture>& Picture() const { return picture_; }

  TdzDataGubun DataGubun() const { return dataGubun_; }
  // A source other than the field source unbinds the field link.
  void SetDataGubun(TdzDataGubun value);
  const QString& DataField() const { return dataField_; }
  // Stores the name and binds again (see Rebind).
  void SetDataField(const QString& name);
  // True when the field link is bound to a field of the open data set.
  bool FieldBound() const { return link_.FieldBound(); }

  // Engine settings; each setter renders again.
  const TBarcodeEngineValues& EngineValues() const { return engine_; }
  void SetEngineValues(const TBarcodeEngineValues& values);
  TTypBarCode TypBarCode() const { return engine_.TypBarCode; }
  void SetTypBarCode(TTypBarCode type);
  const QString& BarCode() const { return engine_.BarCode; }
  void SetBarCode(const QString& text);
  // Quarter turn in the box: 0, 90, 180 or 270 degrees (others are rounded to one).
  int Angle() const { return engine_.Angle; }
  void SetAngle(int degrees);
  const TSymbolOptions& SymbolOptions() const { return engine_.Symbol; }
  void SetSymbolOptions(const TSymbolOptions& options);
  // The text template of dgTemplate (BarcodeTemplate.h).
  const QString& Template() const { return template_; }
  void SetTemplate(const QString& text);
  // Why the current text cannot be drawn (erOK when it can), with the
  // engine's words for matrix kinds; the object then shows the error mark.
  const TBarcodeCheck& LastCheck() const { return lastCheck_; }
  bool ShowLabels() const { return engine_.ShowLabels; }
  void SetShowLabels(bool value);
  bool Transparent() const { return engine_.Transparent; }
  void SetTransparent(bool value);
  TColor BackgroundColor() const { return engine_.BackgroundColor; }
  void SetBackgroundColor(TColor value);
  TColor LinesColor() const { return engine_.LinesColor; }
  void SetLinesColor(TColor value);
  const TFont& Font() const { return engine_.Font; }
  void SetFont(const TFont& font);

  // Serial numbering.
  Extended StartNo() const { return startNo_; }
  void SetStartNo(Extended v) { startNo_ = v; }
  Extended EndNo() const { return endNo_; }  // kept and stored, used by nothing
  void SetEndNo(Extended v) { endNo_ = v; }
  Extended StepNo() const { return stepNo_; }
  void SetStepNo(Extended v) { stepNo_ = v; }
  const QString& Prefix() const { return prefix_; }
  void SetPrefix(const QString& v) { prefix_ = v; }
  const QString& Suffix() const { return suffix_; }
  void SetSuffix(const QString& v) { suffix_ = v; }
  int NumberWidth() const { return numberWidth_; }
  // Clamped to 1..8.
  void SetNumberWidth(int v);
  bool ZeroFill() const { return zeroFill_; }
  void SetZeroFill(bool v) { zeroFill_ = v; }
  Extended CurrentNo() const { return currentNo_; }
  // The text of the serial number CurrentNo: Prefix + number + Suffix.
  QString SerialBarCode() const;

  // TSerialNumbered
  void AdvanceSerial() override { currentNo_ += stepNo_; }
  bool AdvanceOnPrint() const override { return advanceOnPrint_; }
  void SetAdvanceOnPrint(bool value) override { advanceOnPrint_ = value; }

  // Draws the symbol again from the object's settings and repaints.
  void RenderPicture();
  // Binding of a field-bound barcode: with an open data set the link is
  // bound to the field of that name when there is one (and the text follows
  // it); with a closed one (or none) the link is unbound and the text
  // becomes "x". Barcodes of the other sources stay unbound.
  void Rebind();

  void Paint(QPainter& painter) const override;
  bool Edit(int mode) override;
  bool CopyStyle(const TDZGraphic& source, int flags) override;
  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override;
  void BeginPrint() override { currentNo_ = startNo_; }

 private:
  void FollowRecord();
  // dgTemplate: the template filled from the current record.
  QString TemplateText() const;

  TBarcodeEngineValues engine_;
  QString template_;
  TBarcodeCheck lastCheck_;
  std::shared_ptr<const TBarcodeVectorPicture> picture_;
  TdzDataGubun dataGubun_ = dgFixed;
  QString dataField_;
  TFieldDataLink link_;
  Extended startNo_ = 0, endNo_ = 0, stepNo_ = 0, currentNo_ = 0;
  QString prefix_, suffix_;
  int numberWidth_ = 1;
  bool zeroFill_ = false;
  bool advanceOnPrint_ = true;
};

}  // namespace ornis
