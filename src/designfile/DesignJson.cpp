/*
 * Turns the stored design records into JSON objects: DesignToJson starts from StreamToJson's
 * object for the design's stream and adds the file version, code page name and sheet, while
 * StreamToJson maps each object through ObjectToJson and each group to an array of id-parent
 * pairs. ObjectToJson writes the keys every object shares, then visits the body variant to add the
 * keys of its kind, with AddText and FontJson filling shared text and font keys. Extended values
 * go through ExactDecimal as JSON strings; colours become JSON integers.
 */
#include "designfile/DesignJson.h"

#include <QJsonArray>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ornis {

// Finds the fewest significant digits (1 to 21) whose %Lg form reads back through strtold as the
// same value, then reprints that many digits without an exponent. For 1500, two digits give
// 1.5e+03, the exponent is 3 and decimals is 0, so the text is 1500; for 0.125, three digits,
// exponent -1 and decimals 3 give 0.125.
QString ExactDecimal(Extended value) {
  // Negative zero compares equal to 0 and gives "0"; NaN and both infinities give "nan". This also
  // keeps log10 below away from zero and non-finite input.
  if (value == 0 || !std::isfinite(value)) return value == 0 ? QStringLiteral("0") : QStringLiteral("nan");
  char buf[128];
  int digits = 1;
  // When no precision up to 21 reads back exactly, the loop ends with digits at 22 and buf holding
  // the 21-digit form.
  for (; digits <= 21; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*Lg", digits, value);
    if (std::strtold(buf, nullptr) == value) break;
  }
  // The same significant digits in plain decimal notation.
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // Digits after the point needed to show every significant digit; a value with more integer
  // digits than significant digits needs none.
  const int decimals = std::max(0, digits - 1 - exponent);
  // Tiny and huge magnitudes keep the exponent form from the loop: 1e-70 needs more than 60
  // decimals and 1e+70 has an exponent above 60. This also keeps the %Lf text within the 128-byte
  // buf.
  if (decimals > 60 || exponent > 60) return QString::fromLatin1(buf);
  std::snprintf(buf, sizeof buf, "%.*Lf", decimals, value);
  return QString::fromLatin1(buf);
}

namespace {

// Lengths become JSON strings of exact decimal text rather than JSON numbers, which are doubles
// and could lose precision.
QJsonValue Num(Extended v) { return ExactDecimal(v); }
// The colour is cast to a 64-bit integer and stored as a JSON number.
QJsonValue Colour(TColor c) { return static_cast<qint64>(c); }

// Font keys are lower-case and sit in their own object, unlike the flat PascalCase keys of the
// rest.
QJsonObject FontJson(const FontRecord& f) {
  return QJsonObject{{"name", f.Name}, {"size", f.Size}, {"colour", Colour(f.Color)}, {"style", f.Style}};
}

// The text properties go straight into the object's own keys, beside the body's other keys; only
// the font is nested.
void AddText(QJsonObject& o, const TextRecord& t) {
  o["AutoSize"] = t.AutoSize;
  o["WordWrap"] = t.WordWrap;
  o["Alignment"] = t.Alignment;
  o["Transparent"] = t.Transparent;
  o["Color"] = Colour(t.Color);
  o["Layout"] = t.Layout;
  o["Font"] = FontJson(t.Font);
}

}  // namespace

