// Whatever the writer writes, the reader reads: every limited field written
// at the edges of its limit reads back unchanged, and a value beyond them
// (an absurd pen width, NaN, an enumeration past its last value) is written
// as the nearest edge instead of making a design that cannot be opened.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "designfile/DesignCodec.h"
#include "designfile/DesignLimits.h"

using namespace ornis;

namespace {

// Answers yes to every question the reader asks through a NewerVersionQuestion, and is passed for
// both such arguments of ReadDesignBytes, so no round trip here depends on a question being
// answered no.
const NewerVersionQuestion kYes = [] { return true; };

// One object of every kind that has limited fields, in this order.
enum Slot { kLabel, kLine, kRect, kData, kBarcode, kZip, kImage, kWordArt, kFxLabel, kGradRect, kSlots };

// Builds one design holding one object of each kind in Slot order, so Objects[slot] is the object
// of that kind; the first number of each pair is the type byte stored in its ObjectRecord, and
// every object starts from a default CommonRecord.
DesignRecord EveryKind() {
  DesignRecord d;
  // The array is sized by kSlots and read in order, so an entry added, dropped or moved here must
  // match the Slot enumeration, or BodyAt would look at the wrong object.
  const std::pair<std::uint8_t, ObjectBody> kinds[kSlots] = {
      {0, LabelBody{QStringLiteral("Label"), {}}},
      {2, LineBody{}},
      {4, RectBody{}},
      {6, DataBody{QStringLiteral("Name"), {}}},
      {7, BarcodeBody{}},
      {8, ZipBarcodeBody{}},
      {9, ImageBody{4, 1, 0, QByteArray("jpeg bytes"), {}}},
      {10, WordArtBody{}},
      {11, FxLabelBody{}},
      {14, GradRectBody{}},
  };
  // Pushing in array order is what makes an object's index equal its Slot value.
  for (const auto& [type, body] : kinds) d.Stream.Objects.push_back(ObjectRecord{type, CommonRecord{}, body});
  return d;
}

template <class Body>
Body& BodyAt(DesignRecord& d, Slot slot) {
  // std::get throws std::bad_variant_access when the object at slot holds another body kind, so a
  // Slot that no longer matches its entry in EveryKind fails loudly instead of touching the wrong
  // field.
  return std::get<Body>(d.Stream.Objects[slot].Body);
}
CommonRecord& Common(DesignRecord& d, Slot slot) { return d.Stream.Objects[slot].Common; }
// The label's TextRecord, shared by several byte fields below.
TextRecord& LabelText(DesignRecord& d) { return BodyAt<LabelBody>(d, kLabel).Text; }

template <class Limit, class Value>
struct Field {
  // Refers to a limit declared in DesignLimits.h; the test reads its Min, its Max and its What,
  // the last being the name shown in the trace.
  const Limit& limit;
  // Returns a reference into whichever design it is given, so the same field can be set in the
  // design that is written and again in the design the read result is compared with.
  std::function<Value&(DesignRecord&)> at;
};
using ExtField = Field<ExtLimit, Extended>;
using IntField = Field<IntLimit, std::int32_t>;
using ByteField = Field<ByteLimit, std::uint8_t>;

const std::vector<ExtField>& ExtFields() {
  // Built once, on the first call, as a function-local static; a limit may serve several fields,
  // as kCornerLimit serves both the sheet's and the rectangle's rounding.
  static const std::vector<ExtField> fields = {
      {kSheetWidthLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.SheetWidth; }},
      {kSheetHeightLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.SheetHeight; }},
      {kCornerLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.RoundWidth; }},
      {kCornerLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.RoundHeight; }},
      {kMarginLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.LeftMargin; }},
      {kMarginLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.TopMargin; }},
      {kMarginLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.RightMargin; }},
      {kMarginLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.BottomMargin; }},
      {kGapLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.DistRows; }},
      {kGapLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.DistCols; }},
      {kHolePlaceLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.HoleLeft; }},
      {kHolePlaceLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.HoleTop; }},
      {kHoleSizeLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.HoleWidth; }},
      {kHoleSizeLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.HoleHeight; }},
      {kHoleSizeLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.HoleRoundWidth; }},
      {kHoleSizeLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.HoleRoundHeight; }},
      {kClipAdjustLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.ClipAdjustX; }},
      {kClipAdjustLimit, [](DesignRecord& d) -> Extended& { return d.Sheet.ClipAdjustY; }},
      {kObjectLeftLimit, [](DesignRecord& d) -> Extended& { return Common(d, kRect).ObjectLeft; }},
      {kObjectTopLimit, [](DesignRecord& d) -> Extended& { return Common(d, kRect).ObjectTop; }},
      {kObjectWidthLimit, [](DesignRecord& d) -> Extended& { return Common(d, kRect).ObjectWidth; }},
      {kObjectHeightLimit, [](DesignRecord& d) -> Extended& { return Common(d, kRect).ObjectHeight; }},
      {kPenWidthLimit, [](DesignRecord& d) -> Extended& { return Common(d, kLine).PenWidth; }},
      {kArrowSizeLimit, [](DesignRecord& d) -> Extended& { return BodyAt<LineBody>(d, kLine).StartArrowSize; }},
      {kArrowSizeLimit, [](DesignRecord& d) -> Extended& { return BodyAt<LineBody>(d, kLine).EndArrowSize; }},
      {kCornerLimit, [](DesignRecord& d) -> Extended& { return BodyAt<RectBody>(d, kRect).RoundWidth; }},
      {kCornerLimit, [](DesignRecord& d) -> Extended& { return BodyAt<RectBody>(d, kRect).RoundHeight; }},
      {kSerialNumberLimit, [](DesignRecord& d) -> Extended& { return BodyAt<BarcodeBody>(d, kBarcode).StartNo; }},
      {kSerialNumberLimit, [](DesignRecord& d) -> Extended& { return BodyAt<BarcodeBody>(d, kBarcode).EndNo; }},
      {kSerialStepLimit, [](DesignRecord& d) -> Extended& { return BodyAt<BarcodeBody>(d, kBarcode).StepNo; }},
      {kShadowDistanceLimit,
       [](DesignRecord& d) -> Extended& { return BodyAt<WordArtBody>(d, kWordArt).ShadowDistance; }},
  };
  return fields;
}

