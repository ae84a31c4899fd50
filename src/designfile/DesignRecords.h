#pragma once
// The stored form of a design: the sheet record, every object record and the
// group records, exactly as the design file holds them. Reading fills these
// records first (all or nothing); applying them to a design surface is a
// separate step, so a failed read never touches the design.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "barcode/BarcodeTypes.h"
#include "core/Color.h"
#include "core/Extended.h"

namespace ornis {

// The version a design is written with: 150, unless one of its barcodes
// uses what 151 added (a matrix kind, a rotation or the template source);
// this program reads every version up to kNewestDesignFileVersion without
// asking.
constexpr std::uint16_t kDesignFileVersion = 150;
constexpr std::uint16_t kDesignFileVersionSymbols = 151;
constexpr std::uint16_t kNewestDesignFileVersion = kDesignFileVersionSymbols;
// The 48-byte header: 32 characters compared by every reader, then padding.
inline const QByteArray kDesignHeader = QByteArray("Pavorin Ornis Flex 6 Design File") +
                                        QByteArray(14, ' ') + QByteArray("\r\n");
// The header of a design whose texts are stored as UTF-8: bytes 32 to 45
// carry " UTF-8" and eight blanks.
inline const QByteArray kDesignHeaderUtf8 = QByteArray("Pavorin Ornis Flex 6 Design File") +
                                            QByteArray(" UTF-8") + QByteArray(8, ' ') +
                                            QByteArray("\r\n");
inline const QByteArray kLegacyHeader = QByteArray("PavorinOrnisFlex 5.0 Design File");

struct FontRecord {
  QString Name;
  std::uint8_t Size = 10;
  TColor Color = 0;
  std::uint8_t Style = 0;
  bool operator==(const FontRecord&) const = default;
};

struct SheetRecord {
  QString CatalogCompany, CatalogType, CatalogLabel, LabelDescription;
  std::uint8_t LabelStyle = 0;
  QString LabelGubun = QStringLiteral("Labels");
  QString SheetCode;
  Extended SheetWidth = 0, SheetHeight = 0, RoundWidth = 0, RoundHeight = 0;
  TColor SheetColor = 0, LabelColor = 0;
  std::int32_t LabelRows = 0, LabelCols = 0;
  Extended LeftMargin = 0, TopMargin = 0, RightMargin = 0, BottomMargin = 0, DistRows = 0,
           DistCols = 0;
  QString ImagePath;
  std::uint8_t HoleStyle = 2;
  Extended HoleLeft = 0, HoleTop = 0, HoleWidth = 0, HoleHeight = 0, HoleRoundWidth = 0,
           HoleRoundHeight = 0;
  Extended ClipAdjustX = 0, ClipAdjustY = 0;
  QString ProtectCode = QStringLiteral("0000000000");
  std::uint8_t Landscape = 0;
  QString DataKind, DataFileName;
  std::int32_t DataFilter = 0, DataGroupNo = 0;
  QString DataIndexFields;
  bool operator==(const SheetRecord&) const = default;
};

struct CommonRecord {
  Extended ObjectLeft = 0, ObjectTop = 0, ObjectWidth = 0, ObjectHeight = 0;
  TColor BrushColor = 0x00FFFFFF;
  std::uint8_t BrushStyle = 0;
  TColor PenColor = 0;
  std::uint8_t PenStyle = 0;
  Extended PenWidth = 0.2L;
  std::uint8_t MatchBrushColor = 0;
  std::int32_t GroupId = 0;
  std::uint8_t Locked = 0;
  bool operator==(const CommonRecord&) const = default;
};

// The text properties shared by labels, data fields, word art and UDF text.
struct TextRecord {
  std::uint8_t AutoSize = 1, WordWrap = 0, Alignment = 0, Transparent = 1;
  TColor Color = 0x00FFFFFF;
  std::uint8_t Layout = 0;
  FontRecord Font;
  bool operator==(const TextRecord&) const = default;
};

struct LabelBody {
  QString Caption;
  TextRecord Text;
  bool operator==(const LabelBody&) const = default;
};
struct MemoBody {
  bool operator==(const MemoBody&) const = default;
};
struct LineBody {
  std::uint8_t LineDirection = 0, StartArrowStyle = 0;
  Extended StartArrowSize = 0;
  std::uint8_t EndArrowStyle = 0;
  Extended EndArrowSize = 0;
  bool operator==(const LineBody&) const = default;
};
struct RectBody {
  Extended RoundWidth = 0, RoundHeight = 0;
  bool operator==(const RectBody&) const = default;
};
struct EllipseBody {
  bool operator==(const EllipseBody&) const = default;
};
struct DataBody {
  QString DataField;
  TextRecord Text;
  bool operator==(const DataBody&) const = default;
};
struct BarcodeBody {
  std::uint8_t DataGubun = 0;
  QString DataField;
  std::uint8_t TypBarCode = 0;
  QString BarCode;
  std::uint8_t ShowLabels = 1, Transparent = 0;
  TColor BackgroundColor = 0x00FFFFFF, LinesColor = 0;
  FontRecord Font;
  // Serial settings (since 110); older streams read these values.
  Extended StartNo = 0, EndNo = 0, StepNo = 0;
  QString Prefix, Suffix;
  std::int32_t NumberWidth = 1;
  std::uint8_t ZeroFill = 0;
  // Since 151: quarter turn, the matrix kinds' options, the text template.
  std::int32_t Angle = 0;
  std::int32_t EccLevel = -1;
  std::int32_t SymbolSize = 0;
  std::uint8_t Shape = 0;
  std::uint8_t Gs1 = 0;
  std::uint8_t Eci = 1;
  std::int32_t QuietZone = -1;
  QString Template;
  // True when the body holds something only version 151 can store.
  bool NeedsVersion151() const { return TypBarCode >= kLinearBarcodeTypeCount || DataGubun >= 3 || Angle != 0; }
  bool operator==(const BarcodeBody&) const = default;
};
struct ZipBarcodeBody {
  std::uint8_t DataGubun = 0;
  QString DataField;
  QString ZipCode;
  std::uint8_t Transparent = 0;
  TColor BackColor = 0x00FFFFFF, BarColor = 0;
  bool operator==(const ZipBarcodeBody&) const = default;
};
enum class PictureKindCode : std::uint8_t { None = 0, Bitmap = 1, Icon = 2, Metafile = 3, Jpeg = 4, Gif = 5 };
struct ImageBody {
  std::uint8_t PictureKind = 0;
  std::int32_t SizeMode = 0;
  std::uint8_t ClipArt = 0;
  QByteArray Data;  // the picture file's bytes exactly as stored
  std::array<std::uint8_t, 5> JpegOptions{};  // JPEG only
  bool operator==(const ImageBody&) const = default;
};
struct WordArtBody {
  std::uint8_t WordartType = 0;
  QString Caption;
  TextRecord Text;
  std::int32_t Angle = 0, RotateAngle = 0;
  std::uint8_t ArcDirection = 0, ShowGuide = 0;
  // Since 140; older streams read the word-art defaults.
  std::uint8_t ShowShadow = 0;
  TColor ShadowColor = 0x00C0C0C0;
  std::int32_t ShadowAngle = 315;
  Extended ShadowDistance = 1;
  // Since 141.
  std::uint8_t Shadow3D = 0;
  TColor Shadow3DColor = 0x00000000;
  std::int32_t Total3DStep = 100;
  bool operator==(const WordArtBody&) const = default;
};
struct FxLabelBody {
  TextRecord Text;
  QString TokenStr;
  std::int32_t StartNo = 1, EndNo = 0, StepNo = 1;
  bool operator==(const FxLabelBody&) const = default;
};
struct GradRectBody {
  TColor StartColor = 0, EndColor = 0x00FFFFFF;
  std::uint8_t Direction = 0;
  std::int32_t Precision = 64;
  std::uint8_t ShowFrame = 0;
  bool operator==(const GradRectBody&) const = default;
};

using ObjectBody = std::variant<LabelBody, MemoBody, LineBody, RectBody, EllipseBody, DataBody,
                                BarcodeBody, ZipBarcodeBody, ImageBody, WordArtBody, FxLabelBody,
                                GradRectBody>;

struct ObjectRecord {
  std::uint8_t Type = 0;  // the stored type byte (0, 1, 2, 4 ... 11, 14)
  CommonRecord Common;
  ObjectBody Body;
  bool operator==(const ObjectRecord&) const = default;
};

// One group record: (group id, parent id) pairs, children before parents,
// the written group last with parent 0.
struct GroupRecord {
  std::vector<std::pair<std::int32_t, std::int32_t>> Pairs;
  bool operator==(const GroupRecord&) const = default;
};

struct ObjectStream {
  std::uint16_t Version = kDesignFileVersion;
  std::vector<ObjectRecord> Objects;
  std::vector<GroupRecord> Groups;
  // Type bytes that named no record, skipped one at a time.
  int SkippedTypeBytes = 0;
  bool operator==(const ObjectStream&) const = default;
};

// The version an object stream is written with (see kDesignFileVersion).
std::uint16_t VersionNeeded(const ObjectStream& stream);

struct DesignRecord {
  // The version word after the header; nullopt when the file has none.
  std::optional<std::uint16_t> FileVersion = kDesignFileVersion;
  SheetRecord Sheet;
  ObjectStream Stream;
  bool Utf8 = false;  // texts stored as UTF-8 (marked in the header)
  bool operator==(const DesignRecord&) const = default;
};

}  // namespace ornis
