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
  virtual QString AddColumn(const QString& table, const ColumnDef& column) const = 0;
  virtual QString DropColumn(const QString& table, const QString& column) const = 0;
  virtual QString DropTable(const QString& table) const = 0;
  virtual QString DropIndex(const QString& index, const QString& table) const = 0;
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
  virtual SqlStatement SelectKeysIn(const QString& table, const QStringList& columns,
                                    const QString& rowKey, int count) const;
  virtual SqlStatement Insert(const QString& table, const QStringList& columns) const;
  virtual SqlStatement Update(const QString& table, const QList<Assignment>& set,
                              const Filter& filter) const;
  virtual SqlStatement Delete(const QString& table, const Filter& filter) const;
  virtual SqlStatement Count(const QString& table, const Filter& filter) const;
  // A table without declared types, for rows copied from a source that is
  // only read (values are kept exactly as bound).
  virtual QString CreateUntypedTable(const QString& table, const QStringList& columns) const;

  // The key of the row an Insert statement just added.
  virtual qint64 InsertedKey(const QSqlQuery& query) const;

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
};

class SqliteDialect : public SqlDialect {
 public:
  QString Name() const override { return QStringLiteral("SQLite"); }
  QString QuoteIdentifier(const QString& name) const override;
  bool IsInternalTable(const QString& name) const override;
  void PrepareConnection(QSqlDatabase& db, bool readOnly) const override;
  QStringList CreateTable(const QString& table, const QList<ColumnDef>& columns) const override;
  QString CreateIndex(const IndexDef& index) const override;
  QString AddColumn(const QString& table, const ColumnDef& column) const override;
  QString DropColumn(const QString& table, const QString& column) const override;
  QString DropTable(const QString& table) const override;
  QString DropIndex(const QString& index, const QString& table) const override;
  void WriteFileMarks(QSqlDatabase& db, qint32 applicationId, int version) const override;
  QPair<qint32, int> ReadFileMarks(const QSqlDatabase& db) const override;
  QList<ColumnInfo> ReadColumns(const QSqlDatabase& db, const QString& table) const override;
  QStringList ReadTableNames(const QSqlDatabase& db) const override;
  QString RowKey(const QList<ColumnInfo>& columns) const override;
  // Letter case is folded by the program's own function, registered on
  // every connection, so that every script compares without case.
  QString Fold(const QString& expression) const override;

  // The declaration of one column ("\"Name\" VARCHAR(30) CHECK (...)").
  QString ColumnDeclaration(const ColumnDef& column) const;
  // The stored type and size of a declared SQLite type.
  static StoredType StoredTypeOf(const QString& declaredType, bool integerPrimaryKey, int* size);
};

}  // namespace ornis
