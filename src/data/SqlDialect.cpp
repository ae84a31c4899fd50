/*
 * SqlDialect builds SQL text with ? placeholders and collects the matching values, in placeholder
 * order, into SqlStatement.params or a params list passed in. Virtual hooks such as
 * QuoteIdentifier, Fold, IsSame, RowVersion and ColumnDeclaration let SqliteDialect and PgDialect
 * change the pieces while the generic methods assemble whole statements. ForDriver picks the
 * dialect from the Qt driver name. SqliteDialect adds quoting, the registered folding function,
 * type declarations and their reading back, the AUTOINCREMENT sequence, and the file marks.
 */
#include "data/SqlDialect.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "data/DataError.h"
#include "data/TextFolding.h"
#include "data/server/PgDialect.h"

namespace ornis {

namespace {

QStringList Quoted(const SqlDialect& d, const QStringList& names) {
  QStringList out;
  out.reserve(names.size());
  for (const QString& n : names) out << d.QuoteIdentifier(n);
  return out;
}

// For example a count of 3 gives "?, ?, ?" and 0 gives an empty string.
QString Placeholders(int count) {
  QStringList marks;
  marks.reserve(count);
  for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
  return marks.join(QStringLiteral(", "));
}

}  // namespace

// ---------------------------------------------------------------- generic SQL

QString SqlDialect::Condition(const FilterTerm& term, QVariantList& params) const {
  // Values are appended to params in the same order as the ? marks in the returned text, so
  // callers must build their text left to right as they call this. A null value turns Equal and
  // NotEqual into IS [NOT] NULL with no parameter; the ordering operators bind it as it is.
  const QString col = QuoteIdentifier(term.column);
  const bool isNull = !term.value.isValid() || term.value.isNull();
  switch (term.op) {
    case FilterTerm::Op::Equal:
      if (isNull) return col + QStringLiteral(" IS NULL");
      params << term.value;
      // Ignoring case folds both the column and the bound value through the same Fold expression.
      if (!term.caseSensitive) return Fold(col) + QStringLiteral(" = ") + Fold(QStringLiteral("?"));
      return col + QStringLiteral(" = ?");
    case FilterTerm::Op::NotEqual:
      if (isNull) return col + QStringLiteral(" IS NOT NULL");
      params << term.value;
      return col + QStringLiteral(" <> ?");
    case FilterTerm::Op::Less:
      params << term.value;
      return col + QStringLiteral(" < ?");
    case FilterTerm::Op::LessEqual:
      params << term.value;
      return col + QStringLiteral(" <= ?");
    case FilterTerm::Op::Greater:
      params << term.value;
      return col + QStringLiteral(" > ?");
    case FilterTerm::Op::GreaterEqual:
      params << term.value;
      return col + QStringLiteral(" >= ?");
    case FilterTerm::Op::StartsWith: {
      // The engine counts characters, not UTF-16 units: a character outside
      // the Basic Multilingual Plane is one character but two units.
      const QString text = term.value.toString();
      // Two values are bound: the length in code points, then the text. An emoji has QString size
      // 2 but toUcs4 size 1, so the test is substr(col, 1, 1).
      params << static_cast<int>(text.toUcs4().size()) << text;
      if (term.caseSensitive) return QStringLiteral("substr(%1, 1, ?) = ?").arg(col);
      return Fold(QStringLiteral("substr(%1, 1, ?)").arg(col)) + QStringLiteral(" = ") + Fold(QStringLiteral("?"));
    }
    case FilterTerm::Op::Contains: {
      // Several columns expand into one parenthesized Contains per column joined by OR, each
      // binding its own copy of the text. Clearing orColumns keeps the recursion to one level.
      if (!term.orColumns.isEmpty()) {
        QStringList any;
        FilterTerm one = term;
        one.orColumns.clear();
        for (const QString& c : QStringList{term.column} + term.orColumns) {
          one.column = c;
          any << QStringLiteral("(") + Condition(one, params) + QStringLiteral(")");
        }
        return any.join(QStringLiteral(" OR "));
      }
      params << term.value.toString();
      if (term.caseSensitive) return QStringLiteral("instr(%1, ?) > 0").arg(col);
      return QStringLiteral("instr(%1, %2) > 0").arg(Fold(col), Fold(QStringLiteral("?")));
    }
  }
  // Reached only for an op value outside the enumeration.
  throw DataError(QStringLiteral("Unknown filter operation."));
}

// Returns nothing when no table is referenced; both names are checked before they are quoted.
QString SqlDialect::ReferencesClause(const ColumnDef& c) const {
  if (c.referencesTable.isEmpty()) return QString();
  CheckObjectName(c.referencesTable);
  QString clause = QStringLiteral(" REFERENCES ") + QuoteIdentifier(c.referencesTable);
  if (!c.referencesColumn.isEmpty()) {
    CheckObjectName(c.referencesColumn);
    clause += QStringLiteral("(") + QuoteIdentifier(c.referencesColumn) + QStringLiteral(")");
  }
  return clause;
}

QString SqlDialect::AddColumn(const QString& table, const ColumnDef& column) const {
  CheckObjectName(table);
  // A primary-key or AUTOINCREMENT column is refused here; the column name itself is checked in
  // ColumnDeclaration.
  if (column.primaryKey || CanonicalTypeWord(column.typeWord) == QLatin1String("AUTOINCREMENT"))
    throw DataError(QStringLiteral("A key column cannot be added to an existing table."));
  return QStringLiteral("ALTER TABLE ") + QuoteIdentifier(table) + QStringLiteral(" ADD COLUMN ") +
         ColumnDeclaration(column);
}

// Both names are only quoted here.
QString SqlDialect::DropColumn(const QString& table, const QString& column) const {
  return QStringLiteral("ALTER TABLE ") + QuoteIdentifier(table) + QStringLiteral(" DROP COLUMN ") +
         QuoteIdentifier(column);
}

QString SqlDialect::DropTable(const QString& table) const {
  return QStringLiteral("DROP TABLE ") + QuoteIdentifier(table);
}

QString SqlDialect::DropIndex(const QString& index, const QString& table) const {
  // The stored index name is "table.index", matching SqliteDialect::CreateIndex: DropIndex("ix",
  // "TB") gives DROP INDEX "TB.ix".
  return QStringLiteral("DROP INDEX ") + QuoteIdentifier(table + QLatin1Char('.') + index);
}

QString SqlDialect::RenameColumn(const QString& table, const QString& from, const QString& to) const {
  // Only the new name is checked; the old one is quoted as given.
  CheckObjectName(to);
  return QStringLiteral("ALTER TABLE ") + QuoteIdentifier(table) + QStringLiteral(" RENAME COLUMN ") +
         QuoteIdentifier(from) + QStringLiteral(" TO ") + QuoteIdentifier(to);
}

QString SqlDialect::RenameTable(const QString& from, const QString& to) const {
  CheckObjectName(to);
  return QStringLiteral("ALTER TABLE ") + QuoteIdentifier(from) + QStringLiteral(" RENAME TO ") + QuoteIdentifier(to);
}

// Lines of integrity_check other than "ok" are reported. Each foreign_key_check row is reported
// from its table (0), row id (1) and parent table (2), for example "row 5 of TB_MEMBER refers to a
// missing row of TB_GROUP".
QStringList SqlDialect::IntegrityProblems(const QSqlDatabase& db) const {
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) throw DataError(q.lastError().text());
  QStringList problems;
  while (q.next()) {
    const QString line = q.value(0).toString();
    if (line != QLatin1String("ok")) problems << line;
  }
  if (!q.exec(QStringLiteral("PRAGMA foreign_key_check"))) throw DataError(q.lastError().text());
  while (q.next())
    problems << QStringLiteral("row %1 of %2 refers to a missing row of %3")
                    .arg(q.value(1).toString(), q.value(0).toString(), q.value(2).toString());
  return problems;
}

