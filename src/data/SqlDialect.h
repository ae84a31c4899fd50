#pragma once
// The one place where SQL text is made. Everything else in the program talks
// in tables, columns, typed filters and values; a dialect renders them for
// one engine. Identifiers are always quoted here and values are always bound
// (the only literals are the checked defaults of column definitions).
// SQLite is the embedded engine; a server dialect is one more subclass.
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>

#include "data/Filter.h"
#include "data/Schema.h"

namespace ornis {

// A row as a cursor read it, for an edit that must not overwrite someone
// else's change: its version where the engine keeps one, else the values
// of its columns as read.
struct ReadRow {
  QVariant version;
  QStringList columns;
  QVariantList values;
  bool IsEmpty() const { return (!version.isValid() || version.isNull()) && columns.isEmpty(); }
};

// A statement with positional placeholders and the values bound to them.
struct SqlStatement {
  QString sql;
  QVariantList params;
};

class SqlDialect {
 public:
  virtual ~SqlDialect() = default;

  virtual QString Name() const = 0;
  virtual QString QuoteIdentifier(const QString& name) const = 0;

  // Engine-internal tables that never appear in a table list.
  virtual bool IsInternalTable(const QString& name) const = 0;
  // Run once after a connection opens (pragmas, session settings).
  virtual void PrepareConnection(QSqlDatabase& db, bool readOnly) const = 0;

  // Schema statements. Throw DataError for an unknown type word.
  virtual QStringList CreateTable(const QString& table, const QList<ColumnDef>& columns) const = 0;
  virtual QString CreateIndex(const IndexDef& index) const = 0;
  // The declaration of one column in this engine's types.
  virtual QString ColumnDeclaration(const ColumnDef& column) const = 0;
  // Adding a column refuses key columns; these four are the same on every engine.
  virtual QString AddColumn(const QString& table, const ColumnDef& column) const;
  virtual QString DropColumn(const QString& table, const QString& column) const;
  virtual QString DropTable(const QString& table) const;
  virtual QString DropIndex(const QString& index, const QString& table) const;
  virtual QString RenameColumn(const QString& table, const QString& from, const QString& to) const;
  virtual QString RenameTable(const QString& from, const QString& to) const;

  // Maintenance of a whole database file. IntegrityProblems is empty when
  // the engine finds the file sound; CompactInto writes a compacted copy of
  // the database to a new file (which must not exist).
  virtual QStringList IntegrityProblems(const QSqlDatabase& db) const;
  virtual void CompactInto(const QSqlDatabase& db, const QString& targetPath) const;
  // A number that changes whenever another connection commits a change.
  virtual qint64 DataVersion(const QSqlDatabase& db) const;

  // The marks that tell the program's own files: an application id and a
  // format version.
  virtual void WriteFileMarks(QSqlDatabase& db, qint32 applicationId, int version) const = 0;
  virtual QPair<qint32, int> ReadFileMarks(const QSqlDatabase& db) const = 0;

  // Reads a table's columns in table order.
  virtual QList<ColumnInfo> ReadColumns(const QSqlDatabase& db, const QString& table) const = 0;
  // Lists the tables (internal ones excluded), in creation order.
  virtual QStringList ReadTableNames(const QSqlDatabase& db) const = 0;

  // The expression that identifies a row for cursors and bookmarks.
  virtual QString RowKey(const QList<ColumnInfo>& columns) const = 0;

  // Row statements. columns and filter names are real column names.
  virtual SqlStatement Select(const QString& table, const QStringList& columns, const QString& rowKey,
                              const Filter& filter, const QStringList& orderBy) const;
  // Rows by their keys: the key, the columns, and the row version last
  // when withVersion is set and the engine keeps one.
  virtual SqlStatement SelectKeysIn(const QString& table, const QStringList& columns,
                                    const QString& rowKey, int count, bool withVersion = false) const;
  virtual SqlStatement Insert(const QString& table, const QStringList& columns) const;
  virtual SqlStatement Update(const QString& table, const QList<Assignment>& set,
                              const Filter& filter) const;
  virtual SqlStatement Delete(const QString& table, const Filter& filter) const;
  virtual SqlStatement Count(const QString& table, const Filter& filter) const;
  // A table without declared types, for rows copied from a source that is
  // only read (values are kept exactly as bound).
  virtual QString CreateUntypedTable(const QString& table, const QStringList& columns) const;

