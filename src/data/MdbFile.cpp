/*
 * Reads Access files through mdbtools. The constructor opens the file and reads the table
 * catalogue once; TableNames and FindTable walk that catalogue and skip system tables. Columns and
 * ReadRows load a table definition through TableDef, which frees it on scope exit, and describe
 * each column with DescribeColumn. ReadRows binds one text buffer per column and converts each
 * fetched value to a QVariant by its stored type, reading OLE data and dates directly instead of
 * from the bound text.
 */
#include "data/MdbFile.h"

#include <mdbtools.h>

#include <QDateTime>
#include <QFileInfo>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "data/DataError.h"

namespace ornis {

// mdb stays null when opening fails; the destructor closes the handle only when it is set.
struct MdbFile::Impl {
  MdbHandle* mdb = nullptr;
  ~Impl() {
    if (mdb) mdb_close(mdb);
  }

  // Exact, case-sensitive linear search over user tables; throws when no table has the name.
  MdbCatalogEntry* FindTable(const QString& name) const {
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
      auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
      if (e->object_type == MDB_TABLE && !mdb_is_system_table(e) &&
          QString::fromUtf8(e->object_name) == name)
        return e;
    }
    throw DataError(QStringLiteral("The table '%1' does not exist.").arg(name));
  }
};

namespace {

// Not copyable, so the table definition is freed exactly once, also when a ReadRows callback
// throws.
struct TableDef {
  MdbTableDef* t = nullptr;
  // The columns are read here so that Count and Column are valid right after construction.
  explicit TableDef(MdbCatalogEntry* e) : t(mdb_read_table(e)) {
    if (!t) throw DataError(QStringLiteral("The table '%1' cannot be read.").arg(QString::fromUtf8(e->object_name)));
    mdb_read_columns(t);
  }
  ~TableDef() { mdb_free_tabledef(t); }
  TableDef(const TableDef&) = delete;
  TableDef& operator=(const TableDef&) = delete;
  unsigned Count() const { return t->num_cols; }
  MdbColumn* Column(unsigned i) const { return static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i)); }
};

// Only Binary and Text columns get a size. BYTE shares SmallInt with INT, and FLOAT, DOUBLE and
// NUMERIC all map to Float.
ColumnInfo DescribeColumn(const MdbColumn* col, bool jet3) {
  ColumnInfo c;
  c.name = QString::fromUtf8(col->name);
  switch (col->col_type) {
    case MDB_BOOL: c.type = StoredType::Boolean; break;
    case MDB_BYTE:
    case MDB_INT: c.type = StoredType::SmallInt; break;
    case MDB_LONGINT: c.type = col->is_long_auto ? StoredType::AutoInc : StoredType::Integer; break;
    case MDB_MONEY: c.type = StoredType::Currency; break;
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: c.type = StoredType::Float; break;
    case MDB_DATETIME: c.type = StoredType::DateTime; break;
    case MDB_BINARY:
      c.type = StoredType::Bytes;
      c.size = col->col_size;
      break;
    case MDB_TEXT:
      // Jet 4 keeps the size in bytes of UTF-16 text.
      c.type = jet3 ? StoredType::Text : StoredType::WideText;
      // For example a Jet 4 text column with col_size 100 bytes reports 50 characters.
      c.size = jet3 ? col->col_size : col->col_size / 2;
      break;
    case MDB_MEMO: c.type = StoredType::Memo; break;
    case MDB_OLE: c.type = StoredType::Blob; break;
    default: c.type = StoredType::Unknown; break;
  }
  return c;
}

// Jet keeps a date as days since 1899-12-30; before that date the whole
// days count backwards while the fraction still counts the time forwards.
// Read from the stored number, not the reader's text, whose calendar stops
// at years it can format.
QVariant JetDateTime(double days) {
  // Non-finite values and magnitudes above 3,000,000 days give null instead of a date. Example:
  // -1.25 has whole part -1 and fraction 0.25, so it gives 1899-12-29 06:00.
  if (!std::isfinite(days) || std::fabs(days) > 3.0e6) return QVariant();
  const double whole = std::trunc(days);
  const double fraction = std::fabs(days - whole);
  const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
  // The time is rounded to whole seconds. A fraction that rounds to 86400 s is clamped to 23:59:59
  // so it does not spill into the next day.
  const qint64 ms = std::llround(fraction * 86400.0) * 1000;
  return QDateTime(date, QTime(0, 0)).addMSecs(std::min<qint64>(ms, 86399000));
}

