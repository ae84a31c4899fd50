/*
 * Holds one symbol's text, style and control size, and turns them into drawings. Each setter
 * stores its value and emits Changed so views repaint. SetBarCode also normalises the text for the
 * current type, refreshes the ISBN, ISSN and ISMN captions and may widen the control. PaintTo and
 * Picture first clear the last result, then build the draw options and call the virtual DrawInto.
 * DrawInto passes each symbol to DrawSymbol, which keeps only the first failure; TEanMemo
 * overrides DrawInto to draw one band per line.
 */
#include "barcode/Ean.h"

#include <QPaintDevice>
#include <QPainter>

#include "barcode/ModuleString.h"
#include "barcode/SymbolDrawing.h"

namespace ornis {

// The initial text is stored directly, without NormalizeBarCode, and construction emits no
// signals.
TCustomEAN::TCustomEAN(QObject* parent) : QObject(parent), barCode_(QStringLiteral("9771210107001")) {}

TCustomEAN::~TCustomEAN() = default;

void TCustomEAN::SetBarCode(const QString& text) {
  // The text is normalised for the type already in style_, so a caller changing both must set the
  // type first, as SetTypBarCode does.
  barCode_ = NormalizeBarCode(style_.TypBarCode, text);
  UpdateAutoCaptions();
  // SetSize emits Changed itself when the width grows, so Changed can fire twice here.
  if (autoSize_) WidenToMinWidth();
  emit Changed();
  emit OnChangeBarCode();
}

void TCustomEAN::SetTypBarCode(TTypBarCode type) {
  // An invalid type is ignored: nothing changes and no signal fires.
  if (!IsValidBarcodeType(type)) return;
  style_.TypBarCode = type;
  // The type is stored first so the sample is normalised for it; Changed and OnChangeBarCode fire
  // before OnChangeTypCode.
  SetBarCode(BarcodeSample(type));
  // Unlike SetBarCode, this widening ignores AutoSize, but it never makes the control narrower.
  WidenToMinWidth();
  emit OnChangeTypCode();
}

void TCustomEAN::SetStyle(const TBarcodeStyle& style) {
  style_ = style;
  // An invalid type in the new style falls back to bcEan13 rather than rejecting the style.
  if (!IsValidBarcodeType(style_.TypBarCode)) style_.TypBarCode = bcEan13;
  // The current text is normalised again; no sample is loaded, nothing is widened and
  // OnChangeBarCode does not fire.
  barCode_ = NormalizeBarCode(style_.TypBarCode, barCode_);
  UpdateAutoCaptions();
  emit Changed();
}

void TCustomEAN::SetCaption(const TBarcodeCaption& v) {
  style_.Caption = v;
  UpdateAutoCaptions();
  emit Changed();
}

void TCustomEAN::SetCaptionBottom(const TBarcodeCaption& v) {
  style_.CaptionBottom = v;
  UpdateAutoCaptions();
  emit Changed();
}

void TCustomEAN::SetHorzLines(const TBarCodeHorzLines& v) {
  style_.HorzLines = v;
  emit Changed();
}

void TCustomEAN::SetAutoSize(bool v) {
  autoSize_ = v;
  if (autoSize_) WidenToMinWidth();
}

void TCustomEAN::SetSize(QSize size) {
  // An unchanged size emits nothing.
  if (size == size_) return;
  size_ = size;
  emit Changed();
}

int TCustomEAN::MinWidth() const {
  const TBarcodeCheck check = Check();
  // A failing text yields 1, so WidenToMinWidth widens only a control narrower than one pixel.
  if (check.error != erOK) return 1;
  if (IsSymbolType(style_.TypBarCode)) {
    const TSymbolEncoding e = EncodeSymbol(style_.TypBarCode, barCode_, style_.Symbol);
    return SymbolModuleSize(e.matrix).width() + 1;
  }
  // The module count comes from check.text, the text as the checks left it, rather than barCode_;
  // for example, 95 modules give 96.
  return BuildModules(style_.TypBarCode, check.text, {style_.ShowLabels, style_.AutoCheckDigit}).Count() + 1;
}

void TCustomEAN::WidenToMinWidth() {
  const int min = MinWidth();
  if (size_.width() < min) SetSize(QSize(min, size_.height()));
}

void TCustomEAN::UpdateAutoCaptions() {
  const TTypBarCode t = style_.TypBarCode;
  // Only these three types have automatic captions; the captions of every other type are left
  // untouched.
  if (t != bcISBN && t != bcISSN && t != bcISMN) return;
  const QString prefix = t == bcISBN ? QStringLiteral("ISBN ") : t == bcISSN ? QStringLiteral("ISSN ") : QStringLiteral("ISMN ");
  for (TBarcodeCaption* c : {&style_.Caption, &style_.CaptionBottom}) {
    if (!c->AutoCaption) continue;
    // For example, "9781234567897" under ISBN gives "ISBN 9781234567897"; a caption is hidden
    // while the text is empty.
    c->Text = prefix + barCode_.left(13);
    c->Visible = !barCode_.isEmpty();
  }
}

void TCustomEAN::ResetResult() {
  lastError_ = erOK;
  lastErrorPosition_ = 0;
  lastErrorChar_ = QChar();
  lastErrorMessage_.clear();
}

void TCustomEAN::DrawSymbol(TBarcodePicture& picture, const QString& text, const QRect& rect,
                            const TBarcodeDrawOptions& options) {
  const TBarcodeDrawResult r = DrawBarcode(style_, text, rect, options, picture);
  if (r.error == erOK) {
    emit OnPaint(rect, text);
    return;
  }
  // Once an error is recorded, later failures leave it alone until ResetResult clears it before
  // the next drawing.
  if (lastError_ != erOK) return;
  lastError_ = r.error;
  lastErrorPosition_ = r.check.position;
  lastErrorChar_ = r.check.character;
  lastErrorMessage_ = r.check.message;
}

void TCustomEAN::DrawInto(TBarcodePicture& picture, const QRect& rect, const TBarcodeDrawOptions& options) {
  DrawSymbol(picture, barCode_, rect, options);
}

void TCustomEAN::PaintTo(QPainter& painter, const QRect& rect) {
  ResetResult();
  TBarcodePicture picture;
  TBarcodeDrawOptions options;
  const QPaintDevice* device = painter.device();
  // With no device, or a device reporting no positive vertical DPI, text is measured at 96 pixels
  // per inch.
  options.fontPPI = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
  options.printer = IsPrinterDevice(painter);
  DrawInto(picture, rect, options);
  // The symbol is drawn into a picture first and then replayed onto the painter.
  picture.Play(painter, options.printer);
}

TBarcodePicture TCustomEAN::Picture(int fontPPI) {
  ResetResult();
  // The picture is sized to the control, and the symbol fills it from the origin.
  TBarcodePicture picture(size_);
  TBarcodeDrawOptions options;
  options.fontPPI = fontPPI;
  DrawInto(picture, QRect(QPoint(0, 0), size_), options);
  return picture;
}

// Each call draws afresh and resets the last result.
QImage TCustomEAN::ToImage() { return Picture().ToImage(); }

bool TCustomEAN::SaveToFile(const QString& path, QString* error) { return Picture().SaveToFile(path, error); }

// ---------------------------------------------------------------- TEanMemo

void TEanMemo::SetLines(const QStringList& lines) {
  lines_ = lines;
  // The lines are stored as given and are normalised only when drawn.
  emit Changed();
}

QStringList TEanMemo::DrawnLines() const {
  if (!lines_.isEmpty()) return lines_;
  return {style_.TypBarCode == bcEan13 ? QStringLiteral("9771210107001") : QStringLiteral("9771210")};
}

void TEanMemo::DrawInto(TBarcodePicture& picture, const QRect& rect, const TBarcodeDrawOptions& options) {
  const QStringList lines = DrawnLines();
  const int count = static_cast<int>(lines.size());
  TBarcodeDrawOptions band = options;
  // A NaN x marks an unset centre; every band then gets the centre of the whole rectangle rather
  // than its own.
  if (std::isnan(band.centre.x())) band.centre = QPointF(rect.left() + rect.width() / 2.0, rect.top() + rect.height() / 2.0);
  for (int i = 0; i < count; ++i) {
    // Bounds come from cumulative 64-bit products, so the bands tile without gaps or overflow; for
    // example, height 100 over 3 lines gives bands 0-33, 33-66 and 66-100.
    const int top = rect.top() + static_cast<int>(static_cast<long long>(rect.height()) * i / count);
    const int bottom = rect.top() + static_cast<int>(static_cast<long long>(rect.height()) * (i + 1) / count);
    // Captions are drawn in the first band only.
    band.captions = options.captions && i == 0;
    DrawSymbol(picture, lines[i], QRect(rect.left(), top, rect.width(), bottom - top), band);
  }
}

}  // namespace ornis
