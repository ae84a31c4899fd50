/*
 * Implements the label barcode object together with helpers that draw its symbol and format serial
 * numbers. Each engine setter stores its value in engine_ and calls RenderPicture, which rebuilds
 * the shared vector picture through RenderBarcodeSymbol and keeps the engine's verdict in
 * lastCheck_; Paint and PrintTo only draw that picture. The data link is given Rebind and
 * FollowRecord as its two callbacks, and both bring in text through SetBarCode. For the serial
 * source, BeginPrint resets the counter, PrintTo sets the serial text before drawing and advances
 * by the step afterwards.
 */
#include "objects/Barcode.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "barcode/Ean.h"
#include "objects/BarcodeTemplate.h"
#include "core/Fonts.h"
#include "objects/ObjectDialogs.h"
#include "objects/Surface.h"
#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"

namespace ornis {

TBarcodeDialogs* BarcodeDialogsOf(const TDZSurface* surface) {
  // The cast yields null both for a null surface and for dialogs that are not barcode dialogs.
  return surface ? dynamic_cast<TBarcodeDialogs*>(surface->ObjectDialogs()) : nullptr;
}

QRectF TBarcodeVectorPicture::Frame() const {
  // A 264 x 125 linear picture at 90 or 270 degrees gives a 125 x 264 frame.
  QSizeF size = isMatrix_ ? QSizeF(SymbolModuleSize(matrix_)) : QSizeF(picture_.Size());
  if (angle_ == 90 || angle_ == 270) size.transpose();
  return QRectF(QPointF(0, 0), size);
}

void TBarcodeVectorPicture::Draw(QPainter& painter, const QRectF& target) const {
  if (isMatrix_) {
    PaintSymbolMatrix(painter, target, matrix_, look_, angle_);
    return;
  }
  const bool printer = IsPrinterDevice(painter);
  if (angle_ == 0) {
    picture_.Play(painter, target, printer);
    return;
  }
  // The control's drawing stretched into the target turned back, then turned.
  painter.save();
  // Turning about the target's centre and drawing into a box with swapped sides centred on the
  // origin makes the turned drawing fill the target: a 100 x 40 target at 90 degrees plays into 40
  // x 100 from (-20, -50).
  painter.translate(target.center());
  painter.rotate(-angle_);
  QSizeF size = target.size();
  if (angle_ == 90 || angle_ == 270) size.transpose();
  picture_.Play(painter, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), printer);
  painter.restore();
}

std::shared_ptr<const TBarcodeVectorPicture> RenderBarcodeSymbol(const TBarcodeEngineValues& v, TBarcodeCheck* error) {
  // An invalid type falls back to EAN-13, as in the object's setters.
  const TTypBarCode type = IsValidBarcodeType(v.TypBarCode) ? v.TypBarCode : bcEan13;
  if (IsSymbolType(type)) {
    TSymbolEncoding e = EncodeSymbol(type, v.BarCode, v.Symbol);
    if (error) {
      *error = TBarcodeCheck{};
      error->error = e.error;
      error->position = e.position;
      // The position counts from 1; the offending character is copied only when the position lies
      // inside the text.
      if (e.position > 0 && e.position <= v.BarCode.size()) error->character = v.BarCode[e.position - 1];
      error->message = e.message;
      error->gs1Ai = e.gs1Ai;
      if (e.error == erOK) error->text = v.BarCode;
    }
    if (e.error == erOK) {
      TSymbolLook look;
      look.Foreground = v.LinesColor;
      look.Background = v.BackgroundColor;
      look.Transparent = v.Transparent;
      look.ShowText = v.ShowLabels;
      look.FontFamily = v.Font.Name;
      return std::make_shared<const TBarcodeVectorPicture>(std::move(e.matrix), look, v.Angle);
    }
    // The error mark of the engine over the whole box.
    return std::make_shared<const TBarcodeVectorPicture>(RenderBarcodePicture(v), v.Angle);
  }
  // Linear kinds are checked by CheckBarCode, apart from drawing, which happens even when the
  // check fails.
  if (error) *error = CheckBarCode(type, v.BarCode);
  return std::make_shared<const TBarcodeVectorPicture>(RenderBarcodePicture(v), v.Angle);
}