// A length of zero or less means the column is null in this row. Numbers that fail to parse are
// returned as their text rather than lost.
QVariant ConvertValue(StoredType type, const char* text, int len) {
  if (len <= 0) return QVariant();
  const QString s = QString::fromUtf8(text, len);
  bool ok = false;
  switch (type) {
    case StoredType::Boolean:
      // The constructor sets booleans to be formatted as numbers, so any text other than "0" reads
      // as true.
      return QVariant(s != QLatin1String("0"));
    case StoredType::SmallInt:
    case StoredType::Integer:
    case StoredType::AutoInc: {
      const qlonglong v = s.toLongLong(&ok);
      return ok ? QVariant(v) : QVariant(s);
    }
    case StoredType::Float:
    case StoredType::Currency: {
      const double v = s.toDouble(&ok);
      return ok ? QVariant(v) : QVariant(s);
    }
    case StoredType::DateTime: {
      QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
      return dt.isValid() ? QVariant(dt) : QVariant(s);
    }
    case StoredType::Bytes:
      return QByteArray(text, len);
    default:
      return s;
  }
}

}  // namespace

// The existence check comes first so a missing file gets its own message, not the "not an Access
// database" one.
MdbFile::MdbFile(const QString& path, const QString& jet3Charset) : path_(path), d_(std::make_unique<Impl>()) {
  if (!QFileInfo(path).isFile()) throw DataError(QStringLiteral("'%1' does not exist.").arg(path));
  // The reader picks the Jet 3 code page from the environment when it opens.
  const QByteArray previous = qgetenv("MDB_JET3_CHARSET");
  const bool hadPrevious = qEnvironmentVariableIsSet("MDB_JET3_CHARSET");
  if (!jet3Charset.isEmpty()) qputenv("MDB_JET3_CHARSET", jet3Charset.toLatin1());
  d_->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
  if (!jet3Charset.isEmpty()) {
    if (hadPrevious) qputenv("MDB_JET3_CHARSET", previous);
    else qunsetenv("MDB_JET3_CHARSET");
  }
  if (!d_->mdb) throw DataError(QStringLiteral("'%1' is not an Access database.").arg(path));
  // Bound dates come out in ISO form and booleans as digits, which is what ConvertValue parses.
  mdb_set_date_fmt(d_->mdb, "%Y-%m-%dT%H:%M:%S");
  mdb_set_boolean_fmt_numbers(d_->mdb);
  // The catalogue read here is what TableNames and FindTable iterate.
  if (!mdb_read_catalog(d_->mdb, MDB_TABLE))
    throw DataError(QStringLiteral("The tables of '%1' cannot be read.").arg(path));
}

MdbFile::~MdbFile() = default;

bool MdbFile::IsJet3() const { return d_->mdb->f->jet_version == MDB_VER_JET3; }

QStringList MdbFile::TableNames() const {
  QStringList out;
  for (unsigned i = 0; i < d_->mdb->num_catalog; ++i) {
    auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(d_->mdb->catalog, i));
    if (e->object_type == MDB_TABLE && !mdb_is_system_table(e)) out << QString::fromUtf8(e->object_name);
  }
  return out;
}

QList<ColumnInfo> MdbFile::Columns(const QString& table) const {
  TableDef t(d_->FindTable(table));
  QList<ColumnInfo> out;
  for (unsigned i = 0; i < t.Count(); ++i) out << DescribeColumn(t.Column(i), IsJet3());
  return out;
}

// Each column gets a zero-filled buffer of bind_size plus one byte. Column numbers passed to
// mdb_bind_column are 1-based.
void MdbFile::ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const {
  TableDef t(d_->FindTable(table));
  const unsigned n = t.Count();
  const size_t bindSize = d_->mdb->bind_size;
  std::vector<std::vector<char>> buffers(n, std::vector<char>(bindSize + 1, '\0'));
  std::vector<int> lengths(n, 0);
  std::vector<ColumnInfo> infos;
  for (unsigned i = 0; i < n; ++i) {
    infos.push_back(DescribeColumn(t.Column(i), IsJet3()));
    mdb_bind_column(t.t, static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
  }
  mdb_rewind_table(t.t);
  QVariantList values;
  while (mdb_fetch_row(t.t)) {
    // The list is reused across rows; the callback must copy it if it keeps it.
    values.clear();
    for (unsigned i = 0; i < n; ++i) {
      if (infos[i].type == StoredType::Blob) {
        // A bound length of zero marks a null OLE value. Otherwise the full object is read, copied
        // into a QByteArray and the returned buffer is freed.
        if (lengths[i] <= 0) {
          values << QVariant();
          continue;
        }
        size_t size = 0;
        void* blob = mdb_ole_read_full(d_->mdb, t.Column(i), &size);
        values << (blob ? QVariant(QByteArray(static_cast<const char*>(blob), static_cast<qsizetype>(size))) : QVariant());
        free(blob);
      } else if (infos[i].type == StoredType::DateTime && lengths[i] > 0) {
        const MdbColumn* col = t.Column(i);
        // The date is taken as the stored double at the value's start in the page buffer, so years
        // the formatter cannot print still convert.
        values << JetDateTime(mdb_get_double(d_->mdb->pg_buf, col->cur_value_start));
      } else {
        values << ConvertValue(infos[i].type, buffers[i].data(), lengths[i]);
      }
    }
    // The callback returning false stops the scan. An exception from it propagates, and TableDef
    // still frees the table.
    if (!row(values)) break;
  }
}

}  // namespace ornis
