/*
 * Turns a postal-code text file into a postal database. ReadPostalFile loads the bytes within a
 * size limit, SplitLines decodes them into numbered non-blank lines, and ParseKoreaPost or
 * ParseGeoNames maps each line to a TZipRow, failing on the first bad line with its number.
 * StorePostalRows then optionally puts the rows and info of an existing database first, and
 * WritePostalDatabase writes everything into a freshly created file. An import therefore always
 * rebuilds the whole database rather than adding to the old file in place.
 */
#include "data/postal/PostalImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "core/CodePage.h"
#include "core/FileInput.h"
#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/postal/PostalDatabase.h"

namespace ornis {

namespace {

// The source columns a Korea Post list can have; fOther collects any column not recognised.
enum Field { fZip, fSido, fGugun, fDong, fRi, fBunji, fStBunji, fEdBunji, fBldg, fStDong, fEdDong, fOther };

// Header names are matched after trimming and lowering, in either listed spelling, so " ZipCode "
// maps to fZip; unknown names give fOther.
Field FieldOfName(const QString& name) {
  static const QHash<QString, Field> kNames = {
      {QStringLiteral("zipcode"), fZip},   {QStringLiteral("우편번호"), fZip},
      {QStringLiteral("sido"), fSido},     {QStringLiteral("시도"), fSido},
      {QStringLiteral("gugun"), fGugun},   {QStringLiteral("시군구"), fGugun},
      {QStringLiteral("dong"), fDong},     {QStringLiteral("읍면동"), fDong},
      {QStringLiteral("ri"), fRi},         {QStringLiteral("리"), fRi},
      {QStringLiteral("bunji"), fBunji},   {QStringLiteral("번지"), fBunji},
      {QStringLiteral("st_bunji"), fStBunji}, {QStringLiteral("시작번지"), fStBunji},
      {QStringLiteral("ed_bunji"), fEdBunji}, {QStringLiteral("끝번지"), fEdBunji},
      {QStringLiteral("bldg"), fBldg},     {QStringLiteral("건물명"), fBldg},
      {QStringLiteral("아파트/건물명"), fBldg},
      {QStringLiteral("st_dong"), fStDong}, {QStringLiteral("시작동"), fStDong},
      {QStringLiteral("ed_dong"), fEdDong}, {QStringLiteral("끝동"), fEdDong},
  };
  return kNames.value(name.trimmed().toLower(), fOther);
}

// Every parse error carries the line number as counted in the file.
[[noreturn]] void Fail(int line, const QString& text) {
  throw DataError(QStringLiteral("line %1: %2").arg(line).arg(text));
}

// A range "from~to", or the one end that is given.
QString Range(const QString& from, const QString& to) {
  // Inner whitespace is collapsed first: "10" and "20" give "10~20", "10" and "" give "10", and
  // "5" and "5" give "5".
  const QString a = from.simplified();
  const QString b = to.simplified();
  if (a.isEmpty() || b.isEmpty() || a == b) return a.isEmpty() ? b : a;
  return a + QLatin1Char('~') + b;
}

// Counts code points, so a character outside the BMP counts once rather than as two UTF-16 units.
int CodePoints(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

void CheckSizes(int line, const TZipRow& r) {
  // The values array follows the order of ZipTableColumns, so values[i] is checked against its own
  // column's size.
  static const QList<ColumnDef> kColumns = ZipTableColumns();
  const QString values[] = {r.ZIPCODE, r.SI, r.GU, r.DONG, r.BUNJI, r.HO};
  for (int i = 0; i < 6; ++i)
    if (CodePoints(values[i]) > kColumns[i].size)
      Fail(line, QStringLiteral("the %1 text is longer than %2 characters").arg(kColumns[i].name).arg(kColumns[i].size));
}

struct Line {
  int number;
  QString text;
};

// The lines of the file with their numbers, blank ones left out.
std::vector<Line> SplitLines(const QByteArray& bytes, PostalFormat format) {
  std::vector<Line> out;
  const CodePage cp949(CodePageId::CP949);
  // A UTF-8 byte order mark at the start is skipped.
  qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  int number = 0;
  // Using <= lets a last line without a trailing newline be read; when the file ends in a newline,
  // the final pass sees an empty slice and skips it.
  while (start <= bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    // The number advances for blank lines too, so messages match line numbers as an editor shows
    // them.
    ++number;
    QByteArray raw = bytes.mid(start, end - start);
    // CR LF endings lose their CR here.
    if (raw.endsWith('\r')) raw.chop(1);
    start = end + 1;
    if (raw.trimmed().isEmpty()) continue;
    bool ascii = true;
    for (char c : raw) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    QString text;
    // Pure ASCII and valid UTF-8 are read as UTF-8; other bytes are taken as CP949 only for Korea
    // Post lists and refused for GeoNames.
    if (ascii || IsNonAsciiUtf8(raw)) {
      text = QString::fromUtf8(raw);
    } else if (format == PostalFormat::KoreaPost) {
      text = cp949.Decode(raw);  // the older lists are in the Korean code page
    } else {
      Fail(number, QStringLiteral("the text is not UTF-8"));
    }
    // The NUL check runs after decoding, so it applies whichever encoding was used.
    if (text.contains(QChar(0))) Fail(number, QStringLiteral("the line holds a NUL character"));
    out.push_back({number, text});
  }
  return out;
}

std::vector<TZipRow> ParseKoreaPost(const std::vector<Line>& lines) {
  std::vector<TZipRow> rows;
  if (lines.empty()) return rows;
  // The first line fixes the separator: a tab anywhere in it means tab-separated, otherwise '|'.
  const QChar sep = lines.front().text.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char('|');
  auto split = [&](const QString& text) { return text.split(sep); };
  // Some lists end every line with the separator: one empty field more
  // than expected is that separator.
  auto fit = [](QStringList& f, qsizetype expected) {
    if (f.size() == expected + 1 && f.back().trimmed().isEmpty()) f.removeLast();
  };
  // Accepts "123-456", "123456" or "12345"; groups 1 and 2 hold the six-digit form, group 3 the
  // five-digit one.
  static const QRegularExpression kCode(QStringLiteral("^(\\d{3})-?(\\d{3})$|^(\\d{5})$"));

  QList<Field> layout;
  size_t first = 0;
  const QStringList head = split(lines.front().text);
  bool named = false;
  for (const QString& h : head) named = named || FieldOfName(h) != fOther;
  // The first line is a header only when some field is a known column name and its first field is
  // not a postal code, so a data line that starts with a code is never taken for names.
  if (named && !kCode.match(head.front().trimmed()).hasMatch()) {
    for (const QString& h : head) layout << FieldOfName(h);
    // A header must name ZIPCODE and DONG; the other columns are optional.
    if (!layout.contains(fZip)) Fail(lines.front().number, QStringLiteral("the column names have no ZIPCODE"));
    if (!layout.contains(fDong)) Fail(lines.front().number, QStringLiteral("the column names have no DONG"));
    first = 1;
  } else {
    qsizetype n = head.size();
    // Without names, one empty field beyond seven is dropped as a line-ending separator: 8 fields
    // with an empty last one count as 7.
    if (n > 7 && head.back().trimmed().isEmpty()) --n;
    if (n < 4 || n > 7)
      Fail(lines.front().number,
           QStringLiteral("%1 fields; a list without column names has 4 to 7 (ZIPCODE, SIDO, GUGUN, DONG, RI, "
                          "BUNJI, BLDG)").arg(n));
    const Field order[] = {fZip, fSido, fGugun, fDong, fRi, fBunji, fBldg};
    // Fields are then read by position: 5 fields mean ZIPCODE, SIDO, GUGUN, DONG, RI.
    for (qsizetype i = 0; i < n; ++i) layout << order[i];
  }

  rows.reserve(lines.size() - first);
  for (size_t i = first; i < lines.size(); ++i) {
    const Line& line = lines[i];
    QStringList f = split(line.text);
    // Each data line may carry the same one extra empty trailing field, and is then compared with
    // the layout's width exactly.
    fit(f, layout.size());
    if (f.size() != layout.size())
      Fail(line.number, QStringLiteral("%1 fields where %2 are expected").arg(f.size()).arg(layout.size()));
    QString v[fOther + 1];
    // Every unknown column lands in v[fOther] and is ignored; a column named twice keeps the later
    // value.
    for (qsizetype k = 0; k < f.size(); ++k) v[layout[k]] = f[k].simplified();
    const auto m = kCode.match(v[fZip]);
    if (!m.hasMatch())
      Fail(line.number, QStringLiteral("the postal code '%1' is not five or six digits").arg(v[fZip]));
    TZipRow r;
    // The hyphen is dropped: "123-456" is stored as "123456", and "12345" is stored as is.
    r.ZIPCODE = m.captured(3).isEmpty() ? m.captured(1) + m.captured(2) : m.captured(3);
    r.SI = v[fSido];
    r.GU = v[fGugun];
    // RI is joined to DONG, but the empty check looks at DONG alone, so a line with only RI still
    // fails.
    r.DONG = JoinAddressParts({v[fDong], v[fRi]});
    if (v[fDong].isEmpty()) Fail(line.number, QStringLiteral("the town (DONG) is empty"));
    // A single BUNJI column wins when present; otherwise the start and end columns form a range.
    r.BUNJI = layout.contains(fBunji) ? v[fBunji] : Range(v[fStBunji], v[fEdBunji]);
    r.HO = JoinAddressParts({v[fBldg], Range(v[fStDong], v[fEdDong])});
    CheckSizes(line.number, r);
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<TZipRow> ParseGeoNames(const std::vector<Line>& lines) {
  static const QRegularExpression kCountry(QStringLiteral("^[A-Z]{2}$"));
  std::vector<TZipRow> rows;
  rows.reserve(lines.size());
  for (const Line& line : lines) {
    const QStringList f = line.text.split(QLatin1Char('\t'));
    // Exactly 12 tab-separated fields are required and no header is recognised, so a header line
    // fails here or at the country check.
    if (f.size() != 12) Fail(line.number, QStringLiteral("%1 fields where 12 are expected").arg(f.size()));
    if (!kCountry.match(f[0].trimmed()).hasMatch())
      Fail(line.number, QStringLiteral("the country code '%1' is not two capital letters").arg(f[0]));
    // Fields 9 and 10 must be numbers when not empty; they are only checked, not stored.
    for (int k : {9, 10}) {
      bool ok = true;
      if (!f[k].trimmed().isEmpty()) f[k].trimmed().toDouble(&ok);
      if (!ok) Fail(line.number, QStringLiteral("the coordinate '%1' is not a number").arg(f[k]));
    }
    TZipRow r;
    // Only fields 1, 2, 3, 5 and 7 are stored; BUNJI and HO stay empty in this format.
    r.ZIPCODE = f[1].simplified();
    r.SI = f[3].simplified();
    r.GU = JoinAddressParts({f[5], f[7]});
    r.DONG = f[2].simplified();
    if (r.ZIPCODE.isEmpty()) Fail(line.number, QStringLiteral("the postal code is empty"));
    if (r.DONG.isEmpty()) Fail(line.number, QStringLiteral("the place name is empty"));
    CheckSizes(line.number, r);
    rows.push_back(std::move(r));
  }
  return rows;
}

// Any format other than GeoNames is named "korea-post"; the names are the ones
// PostalFormatFromName accepts.
QString FormatName(PostalFormat format) {
  return format == PostalFormat::GeoNames ? QStringLiteral("geonames") : QStringLiteral("korea-post");
}

// Reads every TAZIP row of an existing database, opened read-only with table and column spellings
// resolved. A null ZIPCODE is kept as zipNull, so rewriting the file stores null again rather than
// an empty string.
std::vector<TZipRow> ReadExistingRows(const QString& path) {
  std::vector<TZipRow> rows;
  DataConnection c(QStringLiteral("postal-append"));
  c.Open(path, true);
  const QString table = c.ResolveTable(kZipTable);
  QStringList columns;
  for (const char* n : {"ZIPCODE", "SI", "GU", "DONG", "BUNJI", "HO"})
    columns << c.ResolveColumn(table, QString::fromLatin1(n));
  QSqlQuery q = c.Select(c.Dialect().Select(table, columns, c.Dialect().RowKey(c.Columns(table)), {}, {}));
  while (q.next()) {
    TZipRow r;
    r.zipNull = q.value(1).isNull();
    r.ZIPCODE = q.value(1).toString();
    r.SI = q.value(2).toString();
    r.GU = q.value(3).toString();
    r.DONG = q.value(4).toString();
    r.BUNJI = q.value(5).toString();
    r.HO = q.value(6).toString();
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace

std::optional<PostalFormat> PostalFormatFromName(const QString& name) {
  // Trimmed and lowered, so " GeoNames " is accepted; any other name gives no format.
  const QString n = name.trimmed().toLower();
  if (n == QLatin1String("korea-post")) return PostalFormat::KoreaPost;
  if (n == QLatin1String("geonames")) return PostalFormat::GeoNames;
  return std::nullopt;
}

std::vector<TZipRow> ParsePostalText(const QByteArray& bytes, PostalFormat format) {
  const std::vector<Line> lines = SplitLines(bytes, format);
  std::vector<TZipRow> rows = format == PostalFormat::GeoNames ? ParseGeoNames(lines) : ParseKoreaPost(lines);
  // A file of only blank lines, or a Korea Post file with only a header, is an error rather than
  // an empty database.
  if (rows.empty()) throw DataError(QStringLiteral("the file holds no postal codes"));
  return rows;
}

void WritePostalDatabase(const QString& target, const std::vector<TZipRow>& rows, const PostalInfo& info,
                         const std::function<void(qint64 rows, qint64 total)>& progress) {
  // Creates the target's folder first, since the new file is made inside it.
  if (!QDir().mkpath(QFileInfo(target).absolutePath()))
    throw DataError(QStringLiteral("The folder of '%1' cannot be made.").arg(target));
  const qint64 total = static_cast<qint64>(rows.size());
  // The callback fills the new file in order: tables, then all rows in one transaction, then the
  // indexes once the rows are in.
  CreateDataFileAtomically(target, kPostalApplicationId, kPostalFileVersion, [&](DataConnection& c) {
    CreatePostalTables(c, info);
    c.Transaction([&] {
      qint64 done = 0;
      for (const TZipRow& r : rows) {
        // A row marked zipNull gets a null ZIPCODE instead of its text.
        c.InsertRow(kZipTable, {{QStringLiteral("ZIPCODE"), r.zipNull ? QVariant() : QVariant(r.ZIPCODE)},
                                {QStringLiteral("SI"), r.SI},
                                {QStringLiteral("GU"), r.GU},
                                {QStringLiteral("DONG"), r.DONG},
                                {QStringLiteral("BUNJI"), r.BUNJI},
                                {QStringLiteral("HO"), r.HO}});
        // Progress is reported every 10000 rows and once more at the end: 25000 rows give 10000,
        // 20000 and 25000, and exactly 20000 rows report the final count twice.
        if (++done % 10000 == 0 && progress) progress(done, total);
      }
      if (progress) progress(done, total);
    });
    CreatePostalIndexes(c);
  });
}

std::vector<TZipRow> ReadPostalFile(const QString& path, PostalFormat format, qint64 maxBytes) {
  if (!QFileInfo(path).isFile()) throw DataError(QStringLiteral("'%1' does not exist.").arg(path));
  QByteArray bytes;
  QString reason;
  bool tooLarge = false;
  // The read enforces the size limit; a file over maxBytes gets its own message, and any other
  // read failure gets the reason given.
  if (!ReadWholeFile(path, maxBytes, &bytes, &reason, {}, &tooLarge)) {
    if (tooLarge) throw DataError(QStringLiteral("'%1' is larger than %2 bytes.").arg(path).arg(maxBytes));
    throw DataError(QStringLiteral("'%1' cannot be read: %2").arg(path, reason));
  }
  return ParsePostalText(bytes, format);
}

qint64 ImportPostalFile(const QString& file, const QString& target, const PostalImportOptions& options) {
  // The whole file is parsed before anything is written, so a bad line leaves the target
  // untouched.
  return StorePostalRows(ReadPostalFile(file, options.format), file, target, options);
}

qint64 StorePostalRows(const std::vector<TZipRow>& rows, const QString& file, const QString& target,
                       const PostalImportOptions& options) {
  std::vector<TZipRow> kept;
  PostalInfo info;
  info.sample = options.sample;
  info.source = QFileInfo(file).fileName() + QStringLiteral(" (") + FormatName(options.format) + QLatin1Char(')');
  // Appending applies only when the target exists; otherwise the import writes a new file.
  if (options.append && QFileInfo(target).isFile()) {
    DataConnection probe(QStringLiteral("postal-info"));
    const PostalInfo old = OpenPostalDatabase(probe, target);
    probe.Close();
    // Existing rows come first and the new rows follow them; duplicates are not removed.
    kept = ReadExistingRows(target);
    // Sources accumulate as "old; new", and the result counts as a sample only when both the old
    // data and the new are samples.
    if (!old.source.isEmpty()) info.source = old.source + QStringLiteral("; ") + info.source;
    info.sample = info.sample && old.sample;
  }
  kept.insert(kept.end(), rows.begin(), rows.end());
  WritePostalDatabase(target, kept, info, options.progress);
  // Returns the number of rows from the file only: appending 200 rows to 500 writes 700 and
  // returns 200.
  return static_cast<qint64>(rows.size());
}

}  // namespace ornis
