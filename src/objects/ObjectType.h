#pragma once
// The kinds of design object and of mouse targets. The numbers are stored in
// design files as one byte.
#include <QString>
#include <cstdint>

namespace ornis {

enum TObjectType : std::uint8_t {
  otLabel = 0,
  otMemo = 1,
  otLine = 2,
  otArrow = 3,
  otRect = 4,
  otEllipse = 5,
  otData = 6,
  otBarcode = 7,
  otZipBarcode = 8,
  otImage = 9,
  otWordArt = 10,
  otFxLabel = 11,
  otClipArt = 12,
  otRoundRect = 13,
  otGradRect = 14,
  otSheet = 15,
  otDesigner = 16,
  otGroupInfo = 17,
  otNone = 18,
};

// The kind's display name, used in property dialog titles.
QString KindCaptionOf(TObjectType kind);

// True for the kinds the factory creates (0 to 14).
constexpr bool IsCreatableKind(int kind) { return kind >= otLabel && kind <= otGradRect; }

// Objects with a font of their own (texts, word art, a barcode's caption).
bool HasTextFont(TObjectType kind);
// Objects with a horizontal text alignment (texts and word art).
bool HasTextAlignment(TObjectType kind);
// Texts other than word art: labels, memos, data fields, UDF texts.
bool IsPlainText(TObjectType kind);
// Objects with a background or brush colour: texts, rectangles, ellipses.
bool HasFill(TObjectType kind);
// Objects with a pen colour: lines, arrows, rectangles, ellipses.
bool HasLine(TObjectType kind);

}  // namespace ornis
