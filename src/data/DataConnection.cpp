/*
 * Owns one Qt SQL connection at a time under a generated name: a SQLite file, an in-memory SQLite
 * database filled from a TableSource for other file kinds, or a PostgreSQL schema. Each opening
 * path registers and checks a connection, drops it on any failure and hands it to Adopt, which
 * closes the previous one and installs the new state. Table and column names are matched without
 * regard to letter case against cached lists, and the stored spellings go to dialect_, which
 * builds the SQL that RunStatement and Select run. Schema changes invalidate the caches;
 * Transaction nests by counting depth.
 */
#include "data/DataConnection.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include "data/DataError.h"
#include "data/Values.h"
#include "data/server/PgDialect.h"
#include "data/server/ServerAddress.h"

namespace ornis {

namespace {

// The driver's own message is preferred; Qt's general text is used only when the driver gave none.
QString ErrorText(const QSqlError& e) {
  const QString db = e.databaseText().trimmed();
  return db.isEmpty() ? e.text().trimmed() : db;
}

QString NewConnectionName(const QString& base) {
  // A process-wide atomic counter makes each name unique even across threads; for example, base A
  // gives ornis-A-0 and then ornis-A-1.
  static QAtomicInt counter;
  return QStringLiteral("ornis-%1-%2").arg(base, QString::number(counter.fetchAndAddRelaxed(1)));
}

// Removes a Qt connection that is not (or no longer) in use.
void Drop(const QString& connectionName) {
  {
    // The handle lives in its own scope so that no QSqlDatabase copy is alive when removeDatabase
    // runs, which Qt requires for a clean removal.
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (db.isOpen()) db.close();
  }
  QSqlDatabase::removeDatabase(connectionName);
}

// The returned reference points into cols, so cols must outlive its use.
const ColumnInfo& FindColumnIn(const QList<ColumnInfo>& cols, const QString& name, const QString& table) {
  for (const ColumnInfo& c : cols)
    if (c.name.compare(name, Qt::CaseInsensitive) == 0) return c;
  throw DataError(QStringLiteral("The field '%1' does not exist in the table '%2'.").arg(name, table));
}

}  // namespace

DataConnection::DataConnection(const QString& name, QObject* parent)
    : QObject(parent), name_(name), dialect_(std::make_unique<SqliteDialect>()) {}

DataConnection::~DataConnection() { Close(); }

void DataConnection::Open(const QString& path, bool readOnly) {
  if (IsServerAddress(path)) {
    OpenServer(path, readOnly, false);
    return;
  }
  const QFileInfo fi(path);
  // A missing path or a directory is refused before the file kind is looked up.
  if (!fi.isFile()) throw DataError(QStringLiteral("'%1' does not exist.").arg(path));
  const DataSourceSpec spec = DataSourceFor(path);
  if (spec.kind == DataFileKind::None)
    throw DataError(QStringLiteral("'%1' is not a kind of file that can be opened.").arg(path));

  if (spec.kind == DataFileKind::Sqlite) {
    // The mode is ro or rw depending on readOnly; only CreateNew passes rwc.
    const QString cname = OpenSqlite(fi.absoluteFilePath(), readOnly ? QStringLiteral("ro") : QStringLiteral("rw"), readOnly);
    Adopt(cname, fi.absoluteFilePath(), spec.kind, readOnly, nullptr);
    return;
  }
  const QString cname = NewConnectionName(name_);
  std::unique_ptr<TableSource> source;
  try {
    source = CreateTableSource(spec);
    // Other kinds get an empty in-memory SQLite database whose tables Materialize copies in later,
    // and the connection is always adopted read-only.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), cname);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open()) throw DataError(ErrorText(db.lastError()));
    SqliteDialect().PrepareConnection(db, true);
  } catch (...) {
    // Drop removes the registered name, so a failed open leaves no Qt connection behind.
    Drop(cname);
    throw;
  }
  Adopt(cname, fi.absoluteFilePath(), spec.kind, true, std::move(source));
}

void DataConnection::CreateNew(const QString& path) {
  if (IsServerAddress(path)) {
    OpenServer(path, false, true);
    return;
  }
  const QFileInfo fi(path);
  if (fi.exists()) throw DataError(QStringLiteral("'%1' already exists.").arg(path));
  const QString cname = OpenSqlite(fi.absoluteFilePath(), QStringLiteral("rwc"), false);
  Adopt(cname, fi.absoluteFilePath(), DataFileKind::Sqlite, false, nullptr);
}

QString DataConnection::OpenSqlite(const QString& path, const QString& mode, bool readOnly) {
  const QString cname = NewConnectionName(name_);
  try {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), cname);
    // The URI form with an explicit mode never creates a missing file
    // unless asked to ("rwc").
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=") + mode);
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY")
                                  : QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db.open()) throw DataError(QStringLiteral("'%1': %2").arg(path, ErrorText(db.lastError())));
    // Touching the schema table makes a file that is not a SQLite database fail here rather than
    // at the first real query.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_schema")))
      throw DataError(QStringLiteral("'%1': %2").arg(path, ErrorText(probe.lastError())));
    probe.finish();
    SqliteDialect().PrepareConnection(db, readOnly);  // the current dialect may be another engine's
  } catch (...) {
    Drop(cname);
    throw;
  }
  return cname;
}