QJsonObject SheetToJson(const SheetRecord& s) {
  return QJsonObject{
      {"CatalogCompany", s.CatalogCompany}, {"CatalogType", s.CatalogType},
      {"CatalogLabel", s.CatalogLabel},     {"LabelDescription", s.LabelDescription},
      {"LabelStyle", s.LabelStyle},         {"LabelGubun", s.LabelGubun},
      {"SheetCode", s.SheetCode},           {"SheetWidth", Num(s.SheetWidth)},
      {"SheetHeight", Num(s.SheetHeight)},  {"RoundWidth", Num(s.RoundWidth)},
      {"RoundHeight", Num(s.RoundHeight)},  {"SheetColor", Colour(s.SheetColor)},
      {"LabelColor", Colour(s.LabelColor)}, {"LabelRows", s.LabelRows},
      {"LabelCols", s.LabelCols},           {"LeftMargin", Num(s.LeftMargin)},
      {"TopMargin", Num(s.TopMargin)},      {"RightMargin", Num(s.RightMargin)},
      {"BottomMargin", Num(s.BottomMargin)}, {"DistRows", Num(s.DistRows)},
      {"DistCols", Num(s.DistCols)},        {"ImagePath", s.ImagePath},
      {"HoleStyle", s.HoleStyle},           {"HoleLeft", Num(s.HoleLeft)},
      {"HoleTop", Num(s.HoleTop)},          {"HoleWidth", Num(s.HoleWidth)},
      {"HoleHeight", Num(s.HoleHeight)},    {"HoleRoundWidth", Num(s.HoleRoundWidth)},
      {"HoleRoundHeight", Num(s.HoleRoundHeight)}, {"ClipAdjustX", Num(s.ClipAdjustX)},
      {"ClipAdjustY", Num(s.ClipAdjustY)},  {"ProtectCode", s.ProtectCode},
      {"Landscape", s.Landscape},           {"DataKind", s.DataKind},
      {"DataFileName", s.DataFileName},     {"DataFilter", s.DataFilter},
      {"DataGroupNo", s.DataGroupNo},       {"DataIndexFields", s.DataIndexFields},
  };
}

