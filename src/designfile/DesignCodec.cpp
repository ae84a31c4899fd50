/*
 * Binary reading and writing of design files and object streams. StreamReader and StreamWriter
 * wrap ByteReader and ByteWriter so that each field becomes one call: the read checks its range,
 * and the write clamps it to the same limit. Strings go through StringCodec. A design file is a
 * 48-byte header, an optional version word, the sheet record and then an object stream. An object
 * stream is a version word followed by records that each begin with a type byte, and on write the
 * group records come last. Reads gate fields by the version they find, while the writers always
 * emit the later fields except the barcode ones, which follow VersionNeeded.
 */
#include "designfile/DesignCodec.h"

#include <cmath>
#include <map>

#include "barcode/BarcodeTypes.h"
#include "designfile/DesignLimits.h"
#include "print/picture/PictureBlock.h"

namespace ornis {

namespace {

// Beyond this a group record cannot be a real design's.
constexpr std::int32_t kMaxGroupPairs = 1000000;

// Each typed read checks its value against a limit and reports a bad one through the ByteReader's
// Fail, naming the field with the limit's What text.
class StreamReader {
 public:
  StreamReader(ByteReader& r, const StringCodec& codec) : r_(r), codec_(codec) {}

  ByteReader& Raw() { return r_; }
  std::uint8_t Byte() { return r_.U8(); }
  // A limit whose Max is 1 is read as a flag (0 or 1); any other Max as an enumeration from 0 to
  // Max.
  std::uint8_t Byte(const ByteLimit& limit) {
    return limit.Max == 1 ? Flag(limit.What) : Enum(limit.Max, limit.What);
  }
  std::uint8_t Flag(const char* what) {
    const std::uint8_t v = r_.U8();
    if (v > 1) r_.Fail(QStringLiteral("%1 is %2, not 0 or 1").arg(QLatin1String(what)).arg(v));
    return v;
  }
  std::uint8_t Enum(std::uint8_t max, const char* what) {
    const std::uint8_t v = r_.U8();
    if (v > max) r_.Fail(QStringLiteral("%1 has the impossible value %2").arg(QLatin1String(what)).arg(v));
    return v;
  }
  std::int32_t Int() { return r_.I32(); }
  std::int32_t IntIn(std::int32_t min, std::int32_t max, const char* what) {
    const std::int32_t v = r_.I32();
    if (v < min || v > max)
      r_.Fail(QStringLiteral("%1 has the impossible value %2").arg(QLatin1String(what)).arg(v));
    return v;
  }
  std::int32_t Int(const IntLimit& limit) { return IntIn(limit.Min, limit.Max, limit.What); }
  TColor Colour() { return r_.U32(); }
  // A finite extended value within its limit.
  Extended Ext(const ExtLimit& limit) {
    const Extended v = r_.FiniteExt();
    if (v < limit.Min || v > limit.Max)
      r_.Fail(QStringLiteral("%1 is out of range").arg(QLatin1String(limit.What)));
    return v;
  }
  // Strings are length-prefixed, with 16 MiB as the cap handed to LengthPrefixed, then decoded by
  // the codec.
  QString Str() { return codec_.Decode(r_.LengthPrefixed(16u * 1024u * 1024u)); }
  FontRecord Font() {
    FontRecord f;
    f.Name = Str();
    f.Size = r_.U8();
    f.Color = Colour();
    f.Style = r_.U8();
    // Style bits outside kFontStyleBits make the read fail. StreamWriter::Font masks them away, so
    // a written font passes this test.
    if (f.Style & ~kFontStyleBits) r_.Fail(QStringLiteral("a font style has the impossible value %1").arg(f.Style));
    return f;
  }

 private:
  ByteReader& r_;
  const StringCodec& codec_;
};

// Writes the same fields as StreamReader, in the same shapes. A value with a limit goes through
// ClampToLimit instead of being rejected.
class StreamWriter {
 public:
  StreamWriter(ByteWriter& w, const StringCodec& codec) : w_(w), codec_(codec) {}
  ByteWriter& Raw() { return w_; }
  void Byte(std::uint8_t v) { w_.U8(v); }
  void Byte(std::uint8_t v, const ByteLimit& limit) { w_.U8(ClampToLimit(v, limit)); }
  void Int(std::int32_t v) { w_.I32(v); }
  void Int(std::int32_t v, const IntLimit& limit) { w_.I32(ClampToLimit(v, limit)); }
  void Colour(TColor v) { w_.U32(v); }
  void Ext(Extended v, const ExtLimit& limit) { w_.Ext(ClampToLimit(v, limit)); }
  void Str(const QString& s) { w_.LengthPrefixed(codec_.Encode(s)); }
  void Font(const FontRecord& f) {
    Str(f.Name);
    Byte(f.Size);
    Colour(f.Color);
    Byte(f.Style & kFontStyleBits);
  }

