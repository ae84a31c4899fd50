/*
 * Holds the shared helpers for the table readers and GridTables, the in-memory store that the
 * spreadsheet and HTML readers fill. A reader calls CountCells as it reads and AddTable once per
 * table, with the header as the first row. AddTable fixes the column names and types; TableNames,
 * Columns and ReadRows then serve the data through Find. Text decoding goes through iconv, with
 * Windows code page numbers mapped to iconv names.
 */
#include "data/import/ImportSupport.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "core/CodePage.h"
#include "data/DataError.h"

namespace ornis {

// Example: ["Name", "", "F2", "name"] gives ["Name", "F21", "F2", "name1"]. The empty second name
// would be F2, but the header already uses F2 further right, so it takes the first free number.
QStringList ColumnNamesFromHeader(const QStringList& header) {
  QStringList names;
  QSet<QString> taken;
  // Names given in the header are kept first, so that a made-up name never
  // takes the place of a real one further right.
  for (const QString& h : header) taken.insert(h.toLower());
  QSet<QString> used;
  for (qsizetype i = 0; i < header.size(); ++i) {
    QString name = header[i];
    if (name.isEmpty()) name = QStringLiteral("F%1").arg(i + 1);
    if (used.contains(name.toLower()) || (header[i].isEmpty() && taken.contains(name.toLower()))) {
      const QString base = name;
      for (int n = 1;; ++n) {
        name = base + QString::number(n);
        if (!used.contains(name.toLower()) && !taken.contains(name.toLower())) break;
      }
    }
    used.insert(name.toLower());
    names << name;
  }
  return names;
}

QString DecodeCharset(const QByteArray& bytes, const QByteArray& charset) {
  if (bytes.isEmpty()) return QString();
  // An empty charset, which CharsetForCodePage gives for unknown numbers, is read as UTF-8.
  const QByteArray name = charset.isEmpty() ? QByteArray("UTF-8") : charset;
  if (name == "UTF-8") return QString::fromUtf8(bytes);
  iconv_t cd = iconv_open("UTF-16LE", name.constData());
  if (cd == reinterpret_cast<iconv_t>(-1)) return QString::fromLatin1(bytes);
  QString out;
  std::vector<char> buffer(4096);
  char* in = const_cast<char*>(bytes.constData());
  size_t inLeft = static_cast<size_t>(bytes.size());
  // Converts in rounds of 4096 bytes of output. E2BIG only means the buffer filled, so the loop
  // converts the rest into the emptied buffer.
  while (inLeft > 0) {
    char* o = buffer.data();
    size_t oLeft = buffer.size();
    const size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    out += QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data()),
                              static_cast<qsizetype>((buffer.size() - oLeft) / 2));
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      // An invalid or cut sequence: one replacement character per byte skipped.
      out += QChar(QChar::ReplacementCharacter);
      ++in;
      --inLeft;
      // Resets the converter's shift state so decoding restarts cleanly after the skipped byte.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

QByteArray CharsetForCodePage(int codePage) {
  switch (codePage) {
    case 936: return "GBK";
    case 949: return "CP949";
    case 950: return "BIG5";
    case 932: return "CP932";
    case 65001: return "UTF-8";
    case 10000: return "MACINTOSH";
    default: break;
  }
  // Other numbers in these two ranges become "CP" + the number, so 1252 gives "CP1252".
  if ((codePage >= 437 && codePage <= 874) || (codePage >= 1250 && codePage <= 1258))
    return "CP" + QByteArray::number(codePage);
  return QByteArray();
}

QByteArray DefaultCharset() { return DefaultCodePage().Name().toLatin1(); }

QByteArray ReadImportFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw DataError(QStringLiteral("'%1' cannot be read.").arg(path));
  // The size is checked before readAll, so a file over the limit is never loaded.
  if (f.size() > kMaxImportBytes) throw DataError(QStringLiteral("'%1' is too large to be read.").arg(path));
  return f.readAll();
}

ColumnInfo TextColumn(const QString& name, qsizetype longest) {
  ColumnInfo c;
  c.name = name;
  // Example: a longest text of 300 characters makes a Memo column with no size set; 255 or fewer
  // makes Text of 255.
  if (longest > 255) {
    c.type = StoredType::Memo;
  } else {
    c.type = StoredType::Text;
    c.size = 255;
  }
  return c;
}

namespace {

QString CellText(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Double: {
      const double d = v.toDouble();
      // Whole finite numbers below 1e15 in size print without a decimal point, so 3.0 gives "3".
      // Others print with up to 15 significant digits, so 2.5 gives "2.5".
      if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<qlonglong>(d));
      return QString::number(d, 'g', 15);
    }
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return v.toString();
  }
}

