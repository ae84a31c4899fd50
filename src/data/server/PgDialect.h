#pragma once
// The dialect of the database server (PostgreSQL through Qt's QPSQL driver).
// One schema holds one address book or data file; the connection's
// search_path names it, so statements use plain (quoted) table names.
//
// Tables made here get the same typed columns as in a data file. A table
// without an auto-increment column gets a hidden identity column, "ornis.row",
// as its row key (a name the name rule can never give a user's column). The
// program's marks live in the hidden table "ornis.marks". The row version of
// the optimistic edit check is the server's own xmin, which changes with
// every committed update of a row.
#include "data/SqlDialect.h"

namespace ornis {

class PgDialect : public SqlDialect {
 public:
  explicit PgDialect(QString schema = QString()) : schema_(std::move(schema)) {}

  QString Name() const override { return QStringLiteral("PostgreSQL"); }
  QString QuoteIdentifier(const QString& name) const override;
  bool IsInternalTable(const QString& name) const override;
  void PrepareConnection(QSqlDatabase& db, bool readOnly) const override;
  QStringList CreateTable(const QString& table, const QList<ColumnDef>& columns) const override;
  QString CreateIndex(const IndexDef& index) const override;
  QStringList IntegrityProblems(const QSqlDatabase& db) const override;
  void CompactInto(const QSqlDatabase& db, const QString& targetPath) const override;
  qint64 DataVersion(const QSqlDatabase& db) const override;
  void WriteFileMarks(QSqlDatabase& db, qint32 applicationId, int version) const override;
  QPair<qint32, int> ReadFileMarks(const QSqlDatabase& db) const override;
  QList<ColumnInfo> ReadColumns(const QSqlDatabase& db, const QString& table) const override;
  QStringList ReadTableNames(const QSqlDatabase& db) const override;
  QString RowKey(const QList<ColumnInfo>& columns) const override;
  QString RowVersion() const override;
  SqlStatement InsertReturningKey(const QString& table, const QStringList& columns,
                                  const QString& rowKey) const override;
  qint64 InsertedKey(const QSqlQuery& query) const override;
  QString CreateUntypedTable(const QString& table, const QStringList& columns) const override;
  QString Condition(const FilterTerm& term, QVariantList& params) const override;
  QString Fold(const QString& expression) const override;
  QString DefaultLiteral(const QVariant& value) const override;
  QList<SqlStatement> AfterKeyedCopy(const QString& table, const QList<ColumnInfo>& columns,
                                     qint64 atLeast) const override;
  SqlStatement LastKeyGiven(const QString& table, const QString& column) const override;

  // The declaration of one column ("\"Name\" varchar(30)").
  QString ColumnDeclaration(const ColumnDef& column) const override;
  // The stored type and size of a type as the server names it
  // ("character varying(30)", "bigint" ...).
  static StoredType StoredTypeOf(const QString& formattedType, bool identity, int* size);

  const QString& Schema() const { return schema_; }
  // Removes the schema, which the server refuses while it holds anything.
  QString DropEmptySchema() const;

 private:
  QString schema_;
};

}  // namespace ornis
