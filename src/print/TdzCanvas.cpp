/*
 * Builds page objects from the canvas's current brush, pen, font and pen width, and appends them
 * to the preview's recording page. Each operation converts its coordinates to hundredths of a
 * millimetre through SetRect or SetLine, then fills the object's own fields. It attaches clip
 * descriptors through WithClips where given, and hands the object to Add. Add moves the object
 * into the preview, records it as the last object and emits the change signal. Text is measured on
 * a one-pixel image set to the screen's resolution, so the heights are screen heights whatever
 * device the pages are drawn on later.
 */
#include "print/TdzCanvas.h"

#include <QFontMetrics>

#include "core/Rounding.h"
#include "core/Units.h"
#include "print/TdzPreview.h"

namespace ornis {

namespace {

// All four edges use the same unit code. They are stored as given: left and right, or top and
// bottom, are never swapped.
void SetRect(std::int32_t& left, std::int32_t& top, std::int32_t& right, std::int32_t& bottom, int units,
             Extended x1, Extended y1, Extended x2, Extended y2) {
  left = ToHundredths(units, x1);
  top = ToHundredths(units, y1);
  right = ToHundredths(units, x2);
  bottom = ToHundredths(units, y2);
}

// Used by every filled shape. The brush, pen and PenWidthMM are copied by value at the time of the
// call, so later changes to the canvas do not affect an object already made.
template <class Shape>
std::unique_ptr<Shape> MakeShape(const TdzCanvas& canvas, int units, Extended x1, Extended y1, Extended x2,
                                 Extended y2) {
  auto shape = std::make_unique<Shape>();
  SetRect(shape->Left, shape->Top, shape->Right, shape->Bottom, units, x1, y1, x2, y2);
  shape->Brush = canvas.Brush;
  shape->Pen = canvas.Pen;
  shape->PenWidthMM = canvas.PenWidthMM;
  return shape;
}

// Lines and arrows keep their start in Left/Top and their end in X2/Y2, and take no brush.
void SetLine(TdzLineObject& line, const TdzCanvas& canvas, int units, Extended x1, Extended y1, Extended x2,
             Extended y2) {
  line.Left = ToHundredths(units, x1);
  line.Top = ToHundredths(units, y1);
  line.X2 = ToHundredths(units, x2);
  line.Y2 = ToHundredths(units, y2);
  line.Pen = canvas.Pen;
  line.PenWidthMM = canvas.PenWidthMM;
}

// Returns its argument; the callers here use only the assignments.
template <class T>
T* WithClips(T* object, const ClipDescriptor& outer, const ClipDescriptor& inner) {
  object->OuterClip = outer;
  object->InnerClip = inner;
  return object;
}

// A text box or word art over a rectangle, with the current brush, pen and
// font, on the current page.
template <class T>
std::unique_ptr<T> MakeBoxedText(const TdzCanvas& canvas, int page, const QString& text, int units,
                                 Extended left, Extended top, Extended right, Extended bottom) {
  auto object = std::make_unique<T>();
  SetRect(object->Left, object->Top, object->Right, object->Bottom, units, left, top, right, bottom);
  object->PageNumber = page;
  object->Brush = canvas.Brush;
  object->Pen = canvas.Pen;
  object->Font = canvas.Font;
  object->Text = text;
  return object;
}

}  // namespace

TdzCanvas::TdzCanvas(TdzPreview& preview) : preview_(preview), measure_(1, 1, QImage::Format_RGB32) {
  // A 96 ppi screen gives 96 / 0.0254 = 3779.53, which rounds to 3780 dots per metre. QFontMetrics
  // built on this image then measures at that resolution.
  const int dotsPerMeter = RoundHalfEven(ScreenPPI() / 0.0254L);
  measure_.setDotsPerMeterX(dotsPerMeter);
  measure_.setDotsPerMeterY(dotsPerMeter);
}

template <class T>
T* TdzCanvas::Add(std::unique_ptr<T> object) {
  // The pointer is taken before the move, because ownership passes to the preview's page.
  T* raw = object.get();
  preview_.AddObject(std::move(object));
  last_ = raw;
  // Emitted after last_ is set, so a handler already sees the new object as LastObject.
  emit preview_.OnCanvasChange();
  return raw;
}

TdzTextObject* TdzCanvas::TextOut(const QString& text, int units, Extended x, Extended y) {
  auto object = std::make_unique<TdzTextObject>();
  object->Left = ToHundredths(units, x);
  object->Top = ToHundredths(units, y);
  object->PageNumber = preview_.RecordingPageNumber();
  // A plain text copies only the brush and font; no pen is recorded.
  object->Brush = Brush;
  object->Font = Font;
  object->Text = text;
  return Add(std::move(object));
}

int TdzCanvas::LayoutHeightPx(const QString& text, int alignment, int widthPx) const {
  const QFont font = ToQFont(Font, ScreenPPI());
  const QFontMetrics fm(font, &measure_);
  // The layout rectangle is 1 << 20 pixels high, so height never cuts the text short. A negative
  // width is clamped to 0.
  int flags = Qt::AlignTop | Qt::TextExpandTabs | Qt::TextWordWrap;
  // Any alignment other than taRight or taCentre lays the text out left-aligned.
  flags |= alignment == taRight ? Qt::AlignRight : alignment == taCentre ? Qt::AlignHCenter : Qt::AlignLeft;
  return fm.boundingRect(QRect(0, 0, widthPx > 0 ? widthPx : 0, 1 << 20), flags, text).height();
}

Extended TdzCanvas::TextRect(const QString& text, int alignment, int units, bool add, Extended left,
                             Extended top, Extended right, Extended bottom) {
  auto object =
      MakeBoxedText<TdzTextBoxObject>(*this, preview_.RecordingPageNumber(), text, units, left, top, right, bottom);
  object->Alignment = alignment;
  object->VerticalLayout = vlTop;
  object->WordWrap = true;

  // The text laid out at screen resolution within the box's width.
  const int ppi = ScreenPPI();
  // The width comes from the stored, already rounded hundredths, not from the call's coordinates.
  const int widthPx = DeviceCoord(object->Right, ppi) - DeviceCoord(object->Left, ppi);
  const int heightPx = text.isEmpty() ? 0 : LayoutHeightPx(text, alignment, widthPx);
  // A 40 px layout at 96 ppi gives 40 * 2540 / 96 = 1058.33, stored as 1058 hundredths (10.58 mm).
  const std::int32_t height = ToHundredths(ucHundredths, heightPx * 2540.0L / ppi);
  // Only a bottom at or below zero after conversion is replaced. A positive bottom is kept, but
  // the return value is still the laid-out height.
  if (object->Bottom <= 0) object->Bottom = object->Top + height;
  // Without add, the object is destroyed when the call returns, and neither LastObject nor
  // OnCanvasChange changes.
  if (add) Add(std::move(object));
  return FromHundredths(units, height);
}

TdzLineObject* TdzCanvas::Line(int units, Extended x1, Extended y1, Extended x2, Extended y2) {
  // Delegates with default-constructed clip descriptors.
  return Line(units, x1, y1, x2, y2, ClipDescriptor{}, ClipDescriptor{});
}

TdzRectangleShape* TdzCanvas::Rectangle(int units, Extended x1, Extended y1, Extended x2, Extended y2) {
  return Rectangle(units, x1, y1, x2, y2, ClipDescriptor{}, ClipDescriptor{});
}

TdzEllipseShape* TdzCanvas::Ellipse(int units, int layoutFlag, Extended x1, Extended y1, Extended x2,
                                    Extended y2) {
  auto object = MakeShape<TdzEllipseShape>(*this, units, x1, y1, x2, y2);
  // No clip descriptors are set here, so the object keeps its defaults.
  object->LayoutFlag = layoutFlag;
  return Add(std::move(object));
}

TdzRoundRectShape* TdzCanvas::RoundRect(int units, int layoutFlag, Extended x1, Extended y1, Extended x2,
                                        Extended y2, Extended cornerWidth, Extended cornerHeight) {
  auto object = MakeShape<TdzRoundRectShape>(*this, units, x1, y1, x2, y2);
  object->LayoutFlag = layoutFlag;
  // The corner sizes are converted with the same unit code as the corners.
  object->CornerWidth = ToHundredths(units, cornerWidth);
  object->CornerHeight = ToHundredths(units, cornerHeight);
  return Add(std::move(object));
}

TdzGraphicObject* TdzCanvas::StretchDraw(const TdzPicture& picture, int units, int layoutFlag, Extended x1,
                                         Extended y1, Extended x2, Extended y2) {
  auto object = std::make_unique<TdzGraphicObject>();
  SetRect(object->Left, object->Top, object->Right, object->Bottom, units, x1, y1, x2, y2);
  object->LayoutFlag = layoutFlag;
  // The page keeps its own copy, so the caller's picture may change or be destroyed afterwards.
  object->Picture = OwnedPageCopy(picture);
  return Add(std::move(object));
}

TdzUnits TdzCanvas::TextHeightMM(const QString& text) const {
  // An empty text returns zero before any font is built.
  if (text.isEmpty()) return TdzUnits::FromValue(0);
  const int ppi = ScreenPPI();
  const QFontMetrics fm(ToQFont(Font, ppi), &measure_);
  // fm.height() is one line of the font, whatever the text contains; the text only decides between
  // zero and that height. A 22 px line at 96 ppi gives 22 * 2540 / 96 = 582.08, stored as 582.
  return TdzUnits::FromValue(ToHundredths(ucHundredths, fm.height() * 2540.0L / ppi));
}

// --- variants with clip descriptors ---------------------------------------

TdzEllipseShape* TdzCanvas::Ellipse(int units, Extended x1, Extended y1, Extended x2, Extended y2,
                                    const ClipDescriptor& outer, const ClipDescriptor& inner) {
  // Unlike the variant with layoutFlag, LayoutFlag is not set here and keeps the object's default.
  auto object = MakeShape<TdzEllipseShape>(*this, units, x1, y1, x2, y2);
  WithClips(object.get(), outer, inner);
  return Add(std::move(object));
}

TdzLineObject* TdzCanvas::Line(int units, Extended x1, Extended y1, Extended x2, Extended y2,
                               const ClipDescriptor& outer, const ClipDescriptor& inner) {
  auto object = std::make_unique<TdzLineObject>();
  SetLine(*object, *this, units, x1, y1, x2, y2);
  WithClips(object.get(), outer, inner);
  return Add(std::move(object));
}

TdzRectangleShape* TdzCanvas::Rectangle(int units, Extended x1, Extended y1, Extended x2, Extended y2,
                                        const ClipDescriptor& outer, const ClipDescriptor& inner) {
  auto object = MakeShape<TdzRectangleShape>(*this, units, x1, y1, x2, y2);
  WithClips(object.get(), outer, inner);
  return Add(std::move(object));
}

TdzRoundRectShape* TdzCanvas::RoundRect(int units, Extended x1, Extended y1, Extended x2, Extended y2,
                                        Extended cornerWidth, Extended cornerHeight, const ClipDescriptor& outer,
                                        const ClipDescriptor& inner) {
  auto object = MakeShape<TdzRoundRectShape>(*this, units, x1, y1, x2, y2);
  object->CornerWidth = ToHundredths(units, cornerWidth);
  object->CornerHeight = ToHundredths(units, cornerHeight);
  WithClips(object.get(), outer, inner);
  return Add(std::move(object));
}

TdzArrowObject* TdzCanvas::Arrow(int units, Extended x1, Extended y1, Extended x2, Extended y2,
                                 const ArrowMarks& marks, const ClipDescriptor& outer,
                                 const ClipDescriptor& inner) {
  auto object = std::make_unique<TdzArrowObject>();
  SetLine(*object, *this, units, x1, y1, x2, y2);
  object->StartStyle = marks.StartStyle;
  // The mark sizes are set in millimetres directly, not converted with units, so they stay the
  // same whatever unit code the line uses.
  object->StartSize.SetMillimetres(marks.StartSizeMM);
  object->EndStyle = marks.EndStyle;
  object->EndSize.SetMillimetres(marks.EndSizeMM);
  object->LineDirection = marks.LineDirection;
  WithClips(object.get(), outer, inner);
  return Add(std::move(object));
}

TdzGradRectShape* TdzCanvas::GradRect(int units, Extended x1, Extended y1, Extended x2, Extended y2,
                                      const GradientSpec& gradient, const ClipDescriptor& outer,
                                      const ClipDescriptor& inner) {
  auto object = MakeShape<TdzGradRectShape>(*this, units, x1, y1, x2, y2);
  object->StartColor = gradient.StartColor;
  object->EndColor = gradient.EndColor;
  object->Direction = gradient.Direction;
  // Bands and Border are copied as given, unchecked.
  object->Bands = gradient.Bands;
  object->Border = gradient.Border;
  WithClips(object.get(), outer, inner);
  return Add(std::move(object));
}

TdzZipBarcode* TdzCanvas::ZipBarcode(const QString& code, TColor barColor, bool transparent, TColor backColor,
                                     int units, Extended x1, Extended y1, Extended x2, Extended y2,
                                     const ClipDescriptor& outer, const ClipDescriptor& inner) {
  // Built as a shape, so besides its own bar and background colours it also carries the canvas
  // brush, pen and PenWidthMM.
  auto object = MakeShape<TdzZipBarcode>(*this, units, x1, y1, x2, y2);
  // The code string is stored exactly as passed.
  object->Digits = code;
  object->BarColor = barColor;
  object->Transparent = transparent;
  object->BackColor = backColor;
  WithClips(object.get(), outer, inner);
  return Add(std::move(object));
}

TdzGraphicObject* TdzCanvas::StretchDraw(const TdzPicture& picture, int units, Extended x1, Extended y1,
                                         Extended x2, Extended y2, const ClipDescriptor& outer,
                                         const ClipDescriptor& inner) {
  auto object = std::make_unique<TdzGraphicObject>();
  SetRect(object->Left, object->Top, object->Right, object->Bottom, units, x1, y1, x2, y2);
  // No LayoutFlag is set in this variant.
  object->Picture = OwnedPageCopy(picture);
  WithClips(object.get(), outer, inner);
  return Add(std::move(object));
}

TdzTextBoxObject* TdzCanvas::TextRect(const QString& text, int alignment, int layout, bool wordWrap, int units,
                                      Extended left, Extended top, Extended right, Extended bottom,
                                      const ClipDescriptor& outer, const ClipDescriptor& inner, bool literal) {
  // Nothing is measured here: a bottom at or below zero stays as it is.
  auto object =
      MakeBoxedText<TdzTextBoxObject>(*this, preview_.RecordingPageNumber(), text, units, left, top, right, bottom);
  object->Alignment = alignment;
  object->VerticalLayout = layout;
  object->WordWrap = wordWrap;
  // The literal flag is only stored here; this call makes no check on the text's content.
  object->Literal = literal;
  WithClips(object.get(), outer, inner);
  return Add(std::move(object));
}

TdzWordArtObject* TdzCanvas::WordArt(const QString& text, const WordArtSettings& settings, int units,
                                     Extended left, Extended top, Extended right, Extended bottom,
                                     const ClipDescriptor& outer, const ClipDescriptor& inner) {
  auto object =
      MakeBoxedText<TdzWordArtObject>(*this, preview_.RecordingPageNumber(), text, units, left, top, right, bottom);
  // The settings are copied whole. The pen, brush and font come from MakeBoxedText.
  object->Settings = settings;
  WithClips(object.get(), outer, inner);
  return Add(std::move(object));
}

}  // namespace ornis