TBarcodePicture RenderBarcodePicture(const TBarcodeEngineValues& v) {
  TBarcodeStyle style;
  style.TypBarCode = IsValidBarcodeType(v.TypBarCode) ? v.TypBarCode : bcEan13;
  style.ShowLabels = v.ShowLabels;
  style.StartStopLines = true;
  style.Ean13AddUp = true;
  style.FontAutoSize = false;
  style.Security = true;
  style.Transparent = v.Transparent;
  style.AutoCheckDigit = true;
  style.BackgroundColor = v.BackgroundColor;
  style.LinesColor = v.LinesColor;
  style.Font = MakeFont(v.Font.Name, v.Font.Size, v.Font.Style);
  style.FontColor = v.Font.Color;
  style.Angle = 0;
  style.Caption.Text.clear();
  style.CaptionBottom.Text.clear();
  style.HorzLines.LinesCount = 0;
  style.Symbol = v.Symbol;
  // A fresh control each time: the symbol never depends on what was drawn before.
  TEan engine;
  engine.SetSize(QSize(264, 125));
  engine.SetStyle(style);
  engine.SetBarCode(v.BarCode);
  const TBarcodePicture drawn = engine.Picture(96);
  // A copy's item list holds just the items, without the room the drawing's
  // list grew into: a printed page keeps one picture for every serial.
  return TBarcodePicture(drawn);
}

QString SerialNumberText(Extended value) {
  // NaN, infinities and both signed zeros give "0".
  if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
  char buf[160];
  if (value == std::trunc(value)) {
    // The exact whole number, however large.
    std::snprintf(buf, sizeof buf, "%.0Lf", value);
    return QString::fromLatin1(buf);
  }
  // Finds the fewest significant digits, 1 to 20, whose %Lg text reads back as the same value; if
  // none does, digits ends at 21.
  int digits = 1;
  for (; digits < 21; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*Lg", digits, value);
    if (std::strtold(buf, nullptr) == value) break;
  }
  // The same significant digits written without an exponent.
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::clamp(digits - 1 - exponent, 0, 80);
  std::snprintf(buf, sizeof buf, "%.*Lf", decimals, value);
  QString text = QString::fromLatin1(buf);
  // Trailing zeros are stripped only after a decimal point, so a whole "100" keeps its zeros.
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  return text;
}

QString SerialText(Extended value, bool zeroFill, int width) {
  QString number = SerialNumberText(value);
  if (!zeroFill) return number;
  // "42" at width 5 becomes "00042"; "123456" at width 4 becomes "1234", keeping the leftmost
  // characters.
  if (number.size() < width) return QString(width - number.size(), QLatin1Char('0')) + number;
  return number.left(width);
}

TDZBarcode::TDZBarcode(TDZSurface* surface)
    : TDZGraphic(surface), link_(surface, {[this] { Rebind(); }, [this] { FollowRecord(); }}) {
  SetObjectType(otBarcode);
  SetKindCaption(KindCaptionOf(otBarcode));
  TBrush b = Brush();
  b.Style = bsClear;
  SetBrush(b);
  // Rendering in the constructor makes picture_ non-null from the start.
  RenderPicture();
}

void TDZBarcode::RenderPicture() {
  picture_ = RenderBarcodeSymbol(engine_, &lastCheck_);
  Invalidate();
}

void TDZBarcode::SetAngle(int degrees) {
  engine_.Angle = QuarterTurn(degrees);
  RenderPicture();
}

void TDZBarcode::SetSymbolOptions(const TSymbolOptions& options) {
  engine_.Symbol = options;
  RenderPicture();
}

void TDZBarcode::SetTemplate(const QString& text) {
  template_ = text;
  Rebind();
}

QString TDZBarcode::TemplateText() const {
  const TDataSource* source = link_.DataSource();
  // A missing data source or a field the source lacks expands to empty text.
  return ExpandBarcodeTemplate(template_, [source](const QString& name) {
    return source && source->HasField(name) ? source->FieldDisplayText(name) : QString();
  });
}

void TDZBarcode::SetEngineValues(const TBarcodeEngineValues& values) {
  engine_ = values;
  if (!IsValidBarcodeType(engine_.TypBarCode)) engine_.TypBarCode = bcEan13;
  engine_.Angle = QuarterTurn(engine_.Angle);
  RenderPicture();
}

