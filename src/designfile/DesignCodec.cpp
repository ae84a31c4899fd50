#include "designfile/DesignCodec.h"

#include <cmath>
#include <map>

#include "barcode/BarcodeTypes.h"
#include "print/picture/PictureBlock.h"

namespace ornis {

namespace {

// Limits beyond which a stored value cannot be a real design.
constexpr Extended kMaxLength = 100000;  // millimetres (100 m)
constexpr std::int32_t kMaxLabels = 10000;
constexpr std::int32_t kMaxGroupPairs = 1000000;

class StreamReader {
 public:
  StreamReader(ByteReader& r, const StringCodec& codec) : r_(r), codec_(codec) {}

  ByteReader& Raw() { return r_; }
  std::uint8_t Byte() { return r_.U8(); }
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
  TColor Colour() { return r_.U32(); }
  // A finite extended value within [-limit, limit].
  Extended Ext(const char* what, Extended min = -kMaxLength, Extended max = kMaxLength) {
    const Extended v = r_.FiniteExt();
    if (v < min || v > max)
      r_.Fail(QStringLiteral("%1 is out of range").arg(QLatin1String(what)));
    return v;
  }
  QString Str() { return codec_.Decode(r_.LengthPrefixed(16u * 1024u * 1024u)); }
  FontRecord Font() {
    FontRecord f;
    f.Name = Str();
    f.Size = r_.U8();
    f.Color = Colour();
    f.Style = r_.U8();
    if (f.Style > 15) r_.Fail(QStringLiteral("a font style has the impossible value %1").arg(f.Style));
    return f;
  }

 private:
  ByteReader& r_;
  const StringCodec& codec_;
};

class StreamWriter {
 public:
  StreamWriter(ByteWriter& w, const StringCodec& codec) : w_(w), codec_(codec) {}
  ByteWriter& Raw() { return w_; }
  void Byte(std::uint8_t v) { w_.U8(v); }
  void Int(std::int32_t v) { w_.I32(v); }
  void Colour(TColor v) { w_.U32(v); }
  void Ext(Extended v) { w_.Ext(v); }
  void Str(const QString& s) { w_.LengthPrefixed(codec_.Encode(s)); }
  void Font(const FontRecord& f) {
    Str(f.Name);
    Byte(f.Size);
    Colour(f.Color);
    Byte(f.Style);
  }