void SqlDialect::CompactInto(const QSqlDatabase& db, const QString& targetPath) const {
  QSqlQuery q(db);
  // The target path is bound, not spliced. On failure the engine's own message is preferred when
  // it is not empty.
  if (!q.prepare(QStringLiteral("VACUUM INTO ?"))) throw DataError(q.lastError().text());
  q.addBindValue(targetPath);
  if (!q.exec()) {
    const QString text = q.lastError().databaseText().trimmed();
    throw DataError(text.isEmpty() ? q.lastError().text() : text);
  }
}

qint64 SqlDialect::DataVersion(const QSqlDatabase& db) const {
  QSqlQuery q(db);
  // A missing result row counts as a failure, like a failed exec.
  if (!q.exec(QStringLiteral("PRAGMA data_version")) || !q.next()) throw DataError(q.lastError().text());
  return q.value(0).toLongLong();
}

QString SqlDialect::Fold(const QString& expression) const {
  return QStringLiteral("lower(") + expression + QLatin1Char(')');
}

// An empty filter adds no WHERE, so the statement covers every row. Each term is parenthesized
// before the ANDs, so the ORs of a multi-column Contains stay inside their term.
QString SqlDialect::Where(const Filter& filter, QVariantList& params) const {
  if (filter.isEmpty()) return QString();
  QStringList parts;
  for (const FilterTerm& t : filter) parts << QStringLiteral("(") + Condition(t, params) + QStringLiteral(")");
  return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

// rowKey is an unquoted expression placed as result column 0. It is also appended last to ORDER BY
// as a tie-breaker, so rows with equal sort values come in a fixed order.
SqlStatement SqlDialect::Select(const QString& table, const QStringList& columns, const QString& rowKey,
                                const Filter& filter, const QStringList& orderBy) const {
  SqlStatement s;
  QStringList cols;
  if (!rowKey.isEmpty()) cols << rowKey;
  cols << Quoted(*this, columns);
  s.sql = QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
          QuoteIdentifier(table) + Where(filter, s.params);
  QStringList order = Quoted(*this, orderBy);
  if (!rowKey.isEmpty()) order << rowKey;
  if (!order.isEmpty()) s.sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
  return s;
}

// The caller binds exactly count keys. The row version, when requested and the dialect has one, is
// the last result column.
SqlStatement SqlDialect::SelectKeysIn(const QString& table, const QStringList& columns,
                                      const QString& rowKey, int count, bool withVersion) const {
  SqlStatement s;
  QStringList cols;
  cols << rowKey << Quoted(*this, columns);
  if (withVersion && !RowVersion().isEmpty()) cols << RowVersion();
  s.sql = QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
          QuoteIdentifier(table) + QStringLiteral(" WHERE ") + rowKey + QStringLiteral(" IN (") +
          Placeholders(count) + QStringLiteral(")");
  return s;
}

SqlStatement SqlDialect::Insert(const QString& table, const QStringList& columns) const {
  SqlStatement s;
  // With no columns every column takes its default.
  if (columns.isEmpty()) {
    s.sql = QStringLiteral("INSERT INTO ") + QuoteIdentifier(table) + QStringLiteral(" DEFAULT VALUES");
    return s;
  }
  s.sql = QStringLiteral("INSERT INTO ") + QuoteIdentifier(table) + QStringLiteral(" (") +
          Quoted(*this, columns).join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
          Placeholders(columns.size()) + QStringLiteral(")");
  return s;
}

SqlStatement SqlDialect::Update(const QString& table, const QList<Assignment>& set,
                                const Filter& filter) const {
  SqlStatement s;
  QStringList parts;
  for (const Assignment& a : set) {
    const QString col = QuoteIdentifier(a.column);
    if (a.negate) {
      // NOT coalesce(col, FALSE) turns a null into true, so inverting never leaves a null.
      parts << col + QStringLiteral(" = (NOT coalesce(") + col + QStringLiteral(", FALSE))");
    } else {
      parts << col + QStringLiteral(" = ?");
      // Assignment values are bound before the WHERE values, matching their order in the text.
      s.params << a.value;
    }
  }
  if (parts.isEmpty()) throw DataError(QStringLiteral("An update needs at least one column."));
  s.sql = QStringLiteral("UPDATE ") + QuoteIdentifier(table) + QStringLiteral(" SET ") +
          parts.join(QStringLiteral(", ")) + Where(filter, s.params);
  return s;
}

SqlStatement SqlDialect::Delete(const QString& table, const Filter& filter) const {
  SqlStatement s;
  s.sql = QStringLiteral("DELETE FROM ") + QuoteIdentifier(table) + Where(filter, s.params);
  return s;
}

// The key of an insert made with Insert or InsertReturningKey, as the driver reports it.
qint64 SqlDialect::InsertedKey(const QSqlQuery& query) const { return query.lastInsertId().toLongLong(); }

SqlStatement SqlDialect::InsertReturningKey(const QString& table, const QStringList& columns,
                                            const QString&) const {
  // The generic form is a plain insert; the key is read afterwards through InsertedKey, and the
  // key column argument is unused.
  return Insert(table, columns);
}

namespace {

// Always matches the key. A dialect with a row version also matches the version read, when there
// is one. A dialect without one matches every read column against its read value through IsSame.
// Any change since reading makes the statement touch zero rows. Column and value pairs stop at the
// shorter list.
QString KeyAndReadRow(const SqlDialect& d, const QString& rowKey, qint64 key, const ReadRow& read,
                      QVariantList& params) {
  QString where = QStringLiteral(" WHERE ") + rowKey + QStringLiteral(" = ?");
  params << key;
  if (!d.RowVersion().isEmpty() && read.version.isValid() && !read.version.isNull()) {
    where += QStringLiteral(" AND ") + d.RowVersion() + QStringLiteral(" = ?");
    params << read.version;
  } else if (d.RowVersion().isEmpty()) {
    for (int i = 0; i < read.columns.size() && i < read.values.size(); ++i) {
      where += QStringLiteral(" AND ") + d.IsSame(d.QuoteIdentifier(read.columns[i]));
      params << read.values[i];
    }
  }
  return where;
}

}  // namespace

QString SqlDialect::IsSame(const QString& quotedColumn) const {
  // IS NOT DISTINCT FROM treats two nulls as equal, unlike =.
  return quotedColumn + QStringLiteral(" IS NOT DISTINCT FROM ?");
}

SqlStatement SqlDialect::UpdateRowAsRead(const QString& table, const QList<Assignment>& set, const QString& rowKey,
                                         qint64 key, const ReadRow& read) const {
  // The empty filter gives no WHERE; the key clause is appended after the SET values, keeping
  // parameter order.
  SqlStatement s = Update(table, set, {});
  s.sql += KeyAndReadRow(*this, rowKey, key, read, s.params);
  return s;
}

SqlStatement SqlDialect::DeleteRowAsRead(const QString& table, const QString& rowKey, qint64 key,
                                         const ReadRow& read) const {
  SqlStatement s = Delete(table, {});
  s.sql += KeyAndReadRow(*this, rowKey, key, read, s.params);
  return s;
}

SqlStatement SqlDialect::SelectRowVersion(const QString& table, const QString& rowKey, qint64 key) const {
  SqlStatement s;
  // Without a row version the query still returns one row per key, holding NULL.
  const QString version = RowVersion().isEmpty() ? QStringLiteral("NULL") : RowVersion();
  s.sql = QStringLiteral("SELECT ") + version + QStringLiteral(" FROM ") + QuoteIdentifier(table) +
          QStringLiteral(" WHERE ") + rowKey + QStringLiteral(" = ?");
  s.params << key;
  return s;
}

// No follow-up statements in the generic dialect.
QList<SqlStatement> SqlDialect::AfterKeyedCopy(const QString&, const QList<ColumnInfo>&, qint64) const { return {}; }

SqlStatement SqlDialect::LastKeyGiven(const QString&, const QString&) const {
  // Always one row holding NULL in the generic dialect.
  return {QStringLiteral("SELECT NULL"), {}};
}

SqlStatement SqlDialect::Count(const QString& table, const Filter& filter) const {
  SqlStatement s;
  s.sql = QStringLiteral("SELECT count(*) FROM ") + QuoteIdentifier(table) + Where(filter, s.params);
  return s;
}

// Columns are declared by name only, with no types.
QString SqlDialect::CreateUntypedTable(const QString& table, const QStringList& columns) const {
  if (columns.isEmpty()) throw DataError(QStringLiteral("A table needs at least one column."));
  return QStringLiteral("CREATE TABLE ") + QuoteIdentifier(table) + QStringLiteral(" (") +
         Quoted(*this, columns).join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Bools become 1 or 0 and integers decimal digits. Doubles use 17 significant digits so they read
// back unchanged, e.g. 0.1 becomes 0.10000000000000001. Anything else becomes quoted text with
// quotes doubled, O'Neil giving 'O''Neil'.
QString SqlDialect::DefaultLiteral(const QVariant& value) const {
  if (!value.isValid() || value.isNull()) return QStringLiteral("NULL");
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return QString::number(value.toLongLong());
    case QMetaType::Double:
      return QString::number(value.toDouble(), 'g', 17);
    default: {
      QString text = value.toString();
      text.replace(QLatin1Char('\''), QStringLiteral("''"));
      return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
  }
}

std::unique_ptr<SqlDialect> SqlDialect::ForDriver(const QString& driver) {
  if (driver == QLatin1String("QSQLITE")) return std::make_unique<SqliteDialect>();
  if (driver == QLatin1String("QPSQL")) return std::make_unique<PgDialect>();
  // Any other driver gets a null pointer, which callers must test.
  return nullptr;
}

// ---------------------------------------------------------------- SQLite

QString SqliteDialect::QuoteIdentifier(const QString& name) const {
  QString inner = name;
  // Embedded double quotes are doubled: a"b becomes "a""b".
  inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool SqliteDialect::IsInternalTable(const QString& name) const {
  // Matches names such as sqlite_sequence, ignoring case.
  return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

void SqliteDialect::PrepareConnection(QSqlDatabase& db, bool readOnly) const {
  QSqlQuery q(db);
  // References between tables are kept, as the data files promise.
  if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
    throw DataError(q.lastError().text());
  // The busy timeout is set only for writable connections, and its result is ignored.
  if (!readOnly) q.exec(QStringLiteral("PRAGMA busy_timeout = 2000"));
  // Registers the function that Fold names, so folded conditions work on this connection.
  RegisterTextFolding(db);
}

// In SQLite, IS compares with nulls counting as equal.
QString SqliteDialect::IsSame(const QString& quotedColumn) const { return quotedColumn + QStringLiteral(" IS ?"); }

QList<SqlStatement> SqliteDialect::AfterKeyedCopy(const QString& table, const QList<ColumnInfo>& columns,
                                                  qint64 atLeast) const {
  // The engine's own counter of an AUTOINCREMENT table already follows the
  // largest key inserted; it is raised to the last key the source gave.
  bool counted = false;
  // Nothing is done unless some column is AutoInc and the source gave a positive key.
  for (const ColumnInfo& c : columns) counted = counted || c.type == StoredType::AutoInc;
  if (!counted || atLeast <= 0) return {};
  // The first statement creates the sequence row with 0 when it is missing. The second raises it
  // with max, so it never lowers: seq 10 and atLeast 25 give 25, while seq 30 stays 30.
  return {{QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT ?, 0 WHERE NOT EXISTS "
                          "(SELECT 1 FROM sqlite_sequence WHERE name = ?)"),
           {table, table}},
          {QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"), {atLeast, table}}};
}

SqlStatement SqliteDialect::LastKeyGiven(const QString& table, const QString&) const {
  // Returns no row for a table that has no sequence entry.
  return {QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table}};
}

QString SqliteDialect::Fold(const QString& expression) const {
  return QStringLiteral("%1(%2)").arg(kFoldFunctionName, expression);
}

// AUTOINCREMENT returns its declaration alone, so notNull, default, primaryKey and references on
// such a column are not emitted.
QString SqliteDialect::ColumnDeclaration(const ColumnDef& c) const {
  CheckObjectName(c.name);
  const QString word = CanonicalTypeWord(c.typeWord);
  const QString name = QuoteIdentifier(c.name);
  if (word.isEmpty())
    throw DataError(QStringLiteral("Syntax error in field definition: unknown type '%1'.").arg(c.typeWord));
  if (word == QLatin1String("AUTOINCREMENT"))
    return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");

  QString decl = name + QLatin1Char(' ');
  QVariant def = c.defaultValue;
  bool notNull = c.notNull;
  if (word == QLatin1String("VARCHAR")) {
    // Size 0 means 255, and sizes above 255 throw. %1 is filled with the size in both places, so
    // size 30 gives VARCHAR(30) CHECK (length("Name") <= 30), the CHECK enforcing the limit in
    // SQLite.
    const int size = c.size > 0 ? c.size : 255;
    if (size > 255) throw DataError(QStringLiteral("Size of field '%1' is too long.").arg(c.name));
    decl += QStringLiteral("VARCHAR(%1) CHECK (length(%2) <= %1)").arg(size).arg(name);
  } else if (word == QLatin1String("LONG")) {
    decl += QStringLiteral("INTEGER");
  } else if (word == QLatin1String("DOUBLE")) {
    decl += QStringLiteral("DOUBLE");
  } else if (word == QLatin1String("CURRENCY")) {
    decl += QStringLiteral("CURRENCY");
  } else if (word == QLatin1String("DATETIME")) {
    decl += QStringLiteral("DATETIME");
  } else if (word == QLatin1String("MEMO")) {
    // LONGTEXT keeps text affinity: a memo "010" stays "010".
    decl += QStringLiteral("LONGTEXT");
  } else if (word == QLatin1String("LOGICAL")) {
    // Yes/No columns are never null: false unless stated otherwise.
    decl += QStringLiteral("BOOLEAN");
    notNull = true;
    if (!def.isValid() || def.isNull()) def = false;
  } else if (word == QLatin1String("BINARY")) {
    // A BINARY without a size gets 510.
    decl += QStringLiteral("BINARY(%1)").arg(c.size > 0 ? c.size : 510);
  } else {  // OLEOBJECT
    // After CanonicalTypeWord, OLEOBJECT is the only word left for this branch.
    decl += QStringLiteral("BLOB");
  }
  if (c.primaryKey) decl += QStringLiteral(" PRIMARY KEY");
  if (notNull) decl += QStringLiteral(" NOT NULL");
  // A null default, after the LOGICAL case has filled in false, emits no DEFAULT clause.
  if (def.isValid() && !def.isNull()) decl += QStringLiteral(" DEFAULT ") + DefaultLiteral(def);
  return decl + ReferencesClause(c);
}

QStringList SqliteDialect::CreateTable(const QString& table, const QList<ColumnDef>& columns) const {
  CheckObjectName(table);
  if (columns.isEmpty()) throw DataError(QStringLiteral("A table needs at least one column."));
  QStringList decls;
  for (const ColumnDef& c : columns) decls << ColumnDeclaration(c);
  // One statement, returned as a list.
  return {QStringLiteral("CREATE TABLE ") + QuoteIdentifier(table) + QStringLiteral(" (") +
          decls.join(QStringLiteral(", ")) + QStringLiteral(")")};
}

QString SqliteDialect::CreateIndex(const IndexDef& index) const {
  CheckObjectName(index.name);
  CheckObjectName(index.table);
  if (index.columns.isEmpty()) throw DataError(QStringLiteral("An index needs at least one column."));
  // All columns are checked before any text is built. An empty column list throws.
  for (const QString& c : index.columns) CheckObjectName(c);
  // Index names are per table in the data files but global in SQLite, so the
  // stored name carries the table's name.
  return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
      .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(),
           QuoteIdentifier(index.table + QLatin1Char('.') + index.name), QuoteIdentifier(index.table),
           Quoted(*this, index.columns).join(QStringLiteral(", ")));
}

StoredType SqliteDialect::StoredTypeOf(const QString& declaredType, bool integerPrimaryKey, int* size) {
  // Splits "VARCHAR(30)" into base VARCHAR and n 30. "DECIMAL(10,2)" gives base DECIMAL and n 10,
  // the scale being ignored.
  static const QRegularExpression kSized(QStringLiteral("^\\s*([A-Z ]*?)\\s*\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\)"));
  const QString upper = declaredType.trimmed().toUpper();
  QString base = upper;
  int n = 0;
  const auto m = kSized.match(upper);
  if (m.hasMatch()) {
    base = m.captured(1).trimmed();
    n = m.captured(2).toInt();
  } else {
    const int space = base.indexOf(QLatin1Char(' '));
    // Without parentheses, only the first word is kept, except for DOUBLE... and names containing
    // CHAR. "UNSIGNED BIG INT" thus becomes "UNSIGNED" and is caught by the INT rule below, which
    // tests the full text.
    if (space > 0 && !base.startsWith(QLatin1String("DOUBLE")) && !base.contains(QLatin1String("CHAR")))
      base = base.left(space);
  }
  if (size) *size = 0;
  // A row-id alias is AutoInc with size 0, whatever its declared text.
  if (integerPrimaryKey) return StoredType::AutoInc;
  auto sized = [&](StoredType t) {
    if (size) *size = n;
    return t;
  };
  if (base == QLatin1String("VARCHAR") || base == QLatin1String("CHAR") || base == QLatin1String("NVARCHAR") ||
      base == QLatin1String("NCHAR") || base == QLatin1String("CHARACTER") ||
      base == QLatin1String("VARYING CHARACTER") || base == QLatin1String("NATIVE CHARACTER")) {
    // With a size these are Text of that size; without one they are Memo.
    return n > 0 ? sized(StoredType::Text) : StoredType::Memo;
  }
  if (base == QLatin1String("TEXT")) return n > 0 ? sized(StoredType::Text) : StoredType::Memo;
  if (base == QLatin1String("LONGTEXT") || base == QLatin1String("MEMO") || base == QLatin1String("CLOB") ||
      base == QLatin1String("NTEXT"))
    return StoredType::Memo;
  if (base == QLatin1String("INTEGER") || base == QLatin1String("INT") || base == QLatin1String("LONG") ||
      base == QLatin1String("BIGINT") || base == QLatin1String("MEDIUMINT"))
    return StoredType::Integer;
  if (base == QLatin1String("SMALLINT") || base == QLatin1String("TINYINT") || base == QLatin1String("SHORT") ||
      base == QLatin1String("BYTE") || base == QLatin1String("INT2"))
    return StoredType::SmallInt;
  if (base == QLatin1String("BOOLEAN") || base == QLatin1String("BOOL") || base == QLatin1String("BIT") ||
      base == QLatin1String("LOGICAL") || base == QLatin1String("YESNO"))
    return StoredType::Boolean;
  if (base == QLatin1String("DOUBLE") || base == QLatin1String("DOUBLE PRECISION") ||
      base == QLatin1String("FLOAT") || base == QLatin1String("REAL") || base == QLatin1String("SINGLE") ||
      base == QLatin1String("NUMERIC") || base == QLatin1String("DECIMAL"))
    return StoredType::Float;
  if (base == QLatin1String("CURRENCY") || base == QLatin1String("MONEY")) return StoredType::Currency;
  if (base == QLatin1String("DATETIME") || base == QLatin1String("TIMESTAMP")) return StoredType::DateTime;
  if (base == QLatin1String("DATE")) return StoredType::Date;
  if (base == QLatin1String("TIME")) return StoredType::Time;
  // Size is whatever number was given, 0 when none.
  if (base == QLatin1String("BINARY") || base == QLatin1String("VARBINARY")) return sized(StoredType::Bytes);
  if (base == QLatin1String("BLOB") || base == QLatin1String("OLEOBJECT") || base == QLatin1String("LONGBINARY"))
    return StoredType::Blob;
  // Any other declared type: SQLite's own affinity rules.
  if (upper.contains(QLatin1String("INT"))) return StoredType::Integer;
  if (upper.contains(QLatin1String("CHAR")) || upper.contains(QLatin1String("CLOB")) ||
      upper.contains(QLatin1String("TEXT")))
    return StoredType::Memo;
  if (upper.contains(QLatin1String("REAL")) || upper.contains(QLatin1String("FLOA")) ||
      upper.contains(QLatin1String("DOUB")))
    return StoredType::Float;
  if (upper.contains(QLatin1String("BLOB"))) return StoredType::Blob;
  return StoredType::Unknown;
}

QList<ColumnInfo> SqliteDialect::ReadColumns(const QSqlDatabase& db, const QString& table) const {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // table_info takes the table name as a bound argument of the pragma function.
  if (!q.prepare(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)")))
    throw DataError(q.lastError().text());
  q.addBindValue(table);
  if (!q.exec()) throw DataError(q.lastError().text());
  struct Raw {
    ColumnInfo info;
    QString declared;
    int pk;
  };
  QList<Raw> raws;
  int pkCount = 0;
  while (q.next()) {
    Raw r;
    r.info.name = q.value(0).toString();
    r.declared = q.value(1).toString();
    r.info.notNull = q.value(2).toInt() != 0;
    r.pk = q.value(3).toInt();
    if (r.pk > 0) ++pkCount;
    raws << r;
  }
  QList<ColumnInfo> out;
  for (Raw& r : raws) {
    // A column is a row-id alias only when it is the table's single primary-key column and is
    // declared exactly INTEGER. A composite key, or a key declared INT, is not one.
    const bool rowidAlias = r.pk > 0 && pkCount == 1 && r.declared.trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
    r.info.primaryKey = r.pk > 0;
    r.info.type = StoredTypeOf(r.declared, rowidAlias, &r.info.size);
    // A row-id alias is reported not null.
    if (rowidAlias) r.info.notNull = true;
    out << r.info;
  }
  return out;
}

QStringList SqliteDialect::ReadTableNames(const QSqlDatabase& db) const {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // Only tables, not views, are listed, in the order of their entries in the schema table.
  if (!q.exec(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid")))
    throw DataError(q.lastError().text());
  QStringList out;
  while (q.next()) {
    const QString name = q.value(0).toString();
    if (!IsInternalTable(name)) out << name;
  }
  return out;
}

void SqliteDialect::WriteFileMarks(QSqlDatabase& db, qint32 applicationId, int version) const {
  // Pragmas take no bound values; both are numbers made here.
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA application_id = %1").arg(applicationId)) ||
      !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)))
    throw DataError(q.lastError().text());
}

QPair<qint32, int> SqliteDialect::ReadFileMarks(const QSqlDatabase& db) const {
  QSqlQuery q(db);
  qint32 id = 0;
  int version = 0;
  // A failed read leaves that value at 0.
  if (q.exec(QStringLiteral("PRAGMA application_id")) && q.next()) id = q.value(0).toInt();
  if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next()) version = q.value(0).toInt();
  return {id, version};
}

QString SqliteDialect::RowKey(const QList<ColumnInfo>& columns) const {
  // The row id, under a name that no column of the table hides.
  for (const char* alias : {"rowid", "_rowid_", "oid"}) {
    bool taken = false;
    for (const ColumnInfo& c : columns) taken = taken || c.name.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0;
    if (!taken) return QLatin1String(alias);
  }
  throw DataError(QStringLiteral("The table has no usable row identity."));
}

}  // namespace ornis
