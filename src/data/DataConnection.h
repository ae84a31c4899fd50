#pragma once
// A connection to one database file: an SQLite data file or catalogue (read
// and written), or a source that is only read (an Access file, and the
// import formats once their readers are registered), whose tables are
// brought into a private in-memory database when a cursor first opens them.
//
// Every table and column name given to a connection is checked against the
// real names (letter case ignored, the real spelling used) before any
// statement is made, and every value is bound.
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "data/DataSource.h"
#include "data/Filter.h"
#include "data/JetStatement.h"
#include "data/Schema.h"
#include "data/SqlDialect.h"

namespace ornis {

class DataConnection : public QObject {
  Q_OBJECT

 public:
  explicit DataConnection(const QString& name, QObject* parent = nullptr);
  ~DataConnection() override;

  const QString& Name() const { return name_; }

  // Opens a file, its kind told by its first bytes, else by its extension,
  // or a schema on a database server named by its address
  // ("postgresql://user@host:port/database?schema=NAME"), which counts as a
  // database of kind Sqlite: the program's own tables in an SQL engine.
  // A missing file or schema is refused (nothing is created). When opening
  // fails the connection stays exactly as it was (the previous file still
  // open) and DataError is thrown.
  void Open(const QString& path, bool readOnly = false);
  // Creates a new, empty database file at path (which must not exist), or a
  // new schema on a server (which must not exist or hold no table), and
  // opens it for writing.
  void CreateNew(const QString& path);
  // On a server: removes the connected schema when it holds no table (a
  // schema made by CreateNew whose filling failed), and closes.
  void RemoveEmptySchema();
  // Closes the file; every cursor on it closes first.
  void Close();

  bool Connected() const { return connected_; }
  // The file, or the server address (never with a password).
  const QString& FilePath() const { return path_; }
  // True while connected to a schema on a database server.
  bool OnServer() const { return onServer_; }
  DataFileKind Kind() const { return kind_; }
  bool ReadOnly() const { return readOnly_; }
  const SqlDialect& Dialect() const { return *dialect_; }

  // The tables, without the engine's internal ones.
  QStringList TableNames() const;
  // The real name of a table (letter case ignored), if it exists.
  std::optional<QString> FindTable(const QString& name) const;
  // The same, throwing DataError for an unknown table.
  QString ResolveTable(const QString& name) const;
  // The columns of a table in table order.
  QList<ColumnInfo> Columns(const QString& table) const;
  // The real name of a column of a table, if it exists.
  std::optional<QString> FindColumn(const QString& table, const QString& column) const;
  QString ResolveColumn(const QString& table, const QString& column) const;

  // Runs one of the program's table statements (CREATE TABLE, CREATE INDEX,
  // ALTER TABLE ... ADD / DROP, DROP TABLE, DROP INDEX): parsed, checked and
  // rendered by the dialect. Several columns of one ALTER TABLE run as one
  // statement each inside one transaction.
  void ExecuteSql(const QString& statement);
  void Execute(const JetCommand& command);
  void CreateTable(const QString& table, const QList<ColumnDef>& columns);
  void CreateIndex(const IndexDef& index);
  void AddColumns(const QString& table, const QList<ColumnDef>& columns);
  void DropColumns(const QString& table, const QStringList& columns);
  // Renames a column or a table, keeping its data; the new name is checked.
  void RenameColumn(const QString& table, const QString& from, const QString& to);
  void RenameTable(const QString& from, const QString& to);

  // The problems the engine finds in the file (empty when it is sound).
  QStringList IntegrityProblems() const;
  // Writes a compacted copy of the open database to targetPath (a new file).
  void CompactInto(const QString& targetPath) const;
  qint64 DataVersion() const { return dialect_->DataVersion(Database()); }

  // Row statements; values are checked against the column types and sizes.
  qint64 InsertRow(const QString& table, const QList<QPair<QString, QVariant>>& values);
  int UpdateRows(const QString& table, const QList<Assignment>& set, const Filter& filter);
  int DeleteRows(const QString& table, const Filter& filter);
  qint64 CountRows(const QString& table, const Filter& filter = {});
  // The same for one row named by a cursor's row key (see SqlDialect::RowKey).
  // With the row as read (see ReadRow), the row is only changed while it is
  // still as read; 0 rows means it was changed or deleted since
  // (RowVersionOf tells which).
  int UpdateRowByKey(const QString& table, const QString& rowKey, qint64 key, const QList<Assignment>& set,
                     const ReadRow& read = {});
  int DeleteRowByKey(const QString& table, const QString& rowKey, qint64 key, const ReadRow& read = {});
  // The current version of a row; nullopt when the row no longer exists
  // (a null value when the engine keeps no versions).
  std::optional<QVariant> RowVersionOf(const QString& table, const QString& rowKey, qint64 key);
  // Makes the keys of the auto-increment columns continue after rows that
  // were copied into a table with their own keys, and after atLeast.
  void ContinueKeysAfterCopy(const QString& table, qint64 atLeast = 0);
  // The last key the table's auto-increment column gave (0: none).
  qint64 LastKeyGiven(const QString& table);

  // The application id and format version marked in the file.
  void WriteFileMarks(qint32 applicationId, int version);
  QPair<qint32, int> FileMarks() const;

  // Runs work inside one transaction: committed when it returns, rolled
  // back when it throws (the exception goes on).
  void Transaction(const std::function<void()>& work);

  // For the cursors and readers of this library.
  QSqlDatabase Database() const;
  // Runs a read statement made by the dialect; the query is positioned
  // before its first row.
  QSqlQuery Select(const SqlStatement& statement) const;
  // Makes sure a table of a read-only source is in the engine.
  void Materialize(const QString& table);
  // Checks the columns of a filter and converts its values; returns it with real names.
  Filter ResolveFilter(const QString& table, const Filter& filter) const;

 signals:
  void Opened();
  void AboutToClose();
  void SchemaChanged(const QString& table);

 private:
  QString OpenSqlite(const QString& path, const QString& mode, bool readOnly);
  void OpenServer(const QString& address, bool readOnly, bool create);
  void Adopt(const QString& connectionName, const QString& path, DataFileKind kind, bool readOnly,
             std::unique_ptr<TableSource> source, std::unique_ptr<SqlDialect> dialect = nullptr);
  void RequireWritable() const;
  QList<Assignment> ResolveAssignments(const QString& table, const QList<Assignment>& set) const;
  void CheckRowKey(const QString& table, const QString& rowKey) const;
  void RunStatement(const QString& sql, const QVariantList& params = {}, int* rowsAffected = nullptr,
                    qint64* insertId = nullptr);
  void InvalidateSchema(const QString& table);

  QString name_;
  QString connectionName_;
  QString path_;
  DataFileKind kind_ = DataFileKind::None;
  bool connected_ = false;
  bool readOnly_ = false;
  bool onServer_ = false;
  int transactionDepth_ = 0;
  std::unique_ptr<SqlDialect> dialect_;
  std::unique_ptr<TableSource> source_;
  QStringList materialized_;
  mutable std::optional<QStringList> tableCache_;
  mutable QHash<QString, QList<ColumnInfo>> columnCache_;
};

}  // namespace ornis