void DataConnection::OpenServer(const QString& text, bool readOnly, bool create) {
  const ServerAddress a = ParseServerAddress(text);
  const QString shown = a.Text();
  const QString cname = NewConnectionName(name_);
  auto dialect = std::make_unique<PgDialect>(a.schema);
  try {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), cname);
    // isValid is false when Qt has no QPSQL driver available.
    if (!db.isValid()) throw DataError(QStringLiteral("'%1': the server driver is not installed.").arg(shown));
    if (!a.host.isEmpty()) db.setHostName(a.host);
    db.setPort(a.port);
    db.setDatabaseName(a.database);
    if (!a.user.isEmpty()) db.setUserName(a.user);
    // The password comes from ~/.pgpass or PGPASSWORD, read by the client library.
    db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=ornisflex"));
    if (!db.open()) throw DataError(QStringLiteral("'%1': cannot connect to the server: %2").arg(shown, ErrorText(db.lastError())));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = ?)")))
      throw DataError(QStringLiteral("'%1': %2").arg(shown, ErrorText(q.lastError())));
    // The schema name is bound as a value, not spliced into the SQL.
    q.addBindValue(a.schema);
    if (!q.exec() || !q.next()) throw DataError(QStringLiteral("'%1': %2").arg(shown, ErrorText(q.lastError())));
    const bool exists = q.value(0).toBool();
    q.finish();
    if (!exists && !create)
      throw DataError(QStringLiteral("'%1': the schema '%2' does not exist on the server.").arg(shown, a.schema));
    // A create accepts an existing schema only when it holds no tables; a missing schema is
    // created under its quoted name.
    if (create) {
      if (exists) {
        // The dialect is prepared before ReadTableNames runs, and prepared again below with the
        // real read-only flag.
        dialect->PrepareConnection(db, false);
        if (!dialect->ReadTableNames(db).isEmpty())
          throw DataError(QStringLiteral("'%1' already exists.").arg(shown));
      } else if (!q.exec(QStringLiteral("CREATE SCHEMA ") + dialect->QuoteIdentifier(a.schema))) {
        throw DataError(QStringLiteral("'%1': %2").arg(shown, ErrorText(q.lastError())));
      }
    }
    dialect->PrepareConnection(db, readOnly);
  } catch (...) {
    Drop(cname);
    throw;
  }
  Adopt(cname, shown, DataFileKind::Sqlite, readOnly, nullptr, std::move(dialect));
  // This is set after Adopt because Adopt calls Close, which resets onServer_.
  onServer_ = true;
}

void DataConnection::RemoveEmptySchema() {
  if (!connected_ || !onServer_) return;
  // The cast holds because onServer_ is set only after OpenServer has installed a PgDialect.
  const auto* pg = static_cast<const PgDialect*>(dialect_.get());
  {
    // The query lives in its own scope so that it is gone before Close drops the connection; the
    // result of exec is not checked, and the connection closes either way.
    QSqlQuery q(Database());
    // Refused by the server when anything is left in the schema.
    q.exec(pg->DropEmptySchema());
  }
  Close();
}

void DataConnection::WriteFileMarks(qint32 applicationId, int version) {
  RequireWritable();
  QSqlDatabase db = Database();
  dialect_->WriteFileMarks(db, applicationId, version);
}

