#pragma once
// Conversion of a foreign table source into a data file of the program's
// layout (TB_GROUP and TB_MEMBER). Three modes:
//   1  an older address book: the 26 address-book columns copied by name;
//   2  an Access (or SQLite) file of another layout: every table must have
//      the first table's column names with compatible types, copied by name;
//   3  one table of any source, with the chosen columns under their target
//      names (a TdzFieldList as the mapping window composes it).
// One TB_GROUP row per copied table; every member is copied with Checked
// false and its group's number. The whole target is built in a temporary
// file and renamed into place only when every row has been copied, so a
// failed or cancelled conversion leaves no target (and a previous target
// untouched).
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "data/DataSource.h"
#include "data/FieldInfo.h"
#include "data/Schema.h"

namespace ornis {

class DataConnection;

// Where a conversion stands; reported before the first row of every table
// and then every few hundred rows and after the last row of each table.
struct ConvertProgress {
  QString table;          // the group name of the table being copied
  int tableIndex = 0;     // 0-based, of tableCount
  int tableCount = 0;
  qint64 tableRowsDone = 0;
  qint64 tableRowsTotal = 0;
  qint64 rowsDone = 0;    // over every table
  qint64 rowsTotal = 0;
};

struct ConvertOptions {
  // Mode 3: the table to copy, as the source lists it. Empty: the table a
  // folder source names by its file (DataSourceSpec::tableName), else the
  // first table.
  QString table;
  // Mode 3: the column choices (name = source column, TargetName, DataType,
  // Size, Included). Null: every column as ConvertFieldsFor proposes them.
  const TdzFieldList* fields = nullptr;
  // Mode 1: the catalogue that defines the sample table "Address Book"
  // (required for mode 1).
  DataConnection* catalogue = nullptr;
  // Called on the calling thread as the copy goes on.
  std::function<void(const ConvertProgress&)> progress;
  // Asked between blocks of rows; true stops the conversion (nothing kept).
  std::function<bool()> cancelRequested;
};

struct ConvertResult {
  bool ok = false;
  bool cancelled = false;
  // Why it failed: the engine's message, with the table, row (1-based) and
  // column where a row was being copied.
  QString reason;
  QStringList notes;     // columns left out, with why (shown to the user)
  int groups = 0;        // TB_GROUP rows written
  qint64 rows = 0;       // TB_MEMBER rows written
};

// The 26 address-book columns in the order they are copied by mode 1.
const QStringList& AddressBookColumnNames();

// The initial column choices for a source table: target name = source name
// ("Checked", "Group_No", "Member_No" get "_" and start excluded), the type
// word mapped from the stored type (text as plain "VARCHAR" with the source
// size; blobs "OLEOBJECT"; a column whose type cannot be stored is excluded
// with a note in *notes), never an empty type word.
TdzFieldList ConvertFieldsFor(const QList<ColumnInfo>& columns, QStringList* notes = nullptr);

// The group name of a table text: for Excel without a trailing "$", for CSV
// the part before "#", otherwise the text itself.
QString ConvertGroupName(const QString& tableText, DataFileKind kind);

// Checks the column choices of mode 3 before anything is written: at least
// one included column, every included target name valid (the data layer's
// name rule), not reserved and unique (letter case ignored), every included
// source name a column of the table, every type word known. Returns the
// reason, empty when the choices are sound.
QString CheckConvertFields(const TdzFieldList& fields, const QList<ColumnInfo>& sourceColumns);

// A source file opened for conversion: its reader chosen by DataSourceFor
// (an SQLite file is read through a read-only connection of its own).
class ConvertSource {
 public:
  // Throws DataError when the file is missing or cannot be read.
  explicit ConvertSource(const QString& path);
  ~ConvertSource();
  ConvertSource(const ConvertSource&) = delete;
  ConvertSource& operator=(const ConvertSource&) = delete;

  const TableSource& Tables() const { return *tables_; }
  const DataSourceSpec& Spec() const { return spec_; }
  // The table a folder source's file names (its tableName), as the reader
  // lists it; empty for other sources and when the reader does not list it.
  QString DefaultTable() const;

 private:
  DataSourceSpec spec_;
  std::unique_ptr<DataConnection> connection_;
  std::unique_ptr<TableSource> tables_;
};

// Converts a source file (opened as ConvertSource) into targetPath; in mode 3
// without a table, the file's DefaultTable, else the first table.
ConvertResult ConvertDataFile(const QString& sourcePath, const QString& targetPath, int mode,
                              const ConvertOptions& options = {});
// The same for a reader already open. kind tells how group names are derived.
ConvertResult ConvertDataFile(const TableSource& source, DataFileKind kind, const QString& targetPath, int mode,
                              const ConvertOptions& options = {});

// "数据转换失败, 原因未知." followed by the reason on its own line (the text
// alone when there is none).
QString ConvertFailureText(const QString& reason);

}  // namespace ornis