const std::vector<IntField>& IntFields() {
  // The 32-bit fields; each is tested at both edges and at INT32_MIN.
  static const std::vector<IntField> fields = {
      {kLabelsAcrossLimit, [](DesignRecord& d) -> std::int32_t& { return d.Sheet.LabelRows; }},
      {kLabelsDownLimit, [](DesignRecord& d) -> std::int32_t& { return d.Sheet.LabelCols; }},
      {kDataFilterLimit, [](DesignRecord& d) -> std::int32_t& { return d.Sheet.DataFilter; }},
      {kGroupIdLimit, [](DesignRecord& d) -> std::int32_t& { return Common(d, kZip).GroupId; }},
      {kSizeModeLimit, [](DesignRecord& d) -> std::int32_t& { return BodyAt<ImageBody>(d, kImage).SizeMode; }},
  };
  return fields;
}

const std::vector<ByteField>& ByteFields() {
  using B = std::uint8_t&;
  // The one-byte fields, mostly flags and enumerations; B is only the reference type each accessor
  // returns.
  static const std::vector<ByteField> fields = {
      {kLabelStyleLimit, [](DesignRecord& d) -> B { return d.Sheet.LabelStyle; }},
      {kHoleStyleLimit, [](DesignRecord& d) -> B { return d.Sheet.HoleStyle; }},
      {kLandscapeLimit, [](DesignRecord& d) -> B { return d.Sheet.Landscape; }},
      {kBrushStyleLimit, [](DesignRecord& d) -> B { return Common(d, kRect).BrushStyle; }},
      {kPenStyleLimit, [](DesignRecord& d) -> B { return Common(d, kRect).PenStyle; }},
      {kMatchBrushColorLimit, [](DesignRecord& d) -> B { return Common(d, kRect).MatchBrushColor; }},
      {kLockedLimit, [](DesignRecord& d) -> B { return Common(d, kGradRect).Locked; }},
      {kAutoSizeLimit, [](DesignRecord& d) -> B { return LabelText(d).AutoSize; }},
      {kWordWrapLimit, [](DesignRecord& d) -> B { return LabelText(d).WordWrap; }},
      {kAlignmentLimit, [](DesignRecord& d) -> B { return LabelText(d).Alignment; }},
      {kTransparentLimit, [](DesignRecord& d) -> B { return LabelText(d).Transparent; }},
      {kLayoutLimit, [](DesignRecord& d) -> B { return LabelText(d).Layout; }},
      {kAlignmentLimit, [](DesignRecord& d) -> B { return BodyAt<DataBody>(d, kData).Text.Alignment; }},
      {kLayoutLimit, [](DesignRecord& d) -> B { return BodyAt<FxLabelBody>(d, kFxLabel).Text.Layout; }},
      {kLineDirectionLimit, [](DesignRecord& d) -> B { return BodyAt<LineBody>(d, kLine).LineDirection; }},
      {kArrowStyleLimit, [](DesignRecord& d) -> B { return BodyAt<LineBody>(d, kLine).StartArrowStyle; }},
      {kArrowStyleLimit, [](DesignRecord& d) -> B { return BodyAt<LineBody>(d, kLine).EndArrowStyle; }},
      // A barcode's source and type beyond what 150 stores make the design a 151 one.
      {kBarcodeDataGubunLimit151, [](DesignRecord& d) -> B { return BodyAt<BarcodeBody>(d, kBarcode).DataGubun; }},
      {kBarcodeTypeLimit151, [](DesignRecord& d) -> B { return BodyAt<BarcodeBody>(d, kBarcode).TypBarCode; }},
      {kShowLabelsLimit, [](DesignRecord& d) -> B { return BodyAt<BarcodeBody>(d, kBarcode).ShowLabels; }},
      {kTransparentLimit, [](DesignRecord& d) -> B { return BodyAt<BarcodeBody>(d, kBarcode).Transparent; }},
      {kZeroFillLimit, [](DesignRecord& d) -> B { return BodyAt<BarcodeBody>(d, kBarcode).ZeroFill; }},
      {kDataGubunLimit, [](DesignRecord& d) -> B { return BodyAt<ZipBarcodeBody>(d, kZip).DataGubun; }},
      {kTransparentLimit, [](DesignRecord& d) -> B { return BodyAt<ZipBarcodeBody>(d, kZip).Transparent; }},
      {kClipArtLimit, [](DesignRecord& d) -> B { return BodyAt<ImageBody>(d, kImage).ClipArt; }},
      {kJpegPixelFormatLimit, [](DesignRecord& d) -> B { return BodyAt<ImageBody>(d, kImage).JpegOptions[0]; }},
      {kJpegScaleLimit, [](DesignRecord& d) -> B { return BodyAt<ImageBody>(d, kImage).JpegOptions[1]; }},
      {kJpegGreyscaleLimit, [](DesignRecord& d) -> B { return BodyAt<ImageBody>(d, kImage).JpegOptions[2]; }},
      {kJpegPerformanceLimit, [](DesignRecord& d) -> B { return BodyAt<ImageBody>(d, kImage).JpegOptions[3]; }},
      {kJpegProgressiveLimit, [](DesignRecord& d) -> B { return BodyAt<ImageBody>(d, kImage).JpegOptions[4]; }},
      {kWordArtTypeLimit, [](DesignRecord& d) -> B { return BodyAt<WordArtBody>(d, kWordArt).WordartType; }},
      {kArcDirectionLimit, [](DesignRecord& d) -> B { return BodyAt<WordArtBody>(d, kWordArt).ArcDirection; }},
      {kShowGuideLimit, [](DesignRecord& d) -> B { return BodyAt<WordArtBody>(d, kWordArt).ShowGuide; }},
      {kShowShadowLimit, [](DesignRecord& d) -> B { return BodyAt<WordArtBody>(d, kWordArt).ShowShadow; }},
      {kShadow3DLimit, [](DesignRecord& d) -> B { return BodyAt<WordArtBody>(d, kWordArt).Shadow3D; }},
      {kGradDirectionLimit, [](DesignRecord& d) -> B { return BodyAt<GradRectBody>(d, kGradRect).Direction; }},
      {kShowFrameLimit, [](DesignRecord& d) -> B { return BodyAt<GradRectBody>(d, kGradRect).ShowFrame; }},
  };
  return fields;
}