QPair<qint32, int> DataConnection::FileMarks() const { return dialect_->ReadFileMarks(Database()); }

void DataConnection::Adopt(const QString& connectionName, const QString& path, DataFileKind kind,
                           bool readOnly, std::unique_ptr<TableSource> source, std::unique_ptr<SqlDialect> dialect) {
  // Close runs first, so listeners get AboutToClose for the old connection before Opened for the
  // new one.
  Close();
  // When no dialect is passed, the SQLite one is installed, which serves both SQLite files and
  // in-memory sources.
  dialect_ = dialect ? std::move(dialect) : std::make_unique<SqliteDialect>();
  connectionName_ = connectionName;
  path_ = path;
  kind_ = kind;
  readOnly_ = readOnly;
  source_ = std::move(source);
  connected_ = true;
  emit Opened();
}

void DataConnection::Close() {
  if (!connected_) return;
  emit AboutToClose();
  // connected_ is cleared before Drop, so Database and TableNames throw from here on; the caches,
  // the list of materialized tables and the transaction depth are reset with it.
  connected_ = false;
  Drop(connectionName_);
  connectionName_.clear();
  path_.clear();
  kind_ = DataFileKind::None;
  readOnly_ = false;
  onServer_ = false;
  source_.reset();
  materialized_.clear();
  tableCache_.reset();
  columnCache_.clear();
  transactionDepth_ = 0;
}

QSqlDatabase DataConnection::Database() const {
  if (!connected_) throw DataError(QStringLiteral("The connection '%1' is closed.").arg(name_));
  // False asks Qt not to reopen the connection if it has been closed.
  return QSqlDatabase::database(connectionName_, false);
}

QStringList DataConnection::TableNames() const {
  if (!connected_) throw DataError(QStringLiteral("The connection '%1' is closed.").arg(name_));
  // Table names are read once and kept until InvalidateSchema or a rolled-back transaction clears
  // them; a TableSource answers in place of the database.
  if (!tableCache_) tableCache_ = source_ ? source_->TableNames() : dialect_->ReadTableNames(Database());
  return *tableCache_;
}

std::optional<QString> DataConnection::FindTable(const QString& name) const {
  for (const QString& t : TableNames())
    if (t.compare(name, Qt::CaseInsensitive) == 0) return t;
  return std::nullopt;
}

// Returns the name as stored; for example, birds resolves to Birds when Birds is the table's
// spelling.
QString DataConnection::ResolveTable(const QString& name) const {
  if (auto t = FindTable(name)) return *t;
  throw DataError(QStringLiteral("The table '%1' does not exist.").arg(name));
}

QList<ColumnInfo> DataConnection::Columns(const QString& table) const {
  const QString real = ResolveTable(table);
  // The cache key is lower case, so Birds and BIRDS share one entry; ResolveTable has already
  // rejected an unknown table.
  const QString key = real.toLower();
  auto it = columnCache_.constFind(key);
  if (it != columnCache_.constEnd()) return *it;
  QList<ColumnInfo> cols = source_ ? source_->Columns(real) : dialect_->ReadColumns(Database(), real);
  columnCache_.insert(key, cols);
  return cols;
}

std::optional<QString> DataConnection::FindColumn(const QString& table, const QString& column) const {
  for (const ColumnInfo& c : Columns(table))
    if (c.name.compare(column, Qt::CaseInsensitive) == 0) return c.name;
  return std::nullopt;
}

QString DataConnection::ResolveColumn(const QString& table, const QString& column) const {
  return FindColumnIn(Columns(table), column, table).name;
}

void DataConnection::RequireWritable() const {
  if (!connected_) throw DataError(QStringLiteral("The connection '%1' is closed.").arg(name_));
  if (readOnly_) throw DataError(QStringLiteral("'%1' is open for reading only.").arg(path_));
}

QSqlQuery DataConnection::Select(const SqlStatement& statement) const {
  QSqlQuery q(Database());
  // Forward-only lets the driver skip keeping rows for moving backward; parameters bind by
  // position in the order of statement.params.
  q.setForwardOnly(true);
  if (!q.prepare(statement.sql)) throw DataError(ErrorText(q.lastError()));
  for (const QVariant& p : statement.params) q.addBindValue(p);
  if (!q.exec()) throw DataError(ErrorText(q.lastError()));
  return q;
}

