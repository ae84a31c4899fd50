#pragma once
// The limits of the stored values of a design: the reader refuses a value
// outside its limit, and the writer brings every value inside it before
// writing, so that whatever is saved can be opened again.
//
//   in.Ext(kPenWidthLimit)               // reading: FormatError outside
//   out.Ext(c.PenWidth, kPenWidthLimit)  // writing: clamped (NaN to 0)
#include <cstdint>

#include "barcode/BarcodeTypes.h"
#include "core/Extended.h"

namespace ornis {

// A length or number stored as an extended float: finite, within [Min, Max].
struct ExtLimit {
  const char* What;
  Extended Min;
  Extended Max;
};

// A 32-bit integer within [Min, Max].
struct IntLimit {
  const char* What;
  std::int32_t Min;
  std::int32_t Max;
};

// A byte holding an enumeration (0 .. Max) or a flag (Max 1).
struct ByteLimit {
  const char* What;
  std::uint8_t Max;
};

// The value the writer stores for v: v clamped into the limit; NaN becomes
// 0 (or the nearest end of the limit when 0 lies outside it).
Extended ClampToLimit(Extended v, const ExtLimit& limit);
std::int32_t ClampToLimit(std::int32_t v, const IntLimit& limit);
// A flag stores any set value as 1; an enumeration beyond its last value
// stores its last value.
std::uint8_t ClampToLimit(std::uint8_t v, const ByteLimit& limit);

inline constexpr Extended kMaxStoredLength = 100000;  // millimetres (100 m)
inline constexpr Extended kMaxSerialNumber = 1e19L;

// --- the sheet record
inline constexpr ByteLimit kLabelStyleLimit{"the label style", 2};
inline constexpr ExtLimit kSheetWidthLimit{"the sheet width", 0, kMaxStoredLength};
inline constexpr ExtLimit kSheetHeightLimit{"the sheet height", 0, kMaxStoredLength};
inline constexpr ExtLimit kCornerLimit{"a corner radius", 0, kMaxStoredLength};
inline constexpr IntLimit kLabelsAcrossLimit{"the label count across", 0, 10000};
inline constexpr IntLimit kLabelsDownLimit{"the label count down", 0, 10000};
inline constexpr ExtLimit kMarginLimit{"a margin", -kMaxStoredLength, kMaxStoredLength};
inline constexpr ExtLimit kGapLimit{"a gap", -kMaxStoredLength, kMaxStoredLength};
inline constexpr ByteLimit kHoleStyleLimit{"the hole style", 2};
inline constexpr ExtLimit kHolePlaceLimit{"the hole", -kMaxStoredLength, kMaxStoredLength};
inline constexpr ExtLimit kHoleSizeLimit{"the hole", 0, kMaxStoredLength};
inline constexpr ExtLimit kClipAdjustLimit{"a clipping tolerance", -kMaxStoredLength, kMaxStoredLength};
inline constexpr ByteLimit kLandscapeLimit{"the orientation", 1};
inline constexpr IntLimit kDataFilterLimit{"the data range", 0, 3};

// --- every object
inline constexpr ExtLimit kObjectLeftLimit{"an object's left", -kMaxStoredLength, kMaxStoredLength};
inline constexpr ExtLimit kObjectTopLimit{"an object's top", -kMaxStoredLength, kMaxStoredLength};
inline constexpr ExtLimit kObjectWidthLimit{"an object's width", 0, kMaxStoredLength};
inline constexpr ExtLimit kObjectHeightLimit{"an object's height", 0, kMaxStoredLength};
inline constexpr ByteLimit kBrushStyleLimit{"a brush style", 7};
inline constexpr ByteLimit kPenStyleLimit{"a pen style", 6};
inline constexpr ExtLimit kPenWidthLimit{"a pen width", 0, 1000};
inline constexpr ByteLimit kMatchBrushColorLimit{"the colour match flag", 1};
inline constexpr IntLimit kGroupIdLimit{"a group id", 0, INT32_MAX};
inline constexpr ByteLimit kLockedLimit{"the lock flag", 1};

// --- text properties
inline constexpr ByteLimit kAutoSizeLimit{"AutoSize", 1};
inline constexpr ByteLimit kWordWrapLimit{"WordWrap", 1};
inline constexpr ByteLimit kAlignmentLimit{"an alignment", 2};
inline constexpr ByteLimit kTransparentLimit{"Transparent", 1};
inline constexpr ByteLimit kLayoutLimit{"a layout", 2};
inline constexpr std::uint8_t kFontStyleBits = 15;  // bold, italic, underline, strike-out

// --- lines and rectangles
inline constexpr ByteLimit kLineDirectionLimit{"a line direction", 4};
inline constexpr ByteLimit kArrowStyleLimit{"an arrow style", 5};
inline constexpr ExtLimit kArrowSizeLimit{"an arrow size", 0, 1000};

// --- barcodes and postal barcodes
inline constexpr ByteLimit kDataGubunLimit{"a content source", 2};
inline constexpr ByteLimit kBarcodeTypeLimit{"a barcode type", kLinearBarcodeTypeCount - 1};
// Since 151: the text template source, the matrix kinds, rotation and their options.
inline constexpr ByteLimit kBarcodeDataGubunLimit151{"a content source", 3};
inline constexpr ByteLimit kBarcodeTypeLimit151{"a barcode type", kBarcodeTypeCount - 1};
inline constexpr IntLimit kBarcodeAngleLimit{"a barcode rotation", 0, 270};
inline constexpr IntLimit kSymbolEccLimit{"an error correction level", -1, 8};
inline constexpr IntLimit kSymbolSizeLimit{"a symbol size", 0, 40};
inline constexpr ByteLimit kSymbolShapeLimit{"a Data Matrix shape", 1};
inline constexpr ByteLimit kSymbolGs1Limit{"the GS1 flag", 1};
inline constexpr ByteLimit kSymbolEciLimit{"the ECI flag", 1};
inline constexpr IntLimit kQuietZoneLimit{"a quiet zone", -1, 40};
inline constexpr ByteLimit kShowLabelsLimit{"ShowLabels", 1};
inline constexpr ExtLimit kSerialNumberLimit{"a serial number", -kMaxSerialNumber, kMaxSerialNumber};
inline constexpr ExtLimit kSerialStepLimit{"a serial step", -kMaxSerialNumber, kMaxSerialNumber};
inline constexpr ByteLimit kZeroFillLimit{"ZeroFill", 1};

// --- images
inline constexpr ByteLimit kPictureKindLimit{"a picture kind", 5};
inline constexpr IntLimit kSizeModeLimit{"a picture size mode", 0, 2};
inline constexpr ByteLimit kClipArtLimit{"the clip-art flag", 1};
inline constexpr ByteLimit kJpegPixelFormatLimit{"the JPEG pixel format", 1};
inline constexpr ByteLimit kJpegScaleLimit{"the JPEG scale", 3};
inline constexpr ByteLimit kJpegGreyscaleLimit{"the JPEG greyscale flag", 1};
inline constexpr ByteLimit kJpegPerformanceLimit{"the JPEG performance", 1};
inline constexpr ByteLimit kJpegProgressiveLimit{"the JPEG progressive flag", 1};

// --- word art
inline constexpr ByteLimit kWordArtTypeLimit{"a word-art form", 1};
inline constexpr ByteLimit kArcDirectionLimit{"an arc direction", 1};
inline constexpr ByteLimit kShowGuideLimit{"ShowGuide", 1};
inline constexpr ByteLimit kShowShadowLimit{"ShowShadow", 1};
inline constexpr ExtLimit kShadowDistanceLimit{"a shadow distance", -1000, 1000};
inline constexpr ByteLimit kShadow3DLimit{"Shadow3D", 1};

// --- gradient rectangles
inline constexpr ByteLimit kGradDirectionLimit{"a gradient direction", 3};
inline constexpr ByteLimit kShowFrameLimit{"ShowFrame", 1};

}  // namespace ornis