void TDZBarcode::SetTypBarCode(TTypBarCode type) {
  engine_.TypBarCode = IsValidBarcodeType(type) ? type : bcEan13;
  RenderPicture();
}

void TDZBarcode::SetBarCode(const QString& text) {
  engine_.BarCode = text;
  RenderPicture();
}

void TDZBarcode::SetShowLabels(bool value) {
  engine_.ShowLabels = value;
  RenderPicture();
}

void TDZBarcode::SetTransparent(bool value) {
  engine_.Transparent = value;
  RenderPicture();
}

void TDZBarcode::SetBackgroundColor(TColor value) {
  engine_.BackgroundColor = value;
  RenderPicture();
}

void TDZBarcode::SetLinesColor(TColor value) {
  engine_.LinesColor = value;
  RenderPicture();
}

void TDZBarcode::SetFont(const TFont& font) {
  engine_.Font = font;
  RenderPicture();
}

void TDZBarcode::SetNumberWidth(int v) { numberWidth_ = std::clamp(v, kMinNumberWidth, kMaxNumberWidth); }

QString TDZBarcode::SerialBarCode() const {
  return prefix_ + SerialText(currentNo_, zeroFill_, numberWidth_) + suffix_;
}

void TDZBarcode::SetDataGubun(TdzDataGubun value) {
  dataGubun_ = value;
  // Only a field-bound or template barcode follows the data set.
  if (dataGubun_ != dgField && dataGubun_ != dgTemplate) link_.Unbind();
}

void TDZBarcode::SetDataField(const QString& name) {
  dataField_ = name;
  Rebind();
}

void TDZBarcode::Rebind() {
  if (dataGubun_ == dgTemplate) {
    // The link is bound to the first field of the template the table has,
    // so that every change of the current record fills the template again.
    link_.Unbind();
    if (link_.DataSetActive()) {
      for (const QString& name : TemplateFieldNames(template_)) {
        link_.Bind(name);
        if (link_.FieldBound()) break;
      }
      // The template is filled even when no field bound, with the missing fields empty.
      SetBarCode(TemplateText());
    } else {
      SetBarCode(ClosedDataText());
    }
    return;
  }
  if (dataGubun_ != dgField) {
    link_.Unbind();
    return;
  }
  if (link_.DataSetActive()) {
    link_.Bind(dataField_);
    // When the data set has no such field, the text stays as it was.
    if (link_.FieldBound()) SetBarCode(link_.DisplayText());
  } else {
    link_.Unbind();
    SetBarCode(ClosedDataText());
  }
}

void TDZBarcode::FollowRecord() {
  if (dataGubun_ == dgField && link_.FieldBound()) SetBarCode(link_.DisplayText());
  if (dataGubun_ == dgTemplate) SetBarCode(TemplateText());
}

void TDZBarcode::Paint(QPainter& painter) const {
  if (!picture_ || picture_->IsEmpty()) return;
  painter.save();
  // IntersectClip keeps any clip already set and limits the symbol to the label region as well.
  if (Surface()) painter.setClipRegion(Surface()->LabelRegion(), Qt::IntersectClip);
  const QRect b = GetBoundsRect();
  // The symbol is inset by the pen: width 3 gives h = 1 and e = 1, so the target runs from (x+1,
  // y+1) to (x+w-2, y+h-2); width 0 leaves the whole box.
  const int pw = Pen().Width;
  const int h = pw / 2;
  const int e = pw > 0 ? 1 : 0;
  const QPointF topLeft(b.x() + h, b.y() + h);
  const QPointF bottomRight(b.x() + b.width() - pw + e, b.y() + b.height() - pw + e);
  picture_->Draw(painter, QRectF(topLeft, bottomRight));
  painter.restore();
}