void DataConnection::RunStatement(const QString& sql, const QVariantList& params, int* rowsAffected,
                                  qint64* insertId) {
  QSqlQuery q(Database());
  q.setForwardOnly(true);
  if (params.isEmpty()) {
    // Table statements take no values, and a server cannot prepare them.
    if (!q.exec(sql)) throw DataError(ErrorText(q.lastError()));
  } else {
    if (!q.prepare(sql)) throw DataError(ErrorText(q.lastError()));
    for (const QVariant& p : params) q.addBindValue(p);
    if (!q.exec()) throw DataError(ErrorText(q.lastError()));
  }
  if (rowsAffected) *rowsAffected = q.numRowsAffected();
  // insertId is filled by the dialect from the executed query, so its meaning depends on the
  // engine.
  if (insertId) *insertId = dialect_->InsertedKey(q);
}

void DataConnection::InvalidateSchema(const QString& table) {
  // The whole table-name list is dropped, but only this table's columns, which is why a rename
  // invalidates both names.
  tableCache_.reset();
  columnCache_.remove(table.toLower());
  emit SchemaChanged(table);
}

void DataConnection::Transaction(const std::function<void()>& work) {
  QSqlDatabase db = Database();
  // Only the outermost call begins and commits; a nested call only raises the depth and runs
  // inside the outer one. For example, a call made from inside work sees depth 1 and starts no
  // transaction of its own.
  const bool outer = transactionDepth_ == 0;
  if (outer && !db.transaction()) throw DataError(ErrorText(db.lastError()));
  ++transactionDepth_;
  try {
    work();
  } catch (...) {
    --transactionDepth_;
    // A rollback can undo schema changes, so both caches are emptied rather than trusted.
    if (outer) {
      db.rollback();
      tableCache_.reset();
      columnCache_.clear();
    }
    throw;
  }
  --transactionDepth_;
  if (outer && !db.commit()) {
    const QString err = ErrorText(db.lastError());
    // A failed commit is rolled back and reported with the commit's own message, read before the
    // rollback can replace it.
    db.rollback();
    throw DataError(err);
  }
}

void DataConnection::ExecuteSql(const QString& statement) {
  RequireWritable();
  Execute(ParseJetStatement(statement));
}

void DataConnection::Execute(const JetCommand& cmd) {
  RequireWritable();
  switch (cmd.kind) {
    case JetCommand::Kind::CreateTable: {
      // FindTable compares without letter case, so creating birds fails when Birds exists.
      if (FindTable(cmd.table)) throw DataError(QStringLiteral("The table '%1' already exists.").arg(cmd.table));
      QStringList names;
      for (const ColumnDef& c : cmd.columns) {
        if (names.contains(c.name, Qt::CaseInsensitive))
          throw DataError(QStringLiteral("The field '%1' already exists.").arg(c.name));
        names << c.name;
      }
      QList<ColumnDef> cols = cmd.columns;
      for (ColumnDef& c : cols) {
        if (c.referencesTable.isEmpty()) continue;
        // A column that refers to the new table itself keeps the new name as given, since
        // ResolveTable cannot find a table that is not created yet.
        if (c.referencesTable.compare(cmd.table, Qt::CaseInsensitive) == 0) {
          c.referencesTable = cmd.table;
          continue;
        }
        // Other references are resolved to the stored spellings of their table and column, and a
        // missing one fails here, before any SQL runs.
        c.referencesTable = ResolveTable(c.referencesTable);
        if (!c.referencesColumn.isEmpty()) c.referencesColumn = ResolveColumn(c.referencesTable, c.referencesColumn);
      }
      const QStringList sql = dialect_->CreateTable(cmd.table, cols);
      // The dialect may produce several statements for one table; they run in one transaction, so
      // none remains if a later one fails.
      Transaction([&] {
        for (const QString& s : sql) RunStatement(s);
      });
      InvalidateSchema(cmd.table);
      break;
    }
    case JetCommand::Kind::CreateIndex: {
      IndexDef idx = cmd.index;
      idx.table = ResolveTable(idx.table);
      for (QString& c : idx.columns) c = ResolveColumn(idx.table, c);
      RunStatement(dialect_->CreateIndex(idx));
      break;
    }
    case JetCommand::Kind::AddColumns: {
      const QString table = ResolveTable(cmd.table);
      // Names are told apart without regard to letter case, whatever the engine does.
      QStringList names;
      // Existing and new names share one list, so a new column that clashes with an old one, or
      // with another new one, is refused.
      for (const ColumnInfo& c : Columns(table)) names << c.name;
      for (const ColumnDef& c : cmd.columns) {
        if (names.contains(c.name, Qt::CaseInsensitive))
          throw DataError(QStringLiteral("The field '%1' already exists.").arg(c.name));
        names << c.name;
      }
      QStringList sql;
      for (const ColumnDef& c : cmd.columns) sql << dialect_->AddColumn(table, c);
      Transaction([&] {
        for (const QString& s : sql) RunStatement(s);
      });
      InvalidateSchema(table);
      break;
    }
    case JetCommand::Kind::DropColumns: {
      const QString table = ResolveTable(cmd.table);
      QStringList sql;
      // Every name is resolved before the transaction starts, so a single unknown column stops the
      // command before anything is dropped.
      for (const QString& c : cmd.names) sql << dialect_->DropColumn(table, ResolveColumn(table, c));
      Transaction([&] {
        for (const QString& s : sql) RunStatement(s);
      });
      InvalidateSchema(table);
      break;
    }
    case JetCommand::Kind::DropTable: {
      const QString table = ResolveTable(cmd.table);
      RunStatement(dialect_->DropTable(table));
      InvalidateSchema(table);
      break;
    }
    case JetCommand::Kind::DropIndex: {
      CheckObjectName(cmd.index.name);
      RunStatement(dialect_->DropIndex(cmd.index.name, ResolveTable(cmd.index.table)));
      break;
    }
  }
}

