/*
 * Reads and writes report templates as key=value text. Keys before the first FieldName line set
 * the page settings, and each FieldName line opens a column that takes the keys after it.
 * WriteTemplate collects lines through Writer and encodes them in the code page or as marked
 * UTF-8. ReadTemplate checks size and line lengths on the raw bytes, decodes, and sends each key
 * to ReadPageKey or ReadColumnKey through a Reader that throws ReadFailure with the current line;
 * one catch turns that into a message. Column widths and gaps are checked against the paper only
 * after every line is read.
 */
#include "print/report/ReportTemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>

#include "core/FileOutput.h"

namespace ornis {

namespace {

// The texts of this file, translated under the context "ReportTemplate".
struct TTexts {
  Q_DECLARE_TR_FUNCTIONS(ReportTemplate)
};

// Written as the first line. On reading it is skipped because it has no '='.
const char* const kFileComment = "# Pavorin Ornis Flex 6 Report Template File";

// The style keeps its low four bits, the range the reader accepts, e.g. 17 becomes 1.
TdzFont MakeTdzFont(const QString& name, std::int32_t size, TColor color, std::int32_t style) {
  TdzFont f;
  f.Name = name;
  f.Size = size;
  f.Color = color;
  f.Style = static_cast<std::uint8_t>(style & 15);
  return f;
}

// --- writing ---------------------------------------------------------------

QString LengthText(Extended value) {
  char buffer[64];
  // General format with at most 15 significant digits, independent of the locale, so the decimal
  // point is always ".", e.g. 10.5 gives "10.5".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

// A text stays on its line.
QString LineText(const QString& text) {
  // CR LF is replaced first so that a pair becomes one space, not two, e.g. "a\r\nb" gives "a b".
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  out.replace(QLatin1Char('\r'), QLatin1Char(' '));
  out.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return out;
}

// Collects the lines of a template. Each value method writes key=value, and Text passes the value
// through LineText so it cannot start a new line that would be read as another key.
class Writer {
 public:
  void Line(const QString& text = QString()) { lines_ << text; }
  void Text(const char* key, const QString& value) { Line(QLatin1String(key) + QLatin1Char('=') + LineText(value)); }
  void Int(const char* key, std::int64_t value) { Line(QLatin1String(key) + QLatin1Char('=') + QString::number(value)); }
  void Bool(const char* key, bool value) { Int(key, value ? 1 : 0); }
  // The colour is written as a signed 32-bit integer, which lies inside the range Reader::Colour
  // accepts.
  void Colour(const char* key, TColor value) { Int(key, static_cast<std::int32_t>(value)); }
  void Length(const char* key, Extended value) { Line(QLatin1String(key) + QLatin1Char('=') + LengthText(value)); }
  const QStringList& Lines() const { return lines_; }

 private:
  QStringList lines_;
};

// --- reading ---------------------------------------------------------------

struct ReadFailure {
  // Zero or less means the failure has no line, and FileMessage then leaves the line out.
  int line;
  QString message;
};

// Takes only a whole decimal integer. A leading '+' is dropped because from_chars does not accept
// it, the text must be used to its end ("12a" and " 12" fail), and a value beyond 64 bits fails on
// the error code. E.g. "+7" gives 7.
std::optional<std::int64_t> ParseInteger(const QString& text) {
  QByteArray bytes = text.toLatin1();
  if (text.size() != bytes.size() || bytes.isEmpty()) return std::nullopt;
  if (bytes.startsWith('+')) bytes.remove(0, 1);
  std::int64_t value = 0;
  const char* end = bytes.constData() + bytes.size();
  const auto result = std::from_chars(bytes.constData(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

// A decimal number written with "." or ",".
std::optional<Extended> ParseLength(const QString& text) {
  QString t = text;
  // A comma counts as the decimal point only when there is no '.', e.g. "2,5" gives 2.5. "1,000.5"
  // keeps its comma and fails the character check.
  if (!t.contains(QLatin1Char('.'))) t.replace(QLatin1Char(','), QLatin1Char('.'));
  QByteArray bytes = t.toLatin1();
  if (t.size() != bytes.size() || bytes.isEmpty()) return std::nullopt;
  if (bytes.startsWith('+')) bytes.remove(0, 1);
  // Only plain decimal numbers (from_chars would also take "inf" and "nan").
  for (const char c : bytes)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E')) return std::nullopt;
  Extended value = 0;
  const char* end = bytes.constData() + bytes.size();
  const auto result = std::from_chars(bytes.constData(), end, value, std::chars_format::general);
  // The text must be used to its end, so "1e" fails.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Holds the line being read, so that every failed parse or range check throws a ReadFailure that
// carries it. The typed methods return either a valid value or never return, and ReadTemplate
// catches the failure once for the whole file.
class Reader {
 public:
  Reader(const QString& fileName) : fileName_(fileName) {}

  void SetLine(int line) { line_ = line; }

  // Being noreturn lets the callers use *v after their checks without another branch.
  [[noreturn]] void Fail(const QString& message) const { throw ReadFailure{line_, message}; }

  std::int64_t Integer(const QString& key, const QString& value, std::int64_t low, std::int64_t high) const {
    const auto v = ParseInteger(value);
    if (!v) Fail(QCoreApplication::translate("ReportTemplate", "\"%1\" 不是整数 (%2).").arg(value, key));
    // Both bounds are inclusive, e.g. Orientation=2 against 0..1 fails.
    if (*v < low || *v > high) OutOfRange(key, value, QString::number(low), QString::number(high));
    return *v;
  }
  bool Boolean(const QString& key, const QString& value) const {
    if (value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    // Besides true or false in any letter case, only 0 or 1 is taken; "yes" fails as not an
    // integer.
    return Integer(key, value, 0, 1) != 0;
  }
  TColor Colour(const QString& key, const QString& value) const {
    // Accepts values written as signed 32-bit, as Writer::Colour writes them, as well as values
    // written as unsigned 32-bit.
    return static_cast<TColor>(Integer(key, value, INT32_MIN, UINT32_MAX));
  }
  // lowOpen: the value must lie above low.
  Extended Length(const QString& key, const QString& value, Extended low, Extended high, bool lowOpen = false) const {
    const auto v = ParseLength(value);
    if (!v) Fail(TTexts::tr("\"%1\" 不是数值 (%2).").arg(value, key));
    // With lowOpen, e.g. RowHeight=0, the message shows the range as ">0 .. 100".
    if (*v < low || (lowOpen && *v == low) || *v > high)
      OutOfRange(key, value, (lowOpen ? QStringLiteral(">") : QString()) + LengthText(low), LengthText(high));
    return *v;
  }
  [[noreturn]] void OutOfRange(const QString& key, const QString& value, const QString& low,
                               const QString& high) const {
    Fail(TTexts::tr("%1=%2 超出范围 %3 .. %4.").arg(key, value, low, high));
  }

 private:
  QString fileName_;
  int line_ = 0;
};

// A paper size by its name in any letter case.
std::optional<TdzPaperSize> PaperByName(const QString& name) {
  // Tries each enum value from 0 through Letter against PaperSizeName, so the sizes must run
  // without gaps up to Letter.
  for (int i = 0; i <= static_cast<int>(TdzPaperSize::Letter); ++i) {
    const auto size = static_cast<TdzPaperSize>(i);
    if (name.compare(PaperSizeName(size), Qt::CaseInsensitive) == 0) return size;
  }
  return std::nullopt;
}

// Font sizes are taken in 1..200. Row height, margins and header distance are taken up to 100.
constexpr std::int64_t kMinFont = 1, kMaxFont = 200;
constexpr Extended kMaxLength = 100;

// The caller has already upper-cased the key. Keys not listed here are ignored without an error.
// The font lambda gets the suffix after the prefix, e.g. HEADERFONTSIZE gives "SIZE" (mid(10) for
// "HEADERFONT", mid(16) for "COLUMNHEADERFONT"), and an unknown suffix is ignored too.
void ReadPageKey(const Reader& r, TdzPreviewInfo& info, const QString& key, const QString& value) {
  auto font = [&](QString& name, std::int32_t& size, TColor& color, std::int32_t& style, const QString& part) {
    if (part == QLatin1String("NAME"))
      name = value;
    else if (part == QLatin1String("SIZE"))
      size = static_cast<std::int32_t>(r.Integer(key, value, kMinFont, kMaxFont));
    else if (part == QLatin1String("COLOR"))
      color = r.Colour(key, value);
    else if (part == QLatin1String("STYLE"))
      style = static_cast<std::int32_t>(r.Integer(key, value, 0, 15));
  };
  if (key == QLatin1String("PAPERSIZE")) {
    if (const auto size = PaperByName(value)) info.PaperSize = *size;  // other names leave the setting
  } else if (key == QLatin1String("ORIENTATION")) {
    info.Orientation = static_cast<std::int32_t>(r.Integer(key, value, 0, 1));
  } else if (key == QLatin1String("TITLE")) {
    info.Title = value;
  } else if (key == QLatin1String("ROWHEIGHT")) {
    // The row height must be above zero, while margins may be zero.
    info.RowHeight = r.Length(key, value, 0, kMaxLength, true);
  } else if (key == QLatin1String("LEFTMARGIN")) {
    info.LeftMargin = r.Length(key, value, 0, kMaxLength);
  } else if (key == QLatin1String("TOPMARGIN")) {
    info.TopMargin = r.Length(key, value, 0, kMaxLength);
  } else if (key == QLatin1String("RIGHTMARGIN")) {
    info.RightMargin = r.Length(key, value, 0, kMaxLength);
  } else if (key == QLatin1String("BOTTOMMARGIN")) {
    info.BottomMargin = r.Length(key, value, 0, kMaxLength);
  } else if (key.startsWith(QLatin1String("COLUMNHEADERFONT"))) {
    font(info.ColumnHeaderFontName, info.ColumnHeaderFontSize, info.ColumnHeaderFontColor,
         info.ColumnHeaderFontStyle, key.mid(16));
  } else if (key == QLatin1String("ODDEVENBACKCOLOR")) {
    info.OddEvenBackColor = r.Boolean(key, value);
  } else if (key == QLatin1String("HEADERVISIBLE")) {
    info.HeaderVisible = r.Boolean(key, value);
  } else if (key == QLatin1String("HEADERALIGNMENT")) {
    info.HeaderAlignment = static_cast<std::int32_t>(r.Integer(key, value, 0, 2));
  } else if (key == QLatin1String("HEADERCAPTION")) {
    info.HeaderCaption = value;
  } else if (key == QLatin1String("HEADERSHOWLINE")) {
    info.HeaderShowLine = r.Boolean(key, value);
  } else if (key.startsWith(QLatin1String("HEADERFONT"))) {
    font(info.HeaderFontName, info.HeaderFontSize, info.HeaderFontColor, info.HeaderFontStyle, key.mid(10));
  } else if (key == QLatin1String("HEADERDISTANCE")) {
    info.HeaderDistance = r.Length(key, value, 0, kMaxLength);
  } else if (key == QLatin1String("FOOTERVISIBLE")) {
    info.FooterVisible = r.Boolean(key, value);
  } else if (key == QLatin1String("FOOTERALIGNMENT")) {
    info.FooterAlignment = static_cast<std::int32_t>(r.Integer(key, value, 0, 2));
  } else if (key == QLatin1String("FOOTERCAPTION")) {
    info.FooterCaption = value;
  } else if (key == QLatin1String("FOOTERSHOWLINE")) {
    info.FooterShowLine = r.Boolean(key, value);
  } else if (key.startsWith(QLatin1String("FOOTERFONT"))) {
    font(info.FooterFontName, info.FooterFontSize, info.FooterFontColor, info.FooterFontStyle, key.mid(10));
  }
}

// Where a column's width and gap were read, to check them against the page.
struct ColumnLines {
  // The line of each key, or 0 while the key has not been read.
  int width = 0;
  int margin = 0;
};

// Applies one key to the column opened by the latest FieldName, and ignores keys it does not know.
// Width and gap are taken up to 10000 here and recorded with their line, because ReadTemplate
// checks them against the page only after the paper size is known.
void ReadColumnKey(const Reader& r, TdzColumnInfo& column, ColumnLines& lines, int line, const QString& key,
                   const QString& value) {
  if (key == QLatin1String("COLUMNHEADERNAME")) {
    column.ColumnHeaderName = value;
  } else if (key == QLatin1String("COLUMNHEADERALIGNMENT")) {
    column.ColumnHeaderAlignment = static_cast<std::int32_t>(r.Integer(key, value, 0, 2));
  } else if (key == QLatin1String("COLUMNWIDTH")) {
    column.ColumnWidth = r.Length(key, value, 0, 10000);
    lines.width = line;
  } else if (key == QLatin1String("COLUMNMARGIN")) {
    column.ColumnMargin = r.Length(key, value, 0, 10000);
    lines.margin = line;
  } else if (key == QLatin1String("ALIGNMENT")) {
    column.Alignment = static_cast<std::int32_t>(r.Integer(key, value, 0, 2));
  } else if (key == QLatin1String("FONTNAME")) {
    column.FontName = value;
  } else if (key == QLatin1String("FONTSIZE")) {
    column.FontSize = static_cast<std::int32_t>(r.Integer(key, value, kMinFont, kMaxFont));
  } else if (key == QLatin1String("FONTCOLOR")) {
    column.FontColor = r.Colour(key, value);
  } else if (key == QLatin1String("FONTSTYLE")) {
    column.FontStyle |= static_cast<std::int32_t>(r.Integer(key, value, 0, 15));
  }
}

QString FileMessage(const QString& fileName, int line, const QString& message) {
  // A line of 0 or less gives a message for the whole file, e.g. a file that is too large.
  if (line <= 0) return TTexts::tr("报告模板 %1: %2").arg(fileName, message);
  return TTexts::tr("报告模板 %1, 第 %2 行: %3").arg(fileName).arg(line).arg(message);
}

}  // namespace

// --- settings ----------------------------------------------------------------

TdzFont TdzPreviewInfo::ColumnHeaderFont() const {
  // The font is built from the four flat fields, with the style cut to its low four bits by
  // MakeTdzFont.
  return MakeTdzFont(ColumnHeaderFontName, ColumnHeaderFontSize, ColumnHeaderFontColor, ColumnHeaderFontStyle);
}
TdzFont TdzPreviewInfo::HeaderFont() const {
  return MakeTdzFont(HeaderFontName, HeaderFontSize, HeaderFontColor, HeaderFontStyle);
}
TdzFont TdzPreviewInfo::FooterFont() const {
  return MakeTdzFont(FooterFontName, FooterFontSize, FooterFontColor, FooterFontStyle);
}
void TdzPreviewInfo::SetColumnHeaderFont(const TdzFont& font) {
  ColumnHeaderFontName = font.Name;
  ColumnHeaderFontSize = font.Size;
  ColumnHeaderFontColor = font.Color;
  ColumnHeaderFontStyle = font.Style;
}
void TdzPreviewInfo::SetHeaderFont(const TdzFont& font) {
  HeaderFontName = font.Name;
  HeaderFontSize = font.Size;
  HeaderFontColor = font.Color;
  HeaderFontStyle = font.Style;
}
void TdzPreviewInfo::SetFooterFont(const TdzFont& font) {
  FooterFontName = font.Name;
  FooterFontSize = font.Size;
  FooterFontColor = font.Color;
  FooterFontStyle = font.Style;
}

TdzFont TdzColumnInfo::Font() const { return MakeTdzFont(FontName, FontSize, FontColor, FontStyle); }
void TdzColumnInfo::SetFont(const TdzFont& font) {
  FontName = font.Name;
  FontSize = font.Size;
  FontColor = font.Color;
  FontStyle = font.Style;
}

// Restores every page setting to its default-constructed value.
void ResetReport(TdzPreviewInfo& info) { info = TdzPreviewInfo(); }

TdzColumnInfo NewColumn(const QString& fieldName) {
  TdzColumnInfo column;
  column.FieldName = fieldName;
  // The column title starts as the field name. Every other column setting keeps its default.
  column.ColumnHeaderName = fieldName;
  return column;
}

QString PaperSizeName(TdzPaperSize size) {
  switch (size) {
    case TdzPaperSize::A3: return QStringLiteral("A3");
    case TdzPaperSize::A4: return QStringLiteral("A4");
    case TdzPaperSize::A5: return QStringLiteral("A5");
    case TdzPaperSize::A6: return QStringLiteral("A6");
    case TdzPaperSize::B4: return QStringLiteral("B4");
    case TdzPaperSize::B5: return QStringLiteral("B5");
    case TdzPaperSize::C5: return QStringLiteral("C5");
    case TdzPaperSize::Legal: return QStringLiteral("Legal");
    case TdzPaperSize::Letter: return QStringLiteral("Letter");
    // An unnamed size gives an empty text, which WriteTemplate writes as "PaperSize=". The reader
    // skips that empty value and keeps its default.
    default: return QString();
  }
}

Extended ReportPageWidth(TdzPaperSize size, std::int32_t orientation) {
  std::int32_t w = 0, h = 0;
  // An unknown size gives 0.
  if (!PaperDimensions(size, w, h)) return 0;
  // Landscape has the longer side across, portrait the longer side down.
  const std::int32_t across = orientation == 1 ? std::max(w, h) : std::min(w, h);
  // PaperDimensions is read in hundredths, e.g. 21000 by 29700 gives 210 upright and 297 in
  // landscape.
  return across / 100.0L;
}

// --- the file -----------------------------------------------------------------

QByteArray WriteTemplate(const TReportTemplate& report, const CodePage& page) {
  // Page settings must come before the first FieldName, because the reader sends every key after a
  // FieldName to that column. Each column block therefore starts with FieldName.
  const TdzPreviewInfo& p = report.Info;
  Writer w;
  w.Line(QLatin1String(kFileComment));
  w.Line();
  w.Text("PaperSize", PaperSizeName(p.PaperSize));
  w.Int("Orientation", p.Orientation);
  w.Text("Title", p.Title);
  w.Length("RowHeight", p.RowHeight);
  w.Length("LeftMargin", p.LeftMargin);
  w.Length("TopMargin", p.TopMargin);
  w.Length("RightMargin", p.RightMargin);
  w.Length("BottomMargin", p.BottomMargin);
  w.Text("ColumnHeaderFontName", p.ColumnHeaderFontName);
  w.Int("ColumnHeaderFontSize", p.ColumnHeaderFontSize);
  w.Colour("ColumnHeaderFontColor", p.ColumnHeaderFontColor);
  w.Int("ColumnHeaderFontStyle", p.ColumnHeaderFontStyle);
  w.Length("HeaderDistance", p.HeaderDistance);
  w.Bool("HeaderVisible", p.HeaderVisible);
  w.Int("HeaderAlignment", p.HeaderAlignment);
  w.Text("HeaderCaption", p.HeaderCaption);
  w.Bool("HeaderShowLine", p.HeaderShowLine);
  w.Text("HeaderFontName", p.HeaderFontName);
  w.Int("HeaderFontSize", p.HeaderFontSize);
  w.Colour("HeaderFontColor", p.HeaderFontColor);
  w.Int("HeaderFontStyle", p.HeaderFontStyle);
  w.Length("HeaderDistance", p.HeaderDistance);
  w.Bool("FooterVisible", p.FooterVisible);
  w.Int("FooterAlignment", p.FooterAlignment);
  w.Text("FooterCaption", p.FooterCaption);
  w.Bool("FooterShowLine", p.FooterShowLine);
  w.Text("FooterFontName", p.FooterFontName);
  w.Int("FooterFontSize", p.FooterFontSize);
  w.Colour("FooterFontColor", p.FooterFontColor);
  w.Int("FooterFontStyle", p.FooterFontStyle);
  w.Bool("OddEvenBackColor", p.OddEvenBackColor);
  for (const TdzColumnInfo& c : report.Columns) {
    w.Line();
    // The name line normally has no '='. If the name holds one, its key starts with '#' and the
    // reader skips it.
    w.Line(QStringLiteral("# ") + LineText(c.FieldName));
    w.Line();
    w.Text("FieldName", c.FieldName);
    w.Text("ColumnHeaderName", c.ColumnHeaderName);
    w.Int("ColumnHeaderAlignment", c.ColumnHeaderAlignment);
    w.Length("ColumnWidth", c.ColumnWidth);
    w.Length("ColumnMargin", c.ColumnMargin);
    w.Int("Alignment", c.Alignment);
    w.Text("FontName", c.FontName);
    w.Int("FontSize", c.FontSize);
    w.Colour("FontColor", c.FontColor);
    w.Int("FontStyle", c.FontStyle);
  }
  // Every line ends with CR LF, the last one included.
  const QString text = w.Lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  if (page.CanEncode(text)) {
    // Bytes of the code page that happen to be valid UTF-8 would be read as
    // UTF-8: such a file is written as marked UTF-8 too.
    const QByteArray bytes = page.Encode(text);
    if (page.Id() == CodePageId::UTF8 || !IsNonAsciiUtf8(bytes)) return bytes;
  }
  // Text the code page cannot encode ends here too, as UTF-8 behind a byte-order mark.
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// The template is built in a local result and moved into out only when reading succeeds, so out is
// left as it was on any failure.
bool ReadTemplate(const QByteArray& bytes, const QString& fileName, TReportTemplate& out, QString* error,
                  const CodePage& page) {
  auto fail = [&](int line, const QString& message) {
    if (error) *error = FileMessage(fileName, line, message);
    return false;
  };
  // The size is refused before any copying or decoding.
  if (bytes.size() > kMaxTemplateBytes) return fail(0, TTexts::tr("文件大于 1 MB."));

  // Lines of raw bytes first, to check their length before decoding.
  QByteArray body = bytes;
  const bool bom = body.startsWith("\xEF\xBB\xBF");
  // The mark is removed before the line scan so its three bytes are not counted. It also decides
  // the decoding: UTF-8 with the mark, DecodeAuto with the code page without it.
  if (bom) body.remove(0, 3);
  {
    int line = 1;
    qsizetype start = 0;
    for (;;) {
      const qsizetype end = body.indexOf('\n', start);
      // The length leaves out the '\n' but counts a '\r'. The last line, which has no '\n', is
      // checked too.
      const qsizetype length = (end < 0 ? body.size() : end) - start;
      if (length > kMaxTemplateLineBytes) return fail(line, TTexts::tr("行长于 64 KB."));
      if (end < 0) break;
      start = end + 1;
      ++line;
    }
  }
  const QString text = bom ? QString::fromUtf8(body) : DecodeAuto(body, page);
  // Split on '\n' like the byte scan, so the line numbers of both agree.
  const QStringList lines = text.split(QLatin1Char('\n'));

  TReportTemplate result;
  Reader reader(fileName);
  try {
    bool inColumns = false;
    TdzColumnInfo column;
    ColumnLines columnLines;
    std::vector<ColumnLines> allLines;
    auto close = [&] {
      // The column and its line record are appended together, so allLines[c] always belongs to
      // Columns[c].
      result.Columns.push_back(column);
      allLines.push_back(columnLines);
    };
    for (int i = 0; i < lines.size(); ++i) {
      const int lineNo = i + 1;
      reader.SetLine(lineNo);
      QString line = lines[i];
      if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
      const qsizetype eq = line.indexOf(QLatin1Char('='));
      if (eq < 0) continue;
      // Keys are compared upper-cased, so their letter case does not matter. The value is
      // everything after the first '=', so it may itself hold '='.
      const QString key = line.left(eq).trimmed().toUpper();
      QString value = line.mid(eq + 1).trimmed();
      // E.g. a 300-character value keeps 255 characters, or 254 when the 255th is a high
      // surrogate.
      if (value.size() > kMaxTemplateValueLength) {
        // Cut at 255 characters, never inside a surrogate pair.
        value.truncate(value.at(kMaxTemplateValueLength - 1).isHighSurrogate() ? kMaxTemplateValueLength - 1
                                                                              : kMaxTemplateValueLength);
        value = value.trimmed();
      }
      // An empty value is skipped, so "Title=" keeps the default instead of clearing it. A
      // commented line that holds '=' is skipped by its '#'.
      if (key.isEmpty() || value.isEmpty() || key.startsWith(QLatin1Char('#'))) continue;
      if (key == QLatin1String("FIELDNAME")) {
        if (inColumns) close();
        // Checked when a new column opens, so kMaxTemplateColumns columns are accepted and the
        // next FieldName fails.
        if (static_cast<int>(result.Columns.size()) >= kMaxTemplateColumns)
          reader.Fail(TTexts::tr("报告最多有 %1 个字段.").arg(kMaxTemplateColumns));
        column = NewColumn(value);
        columnLines = ColumnLines();
        inColumns = true;
        continue;
      }
      // After the first FieldName, page keys go to the column reader, which ignores them.
      if (inColumns)
        ReadColumnKey(reader, column, columnLines, lineNo, key, value);
      else
        ReadPageKey(reader, result.Info, key, value);
    }
    if (inColumns) close();

    // Widths and gaps up to the page (its longer side, so that turning the
    // page never makes a template unreadable).
    std::int32_t w = 0, h = 0;
    PaperDimensions(result.Info.PaperSize, w, h);
    // The longer side in hundredths, e.g. 21000 by 29700 gives a limit of 297 for either
    // orientation.
    const Extended pageLength = std::max(w, h) / 100.0L;
    for (std::size_t c = 0; c < result.Columns.size(); ++c) {
      const TdzColumnInfo& col = result.Columns[c];
      const struct {
        Extended value;
        int line;
        const char* key;
      } checks[] = {{col.ColumnWidth, allLines[c].width, "COLUMNWIDTH"},
                    {col.ColumnMargin, allLines[c].margin, "COLUMNMARGIN"}};
      for (const auto& check : checks) {
        // A value equal to the page length passes.
        if (check.value <= pageLength) continue;
        // The line where the key was read, or 0 when the value is the default.
        reader.SetLine(check.line);
        reader.OutOfRange(QLatin1String(check.key), LengthText(check.value), QStringLiteral("0"),
                          LengthText(pageLength));
      }
    }
  } catch (const ReadFailure& f) {
    // Every Reader failure, including the page checks above, ends here with its line.
    return fail(f.line, f.message);
  }
  out = std::move(result);
  return true;
}

QString TemplateFolderFile(const QString& templateFolder, const QString& relativeName) {
  QString name = relativeName.trimmed();
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));  // names from the catalogue may use backslashes
  // Empty names, absolute names and names holding ':' are refused with an empty result.
  if (name.isEmpty() || templateFolder.isEmpty() || QDir::isAbsolutePath(name) || name.contains(QLatin1Char(':')))
    return QString();
  const QString folder = QDir::cleanPath(QDir(templateFolder).absolutePath());
  const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
  // cleanPath has already resolved "..", so "a/../../x" falls outside and fails. The added '/'
  // keeps a sibling such as "templates2" from matching the folder "templates".
  if (!path.startsWith(folder + QLatin1Char('/'))) return QString();
  // An existing file must also lie in the folder once links are followed.
  const QFileInfo info(path);
  // The link check is made only for a file that exists. A new name is returned after the text
  // checks alone.
  if (info.exists()) {
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString real = info.canonicalFilePath();
    if (realFolder.isEmpty() || !real.startsWith(realFolder + QLatin1Char('/'))) return QString();
  }
  return path;
}

bool SaveTemplate(const TReportTemplate& report, const QString& path, QString* error, const CodePage& page) {
  FileOutput file(path);
  // FileOutput writes the file in one piece, and Commit makes it final.
  const QByteArray bytes = WriteTemplate(report, page);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.Commit()) {
    if (error) *error = TTexts::tr("无法保存报告模板 %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

bool LoadTemplate(const QString& path, TReportTemplate& out, QString* error, const CodePage& page) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = TTexts::tr("无法打开报告模板 %1: %2").arg(path, file.errorString());
    return false;
  }
  // At most one byte more than allowed, so that a larger file is refused
  // without reading it whole (also for files whose size is unknown).
  const QByteArray bytes = file.read(kMaxTemplateBytes + 1);
  // A read error is caught here. A file of exactly the limit plus one byte passes this check, and
  // ReadTemplate then refuses it by its size.
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = TTexts::tr("无法读取报告模板 %1: %2").arg(path, file.errorString());
    return false;
  }
  return ReadTemplate(bytes, path, out, error, page);
}

}  // namespace ornis