  // An Insert that also gives the new row's key where the engine needs to be
  // asked for it (rowKey as RowKey gave it).
  virtual SqlStatement InsertReturningKey(const QString& table, const QStringList& columns,
                                          const QString& rowKey) const;
  // The key of the row an InsertReturningKey statement just added.
  virtual qint64 InsertedKey(const QSqlQuery& query) const;
  // The expression whose value changes whenever a row is updated, by this
  // connection or another; empty when the engine keeps none.
  virtual QString RowVersion() const { return QString(); }
  // Updates or deletes one row only while it is still as read: its version
  // (see RowVersion) unchanged, or without versions every column value
  // unchanged. An empty ReadRow names the row by its key alone.
  SqlStatement UpdateRowAsRead(const QString& table, const QList<Assignment>& set, const QString& rowKey,
                               qint64 key, const ReadRow& read) const;
  SqlStatement DeleteRowAsRead(const QString& table, const QString& rowKey, qint64 key, const ReadRow& read) const;
  // The condition that a column holds a value, null equal to null.
  virtual QString IsSame(const QString& quotedColumn) const;
  // Reads a row's version by its key.
  SqlStatement SelectRowVersion(const QString& table, const QString& rowKey, qint64 key) const;
  // Statements to run after rows were copied into a table with their own
  // keys, so that new rows get keys after them and after atLeast (the last
  // key the source ever gave).
  virtual QList<SqlStatement> AfterKeyedCopy(const QString& table, const QList<ColumnInfo>& columns,
                                             qint64 atLeast) const;
  // The last key an auto-increment column gave (one row; none or null when
  // it never gave one).
  virtual SqlStatement LastKeyGiven(const QString& table, const QString& column) const;

  // The condition of one filter term; its values are appended to params.
  virtual QString Condition(const FilterTerm& term, QVariantList& params) const;
  // The expression that compares texts regardless of letter case (in every
  // script the engine can fold).
  virtual QString Fold(const QString& expression) const;
  // A literal for a column default (the only literal a dialect writes).
  virtual QString DefaultLiteral(const QVariant& value) const;

  // The dialect for a Qt SQL driver name ("QSQLITE"); nullptr when unknown.
  static std::unique_ptr<SqlDialect> ForDriver(const QString& driver);

 protected:
  QString Where(const Filter& filter, QVariantList& params) const;
  // " REFERENCES \"Table\"(\"Column\")" for a column that refers to another
  // table, with both names checked; empty otherwise.
  QString ReferencesClause(const ColumnDef& column) const;
};

class SqliteDialect : public SqlDialect {
 public:
  QString Name() const override { return QStringLiteral("SQLite"); }
  QString QuoteIdentifier(const QString& name) const override;
  bool IsInternalTable(const QString& name) const override;
  void PrepareConnection(QSqlDatabase& db, bool readOnly) const override;
  QStringList CreateTable(const QString& table, const QList<ColumnDef>& columns) const override;
  QString CreateIndex(const IndexDef& index) const override;
  void WriteFileMarks(QSqlDatabase& db, qint32 applicationId, int version) const override;
  QPair<qint32, int> ReadFileMarks(const QSqlDatabase& db) const override;
  QList<ColumnInfo> ReadColumns(const QSqlDatabase& db, const QString& table) const override;
  QStringList ReadTableNames(const QSqlDatabase& db) const override;
  QString RowKey(const QList<ColumnInfo>& columns) const override;
  // Letter case is folded by the program's own function, registered on
  // every connection, so that every script compares without case.
  QString Fold(const QString& expression) const override;
  QString IsSame(const QString& quotedColumn) const override;
  QList<SqlStatement> AfterKeyedCopy(const QString& table, const QList<ColumnInfo>& columns,
                                     qint64 atLeast) const override;
  SqlStatement LastKeyGiven(const QString& table, const QString& column) const override;

  // The declaration of one column ("\"Name\" VARCHAR(30) CHECK (...)").
  QString ColumnDeclaration(const ColumnDef& column) const override;
  // The stored type and size of a declared SQLite type.
  static StoredType StoredTypeOf(const QString& declaredType, bool integerPrimaryKey, int* size);
};

}  // namespace ornis