 private:
  ByteWriter& w_;
  const StringCodec& codec_;
};

// ----------------------------------------------------------------- sheet

SheetRecord ReadSheet(StreamReader& in, int version) {
  // The field order here is the file layout and must match WriteSheet one for one.
  SheetRecord s;
  s.CatalogCompany = in.Str();
  s.CatalogType = in.Str();
  s.CatalogLabel = in.Str();
  s.LabelDescription = in.Str();
  s.LabelStyle = in.Byte(kLabelStyleLimit);
  // Files below version 150 have no such string, and they get the fixed value Labels.
  s.LabelGubun = version >= 150 ? in.Str() : QStringLiteral("Labels");
  s.SheetCode = in.Str();
  s.SheetWidth = in.Ext(kSheetWidthLimit);
  s.SheetHeight = in.Ext(kSheetHeightLimit);
  s.RoundWidth = in.Ext(kCornerLimit);
  s.RoundHeight = in.Ext(kCornerLimit);
  s.SheetColor = in.Colour();
  s.LabelColor = in.Colour();
  s.LabelRows = in.Int(kLabelsAcrossLimit);
  s.LabelCols = in.Int(kLabelsDownLimit);
  s.LeftMargin = in.Ext(kMarginLimit);
  s.TopMargin = in.Ext(kMarginLimit);
  s.RightMargin = in.Ext(kMarginLimit);
  s.BottomMargin = in.Ext(kMarginLimit);
  s.DistRows = in.Ext(kGapLimit);
  s.DistCols = in.Ext(kGapLimit);
  s.ImagePath = in.Str();
  s.HoleStyle = in.Byte(kHoleStyleLimit);
  s.HoleLeft = in.Ext(kHolePlaceLimit);
  s.HoleTop = in.Ext(kHolePlaceLimit);
  s.HoleWidth = in.Ext(kHoleSizeLimit);
  s.HoleHeight = in.Ext(kHoleSizeLimit);
  s.HoleRoundWidth = in.Ext(kHoleSizeLimit);
  s.HoleRoundHeight = in.Ext(kHoleSizeLimit);
  // The clip adjustments and the protect code exist from version 130 on; older files leave the
  // record's defaults.
  if (version >= 130) {
    s.ClipAdjustX = in.Ext(kClipAdjustLimit);
    s.ClipAdjustY = in.Ext(kClipAdjustLimit);
    s.ProtectCode = in.Str();
  }
  s.Landscape = in.Byte(kLandscapeLimit);
  s.DataKind = in.Str();
  s.DataFileName = in.Str();
  s.DataFilter = in.Int(kDataFilterLimit);
  // DataGroupNo has no limit and is taken as stored.
  s.DataGroupNo = in.Int();
  s.DataIndexFields = in.Str();
  return s;
}

// Always writes the full layout, including the fields that ReadSheet reads only from versions 130
// and 150 on.
void WriteSheet(StreamWriter& out, const SheetRecord& s) {
  out.Str(s.CatalogCompany);
  out.Str(s.CatalogType);
  out.Str(s.CatalogLabel);
  out.Str(s.LabelDescription);
  out.Byte(s.LabelStyle, kLabelStyleLimit);
  out.Str(s.LabelGubun);
  out.Str(s.SheetCode);
  out.Ext(s.SheetWidth, kSheetWidthLimit);
  out.Ext(s.SheetHeight, kSheetHeightLimit);
  out.Ext(s.RoundWidth, kCornerLimit);
  out.Ext(s.RoundHeight, kCornerLimit);
  out.Colour(s.SheetColor);
  out.Colour(s.LabelColor);
  out.Int(s.LabelRows, kLabelsAcrossLimit);
  out.Int(s.LabelCols, kLabelsDownLimit);
  // The braced list keeps the reader's order: left, top, right, bottom.
  for (Extended v : {s.LeftMargin, s.TopMargin, s.RightMargin, s.BottomMargin}) out.Ext(v, kMarginLimit);
  out.Ext(s.DistRows, kGapLimit);
  out.Ext(s.DistCols, kGapLimit);
  out.Str(s.ImagePath);
  out.Byte(s.HoleStyle, kHoleStyleLimit);
  out.Ext(s.HoleLeft, kHolePlaceLimit);
  out.Ext(s.HoleTop, kHolePlaceLimit);
  for (Extended v : {s.HoleWidth, s.HoleHeight, s.HoleRoundWidth, s.HoleRoundHeight}) out.Ext(v, kHoleSizeLimit);
  out.Ext(s.ClipAdjustX, kClipAdjustLimit);
  out.Ext(s.ClipAdjustY, kClipAdjustLimit);
  out.Str(s.ProtectCode);
  out.Byte(s.Landscape, kLandscapeLimit);
  out.Str(s.DataKind);
  out.Str(s.DataFileName);
  out.Int(s.DataFilter, kDataFilterLimit);
  out.Int(s.DataGroupNo);
  out.Str(s.DataIndexFields);
}

// ----------------------------------------------------------------- objects

CommonRecord ReadCommon(StreamReader& in, int version) {
  CommonRecord c;
  c.ObjectLeft = in.Ext(kObjectLeftLimit);
  c.ObjectTop = in.Ext(kObjectTopLimit);
  c.ObjectWidth = in.Ext(kObjectWidthLimit);
  c.ObjectHeight = in.Ext(kObjectHeightLimit);
  c.BrushColor = in.Colour();
  c.BrushStyle = in.Byte(kBrushStyleLimit);
  c.PenColor = in.Colour();
  c.PenStyle = in.Byte(kPenStyleLimit);
  c.PenWidth = in.Ext(kPenWidthLimit);
  c.MatchBrushColor = in.Byte(kMatchBrushColorLimit);
  c.GroupId = in.Int(kGroupIdLimit);
  // From version 143, a reserved int comes before the lock flag; older records leave Locked at
  // CommonRecord's default.
  if (version >= 143) {
    in.Int();  // reserved
    c.Locked = in.Byte(kLockedLimit);
  }
  return c;
}

void WriteCommon(StreamWriter& out, const CommonRecord& c) {
  out.Ext(c.ObjectLeft, kObjectLeftLimit);
  out.Ext(c.ObjectTop, kObjectTopLimit);
  out.Ext(c.ObjectWidth, kObjectWidthLimit);
  out.Ext(c.ObjectHeight, kObjectHeightLimit);
  out.Colour(c.BrushColor);
  out.Byte(c.BrushStyle, kBrushStyleLimit);
  out.Colour(c.PenColor);
  out.Byte(c.PenStyle, kPenStyleLimit);
  out.Ext(c.PenWidth, kPenWidthLimit);
  out.Byte(c.MatchBrushColor, kMatchBrushColorLimit);
  out.Int(c.GroupId, kGroupIdLimit);
  // The reserved word always goes out as 0, followed by the lock flag, as in the 143-and-later
  // layout.
  out.Int(0);
  out.Byte(c.Locked, kLockedLimit);
}

TextRecord ReadTextProps(StreamReader& in) {
  TextRecord t;
  t.AutoSize = in.Byte(kAutoSizeLimit);
  t.WordWrap = in.Byte(kWordWrapLimit);
  t.Alignment = in.Byte(kAlignmentLimit);
  t.Transparent = in.Byte(kTransparentLimit);
  t.Color = in.Colour();
  t.Layout = in.Byte(kLayoutLimit);
  t.Font = in.Font();
  return t;
}

void WriteTextProps(StreamWriter& out, const TextRecord& t) {
  out.Byte(t.AutoSize, kAutoSizeLimit);
  out.Byte(t.WordWrap, kWordWrapLimit);
  out.Byte(t.Alignment, kAlignmentLimit);
  out.Byte(t.Transparent, kTransparentLimit);
  out.Colour(t.Color);
  out.Byte(t.Layout, kLayoutLimit);
  out.Font(t.Font);
}

// The five JPEG options in a fixed order, which kJpegOptionLimits repeats for the writer.
std::array<std::uint8_t, 5> ReadJpegOptions(StreamReader& in) {
  std::array<std::uint8_t, 5> o{};
  o[0] = in.Byte(kJpegPixelFormatLimit);
  o[1] = in.Byte(kJpegScaleLimit);
  o[2] = in.Byte(kJpegGreyscaleLimit);
  o[3] = in.Byte(kJpegPerformanceLimit);
  o[4] = in.Byte(kJpegProgressiveLimit);
  return o;
}

constexpr ByteLimit kJpegOptionLimits[5] = {kJpegPixelFormatLimit, kJpegScaleLimit, kJpegGreyscaleLimit,
                                            kJpegPerformanceLimit, kJpegProgressiveLimit};

// Two layouts. From version 131 on, the common record comes first, and the extent of the picture
// data depends on its kind: kinds 1 and 2 carry their own size, kinds 3 to 5 have a length word,
// and other kinds carry no data. Before 131, an absolute end offset comes before everything, and
// the data runs from after the fields up to that offset.
ObjectRecord ReadImage(StreamReader& in, int version) {
  ByteReader& r = in.Raw();
  ObjectRecord rec;
  rec.Type = 9;
  ImageBody body;
  if (version >= 131) {
    rec.Common = ReadCommon(in, version);
    body.PictureKind = in.Byte(kPictureKindLimit);
    body.SizeMode = in.Int(kSizeModeLimit);
    body.ClipArt = in.Byte(kClipArtLimit);
    switch (body.PictureKind) {
      case 1:
      case 2: body.Data = ReadSelfSizedPicture(r, static_cast<TPictureKind>(body.PictureKind)); break;
      case 3:
      case 4:
      case 5: {
        // The length must not be negative; Bytes then takes exactly that many.
        const std::int32_t n = in.IntIn(0, INT32_MAX, "a picture length");
        body.Data = r.Bytes(n);
        break;
      }
      default: break;
    }
    if (body.PictureKind == 4) body.JpegOptions = ReadJpegOptions(in);
  } else {
    const std::int32_t endPos = in.Int();
    rec.Common = ReadCommon(in, version);
    body.PictureKind = in.Enum(4, "a picture kind");  // no GIF in this layout
    body.SizeMode = in.Int(kSizeModeLimit);
    body.ClipArt = version >= 120 ? in.Byte(kClipArtLimit) : 0;
    // endPos is an absolute position in the reader and must lie between here and the end. Example:
    // at position 200 with endPos 1200, 1000 bytes of picture data follow.
    if (endPos < r.Position() || endPos > r.Size())
      r.Fail(QStringLiteral("a picture ends outside the data"));
    body.Data = r.Bytes(endPos - r.Position());
    // Kind 0 is no picture, so any bytes before endPos make the read fail.
    if (body.PictureKind == 0 && !body.Data.isEmpty())
      r.Fail(QStringLiteral("an empty picture carries data"));
    // The JPEG options lie past endPos, after the data.
    if (body.PictureKind == 4) body.JpegOptions = ReadJpegOptions(in);
  }
  rec.Body = body;
  return rec;
}

// Writes only the 131-and-later body, because WriteRecord has already written the type byte and
// the common record. Kind 0 writes no data, kinds 1 and 2 write the raw bytes, and kinds 3 and
// above write a length word before the bytes.
void WriteImage(StreamWriter& out, const ImageBody& b) {
  out.Byte(b.PictureKind, kPictureKindLimit);
  out.Int(b.SizeMode, kSizeModeLimit);
  out.Byte(b.ClipArt, kClipArtLimit);
  if (b.PictureKind >= 3) out.Int(static_cast<std::int32_t>(b.Data.size()));
  if (b.PictureKind != 0) out.Raw().Bytes(b.Data);
  if (b.PictureKind == 4)
    for (int i = 0; i < 5; ++i) out.Byte(b.JpegOptions[i], kJpegOptionLimits[i]);
}

// A group record is a count followed by that many (id, parent) pairs of 32-bit ints. Ids must be
// positive and unique, no group may be its own parent, and parent 0 means top level.
GroupRecord ReadGroup(StreamReader& in) {
  ByteReader& r = in.Raw();
  GroupRecord g;
  const std::int32_t count = in.IntIn(1, kMaxGroupPairs, "a group record's count");
  // Each pair takes 8 bytes, so a count that exceeds the bytes left fails before any pair is read.
  // Example: a count of 100 needs 800 bytes remaining.
  if (static_cast<qsizetype>(count) * 8 > r.Remaining())
    r.Fail(QStringLiteral("a group record claims more pairs than there are"));
  std::map<std::int32_t, std::int32_t> parentOf;
  for (int i = 0; i < count; ++i) {
    const std::int32_t id = in.IntIn(1, INT32_MAX, "a group id");
    const std::int32_t parent = in.IntIn(0, INT32_MAX, "a parent group id");
    if (id == parent) r.Fail(QStringLiteral("group %1 is its own parent").arg(id));
    if (parentOf.count(id)) r.Fail(QStringLiteral("group %1 is listed twice").arg(id));
    parentOf[id] = parent;
    g.Pairs.emplace_back(id, parent);
  }
  // No cycles: every chain of parents ends (at 0 or at a group this record
  // does not list). Each group is walked once.
  std::map<std::int32_t, int> state;  // 1 on the walk now, 2 walked
  // Follows parents from each group until it reaches 0, a parent the record does not list, or a
  // group that is already marked. Meeting a mark of 1 means the walk came back onto itself.
  // Example: pairs 2→3 and 3→2 mark 2 and then 3 with 1, reach 2 again in state 1, and fail.
  for (const auto& [id, parent] : parentOf) {
    std::vector<std::int32_t> walk;
    std::int32_t at = id;
    while (at != 0 && parentOf.count(at) && state[at] == 0) {
      state[at] = 1;
      walk.push_back(at);
      at = parentOf[at];
    }
    if (at != 0 && state[at] == 1) r.Fail(QStringLiteral("the groups form a cycle"));
    // Marks the walked chain as done, so a later walk that reaches it stops there.
    for (const std::int32_t w : walk) state[w] = 2;
  }
  return g;
}

// Writes its own type byte, unlike object records, and writes the pairs as they are, without
// checks.
void WriteGroup(StreamWriter& out, const GroupRecord& g) {
  out.Byte(17);
  out.Int(static_cast<std::int32_t>(g.Pairs.size()));
  for (const auto& [id, parent] : g.Pairs) {
    out.Int(id);
    out.Int(parent);
  }
}

// Reads one record of a known type; false for a type byte that names none.
bool ReadRecord(StreamReader& in, int version, std::uint8_t type, ObjectStream& out) {
  // The caller has already consumed the type byte. Each case reads the common record and then the
  // type's body in file order. Types 9 and 17 build their own records and return early, and an
  // unlisted type reads nothing.
  ObjectRecord rec;
  rec.Type = type;
  switch (type) {
    case 0: {
      rec.Common = ReadCommon(in, version);
      LabelBody b;
      b.Caption = in.Str();
      b.Text = ReadTextProps(in);
      rec.Body = b;
      break;
    }
    case 1: rec.Common = ReadCommon(in, version); rec.Body = MemoBody{}; break;
    case 2: {
      rec.Common = ReadCommon(in, version);
      LineBody b;
      b.LineDirection = in.Byte(kLineDirectionLimit);
      b.StartArrowStyle = in.Byte(kArrowStyleLimit);
      b.StartArrowSize = in.Ext(kArrowSizeLimit);
      b.EndArrowStyle = in.Byte(kArrowStyleLimit);
      b.EndArrowSize = in.Ext(kArrowSizeLimit);
      rec.Body = b;
      break;
    }
    case 4: {
      rec.Common = ReadCommon(in, version);
      RectBody b;
      b.RoundWidth = in.Ext(kCornerLimit);
      b.RoundHeight = in.Ext(kCornerLimit);
      rec.Body = b;
      break;
    }
    case 5: rec.Common = ReadCommon(in, version); rec.Body = EllipseBody{}; break;
    case 6: {
      rec.Common = ReadCommon(in, version);
      DataBody b;
      b.DataField = in.Str();
      b.Text = ReadTextProps(in);
      rec.Body = b;
      break;
    }
    case 7: {
      rec.Common = ReadCommon(in, version);
      BarcodeBody b;
      // From version 151, the data-kind and barcode-type bytes are checked against wider limits.
      b.DataGubun = in.Byte(version >= 151 ? kBarcodeDataGubunLimit151 : kDataGubunLimit);
      b.DataField = in.Str();
      b.TypBarCode = in.Byte(version >= 151 ? kBarcodeTypeLimit151 : kBarcodeTypeLimit);
      b.BarCode = in.Str();
      b.ShowLabels = in.Byte(kShowLabelsLimit);
      b.Transparent = in.Byte(kTransparentLimit);
      b.BackgroundColor = in.Colour();
      b.LinesColor = in.Colour();
      b.Font = in.Font();
      // The serial-number fields exist from version 110 on, the symbol options from 151.
      if (version >= 110) {
        b.StartNo = in.Ext(kSerialNumberLimit);
        b.EndNo = in.Ext(kSerialNumberLimit);
        b.StepNo = in.Ext(kSerialStepLimit);
        b.Prefix = in.Str();
        b.Suffix = in.Str();
        b.NumberWidth = in.Int();  // clamped by the barcode object
        b.ZeroFill = in.Byte(kZeroFillLimit);
      }
      if (version >= 151) {
        b.Angle = in.Int(kBarcodeAngleLimit);
        // Besides being in range, the angle must be a whole number of quarter turns.
        if (b.Angle % 90 != 0) in.Raw().Fail(QStringLiteral("a barcode rotation of %1 degrees is not a quarter turn").arg(b.Angle));
        b.EccLevel = in.Int(kSymbolEccLimit);
        b.SymbolSize = in.Int(kSymbolSizeLimit);
        b.Shape = in.Byte(kSymbolShapeLimit);
        b.Gs1 = in.Byte(kSymbolGs1Limit);
        b.Eci = in.Byte(kSymbolEciLimit);
        b.QuietZone = in.Int(kQuietZoneLimit);
        b.Template = in.Str();
      }
      rec.Body = b;
      break;
    }
    case 8: {
      rec.Common = ReadCommon(in, version);
      ZipBarcodeBody b;
      b.DataGubun = in.Byte(kDataGubunLimit);
      b.DataField = in.Str();
      b.ZipCode = in.Str();
      b.Transparent = in.Byte(kTransparentLimit);
      b.BackColor = in.Colour();
      b.BarColor = in.Colour();
      rec.Body = b;
      break;
    }
    case 9: out.Objects.push_back(ReadImage(in, version)); return true;
    case 10: {
      rec.Common = ReadCommon(in, version);
      WordArtBody b;
      b.WordartType = in.Byte(kWordArtTypeLimit);
      b.Caption = in.Str();
      b.Text = ReadTextProps(in);
      b.Angle = in.Int();        // normalised by the word-art object
      b.RotateAngle = in.Int();
      b.ArcDirection = in.Byte(kArcDirectionLimit);
      b.ShowGuide = in.Byte(kShowGuideLimit);
      // The shadow fields exist from version 140 on, the 3D shadow from 141.
      if (version >= 140) {
        b.ShowShadow = in.Byte(kShowShadowLimit);
        b.ShadowColor = in.Colour();
        b.ShadowAngle = in.Int();
        b.ShadowDistance = in.Ext(kShadowDistanceLimit);
      }
      if (version >= 141) {
        b.Shadow3D = in.Byte(kShadow3DLimit);
        b.Shadow3DColor = in.Colour();
        b.Total3DStep = in.Int();  // clamped by the word-art object
      }
      rec.Body = b;
      break;
    }
    case 11: {
      rec.Common = ReadCommon(in, version);
      FxLabelBody b;
      b.Text = ReadTextProps(in);
      b.TokenStr = in.Str();
      b.StartNo = in.Int();
      b.EndNo = in.Int();
      b.StepNo = in.Int();
      in.Int();   // reserved
      in.Byte();  // reserved
      rec.Body = b;
      break;
    }
    case 14: {
      rec.Common = ReadCommon(in, version);
      GradRectBody b;
      b.StartColor = in.Colour();
      b.EndColor = in.Colour();
      b.Direction = in.Byte(kGradDirectionLimit);
      b.Precision = in.Int();  // limited when drawn
      b.ShowFrame = in.Byte(kShowFrameLimit);
      rec.Body = b;
      break;
    }
    case 17: out.Groups.push_back(ReadGroup(in)); return true;
    default: return false;
  }
  out.Objects.push_back(std::move(rec));
  return true;
}

// Writes the type byte, the common record and then the body. Of the body fields, the version
// decides only the barcode's symbol fields.
void WriteRecord(StreamWriter& out, const ObjectRecord& rec, int version) {
  out.Byte(rec.Type);
  WriteCommon(out, rec.Common);
  std::visit(
      [&](const auto& b) {
        using T = std::decay_t<decltype(b)>;
        if constexpr (std::is_same_v<T, LabelBody>) {
          out.Str(b.Caption);
          WriteTextProps(out, b.Text);
        } else if constexpr (std::is_same_v<T, LineBody>) {
          out.Byte(b.LineDirection, kLineDirectionLimit);
          out.Byte(b.StartArrowStyle, kArrowStyleLimit);
          out.Ext(b.StartArrowSize, kArrowSizeLimit);
          out.Byte(b.EndArrowStyle, kArrowStyleLimit);
          out.Ext(b.EndArrowSize, kArrowSizeLimit);
        } else if constexpr (std::is_same_v<T, RectBody>) {
          out.Ext(b.RoundWidth, kCornerLimit);
          out.Ext(b.RoundHeight, kCornerLimit);
        } else if constexpr (std::is_same_v<T, DataBody>) {
          out.Str(b.DataField);
          WriteTextProps(out, b.Text);
        } else if constexpr (std::is_same_v<T, BarcodeBody>) {
          const bool v151 = version >= 151;
          out.Byte(b.DataGubun, v151 ? kBarcodeDataGubunLimit151 : kDataGubunLimit);
          out.Str(b.DataField);
          out.Byte(b.TypBarCode, v151 ? kBarcodeTypeLimit151 : kBarcodeTypeLimit);
          out.Str(b.BarCode);
          out.Byte(b.ShowLabels, kShowLabelsLimit);
          out.Byte(b.Transparent, kTransparentLimit);
          out.Colour(b.BackgroundColor);
          out.Colour(b.LinesColor);
          out.Font(b.Font);
          out.Ext(b.StartNo, kSerialNumberLimit);
          out.Ext(b.EndNo, kSerialNumberLimit);
          out.Ext(b.StepNo, kSerialStepLimit);
          out.Str(b.Prefix);
          out.Str(b.Suffix);
          out.Int(b.NumberWidth);
          out.Byte(b.ZeroFill, kZeroFillLimit);
          if (v151) {
            // The angle is clamped first and then truncated toward zero to a multiple of 90, so
            // the reader's quarter-turn test passes. Example: 135 becomes 90, and -135 becomes
            // -90.
            out.Int(ClampToLimit(b.Angle, kBarcodeAngleLimit) / 90 * 90);
            out.Int(b.EccLevel, kSymbolEccLimit);
            out.Int(b.SymbolSize, kSymbolSizeLimit);
            out.Byte(b.Shape, kSymbolShapeLimit);
            out.Byte(b.Gs1, kSymbolGs1Limit);
            out.Byte(b.Eci, kSymbolEciLimit);
            out.Int(b.QuietZone, kQuietZoneLimit);
            out.Str(b.Template);
          }
        } else if constexpr (std::is_same_v<T, ZipBarcodeBody>) {
          out.Byte(b.DataGubun, kDataGubunLimit);
          out.Str(b.DataField);
          out.Str(b.ZipCode);
          out.Byte(b.Transparent, kTransparentLimit);
          out.Colour(b.BackColor);
          out.Colour(b.BarColor);
        } else if constexpr (std::is_same_v<T, WordArtBody>) {
          out.Byte(b.WordartType, kWordArtTypeLimit);
          out.Str(b.Caption);
          WriteTextProps(out, b.Text);
          out.Int(b.Angle);
          out.Int(b.RotateAngle);
          out.Byte(b.ArcDirection, kArcDirectionLimit);
          out.Byte(b.ShowGuide, kShowGuideLimit);
          out.Byte(b.ShowShadow, kShowShadowLimit);
          out.Colour(b.ShadowColor);
          out.Int(b.ShadowAngle);
          out.Ext(b.ShadowDistance, kShadowDistanceLimit);
          out.Byte(b.Shadow3D, kShadow3DLimit);
          out.Colour(b.Shadow3DColor);
          out.Int(b.Total3DStep);
        } else if constexpr (std::is_same_v<T, FxLabelBody>) {
          WriteTextProps(out, b.Text);
          out.Str(b.TokenStr);
          out.Int(b.StartNo);
          out.Int(b.EndNo);
          out.Int(b.StepNo);
          out.Int(0);
          out.Byte(0);
        } else if constexpr (std::is_same_v<T, ImageBody>) {
          WriteImage(out, b);
        } else if constexpr (std::is_same_v<T, GradRectBody>) {
          out.Colour(b.StartColor);
          out.Colour(b.EndColor);
          out.Byte(b.Direction, kGradDirectionLimit);
          out.Int(b.Precision);
          out.Byte(b.ShowFrame, kShowFrameLimit);
        }
        // MemoBody and EllipseBody have nothing more.
      },
      rec.Body);
}

// The version word comes first and is handed to each record, and the group records follow all
// objects.
void WriteStream(StreamWriter& out, const ObjectStream& stream) {
  const std::uint16_t version = VersionNeeded(stream);
  out.Raw().U16(version);
  for (const ObjectRecord& rec : stream.Objects) WriteRecord(out, rec, version);
  for (const GroupRecord& g : stream.Groups) WriteGroup(out, g);
}

// Visits each sheet string that is written through StringCodec, so FitsCodePage can choose the
// encoding.
template <typename F>
void ForEachText(const SheetRecord& s, F f) {
  for (const QString* t : {&s.CatalogCompany, &s.CatalogType, &s.CatalogLabel, &s.LabelDescription,
                           &s.LabelGubun, &s.SheetCode, &s.ImagePath, &s.ProtectCode, &s.DataKind,
                           &s.DataFileName, &s.DataIndexFields})
    f(*t);
}

// Visits the strings of each object body that are written with Str or Font. Bodies without
// strings, and group records, add nothing.
template <typename F>
void ForEachText(const ObjectStream& stream, F f) {
  for (const ObjectRecord& rec : stream.Objects)
    std::visit(
        [&](const auto& b) {
          using T = std::decay_t<decltype(b)>;
          if constexpr (std::is_same_v<T, LabelBody>) {
            f(b.Caption);
            f(b.Text.Font.Name);
          } else if constexpr (std::is_same_v<T, DataBody>) {
            f(b.DataField);
            f(b.Text.Font.Name);
          } else if constexpr (std::is_same_v<T, BarcodeBody>) {
            for (const QString* t : {&b.DataField, &b.BarCode, &b.Font.Name, &b.Prefix, &b.Suffix, &b.Template}) f(*t);
          } else if constexpr (std::is_same_v<T, ZipBarcodeBody>) {
            f(b.DataField);
            f(b.ZipCode);
          } else if constexpr (std::is_same_v<T, WordArtBody>) {
            f(b.Caption);
            f(b.Text.Font.Name);
          } else if constexpr (std::is_same_v<T, FxLabelBody>) {
            f(b.TokenStr);
            f(b.Text.Font.Name);
          }
        },
        rec.Body);
}

}  // namespace

// The first barcode that needs version 151 features raises the version for the whole stream;
// otherwise the plain design-file version is used.
std::uint16_t VersionNeeded(const ObjectStream& stream) {
  for (const ObjectRecord& rec : stream.Objects)
    if (const auto* b = std::get_if<BarcodeBody>(&rec.Body); b && b->NeedsVersion151()) return kDesignFileVersionSymbols;
  return kDesignFileVersion;
}

// A legacy header is checked first. Otherwise the first seven bytes must match a fixed signature,
// compared case-insensitively, and fewer than seven bytes is not a design.
HeaderKind ClassifyHeader(const QByteArray& bytes) {
  if (bytes.startsWith(kLegacyHeader)) return HeaderKind::Legacy;
  if (bytes.size() < 7 || bytes.left(7).toUpper() != "PAVORIN") return HeaderKind::NotADesign;
  return HeaderKind::Current;
}

// The UTF-8 mark is the 14 bytes from offset 32, compared with the same bytes of
// kDesignHeaderUtf8. Input shorter than 46 bytes counts as not UTF-8.
bool HeaderMarksUtf8(const QByteArray& bytes) {
  return bytes.size() >= 46 && bytes.mid(32, 14) == kDesignHeaderUtf8.mid(32, 14);
}

// In every mode, line ends are folded to LF after decoding.
QString StringCodec::Decode(const QByteArray& bytes) const {
  QString text;
  switch (mode_) {
    case Mode::Utf8: text = QString::fromUtf8(bytes); break;
    case Mode::CodePageOnly: text = page_.Decode(bytes); break;
    case Mode::Auto: text = DecodeAuto(bytes, page_); break;
  }
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// Folds CRLF to LF first, so a CRLF already present does not become CR CR LF, then writes every LF
// as CRLF. Example: a CRLF b LF c becomes a CRLF b CRLF c. Only Utf8 mode writes UTF-8; Auto and
// CodePageOnly both encode with the code page.
QByteArray StringCodec::Encode(const QString& text) const {
  QString stored = text;
  stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  stored.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return mode_ == Mode::Utf8 ? stored.toUtf8() : page_.Encode(stored);
}

// declined, when given, is reset first. It is set only when a newer stream version is refused, and
// the returned stream then has its version but no records. Otherwise records are read up to the
// end of the reader.
ObjectStream ReadObjectStream(ByteReader& reader, const StringCodec& codec,
                              const NewerVersionQuestion& askStream, bool* declined) {
  if (declined) *declined = false;
  StreamReader in(reader, codec);
  ObjectStream stream;
  stream.Version = reader.U16();
  // A version beyond the newest known one is read only when askStream exists and answers yes.
  if (stream.Version > kNewestDesignFileVersion && !(askStream && askStream())) {
    if (declined) *declined = true;
    return stream;
  }
  while (!reader.AtEnd()) {
    const std::uint8_t type = reader.U8();
    // An unknown type byte is counted and dropped, and the next byte is read as a type, so reading
    // goes on one byte later.
    if (!ReadRecord(in, stream.Version, type, stream)) ++stream.SkippedTypeBytes;
  }
  return stream;
}

ObjectStream ReadObjectStreamBytes(const QByteArray& bytes, const CodePage& page,
                                   const NewerVersionQuestion& askStream, bool* declined) {
  ByteReader reader(bytes);
  // Auto mode is used here, so each string is decoded with DecodeAuto.
  const StringCodec codec(page, StringCodec::Mode::Auto);
  return ReadObjectStream(reader, codec, askStream, declined);
}

ReadOutcome ReadDesignBytes(const QByteArray& bytes, const CodePage& page,
                            const NewerVersionQuestion& askFile, const NewerVersionQuestion& askStream) {
  // Legacy headers are rejected here, as are non-designs.
  if (ClassifyHeader(bytes) != HeaderKind::Current)
    throw FormatError(QStringLiteral("not a design file"));
  if (bytes.size() < 48) throw FormatError(QStringLiteral("the file ends inside its header"));
  ReadOutcome out;
  out.design.Utf8 = HeaderMarksUtf8(bytes);
  const StringCodec codec(page, out.design.Utf8 ? StringCodec::Mode::Utf8 : StringCodec::Mode::CodePageOnly);
  ByteReader reader(bytes);
  // The header is 48 bytes, and the version word, if there is one, follows it.
  reader.Seek(48);
  std::uint16_t version = reader.U16();
  // A value below 100 is taken as the start of the sheet record. That small value still reaches
  // ReadSheet, so the layout without the 130 and 150 fields is read.
  if (version < 100) {
    reader.Seek(48);  // no version word: the value belongs to the sheet record
    out.design.FileVersion = std::nullopt;
  } else {
    out.design.FileVersion = version;
    // A declined newer file leaves the outcome with the UTF-8 flag and FileVersion set, but no
    // sheet or stream.
    if (version > kNewestDesignFileVersion && !(askFile && askFile())) {
      out.declinedNewerFile = true;
      return out;
    }
  }
  StreamReader in(reader, codec);
  out.design.Sheet = ReadSheet(in, version);
  // The object stream has its own version word after the sheet, and a newer one is asked about
  // separately through askStream.
  out.design.Stream = ReadObjectStream(reader, codec, askStream, &out.declinedNewerStream);
  return out;
}

bool FitsCodePage(const ObjectStream& stream, const CodePage& page) {
  bool fits = true;
  // The && stops calling CanEncode after the first string that does not fit.
  ForEachText(stream, [&](const QString& t) { fits = fits && page.CanEncode(t); });
  return fits;
}

bool FitsCodePage(const DesignRecord& design, const CodePage& page) {
  bool fits = FitsCodePage(design.Stream, page);
  ForEachText(design.Sheet, [&](const QString& t) { fits = fits && page.CanEncode(t); });
  return fits;
}

QByteArray WriteDesignBytes(const DesignRecord& design, const CodePage& page) {
  // UTF-8 is used only when some string does not fit the code page. The header variant records the
  // choice, so HeaderMarksUtf8 can tell it on reading.
  const bool utf8 = !FitsCodePage(design, page);
  const StringCodec codec(page, utf8 ? StringCodec::Mode::Utf8 : StringCodec::Mode::CodePageOnly);
  ByteWriter w;
  w.Bytes(utf8 ? kDesignHeaderUtf8 : kDesignHeader);
  // The file's version word comes from the stream, and WriteStream writes the same word again at
  // the stream's start.
  w.U16(VersionNeeded(design.Stream));
  StreamWriter out(w, codec);
  WriteSheet(out, design.Sheet);
  WriteStream(out, design.Stream);
  return w.Take();
}

// forceUtf8 selects UTF-8 whether or not the text fits. The bytes have no header, only the stream.
QByteArray WriteObjectStreamBytes(const ObjectStream& stream, const CodePage& page, bool forceUtf8) {
  const bool utf8 = forceUtf8 || !FitsCodePage(stream, page);
  const StringCodec codec(page, utf8 ? StringCodec::Mode::Utf8 : StringCodec::Mode::CodePageOnly);
  ByteWriter w;
  StreamWriter out(w, codec);
  WriteStream(out, stream);
  return w.Take();
}

}  // namespace ornis
