/*
 * Converts between live design objects and their stored record bodies, in both directions. BodyOf
 * tests the object's class with dynamic_cast in a fixed order and copies that class's own fields
 * into the matching body alternative. ApplyBody tries every class, and where the variant holds the
 * matching alternative it pushes the values back through the object's setters. Per-kind helpers in
 * the anonymous namespace do the copying, and text, font and JPEG option helpers are shared
 * between kinds. The apply helpers keep a set order because some setters derive further state,
 * such as auto size, field binding and the expanded caption, from values set before them.
 */
#include "designfile/ObjectConversion.h"

#include <algorithm>

#include "core/ByteStream.h"
#include "objects/Barcode.h"
#include "objects/DataField.h"
#include "objects/FxLabel.h"
#include "objects/GradRect.h"
#include "objects/Image.h"
#include "objects/Label.h"
#include "objects/Line.h"
#include "objects/Rect.h"
#include "objects/WordArt.h"
#include "objects/ZipBarcode.h"

namespace ornis {

namespace {

// Shared by every text-bearing kind. The font goes through FontRecordOf, so its size is clamped to
// one byte.
TextRecord TextOf(const TDZCustomLabel& l) {
  TextRecord t;
  t.AutoSize = l.AutoSize();
  t.WordWrap = l.WordWrap();
  t.Alignment = l.Alignment();
  t.Transparent = l.Transparent();
  t.Color = l.Color();
  t.Layout = l.Layout();
  t.Font = FontRecordOf(l.Font());
  return t;
}

// The text properties in their stored order; the bounds are applied after
// them by the reader, so auto size does not change what was stored.
void ApplyText(TDZCustomLabel& l, const TextRecord& t) {
  l.SetFont(FontOf(t.Font));
  l.SetAutoSize(t.AutoSize);
  l.SetWordWrap(t.WordWrap);
  l.SetAlignment(static_cast<TAlignment>(t.Alignment));
  l.SetTransparent(t.Transparent);
  l.SetColor(t.Color);
  l.SetLayout(static_cast<TTextLayout>(t.Layout));
}

// The fields only version 151 stores (angle, symbol options, template) are filled for every
// barcode. NeedsVersion151 in the body looks only at the type, the source and the angle, not at
// the symbol options or the template.
BarcodeBody BarcodeBodyOf(const TDZBarcode& b) {
  BarcodeBody r;
  r.DataGubun = b.DataGubun();
  r.DataField = b.DataField();
  r.TypBarCode = b.TypBarCode();
  r.BarCode = b.BarCode();
  r.ShowLabels = b.ShowLabels();
  r.Transparent = b.Transparent();
  r.BackgroundColor = b.BackgroundColor();
  r.LinesColor = b.LinesColor();
  r.Font = FontRecordOf(b.Font());
  r.StartNo = b.StartNo();
  r.EndNo = b.EndNo();
  r.StepNo = b.StepNo();
  r.Prefix = b.Prefix();
  r.Suffix = b.Suffix();
  r.NumberWidth = b.NumberWidth();
  r.ZeroFill = b.ZeroFill();
  r.Angle = b.Angle();
  const TSymbolOptions& o = b.SymbolOptions();
  r.EccLevel = o.EccLevel;
  r.SymbolSize = o.SymbolSize;
  r.Shape = static_cast<std::uint8_t>(o.Shape);
  r.Gs1 = o.Gs1;
  r.Eci = o.Eci;
  r.QuietZone = o.QuietZone;
  r.Template = b.Template();
  return r;
}

// An unknown source byte reads as the fixed source.
TdzDataGubun DataGubunOf(std::uint8_t stored) {
  // Bytes up to dgTemplate are cast straight through, so dgTemplate must stay the highest known
  // source.
  return stored <= dgTemplate ? static_cast<TdzDataGubun>(stored) : dgFixed;
}

// Engine values are gathered into one struct and set in a single call. The serial settings, source
// and field follow, and the template and the closed-data text come last because both checks read
// back the source already set.
void ApplyBarcode(TDZBarcode& b, const BarcodeBody& r) {
  TBarcodeEngineValues engine;
  engine.TypBarCode = static_cast<TTypBarCode>(r.TypBarCode);  // an unknown type draws as EAN 13
  engine.BarCode = r.BarCode;
  engine.ShowLabels = r.ShowLabels;
  engine.Transparent = r.Transparent;
  engine.BackgroundColor = r.BackgroundColor;
  engine.LinesColor = r.LinesColor;
  engine.Font = FontOf(r.Font);
  engine.Angle = r.Angle;
  engine.Symbol.EccLevel = r.EccLevel;
  engine.Symbol.SymbolSize = r.SymbolSize;
  engine.Symbol.Shape = r.Shape;
  // Any nonzero stored byte turns GS1 or ECI on.
  engine.Symbol.Gs1 = r.Gs1 != 0;
  engine.Symbol.Eci = r.Eci != 0;
  engine.Symbol.QuietZone = r.QuietZone;
  b.SetEngineValues(engine);
  b.SetStartNo(r.StartNo);
  b.SetEndNo(r.EndNo);
  b.SetStepNo(r.StepNo);
  b.SetPrefix(r.Prefix);
  b.SetSuffix(r.Suffix);
  b.SetNumberWidth(r.NumberWidth);  // clamped to 1..8
  b.SetZeroFill(r.ZeroFill);
  b.SetDataGubun(DataGubunOf(r.DataGubun));
  b.SetDataField(r.DataField);
  // The source is read back from the object, not the record, so an unknown stored byte (now
  // dgFixed) skips the template.
  if (b.DataGubun() == dgTemplate) b.SetTemplate(r.Template);  // filled from the current record
  // A field-bound barcode shows its field's text, or "x" without one.
  if (b.DataGubun() == dgField && !b.FieldBound()) b.SetBarCode(TDZBarcode::ClosedDataText());
}

void ApplyZipBarcode(TDZZipBarcode& z, const ZipBarcodeBody& r) {
  z.SetDataGubun(DataGubunOf(r.DataGubun));
  // The stored code first: binding then shows the bound field's code (or
  // "000000" with a closed table), so the first label printed is its record's.
  z.SetZipCode(r.ZipCode);
  z.SetDataField(r.DataField);
  z.SetTransparent(r.Transparent);
  z.SetBackColor(r.BackColor);
  z.SetBarColor(r.BarColor);
}

// Positional aggregate initialisation in LineBody's field order: direction, start style, start
// size, end style, end size. Reordering LineBody's fields would silently put values in the wrong
// places.
LineBody LineBodyOf(const TDZLine& l) {
  return LineBody{static_cast<std::uint8_t>(l.LineDirection()), static_cast<std::uint8_t>(l.StartArrowStyle()),
                  l.StartArrowSize(), static_cast<std::uint8_t>(l.EndArrowStyle()), l.EndArrowSize()};
}

void ApplyLine(TDZLine& l, const LineBody& r) {
  l.SetLineDirection(static_cast<TLineDirection>(r.LineDirection));
  l.SetStartArrowStyle(r.StartArrowStyle);
  l.SetStartArrowSize(r.StartArrowSize);
  l.SetEndArrowStyle(r.EndArrowStyle);
  l.SetEndArrowSize(r.EndArrowSize);
}

// Positional too: start colour, end colour, direction, precision, show frame, matching
// GradRectBody's field order.
GradRectBody GradRectBodyOf(const TDZGradRect& g) {
  return GradRectBody{g.StartColor(), g.EndColor(), static_cast<std::uint8_t>(g.Direction()), g.Precision(),
                      g.ShowFrame()};
}

void ApplyGradRect(TDZGradRect& g, const GradRectBody& r) {
  g.SetStartColor(r.StartColor);
  g.SetEndColor(r.EndColor);
  g.SetDirection(static_cast<TGradDirection>(r.Direction));
  g.SetPrecision(r.Precision);
  g.SetShowFrame(r.ShowFrame);
}

// JPEG options in their stored order: pixel format, scale, greyscale,
// performance, progressive display.
std::array<std::uint8_t, 5> StoredJpegOptions(const TJpegOptions& o) {
  // The order must match the indices JpegOptionsOf reads (0 to 4); the two change together.
  return {o.PixelFormat, o.Scale, static_cast<std::uint8_t>(o.Grayscale), o.Performance,
          static_cast<std::uint8_t>(o.ProgressiveDisplay)};
}

TJpegOptions JpegOptionsOf(const std::array<std::uint8_t, 5>& stored) {
  TJpegOptions o;
  o.PixelFormat = stored[0];
  o.Scale = stored[1];
  // Any nonzero byte reads as true for the two flags.
  o.Grayscale = stored[2] != 0;
  o.Performance = stored[3];
  o.ProgressiveDisplay = stored[4] != 0;
  return o;
}

// The picture bytes are taken as held, not re-encoded. For a picture that is not JPEG, JpegOptions
// stays all zero from its default.
ImageBody ImageBodyOf(const TDZImage& image) {
  ImageBody r;
  const StoredPicture& picture = image.Picture();
  r.PictureKind = picture.Kind();
  r.SizeMode = image.SizeMode();
  r.ClipArt = image.ClipArt();
  r.Data = picture.Bytes();
  if (picture.IsJpeg()) r.JpegOptions = StoredJpegOptions(picture.JpegOptions());
  return r;
}

// The picture is checked and decoded here: one that cannot be read fails
// the whole load (PictureError is a FormatError).
void ApplyImage(TDZImage& image, const ImageBody& r) {
  image.SetClipArt(r.ClipArt);
  // A stored kind of none leaves the image's picture as created and ignores the stored bytes.
  // Otherwise FromBytes decodes them and may throw, which aborts the load.
  if (r.PictureKind != pkNone)
    image.SetPicture(StoredPicture::FromBytes(static_cast<TPictureKind>(r.PictureKind), r.Data,
                                              JpegOptionsOf(r.JpegOptions)));
  image.SetSizeMode(r.SizeMode);
}

// TextOf reads AutoSize(), but the stored flag comes from StoredAutoSize(), so the record keeps
// the stored value rather than the live one.
WordArtBody WordArtBodyOf(const TDZWordArt& a) {
  WordArtBody r;
  r.WordartType = a.WordartType();
  r.Caption = a.Caption();
  r.Text = TextOf(a);
  r.Text.AutoSize = a.StoredAutoSize();
  r.Angle = a.Angle();
  r.RotateAngle = a.RotateAngle();
  r.ArcDirection = a.ArcDirection();
  r.ShowGuide = a.ShowGuide();
  r.ShowShadow = a.ShowShadow();
  r.ShadowColor = a.ShadowColor();
  r.ShadowAngle = a.ShadowAngle();
  r.ShadowDistance = a.ShadowDistance();
  r.Shadow3D = a.Shadow3D();
  r.Shadow3DColor = a.Shadow3DColor();
  r.Total3DStep = a.Total3DStep();
  return r;
}

// Through the setters in the stored order (the angles come out in 0..359).
void ApplyWordArt(TDZWordArt& a, const WordArtBody& r) {
  // Type and caption are set before the text properties, and the angles after, so the text setters
  // see the final caption.
  a.SetWordartType(static_cast<TWordArtType>(r.WordartType));
  a.SetCaption(r.Caption);
  ApplyText(a, r.Text);
  a.SetAngle(r.Angle);
  a.SetRotateAngle(r.RotateAngle);
  a.SetArcDirection(static_cast<TArcDirection>(r.ArcDirection));
  a.SetShowGuide(r.ShowGuide);
  a.SetShowShadow(r.ShowShadow);
  a.SetShadowColor(r.ShadowColor);
  a.SetShadowAngle(r.ShadowAngle);
  a.SetShadowDistance(r.ShadowDistance);
  a.SetShadow3D(r.Shadow3D);
  a.SetShadow3DColor(r.Shadow3DColor);
  a.SetTotal3DStep(r.Total3DStep);
}

// Fallback for kinds that no dynamic_cast branch in BodyOf matched. Any kind not listed gets the
// empty memo body.
ObjectBody EmptyBodyOf(TObjectType kind) {
  switch (kind) {
    case otLabel: return LabelBody{};
    case otMemo: return MemoBody{};
    case otLine: return LineBody{};
    case otRect: return RectBody{};
    case otEllipse: return EllipseBody{};
    case otData: return DataBody{};
    case otBarcode: return BarcodeBody{};
    case otZipBarcode: return ZipBarcodeBody{};
    case otImage: return ImageBody{};
    case otWordArt: return WordArtBody{};
    case otFxLabel: return FxLabelBody{};
    case otGradRect: return GradRectBody{};
    default: return MemoBody{};
  }
}

}  // namespace

// Clamped so any font size fits the byte: size 300 stores 255, and size -4 stores 0.
FontRecord FontRecordOf(const TFont& font) {
  return FontRecord{font.Name, static_cast<std::uint8_t>(std::clamp(font.Size, 0, 255)), font.Color, font.Style};
}

TFont FontOf(const FontRecord& r) {
  TFont f;
  f.Name = r.Name;
  f.Size = r.Size;
  f.Color = r.Color;
  f.Style = r.Style;
  return f;
}

// The numeric value of the object's type, cut to 8 bits.
std::uint8_t StoredTypeOf(const TDZGraphic& object) { return static_cast<std::uint8_t>(object.ObjectType()); }

// Only type byte 9 maps to two kinds. An image body with a nonzero clip-art flag gives otClipArt;
// a type-9 record without an image body gives otImage. Every other byte is cast straight to the
// kind.
TObjectType KindOfRecord(const ObjectRecord& record) {
  if (record.Type == 9) {
    const auto* image = std::get_if<ImageBody>(&record.Body);
    return image && image->ClipArt ? otClipArt : otImage;
  }
  return static_cast<TObjectType>(record.Type);
}

// The first matching branch wins, so a class deriving from another listed class must be tested
// before it.
ObjectBody BodyOf(const TDZGraphic& object) {
  if (const auto* label = dynamic_cast<const TDZLabel*>(&object))
    return LabelBody{label->Caption(), TextOf(*label)};
  if (const auto* data = dynamic_cast<const TDZData*>(&object)) return DataBody{data->DataField(), TextOf(*data)};
  if (const auto* fx = dynamic_cast<const TDZFxLabel*>(&object))
    return FxLabelBody{TextOf(*fx), fx->TokenStr(), fx->StartNo(), fx->EndNo(), fx->StepNo()};
  if (const auto* barcode = dynamic_cast<const TDZBarcode*>(&object)) return BarcodeBodyOf(*barcode);
  if (const auto* zip = dynamic_cast<const TDZZipBarcode*>(&object))
    return ZipBarcodeBody{zip->DataGubun(), zip->DataField(), zip->ZipCode(), zip->Transparent(), zip->BackColor(),
                          zip->BarColor()};
  if (const auto* line = dynamic_cast<const TDZLine*>(&object)) return LineBodyOf(*line);
  if (const auto* rect = dynamic_cast<const TDZRect*>(&object))
    return RectBody{rect->RoundWidth(), rect->RoundHeight()};
  if (const auto* grad = dynamic_cast<const TDZGradRect*>(&object)) return GradRectBodyOf(*grad);
  if (const auto* image = dynamic_cast<const TDZImage*>(&object)) return ImageBodyOf(*image);
  if (const auto* art = dynamic_cast<const TDZWordArt*>(&object)) return WordArtBodyOf(*art);
  return EmptyBodyOf(object.ObjectType());
}

// Every cast is tried, but each block also needs its own body alternative, so at most one block
// runs. A body of another kind is ignored without error, and memo and ellipse bodies have nothing
// to apply.
void ApplyBody(TDZGraphic& object, const ObjectBody& body) {
  if (auto* label = dynamic_cast<TDZLabel*>(&object)) {
    if (const auto* b = std::get_if<LabelBody>(&body)) {
      ApplyText(*label, b->Text);
      label->SetCaption(b->Caption);
    }
  }
  if (auto* data = dynamic_cast<TDZData*>(&object)) {
    if (const auto* b = std::get_if<DataBody>(&body)) {
      ApplyText(*data, b->Text);
      data->SetDataField(b->DataField);  // binds when the surface's table is open
    }
  }
  if (auto* fx = dynamic_cast<TDZFxLabel*>(&object)) {
    if (const auto* b = std::get_if<FxLabelBody>(&body)) {
      ApplyText(*fx, b->Text);
      fx->SetTokenStr(b->TokenStr);
      fx->SetStartNo(b->StartNo);
      fx->SetEndNo(b->EndNo);
      fx->SetStepNo(b->StepNo);
      fx->UpdateCaption();  // the caption is not stored: the text expanded now
    }
  }
  if (auto* barcode = dynamic_cast<TDZBarcode*>(&object))
    if (const auto* b = std::get_if<BarcodeBody>(&body)) ApplyBarcode(*barcode, *b);
  if (auto* zip = dynamic_cast<TDZZipBarcode*>(&object))
    if (const auto* b = std::get_if<ZipBarcodeBody>(&body)) ApplyZipBarcode(*zip, *b);
  if (auto* line = dynamic_cast<TDZLine*>(&object))
    if (const auto* b = std::get_if<LineBody>(&body)) ApplyLine(*line, *b);
  if (auto* rect = dynamic_cast<TDZRect*>(&object)) {
    if (const auto* b = std::get_if<RectBody>(&body)) {
      rect->SetRoundWidth(b->RoundWidth);
      rect->SetRoundHeight(b->RoundHeight);
    }
  }
  if (auto* grad = dynamic_cast<TDZGradRect*>(&object))
    if (const auto* b = std::get_if<GradRectBody>(&body)) ApplyGradRect(*grad, *b);
  if (auto* image = dynamic_cast<TDZImage*>(&object))
    if (const auto* b = std::get_if<ImageBody>(&body)) ApplyImage(*image, *b);
  if (auto* art = dynamic_cast<TDZWordArt*>(&object))
    if (const auto* b = std::get_if<WordArtBody>(&body)) ApplyWordArt(*art, *b);
}

}  // namespace ornis