void DataConnection::CreateTable(const QString& table, const QList<ColumnDef>& columns) {
  JetCommand c;
  c.kind = JetCommand::Kind::CreateTable;
  c.table = table;
  c.columns = columns;
  Execute(c);
}

void DataConnection::CreateIndex(const IndexDef& index) {
  JetCommand c;
  c.kind = JetCommand::Kind::CreateIndex;
  c.table = index.table;
  c.index = index;
  Execute(c);
}

void DataConnection::AddColumns(const QString& table, const QList<ColumnDef>& columns) {
  // An empty list does nothing, without even checking that the connection is writable; DropColumns
  // behaves the same way.
  if (columns.isEmpty()) return;
  JetCommand c;
  c.kind = JetCommand::Kind::AddColumns;
  c.table = table;
  c.columns = columns;
  Execute(c);
}

void DataConnection::DropColumns(const QString& table, const QStringList& columns) {
  if (columns.isEmpty()) return;
  JetCommand c;
  c.kind = JetCommand::Kind::DropColumns;
  c.table = table;
  c.names = columns;
  Execute(c);
}

void DataConnection::RenameColumn(const QString& table, const QString& from, const QString& to) {
  RequireWritable();
  const QString real = ResolveTable(table);
  const QString column = ResolveColumn(real, from);
  // Renaming to a letter-case variant of the same name is allowed, for example name to Name; any
  // other existing name is refused.
  if (column.compare(to, Qt::CaseInsensitive) != 0 && FindColumn(real, to))
    throw DataError(QStringLiteral("The field '%1' already exists.").arg(to));
  RunStatement(dialect_->RenameColumn(real, column, to));
  InvalidateSchema(real);
}

void DataConnection::RenameTable(const QString& from, const QString& to) {
  RequireWritable();
  const QString real = ResolveTable(from);
  if (real.compare(to, Qt::CaseInsensitive) != 0 && FindTable(to))
    throw DataError(QStringLiteral("The table '%1' already exists.").arg(to));
  RunStatement(dialect_->RenameTable(real, to));
  // Both the old and the new name are invalidated, so neither leaves stale columns in the cache.
  InvalidateSchema(real);
  InvalidateSchema(to);
}

QStringList DataConnection::IntegrityProblems() const {
  if (source_) return {};
  return dialect_->IntegrityProblems(Database());
}

