#include "designfile/ObjectConversion.h"

#include <algorithm>

#include "core/ByteStream.h"
#include "objects/Label.h"

namespace ornis {

namespace {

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

std::uint8_t StoredTypeOf(const TDZGraphic& object) { return static_cast<std::uint8_t>(object.ObjectType()); }

TObjectType KindOfRecord(const ObjectRecord& record) {
  if (record.Type == 9) {
    const auto* image = std::get_if<ImageBody>(&record.Body);
    return image && image->ClipArt ? otClipArt : otImage;
  }
  return static_cast<TObjectType>(record.Type);
}

ObjectBody BodyOf(const TDZGraphic& object) {
  if (const auto* label = dynamic_cast<const TDZLabel*>(&object))
    return LabelBody{label->Caption(), TextOf(*label)};
  return EmptyBodyOf(object.ObjectType());
}

void ApplyBody(TDZGraphic& object, const ObjectBody& body) {
  if (auto* label = dynamic_cast<TDZLabel*>(&object)) {
    if (const auto* b = std::get_if<LabelBody>(&body)) {
      ApplyText(*label, b->Text);
      label->SetCaption(b->Caption);
    }
  }
}

}  // namespace ornis