bool TDZBarcode::Edit(int mode) {
  TBarcodeDialogs* dialogs = BarcodeDialogsOf(Surface());
  // Without dialogs a new barcode keeps its defaults and a property edit
  // changes nothing.
  if (!dialogs) return mode != 2;
  TBarcodeDialogValues v;
  v.Engine = engine_;
  // Mode 2 edits an existing barcode and keeps its text; any other mode starts the dialog with the
  // sample text.
  if (mode != 2) v.Engine.BarCode = NewBarcodeText();
  v.Prefix = prefix_;
  v.Suffix = suffix_;
  v.StartNo = startNo_;
  v.EndNo = endNo_;
  v.StepNo = stepNo_;
  v.ZeroFill = zeroFill_;
  v.NumberWidth = numberWidth_;
  v.DataSet.Present = link_.HasDataSet();
  v.DataSet.Open = link_.DataSetActive();
  v.DataSet.FieldNames = link_.FieldNames();
  v.DataField = dataField_;
  v.DataGubun = dataGubun_;
  v.Template = template_;
  // A cancelled dialog changes nothing and returns false.
  if (!dialogs->EditBarcode(mode == 2, v)) return false;

  // Engine fields the dialog does not supply keep their current values.
  TBarcodeEngineValues taken = engine_;
  taken.TypBarCode = IsValidBarcodeType(v.Engine.TypBarCode) ? v.Engine.TypBarCode : bcEan13;
  taken.ShowLabels = v.Engine.ShowLabels;
  taken.Transparent = v.Engine.Transparent;
  taken.BackgroundColor = v.Engine.BackgroundColor;
  taken.LinesColor = v.Engine.LinesColor;
  taken.Font = v.Engine.Font;
  taken.Angle = QuarterTurn(v.Engine.Angle);
  taken.Symbol = v.Engine.Symbol;
  // The field source takes the text of the field bound so far; binding to
  // the chosen field below replaces it with that field's text.
  taken.BarCode = v.DataGubun == dgField ? link_.DisplayText() : v.Engine.BarCode;
  engine_ = taken;
  switch (v.DataGubun) {
    case dgField:
      // Set directly before SetDataField, because Rebind chooses by dataGubun_.
      dataGubun_ = dgField;
      SetDataField(v.DataField);
      break;
    case dgSerial:
      // SetDataGubun unbinds the field link for the serial source.
      SetDataGubun(dgSerial);
      prefix_ = v.Prefix;
      suffix_ = v.Suffix;
      startNo_ = v.StartNo;
      endNo_ = v.EndNo;
      stepNo_ = v.StepNo;
      zeroFill_ = v.ZeroFill;
      SetNumberWidth(v.NumberWidth);
      break;
    case dgTemplate:
      // Set before SetTemplate, since its Rebind takes the template branch by dataGubun_.
      dataGubun_ = dgTemplate;
      SetTemplate(v.Template);
      break;
    default:
      // Any other source becomes fixed text and unbinds the link.
      SetDataGubun(dgFixed);
      break;
  }
  // Renders even after the branch rendered, so serial and fixed sources also show the new engine
  // settings.
  RenderPicture();
  MarkModified();
  return true;
}

bool TDZBarcode::CopyStyle(const TDZGraphic& source, int flags) {
  const auto* src = dynamic_cast<const TDZBarcode*>(&source);
  if (!src) return false;
  TFont f = engine_.Font;
  // Bits 1, 2 and 4 select the font's name, size and style; flags 3 copies name and size, and
  // without any of these bits nothing renders again.
  if (flags & 1) f.Name = src->engine_.Font.Name;
  if (flags & 2) f.Size = src->engine_.Font.Size;
  if (flags & 4) f.Style = src->engine_.Font.Style;
  if (flags & 7) SetFont(f);
  return true;
}

void TDZBarcode::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  TDZGraphic::PrintTo(preview, left, top, clipX, clipY);
  const bool serial = dataGubun_ == dgSerial;
  // The serial text is set before drawing, which renders the symbol for this label through
  // SetBarCode.
  if (serial) SetBarCode(SerialBarCode());
  if (picture_ && !picture_->IsEmpty()) {
    // Without a surface the default clips are used.
    const PrintClips clips = Surface() ? BuildPrintClips(*Surface(), left, top, clipX, clipY) : PrintClips{};
    preview.Canvas().StretchDraw(TdzPicture::FromVector(picture_), ucMillimetres, left + LeftMM(), top + TopMM(),
                                 left + LeftMM() + WidthMM(), top + TopMM() + HeightMM(), clips.Outer,
                                 clips.Inner);
  }
  // Advancing after drawing makes the first label after BeginPrint show StartNo: start 1 and step
  // 1 print 1, 2, 3.
  if (serial && advanceOnPrint_) currentNo_ += stepNo_;
}

}  // namespace ornis