 private:
  ByteWriter& w_;
  const StringCodec& codec_;
};

// ----------------------------------------------------------------- sheet

SheetRecord ReadSheet(StreamReader& in, int version) {
  SheetRecord s;
  s.CatalogCompany = in.Str();
  s.CatalogType = in.Str();
  s.CatalogLabel = in.Str();
  s.LabelDescription = in.Str();
  s.LabelStyle = in.Enum(2, "the label style");
  s.LabelGubun = version >= 150 ? in.Str() : QStringLiteral("Labels");
  s.SheetCode = in.Str();
  s.SheetWidth = in.Ext("the sheet width", 0);
  s.SheetHeight = in.Ext("the sheet height", 0);
  s.RoundWidth = in.Ext("a corner radius", 0);
  s.RoundHeight = in.Ext("a corner radius", 0);
  s.SheetColor = in.Colour();
  s.LabelColor = in.Colour();
  s.LabelRows = in.IntIn(0, kMaxLabels, "the label count across");
  s.LabelCols = in.IntIn(0, kMaxLabels, "the label count down");
  s.LeftMargin = in.Ext("a margin");
  s.TopMargin = in.Ext("a margin");
  s.RightMargin = in.Ext("a margin");
  s.BottomMargin = in.Ext("a margin");
  s.DistRows = in.Ext("a gap");
  s.DistCols = in.Ext("a gap");
  s.ImagePath = in.Str();
  s.HoleStyle = in.Enum(2, "the hole style");
  s.HoleLeft = in.Ext("the hole");
  s.HoleTop = in.Ext("the hole");
  s.HoleWidth = in.Ext("the hole", 0);
  s.HoleHeight = in.Ext("the hole", 0);
  s.HoleRoundWidth = in.Ext("the hole", 0);
  s.HoleRoundHeight = in.Ext("the hole", 0);
  if (version >= 130) {
    s.ClipAdjustX = in.Ext("a clipping tolerance");
    s.ClipAdjustY = in.Ext("a clipping tolerance");
    s.ProtectCode = in.Str();
  }
  s.Landscape = in.Flag("the orientation");
  s.DataKind = in.Str();
  s.DataFileName = in.Str();
  s.DataFilter = in.IntIn(0, 3, "the data range");
  s.DataGroupNo = in.Int();
  s.DataIndexFields = in.Str();
  return s;
}

void WriteSheet(StreamWriter& out, const SheetRecord& s) {
  out.Str(s.CatalogCompany);
  out.Str(s.CatalogType);
  out.Str(s.CatalogLabel);
  out.Str(s.LabelDescription);
  out.Byte(s.LabelStyle);
  out.Str(s.LabelGubun);
  out.Str(s.SheetCode);
  for (Extended v : {s.SheetWidth, s.SheetHeight, s.RoundWidth, s.RoundHeight}) out.Ext(v);
  out.Colour(s.SheetColor);
  out.Colour(s.LabelColor);
  out.Int(s.LabelRows);
  out.Int(s.LabelCols);
  for (Extended v : {s.LeftMargin, s.TopMargin, s.RightMargin, s.BottomMargin, s.DistRows, s.DistCols})
    out.Ext(v);
  out.Str(s.ImagePath);
  out.Byte(s.HoleStyle);
  for (Extended v : {s.HoleLeft, s.HoleTop, s.HoleWidth, s.HoleHeight, s.HoleRoundWidth, s.HoleRoundHeight})
    out.Ext(v);
  out.Ext(s.ClipAdjustX);
  out.Ext(s.ClipAdjustY);
  out.Str(s.ProtectCode);
  out.Byte(s.Landscape);
  out.Str(s.DataKind);
  out.Str(s.DataFileName);
  out.Int(s.DataFilter);
  out.Int(s.DataGroupNo);
  out.Str(s.DataIndexFields);
}

// ----------------------------------------------------------------- objects

CommonRecord ReadCommon(StreamReader& in, int version) {
  CommonRecord c;
  c.ObjectLeft = in.Ext("an object's left");
  c.ObjectTop = in.Ext("an object's top");
  c.ObjectWidth = in.Ext("an object's width", 0);
  c.ObjectHeight = in.Ext("an object's height", 0);
  c.BrushColor = in.Colour();
  c.BrushStyle = in.Enum(7, "a brush style");
  c.PenColor = in.Colour();
  c.PenStyle = in.Enum(6, "a pen style");
  c.PenWidth = in.Ext("a pen width", 0, 1000);
  c.MatchBrushColor = in.Flag("the colour match flag");
  c.GroupId = in.IntIn(0, INT32_MAX, "a group id");
  if (version >= 143) {
    in.Int();  // reserved
    c.Locked = in.Flag("the lock flag");
  }
  return c;
}

void WriteCommon(StreamWriter& out, const CommonRecord& c) {
  for (Extended v : {c.ObjectLeft, c.ObjectTop, c.ObjectWidth, c.ObjectHeight}) out.Ext(v);
  out.Colour(c.BrushColor);
  out.Byte(c.BrushStyle);
  out.Colour(c.PenColor);
  out.Byte(c.PenStyle);
  out.Ext(c.PenWidth);
  out.Byte(c.MatchBrushColor);
  out.Int(c.GroupId);
  out.Int(0);
  out.Byte(c.Locked);
}

TextRecord ReadTextProps(StreamReader& in) {
  TextRecord t;
  t.AutoSize = in.Flag("AutoSize");
  t.WordWrap = in.Flag("WordWrap");
  t.Alignment = in.Enum(2, "an alignment");
  t.Transparent = in.Flag("Transparent");
  t.Color = in.Colour();
  t.Layout = in.Enum(2, "a layout");
  t.Font = in.Font();
  return t;
}

void WriteTextProps(StreamWriter& out, const TextRecord& t) {
  out.Byte(t.AutoSize);
  out.Byte(t.WordWrap);
  out.Byte(t.Alignment);
  out.Byte(t.Transparent);
  out.Colour(t.Color);
  out.Byte(t.Layout);
  out.Font(t.Font);
}

std::array<std::uint8_t, 5> ReadJpegOptions(StreamReader& in) {
  std::array<std::uint8_t, 5> o{};
  o[0] = in.Enum(1, "the JPEG pixel format");
  o[1] = in.Enum(3, "the JPEG scale");
  o[2] = in.Flag("the JPEG greyscale flag");
  o[3] = in.Flag("the JPEG performance");
  o[4] = in.Flag("the JPEG progressive flag");
  return o;
}

ObjectRecord ReadImage(StreamReader& in, int version) {
  ByteReader& r = in.Raw();
  ObjectRecord rec;
  rec.Type = 9;
  ImageBody body;
  if (version >= 131) {
    rec.Common = ReadCommon(in, version);
    body.PictureKind = in.Enum(5, "a picture kind");
    body.SizeMode = in.IntIn(0, 2, "a picture size mode");
    body.ClipArt = in.Flag("the clip-art flag");
    switch (body.PictureKind) {
      case 1:
      case 2: body.Data = ReadSelfSizedPicture(r, static_cast<TPictureKind>(body.PictureKind)); break;
      case 3:
      case 4:
      case 5: {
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
    body.SizeMode = in.IntIn(0, 2, "a picture size mode");
    body.ClipArt = version >= 120 ? in.Flag("the clip-art flag") : 0;
    if (endPos < r.Position() || endPos > r.Size())
      r.Fail(QStringLiteral("a picture ends outside the data"));
    body.Data = r.Bytes(endPos - r.Position());
    if (body.PictureKind == 0 && !body.Data.isEmpty())
      r.Fail(QStringLiteral("an empty picture carries data"));
    if (body.PictureKind == 4) body.JpegOptions = ReadJpegOptions(in);
  }
  rec.Body = body;
  return rec;
}

void WriteImage(StreamWriter& out, const ImageBody& b) {
  out.Byte(b.PictureKind);
  out.Int(b.SizeMode);
  out.Byte(b.ClipArt);
  if (b.PictureKind >= 3) out.Int(static_cast<std::int32_t>(b.Data.size()));
  if (b.PictureKind != 0) out.Raw().Bytes(b.Data);
  if (b.PictureKind == 4)
    for (std::uint8_t o : b.JpegOptions) out.Byte(o);
}

GroupRecord ReadGroup(StreamReader& in) {
  ByteReader& r = in.Raw();
  GroupRecord g;
  const std::int32_t count = in.IntIn(1, kMaxGroupPairs, "a group record's count");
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
  for (const auto& [id, parent] : parentOf) {
    std::vector<std::int32_t> walk;
    std::int32_t at = id;
    while (at != 0 && parentOf.count(at) && state[at] == 0) {
      state[at] = 1;
      walk.push_back(at);
      at = parentOf[at];
    }
    if (at != 0 && state[at] == 1) r.Fail(QStringLiteral("the groups form a cycle"));
    for (const std::int32_t w : walk) state[w] = 2;
  }
  return g;
}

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
      b.LineDirection = in.Enum(4, "a line direction");
      b.StartArrowStyle = in.Enum(5, "an arrow style");
      b.StartArrowSize = in.Ext("an arrow size", 0, 1000);
      b.EndArrowStyle = in.Enum(5, "an arrow style");
      b.EndArrowSize = in.Ext("an arrow size", 0, 1000);
      rec.Body = b;
      break;
    }
    case 4: {
      rec.Common = ReadCommon(in, version);
      RectBody b;
      b.RoundWidth = in.Ext("a corner radius", 0);
      b.RoundHeight = in.Ext("a corner radius", 0);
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
      b.DataGubun = in.Enum(2, "a content source");
      b.DataField = in.Str();
      b.TypBarCode = in.Enum(kBarcodeTypeCount - 1, "a barcode type");
      b.BarCode = in.Str();
      b.ShowLabels = in.Flag("ShowLabels");
      b.Transparent = in.Flag("Transparent");
      b.BackgroundColor = in.Colour();
      b.LinesColor = in.Colour();
      b.Font = in.Font();
      if (version >= 110) {
        constexpr Extended kMaxSerial = 1e19L;
        b.StartNo = in.Ext("a serial number", -kMaxSerial, kMaxSerial);
        b.EndNo = in.Ext("a serial number", -kMaxSerial, kMaxSerial);
        b.StepNo = in.Ext("a serial step", -kMaxSerial, kMaxSerial);
        b.Prefix = in.Str();
        b.Suffix = in.Str();
        b.NumberWidth = in.Int();  // clamped by the barcode object
        b.ZeroFill = in.Flag("ZeroFill");
      }
      rec.Body = b;
      break;
    }
    case 8: {
      rec.Common = ReadCommon(in, version);
      ZipBarcodeBody b;
      b.DataGubun = in.Enum(2, "a content source");
      b.DataField = in.Str();
      b.ZipCode = in.Str();
      b.Transparent = in.Flag("Transparent");
      b.BackColor = in.Colour();
      b.BarColor = in.Colour();
      rec.Body = b;
      break;
    }
    case 9: out.Objects.push_back(ReadImage(in, version)); return true;
    case 10: {
      rec.Common = ReadCommon(in, version);
      WordArtBody b;
      b.WordartType = in.Enum(1, "a word-art form");
      b.Caption = in.Str();
      b.Text = ReadTextProps(in);
      b.Angle = in.Int();        // normalised by the word-art object
      b.RotateAngle = in.Int();
      b.ArcDirection = in.Enum(1, "an arc direction");
      b.ShowGuide = in.Flag("ShowGuide");
      if (version >= 140) {
        b.ShowShadow = in.Flag("ShowShadow");
        b.ShadowColor = in.Colour();
        b.ShadowAngle = in.Int();
        b.ShadowDistance = in.Ext("a shadow distance", -1000, 1000);
      }
      if (version >= 141) {
        b.Shadow3D = in.Flag("Shadow3D");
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
      b.Direction = in.Enum(3, "a gradient direction");
      b.Precision = in.Int();  // limited when drawn
      b.ShowFrame = in.Flag("ShowFrame");
      rec.Body = b;
      break;
    }
    case 17: out.Groups.push_back(ReadGroup(in)); return true;
    default: return false;
  }
  out.Objects.push_back(std::move(rec));
  return true;
}

void WriteRecord(StreamWriter& out, const ObjectRecord& rec) {
  out.Byte(rec.Type);
  WriteCommon(out, rec.Common);
  std::visit(
      [&](const auto& b) {
        using T = std::decay_t<decltype(b)>;
        if constexpr (std::is_same_v<T, LabelBody>) {
          out.Str(b.Caption);
          WriteTextProps(out, b.Text);
        } else if constexpr (std::is_same_v<T, LineBody>) {
          out.Byte(b.LineDirection);
          out.Byte(b.StartArrowStyle);
          out.Ext(b.StartArrowSize);
          out.Byte(b.EndArrowStyle);
          out.Ext(b.EndArrowSize);
        } else if constexpr (std::is_same_v<T, RectBody>) {
          out.Ext(b.RoundWidth);
          out.Ext(b.RoundHeight);
        } else if constexpr (std::is_same_v<T, DataBody>) {
          out.Str(b.DataField);
          WriteTextProps(out, b.Text);
        } else if constexpr (std::is_same_v<T, BarcodeBody>) {
          out.Byte(b.DataGubun);
          out.Str(b.DataField);
          out.Byte(b.TypBarCode);
          out.Str(b.BarCode);
          out.Byte(b.ShowLabels);
          out.Byte(b.Transparent);
          out.Colour(b.BackgroundColor);
          out.Colour(b.LinesColor);
          out.Font(b.Font);
          out.Ext(b.StartNo);
          out.Ext(b.EndNo);
          out.Ext(b.StepNo);
          out.Str(b.Prefix);
          out.Str(b.Suffix);
          out.Int(b.NumberWidth);
          out.Byte(b.ZeroFill);
        } else if constexpr (std::is_same_v<T, ZipBarcodeBody>) {
          out.Byte(b.DataGubun);
          out.Str(b.DataField);
          out.Str(b.ZipCode);
          out.Byte(b.Transparent);
          out.Colour(b.BackColor);
          out.Colour(b.BarColor);
        } else if constexpr (std::is_same_v<T, WordArtBody>) {
          out.Byte(b.WordartType);
          out.Str(b.Caption);
          WriteTextProps(out, b.Text);
          out.Int(b.Angle);
          out.Int(b.RotateAngle);
          out.Byte(b.ArcDirection);
          out.Byte(b.ShowGuide);
          out.Byte(b.ShowShadow);
          out.Colour(b.ShadowColor);
          out.Int(b.ShadowAngle);
          out.Ext(b.ShadowDistance);
          out.Byte(b.Shadow3D);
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
          out.Byte(b.Direction);
          out.Int(b.Precision);
          out.Byte(b.ShowFrame);
        }
        // MemoBody and EllipseBody have nothing more.
      },
      rec.Body);
}

void WriteStream(StreamWriter& out, const ObjectStream& stream) {
  out.Raw().U16(kDesignFileVersion);
  for (const ObjectRecord& rec : stream.Objects) WriteRecord(out, rec);
  for (const GroupRecord& g : stream.Groups) WriteGroup(out, g);
}

template <typename F>
void ForEachText(const SheetRecord& s, F f) {
  for (const QString* t : {&s.CatalogCompany, &s.CatalogType, &s.CatalogLabel, &s.LabelDescription,
                           &s.LabelGubun, &s.SheetCode, &s.ImagePath, &s.ProtectCode, &s.DataKind,
                           &s.DataFileName, &s.DataIndexFields})
    f(*t);
}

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
            for (const QString* t : {&b.DataField, &b.BarCode, &b.Font.Name, &b.Prefix, &b.Suffix}) f(*t);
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

HeaderKind ClassifyHeader(const QByteArray& bytes) {
  if (bytes.startsWith(kLegacyHeader)) return HeaderKind::Legacy;
  if (bytes.size() < 7 || bytes.left(7).toUpper() != "PAVORIN") return HeaderKind::NotADesign;
  return HeaderKind::Current;
}

bool HeaderMarksUtf8(const QByteArray& bytes) {
  return bytes.size() >= 46 && bytes.mid(32, 14) == kDesignHeaderUtf8.mid(32, 14);
}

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

QByteArray StringCodec::Encode(const QString& text) const {
  QString stored = text;
  stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  stored.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return mode_ == Mode::Utf8 ? stored.toUtf8() : page_.Encode(stored);
}

ObjectStream ReadObjectStream(ByteReader& reader, const StringCodec& codec,
                              const NewerVersionQuestion& askStream, bool* declined) {
  if (declined) *declined = false;
  StreamReader in(reader, codec);
  ObjectStream stream;
  stream.Version = reader.U16();
  if (stream.Version > kDesignFileVersion && !(askStream && askStream())) {
    if (declined) *declined = true;
    return stream;
  }
  while (!reader.AtEnd()) {
    const std::uint8_t type = reader.U8();
    if (!ReadRecord(in, stream.Version, type, stream)) ++stream.SkippedTypeBytes;
  }
  return stream;
}

ObjectStream ReadObjectStreamBytes(const QByteArray& bytes, const CodePage& page,
                                   const NewerVersionQuestion& askStream, bool* declined) {
  ByteReader reader(bytes);
  const StringCodec codec(page, StringCodec::Mode::Auto);
  return ReadObjectStream(reader, codec, askStream, declined);
}

ReadOutcome ReadDesignBytes(const QByteArray& bytes, const CodePage& page,
                            const NewerVersionQuestion& askFile, const NewerVersionQuestion& askStream) {
  if (ClassifyHeader(bytes) != HeaderKind::Current)
    throw FormatError(QStringLiteral("not a design file"));
  if (bytes.size() < 48) throw FormatError(QStringLiteral("the file ends inside its header"));
  ReadOutcome out;
  out.design.Utf8 = HeaderMarksUtf8(bytes);
  const StringCodec codec(page, out.design.Utf8 ? StringCodec::Mode::Utf8 : StringCodec::Mode::CodePageOnly);
  ByteReader reader(bytes);
  reader.Seek(48);
  std::uint16_t version = reader.U16();
  if (version < 100) {
    reader.Seek(48);  // no version word: the value belongs to the sheet record
    out.design.FileVersion = std::nullopt;
  } else {
    out.design.FileVersion = version;
    if (version > kDesignFileVersion && !(askFile && askFile())) {
      out.declinedNewerFile = true;
      return out;
    }
  }
  StreamReader in(reader, codec);
  out.design.Sheet = ReadSheet(in, version);
  out.design.Stream = ReadObjectStream(reader, codec, askStream, &out.declinedNewerStream);
  return out;
}

bool FitsCodePage(const ObjectStream& stream, const CodePage& page) {
  bool fits = true;
  ForEachText(stream, [&](const QString& t) { fits = fits && page.CanEncode(t); });
  return fits;
}

bool FitsCodePage(const DesignRecord& design, const CodePage& page) {
  bool fits = FitsCodePage(design.Stream, page);
  ForEachText(design.Sheet, [&](const QString& t) { fits = fits && page.CanEncode(t); });
  return fits;
}

QByteArray WriteDesignBytes(const DesignRecord& design, const CodePage& page) {
  const bool utf8 = !FitsCodePage(design, page);
  const StringCodec codec(page, utf8 ? StringCodec::Mode::Utf8 : StringCodec::Mode::CodePageOnly);
  ByteWriter w;
  w.Bytes(utf8 ? kDesignHeaderUtf8 : kDesignHeader);
  w.U16(kDesignFileVersion);
  StreamWriter out(w, codec);
  WriteSheet(out, design.Sheet);
  WriteStream(out, design.Stream);
  return w.Take();
}

QByteArray WriteObjectStreamBytes(const ObjectStream& stream, const CodePage& page, bool forceUtf8) {
  const bool utf8 = forceUtf8 || !FitsCodePage(stream, page);
  const StringCodec codec(page, utf8 ? StringCodec::Mode::Utf8 : StringCodec::Mode::CodePageOnly);
  ByteWriter w;
  StreamWriter out(w, codec);
  WriteStream(out, stream);
  return w.Take();
}

}  // namespace ornis
