#pragma once
// The barcode engine as a model: TCustomEAN holds the text, the type and the
// drawing options of one symbol and draws it into any rectangle of any
// QPainter (screen, image, printer, PDF), or into a TBarcodePicture, the
// vector picture that the barcode design object keeps and prints at the
// printer's resolution. TEan draws one symbol; TEanMemo one per line.
//
// Typical use by the barcode design object:
//   TEan ean;
//   ean.SetTypBarCode(bcCode128);          // loads the type's sample text
//   ean.SetBarCode("ABC123");              // stored normalised (check digits)
//   TBarcodePicture pic = ean.Picture();   // the control's whole rectangle
//   if (ean.LastPaintError() != erOK) ...  // LastPaintErrorName(), LastErrorPosition()
//   pic.Play(painter, targetRect, IsPrinterDevice(painter));
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QStringList>

#include "barcode/BarcodePicture.h"
#include "barcode/BarcodeRenderer.h"
#include "barcode/BarcodeText.h"
#include "barcode/BarcodeTypes.h"
#include "core/Extended.h"

class QPainter;

namespace ornis {

class TCustomEAN : public QObject {
  Q_OBJECT

 public:
  explicit TCustomEAN(QObject* parent = nullptr);
  ~TCustomEAN() override;

  // --- text and type
  const QString& BarCode() const { return barCode_; }
  // Stores the normalised text (NormalizeBarCode), updates the automatic
  // captions, widens the control when AutoSize, fires OnChangeBarCode.
  void SetBarCode(const QString& text);
  TTypBarCode TypBarCode() const { return style_.TypBarCode; }
  // Loads the type's sample into BarCode, widens the control to MinWidth
  // when narrower, fires OnChangeTypCode.
  void SetTypBarCode(TTypBarCode type);
  QString SetOfChars() const { return BarcodeSetOfChars(style_.TypBarCode); }

  // --- drawing options (each setter repaints: fires Changed)
  const TBarcodeStyle& Style() const { return style_; }
  // All options at once; TypBarCode in style is applied without loading
  // the sample (the text is normalised again for the type).
  void SetStyle(const TBarcodeStyle& style);
  bool ShowLabels() const { return style_.ShowLabels; }
  void SetShowLabels(bool v) { Set(style_.ShowLabels, v); }
  bool StartStopLines() const { return style_.StartStopLines; }
  void SetStartStopLines(bool v) { Set(style_.StartStopLines, v); }
  bool Ean13AddUp() const { return style_.Ean13AddUp; }
  void SetEan13AddUp(bool v) { Set(style_.Ean13AddUp, v); }
  bool FontAutoSize() const { return style_.FontAutoSize; }
  void SetFontAutoSize(bool v) { Set(style_.FontAutoSize, v); }
  bool Security() const { return style_.Security; }
  void SetSecurity(bool v) { Set(style_.Security, v); }
  bool Transparent() const { return style_.Transparent; }
  void SetTransparent(bool v) { Set(style_.Transparent, v); }
  bool AutoCheckDigit() const { return style_.AutoCheckDigit; }
  void SetAutoCheckDigit(bool v) { Set(style_.AutoCheckDigit, v); }
  TColor BackgroundColor() const { return style_.BackgroundColor; }
  void SetBackgroundColor(TColor v) { Set(style_.BackgroundColor, v); }
  TColor LinesColor() const { return style_.LinesColor; }
  void SetLinesColor(TColor v) { Set(style_.LinesColor, v); }
  const QFont& Font() const { return style_.Font; }
  void SetFont(const QFont& v) { Set(style_.Font, v); }
  TColor FontColor() const { return style_.FontColor; }
  void SetFontColor(TColor v) { Set(style_.FontColor, v); }
  int Angle() const { return style_.Angle; }
  void SetAngle(int v) { Set(style_.Angle, v); }
  const QString& LabelMask() const { return style_.LabelMask; }
  void SetLabelMask(const QString& v) { Set(style_.LabelMask, v); }
  const TBarcodeCaption& Caption() const { return style_.Caption; }
  void SetCaption(const TBarcodeCaption& v);
  const TBarcodeCaption& CaptionBottom() const { return style_.CaptionBottom; }
  void SetCaptionBottom(const TBarcodeCaption& v);
  const TBarCodeHorzLines& HorzLines() const { return style_.HorzLines; }
  void SetHorzLines(const TBarCodeHorzLines& v);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  // Double-click opens no property editor (read by the view).
  bool DisableEditor() const { return disableEditor_; }
  void SetDisableEditor(bool v) { disableEditor_ = v; }