void DataConnection::CompactInto(const QString& targetPath) const {
  // A connection fed by a TableSource holds only an in-memory copy, so compacting is refused.
  if (source_) throw DataError(QStringLiteral("'%1' is open for reading only.").arg(path_));
  dialect_->CompactInto(Database(), targetPath);
}

Filter DataConnection::ResolveFilter(const QString& table, const Filter& filter) const {
  Filter out;
  const QList<ColumnInfo> cols = Columns(table);
  for (FilterTerm t : filter) {
    // Each column, including those joined by OR, is replaced by its stored spelling; an unknown
    // column throws.
    const ColumnInfo* col = &FindColumnIn(cols, t.column, table);
    t.column = col->name;
    for (QString& other : t.orColumns) other = FindColumnIn(cols, other, table).name;
    // Text searches always compare as strings, and so does a comparison on a text column that
    // ignores letter case; every other value is coerced to the column's type.
    if (t.op == FilterTerm::Op::StartsWith || t.op == FilterTerm::Op::Contains) {
      t.value = t.value.toString();
    } else if (!t.caseSensitive && IsTextType(col->type)) {
      t.value = t.value.toString();
    } else {
      ColumnInfo unsized = *col;
      unsized.size = 0;  // a filter may name a longer text than the column holds
      t.value = CoerceValue(unsized, t.value);
    }
    out << t;
  }
  return out;
}

qint64 DataConnection::InsertRow(const QString& table, const QList<QPair<QString, QVariant>>& values) {
  RequireWritable();
  const QString real = ResolveTable(table);
  const QList<ColumnInfo> cols = Columns(real);
  QStringList names;
  QVariantList params;
  // Values are coerced to their column's type before binding, and an unknown column throws before
  // anything is written.
  for (const auto& [name, value] : values) {
    const ColumnInfo* col = &FindColumnIn(cols, name, real);
    names << col->name;
    params << CoerceValue(*col, value);
  }
  QString rowKey;
  try {
    rowKey = dialect_->RowKey(cols);
  } catch (const DataError&) {
    // A table without a row identity still takes rows.
  }
  // rowKey stays empty when the dialect finds no row key for the table.
  SqlStatement s = dialect_->InsertReturningKey(real, names, rowKey);
  qint64 id = 0;
  RunStatement(s.sql, params, nullptr, &id);
  return id;
}

QList<Assignment> DataConnection::ResolveAssignments(const QString& real, const QList<Assignment>& set) const {
  const QList<ColumnInfo> cols = Columns(real);
  QList<Assignment> resolved;
  for (Assignment a : set) {
    const ColumnInfo* col = &FindColumnIn(cols, a.column, real);
    a.column = col->name;
    // A negating assignment is allowed only on a Yes/No field, and its value is left uncoerced.
    if (a.negate && col->type != StoredType::Boolean)
      throw DataError(QStringLiteral("The field '%1' is not a Yes/No field.").arg(col->name));
    if (!a.negate) a.value = CoerceValue(*col, a.value);
    resolved << a;
  }
  return resolved;
}

int DataConnection::UpdateRows(const QString& table, const QList<Assignment>& set, const Filter& filter) {
  RequireWritable();
  const QString real = ResolveTable(table);
  const SqlStatement s = dialect_->Update(real, ResolveAssignments(real, set), ResolveFilter(real, filter));
  int n = 0;
  RunStatement(s.sql, s.params, &n);
  return n;
}

void DataConnection::CheckRowKey(const QString& table, const QString& rowKey) const {
  // The caller's key column must be exactly the one the dialect derives, compared with letter
  // case, so a row cannot be addressed through some other column.
  if (rowKey != dialect_->RowKey(Columns(table)))
    throw DataError(QStringLiteral("'%1' is not the row key of the table '%2'.").arg(rowKey, table));
}

int DataConnection::UpdateRowByKey(const QString& table, const QString& rowKey, qint64 key,
                                   const QList<Assignment>& set, const ReadRow& read) {
  RequireWritable();
  const QString real = ResolveTable(table);
  CheckRowKey(real, rowKey);
  const SqlStatement s = dialect_->UpdateRowAsRead(real, ResolveAssignments(real, set), rowKey, key, read);
  int n = 0;
  // The returned count is the number of rows the statement changed, which is 0 when it changed
  // none.
  RunStatement(s.sql, s.params, &n);
  return n;
}