// Float, Boolean and Time columns pass the value on unchanged, and a DateTime column turns a bare
// date into midnight. Every other column gets CellText's text, so 3.0 in a mixed column reads "3".
QVariant ValueFor(const ColumnInfo& c, const QVariant& v) {
  switch (c.type) {
    case StoredType::DateTime:
      if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
      return v;
    case StoredType::Float:
    case StoredType::Boolean:
    case StoredType::Time:
      return v;
    default:
      return CellText(v);
  }
}

}  // namespace

void GridTables::CountCells(qint64 n) {
  // The count runs over every table this object reads, so the limit bounds the whole workbook or
  // page.
  cells_ += n;
  if (cells_ > kMaxImportCells) throw DataError(QStringLiteral("The file holds too many cells to be read."));
}

void GridTables::AddTable(const QString& name, std::vector<Row> rows) {
  Table t;
  t.name = name;
  // Empty rows are dropped first, so the header is the first row that holds any value.
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row& r) { return r.empty(); }), rows.end());
  QStringList header;
  int width = 0;
  for (const Row& r : rows)
    for (const Cell& c : r) {
      if (c.column < 0 || c.column >= kMaxImportColumns)
        throw DataError(QStringLiteral("The table '%1' has too many columns.").arg(name));
      width = std::max(width, c.column + 1);
    }
  if (!rows.empty()) {
    for (int i = 0; i < width; ++i) header << QString();
    // Columns beyond the header's cells keep empty names. With "Id" only in column 0 and a width
    // of 3, the names become "Id", "F2" and "F3".
    for (const Cell& c : rows.front()) header[c.column] = CellText(c.value).simplified();
  }
  // Kinds of value met per column: 1 text, 2 number, 4 truth value, 8 date, 16 time.
  std::vector<int> kinds(static_cast<size_t>(width), 0);
  std::vector<qsizetype> longest(static_cast<size_t>(width), 0);
  // Data rows start at index 1, so the header row is never stored among the rows.
  for (size_t r = 1; r < rows.size(); ++r) {
    Row& row = rows[r];
    for (const Cell& c : row) {
      const auto k = static_cast<size_t>(c.column);
      switch (c.value.typeId()) {
        case QMetaType::Double: kinds[k] |= 2; break;
        case QMetaType::Bool: kinds[k] |= 4; break;
        case QMetaType::QDate:
        case QMetaType::QDateTime: kinds[k] |= 8; break;
        case QMetaType::QTime: kinds[k] |= 16; break;
        default: kinds[k] |= 1; break;
      }
      longest[k] = std::max(longest[k], CellText(c.value).size());
    }
    t.rows.push_back(std::move(row));
  }
  const QStringList names = ColumnNamesFromHeader(header);
  for (int i = 0; i < width; ++i) {
    ColumnInfo c = TextColumn(names[i], longest[static_cast<size_t>(i)]);
    // Only a column with exactly one kind gets a typed column. A number and a date give 10, and a
    // column with no data values gives 0; both fall back to text.
    switch (kinds[static_cast<size_t>(i)]) {
      case 2: c.type = StoredType::Float; c.size = 0; break;
      case 4: c.type = StoredType::Boolean; c.size = 0; break;
      case 8: c.type = StoredType::DateTime; c.size = 0; break;
      case 16: c.type = StoredType::Time; c.size = 0; break;
      default: break;
    }
    t.columns << c;
  }
  tables_ << std::move(t);
}

QStringList GridTables::TableNames() const {
  QStringList out;
  for (const Table& t : tables_) out << t.name;
  return out;
}

// An exact match wins over one that differs only in letter case, and among equal matches the table
// added first wins.
const GridTables::Table& GridTables::Find(const QString& name) const {
  for (const Table& t : tables_)
    if (t.name == name) return t;
  for (const Table& t : tables_)
    if (t.name.compare(name, Qt::CaseInsensitive) == 0) return t;
  throw DataError(QStringLiteral("The table '%1' does not exist.").arg(name));
}

QList<ColumnInfo> GridTables::Columns(const QString& table) const { return Find(table).columns; }

void GridTables::ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const {
  const Table& t = Find(table);
  QVariantList values;
  for (const Row& r : t.rows) {
    values.clear();
    // Each row is as wide as the column list, with null values where the sparse row has no cell.
    // The walk stops early when the callback returns false.
    values.resize(t.columns.size());
    for (const Cell& c : r) values[c.column] = ValueFor(t.columns[c.column], c.value);
    if (!row(values)) return;
  }
}

}  // namespace ornis