  // --- the control's rectangle, in pixels
  QSize Size() const { return size_; }
  int Width() const { return size_.width(); }
  int Height() const { return size_.height(); }
  void SetSize(QSize size);
  // Modules of the symbol for the current text, plus 1 (1 when the text fails its checks).
  int MinWidth() const;

  // --- results
  TLastPaintError LastPaintError() const { return lastError_; }
  int LastErrorPosition() const { return lastErrorPosition_; }  // 1-based, 0 when none
  QChar LastErrorChar() const { return lastErrorChar_; }
  // The checks of the current text, without drawing (the rectangle's size is not checked).
  TBarcodeCheck Check() const { return CheckBarCode(style_.TypBarCode, barCode_, style_.Symbol); }
  // Matrix kinds: why the last drawing failed, in words (empty when it did not).
  const QString& LastErrorMessage() const { return lastErrorMessage_; }
  const TSymbolOptions& SymbolOptions() const { return style_.Symbol; }
  void SetSymbolOptions(const TSymbolOptions& v) { Set(style_.Symbol, v); }

  // --- drawing
  // Draws into rect on any painter, as if rect were the control: the
  // rotation turns about its centre, point sizes use the device's
  // resolution, and a printer gets no error mark. Sets LastPaintError.
  void PaintTo(QPainter& painter, const QRect& rect);
  // The vector picture of the control's whole rectangle (Size()), fonts at
  // fontPPI. Sets LastPaintError.
  TBarcodePicture Picture(int fontPPI = 96);
  // A bitmap of the control's size. Sets LastPaintError.
  QImage ToImage();
  // Saves the drawing of the control's rectangle; the extension chooses the
  // format (.bmp, .png, .svg, .wmf, .emf, any letter case). Sets LastPaintError.
  bool SaveToFile(const QString& path, QString* error = nullptr);

 signals:
  void OnChangeBarCode();
  void OnChangeTypCode();
  // After each symbol drawn: its rectangle and text.
  void OnPaint(const QRect& rect, const QString& text);
  // Something that changes the drawing changed: repaint.
  void Changed();

 protected:
  // Draws the symbol or symbols into rect (the control's rectangle or the
  // painter's target) and records the result.
  virtual void DrawInto(TBarcodePicture& picture, const QRect& rect, const TBarcodeDrawOptions& options);
  // Draws one symbol and records its result (the first error wins when
  // several symbols are drawn).
  void DrawSymbol(TBarcodePicture& picture, const QString& text, const QRect& rect,
                  const TBarcodeDrawOptions& options);
  void ResetResult();
  void WidenToMinWidth();
  void UpdateAutoCaptions();

  template <typename T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    emit Changed();
  }

  TBarcodeStyle style_;
  QString barCode_;
  bool autoSize_ = true;
  bool disableEditor_ = false;
  QSize size_{264, 125};
  TLastPaintError lastError_ = erOK;
  int lastErrorPosition_ = 0;
  QChar lastErrorChar_;
  QString lastErrorMessage_;
};

class TEan : public TCustomEAN {
  Q_OBJECT

 public:
  explicit TEan(QObject* parent = nullptr) : TCustomEAN(parent) {}

  // Kept and stored for the property editor; no operation uses them.
  bool AutoInc = false;
  Extended AutoIncFrom = 0;
  Extended AutoIncTo = 0;
  QString FirstBarCode;
};

// One symbol per line of Lines, in equal horizontal bands; the captions
// are drawn in the first band only.
class TEanMemo : public TCustomEAN {
  Q_OBJECT

 public:
  explicit TEanMemo(QObject* parent = nullptr) : TCustomEAN(parent) {}

  const QStringList& Lines() const { return lines_; }
  void SetLines(const QStringList& lines);
  // The lines drawn: Lines, or one sample line when Lines is empty
  // ("9771210107001" for EAN-13, else "9771210").
  QStringList DrawnLines() const;

 protected:
  void DrawInto(TBarcodePicture& picture, const QRect& rect, const TBarcodeDrawOptions& options) override;

 private:
  QStringList lines_;
};

}  // namespace ornis