int DataConnection::DeleteRowByKey(const QString& table, const QString& rowKey, qint64 key, const ReadRow& read) {
  RequireWritable();
  const QString real = ResolveTable(table);
  CheckRowKey(real, rowKey);
  const SqlStatement s = dialect_->DeleteRowAsRead(real, rowKey, key, read);
  int n = 0;
  RunStatement(s.sql, s.params, &n);
  return n;
}

std::optional<QVariant> DataConnection::RowVersionOf(const QString& table, const QString& rowKey, qint64 key) {
  const QString real = ResolveTable(table);
  CheckRowKey(real, rowKey);
  QSqlQuery q = Select(dialect_->SelectRowVersion(real, rowKey, key));
  // A missing row gives nullopt rather than an error.
  if (!q.next()) return std::nullopt;
  return q.value(0);
}

void DataConnection::ContinueKeysAfterCopy(const QString& table, qint64 atLeast) {
  RequireWritable();
  const QString real = ResolveTable(table);
  for (const SqlStatement& s : dialect_->AfterKeyedCopy(real, Columns(real), atLeast)) RunStatement(s.sql, s.params);
}

qint64 DataConnection::LastKeyGiven(const QString& table) {
  const QString real = ResolveTable(table);
  // A table from a TableSource answers 0, but its name is resolved first, so an unknown table
  // still throws.
  if (source_) return 0;
  for (const ColumnInfo& c : Columns(real)) {
    // Only the first AutoInc column is asked; a table without one, or an empty result, gives 0.
    if (c.type != StoredType::AutoInc) continue;
    QSqlQuery q = Select(dialect_->LastKeyGiven(real, c.name));
    return q.next() ? q.value(0).toLongLong() : 0;
  }
  return 0;
}

int DataConnection::DeleteRows(const QString& table, const Filter& filter) {
  RequireWritable();
  const QString real = ResolveTable(table);
  const SqlStatement s = dialect_->Delete(real, ResolveFilter(real, filter));
  int n = 0;
  RunStatement(s.sql, s.params, &n);
  return n;
}

qint64 DataConnection::CountRows(const QString& table, const Filter& filter) {
  const QString real = ResolveTable(table);
  // A TableSource table has to be copied into the in-memory database before SQL can count it.
  Materialize(real);
  QSqlQuery q = Select(dialect_->Count(real, ResolveFilter(real, filter)));
  if (!q.next()) throw DataError(ErrorText(q.lastError()));
  return q.value(0).toLongLong();
}

void DataConnection::Materialize(const QString& table) {
  if (!source_) return;
  const QString real = ResolveTable(table);
  // Each table is copied once per connection; Close clears this list.
  if (materialized_.contains(real)) return;
  const QList<ColumnInfo> cols = Columns(real);
  QStringList names;
  for (const ColumnInfo& c : cols) names << c.name;
  QSqlDatabase db = Database();
  if (!db.transaction()) throw DataError(ErrorText(db.lastError()));
  try {
    // The copy is an untyped table with the source's column names, filled row by row within one
    // transaction.
    RunStatement(dialect_->CreateUntypedTable(real, names));
    QSqlQuery q(db);
    const SqlStatement ins = dialect_->Insert(real, names);
    if (!q.prepare(ins.sql)) throw DataError(ErrorText(q.lastError()));
    QList<ColumnInfo> unsized = cols;
    // Sizes are dropped so that a text longer than the declared size is copied whole.
    for (ColumnInfo& c : unsized) c.size = 0;
    source_->ReadRows(real, [&](const QVariantList& row) {
      for (int i = 0; i < unsized.size(); ++i) {
        // A row shorter than the column list is padded with nulls.
        QVariant v = i < row.size() ? row[i] : QVariant();
        try {
          v = CoerceValue(unsized[i], v);
        } catch (const DataError&) {
          // A value the source's own type does not hold is kept as read.
        }
        q.bindValue(i, v);
      }
      if (!q.exec()) throw DataError(ErrorText(q.lastError()));
      return true;
    });
    if (!db.commit()) throw DataError(ErrorText(db.lastError()));
  } catch (...) {
    db.rollback();
    throw;
  }
  // The table counts as copied only after the commit has succeeded.
  materialized_ << real;
}

}  // namespace ornis