// Writes design with one field set to written and reads it back; the field
// must read as stored.
template <class F, class V>
void ExpectRoundTrip(const F& field, V written, V stored) {
  // A fresh design for every row, so a value set by an earlier row cannot carry over into this
  // one.
  DesignRecord design = EveryKind();
  field.at(design) = written;
  // Writes with the default CodePage, the same code page the read below uses.
  const QByteArray bytes = WriteDesignBytes(design, CodePage());
  DesignRecord back;
  // A FormatError is caught so that one refused row is recorded as a failure and the loops in the
  // test still go on to the remaining fields and rows.
  try {
    back = ReadDesignBytes(bytes, CodePage(), kYes, kYes).design;
  } catch (const FormatError& e) {
    ADD_FAILURE() << "the reader refused what the writer wrote: " << e.what();
    return;
  }
  // The expected design is the written one with only this field changed to its stored value, so
  // every other field must also read back unchanged.
  field.at(design) = stored;
  // Only the sheet and the object list are compared, not the whole DesignRecord.
  EXPECT_EQ(back.Sheet, design.Sheet);
  EXPECT_EQ(back.Stream.Objects, design.Stream.Objects);
}

}  // namespace

TEST(DesignLimits, EveryLimitedFieldWrittenAtItsEdgesReadsBack) {
  // NaN and the infinities are written to check that they end up inside the limit rather than
  // stored as they are.
  constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
  constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
  for (const ExtField& f : ExtFields()) {
    SCOPED_TRACE(f.limit.What);
    // NaN is expected to read back as zero moved into the range: for a limit with Min 1 and Max
    // 10, for example, std::clamp gives 1.
    const Extended zero = std::clamp(Extended(0), f.limit.Min, f.limit.Max);
    // Each row pairs the value written with the value that must read back: the two edges
    // unchanged, anything past an edge moved to that edge.
    const struct {
      Extended written, stored;
    } rows[] = {
        {f.limit.Min, f.limit.Min},
        {f.limit.Max, f.limit.Max},
        {f.limit.Max + 1, f.limit.Max},
        {f.limit.Max * 1e6L, f.limit.Max},
        {f.limit.Min - 1, f.limit.Min},
        {kInfinity, f.limit.Max},
        {-kInfinity, f.limit.Min},
        {kNaN, zero},
    };
    for (const auto& r : rows) {
      // Printed as double so the trace shows the value written for the row.
      SCOPED_TRACE(testing::Message() << "written " << static_cast<double>(r.written));
      ExpectRoundTrip(f, r.written, r.stored);
    }
  }
  for (const IntField& f : IntFields()) {
    SCOPED_TRACE(f.limit.What);
    // INT32_MIN is always written, as the farthest value below any Min, and must read back as Min.
    std::vector<std::pair<std::int32_t, std::int32_t>> rows = {{f.limit.Min, f.limit.Min},
                                                               {f.limit.Max, f.limit.Max},
                                                               {INT32_MIN, f.limit.Min}};
    // The guard keeps Max + 1 from overflowing a 32-bit int when Max is INT32_MAX, which would be
    // undefined behaviour; such a field has nothing above its edge to test.
    if (f.limit.Max < INT32_MAX) rows.push_back({f.limit.Max + 1, f.limit.Max});
    // The same guard for Min - 1 when Min is INT32_MIN.
    if (f.limit.Min > INT32_MIN) rows.push_back({f.limit.Min - 1, f.limit.Min});
    for (const auto& [written, stored] : rows) {
      SCOPED_TRACE(testing::Message() << "written " << written);
      ExpectRoundTrip(f, written, stored);
    }
  }
  for (const ByteField& f : ByteFields()) {
    SCOPED_TRACE(f.limit.What);
    // Every byte row treats zero as the lower edge, so only Max comes from the limit.
    const std::uint8_t max = f.limit.Max;
    for (const auto& [written, stored] : std::vector<std::pair<std::uint8_t, std::uint8_t>>{
             {0, 0}, {max, max}, {static_cast<std::uint8_t>(max + 1), max}, {255, max}}) {
      SCOPED_TRACE(testing::Message() << "written " << int(written));
      ExpectRoundTrip(f, written, stored);
    }
  }
  // Font styles keep their four bits.
  DesignRecord design = EveryKind();
  // Every bit of the style byte is set, and only the bits in kFontStyleBits may read back.
  LabelText(design).Font.Style = 0xFF;
  // Outside any try, so a FormatError here ends the test and gtest reports it.
  const DesignRecord back = ReadDesignBytes(WriteDesignBytes(design, CodePage()), CodePage(), kYes, kYes).design;
  EXPECT_EQ(std::get<LabelBody>(back.Stream.Objects[kLabel].Body).Text.Font.Style, kFontStyleBits);
}