QJsonObject ObjectToJson(const ObjectRecord& rec) {
  const CommonRecord& c = rec.Common;
  QJsonObject o{{"Type", rec.Type},
                {"ObjectLeft", Num(c.ObjectLeft)},
                {"ObjectTop", Num(c.ObjectTop)},
                {"ObjectWidth", Num(c.ObjectWidth)},
                {"ObjectHeight", Num(c.ObjectHeight)},
                {"BrushColor", Colour(c.BrushColor)},
                {"BrushStyle", c.BrushStyle},
                {"PenColor", Colour(c.PenColor)},
                {"PenStyle", c.PenStyle},
                {"PenWidth", Num(c.PenWidth)},
                {"MatchBrushColor", c.MatchBrushColor},
                {"GroupId", c.GroupId},
                {"Locked", c.Locked}};
  // Adds the keys of the body's kind; a kind with no branch here adds nothing beyond the common
  // keys.
  std::visit(
      [&](const auto& b) {
        using T = std::decay_t<decltype(b)>;
        if constexpr (std::is_same_v<T, LabelBody>) {
          o["Caption"] = b.Caption;
          AddText(o, b.Text);
        } else if constexpr (std::is_same_v<T, LineBody>) {
          o["LineDirection"] = b.LineDirection;
          o["StartArrowStyle"] = b.StartArrowStyle;
          o["StartArrowSize"] = Num(b.StartArrowSize);
          o["EndArrowStyle"] = b.EndArrowStyle;
          o["EndArrowSize"] = Num(b.EndArrowSize);
        } else if constexpr (std::is_same_v<T, RectBody>) {
          o["RoundWidth"] = Num(b.RoundWidth);
          o["RoundHeight"] = Num(b.RoundHeight);
        } else if constexpr (std::is_same_v<T, DataBody>) {
          o["DataField"] = b.DataField;
          AddText(o, b.Text);
        } else if constexpr (std::is_same_v<T, BarcodeBody>) {
          o["DataGubun"] = b.DataGubun;
          o["DataField"] = b.DataField;
          o["TypBarCode"] = b.TypBarCode;
          o["BarCode"] = b.BarCode;
          o["ShowLabels"] = b.ShowLabels;
          o["Transparent"] = b.Transparent;
          o["BackgroundColor"] = Colour(b.BackgroundColor);
          o["LinesColor"] = Colour(b.LinesColor);
          o["Font"] = FontJson(b.Font);
          o["StartNo"] = Num(b.StartNo);
          o["EndNo"] = Num(b.EndNo);
          o["StepNo"] = Num(b.StepNo);
          o["Prefix"] = b.Prefix;
          o["Suffix"] = b.Suffix;
          o["NumberWidth"] = b.NumberWidth;
          o["ZeroFill"] = b.ZeroFill;
          // The rotation and matrix-symbol keys appear only when the barcode needs version 151, so
          // other barcodes leave them out.
          if (b.NeedsVersion151()) {
            o["Angle"] = b.Angle;
            o["EccLevel"] = b.EccLevel;
            o["SymbolSize"] = b.SymbolSize;
            o["Shape"] = b.Shape;
            o["Gs1"] = b.Gs1;
            o["Eci"] = b.Eci;
            o["QuietZone"] = b.QuietZone;
            o["Template"] = b.Template;
          }
        } else if constexpr (std::is_same_v<T, ZipBarcodeBody>) {
          o["DataGubun"] = b.DataGubun;
          o["DataField"] = b.DataField;
          o["ZipCode"] = b.ZipCode;
          o["Transparent"] = b.Transparent;
          o["BackColor"] = Colour(b.BackColor);
          o["BarColor"] = Colour(b.BarColor);
        } else if constexpr (std::is_same_v<T, ImageBody>) {
          o["PictureKind"] = b.PictureKind;
          o["SizeMode"] = b.SizeMode;
          o["ClipArt"] = b.ClipArt;
          // Only the picture's byte count goes into the JSON, not the picture itself.
          o["PictureBytes"] = static_cast<qint64>(b.Data.size());
          // JPEG options are listed only for picture kind 4, as an array of byte values.
          if (b.PictureKind == 4) {
            QJsonArray opts;
            for (std::uint8_t v : b.JpegOptions) opts.append(v);
            o["JpegOptions"] = opts;
          }
        } else if constexpr (std::is_same_v<T, WordArtBody>) {
          o["WordartType"] = b.WordartType;
          o["Caption"] = b.Caption;
          AddText(o, b.Text);
          o["Angle"] = b.Angle;
          o["RotateAngle"] = b.RotateAngle;
          o["ArcDirection"] = b.ArcDirection;
          o["ShowGuide"] = b.ShowGuide;
          o["ShowShadow"] = b.ShowShadow;
          o["ShadowColor"] = Colour(b.ShadowColor);
          o["ShadowAngle"] = b.ShadowAngle;
          o["ShadowDistance"] = Num(b.ShadowDistance);
          o["Shadow3D"] = b.Shadow3D;
          o["Shadow3DColor"] = Colour(b.Shadow3DColor);
          o["Total3DStep"] = b.Total3DStep;
        } else if constexpr (std::is_same_v<T, FxLabelBody>) {
          AddText(o, b.Text);
          o["TokenStr"] = b.TokenStr;
          // These serial numbers are written without Num, unlike the barcode's StartNo, EndNo and
          // StepNo.
          o["StartNo"] = b.StartNo;
          o["EndNo"] = b.EndNo;
          o["StepNo"] = b.StepNo;
        } else if constexpr (std::is_same_v<T, GradRectBody>) {
          o["StartColor"] = Colour(b.StartColor);
          o["EndColor"] = Colour(b.EndColor);
          o["Direction"] = b.Direction;
          o["Precision"] = b.Precision;
          o["ShowFrame"] = b.ShowFrame;
        }
      },
      rec.Body);
  return o;
}

QJsonObject StreamToJson(const ObjectStream& stream) {
  QJsonArray objects, groups;
  for (const ObjectRecord& rec : stream.Objects) objects.append(ObjectToJson(rec));
  for (const GroupRecord& g : stream.Groups) {
    QJsonArray pairs;
    // Each group becomes an array of [id, parent] pairs, one inner array per pair.
    for (const auto& [id, parent] : g.Pairs) pairs.append(QJsonArray{id, parent});
    groups.append(pairs);
  }
  return QJsonObject{{"StreamVersion", stream.Version}, {"Objects", objects}, {"Groups", groups}};
}

QJsonObject DesignToJson(const DesignRecord& d, const QString& codePageName) {
  QJsonObject o = StreamToJson(d.Stream);
  // A design with no file version still has the key, set to JSON null.
  o["FileVersion"] = d.FileVersion ? QJsonValue(*d.FileVersion) : QJsonValue();
  // A design stored as UTF-8 reports UTF-8, whatever page name the caller passes.
  o["CodePage"] = d.Utf8 ? QStringLiteral("UTF-8") : codePageName;
  o["Sheet"] = SheetToJson(d.Sheet);
  return o;
}

}  // namespace ornis
