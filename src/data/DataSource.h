#pragma once
// Which kind of data a file holds and where its tables are: an SQLite data
// file, an Access file (read only), or one of the single-table sources that
// are read for conversion (dBase, Paradox, Excel, HTML, comma-separated text).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "data/Schema.h"

namespace ornis {

class CodePage;

// Excel stands for every spreadsheet workbook: .xls, .xlsx and .ods, told
// apart by their first bytes when they are read.
enum class DataFileKind { None, Sqlite, Access, DBase, Paradox, Excel, Html, Csv };

// The extension as the program counts it: the three characters after the
// last dot, lower-cased (".html" counts as "htm"); "sqlite" stays whole.
QString DataFileExtension(const QString& path);

// The kind told by the first bytes of a file (SQLite or Access); None otherwise.
DataFileKind SniffDataFile(const QString& path);

struct DataSourceSpec {
  DataFileKind kind = DataFileKind::None;
  QString extension;     // as DataFileExtension
  QString source;        // the file, or for folder sources its folder with a trailing separator
  bool folderSource = false;
  QString tableName;     // folder sources: the table the file is inside its folder
  QString file;          // the file itself (a folder source reads this file, not another)
};

// The source for a file: by its first bytes when they tell, else by its
// extension: "mdb" Access, "dbf" dBase, "db" Paradox, "xls" (.xls and
// .xlsx) and "ods" Excel, "htm" HTML, "csv" text, "sqlite" SQLite; anything
// else gives kind None.
DataSourceSpec DataSourceFor(const QString& path);

// A reader of tables that are not in an SQL engine (Access files and the
// import formats). Rows are read whole, once, for a cursor or a conversion.
class TableSource {
 public:
  virtual ~TableSource() = default;
  virtual QStringList TableNames() const = 0;
  virtual QList<ColumnInfo> Columns(const QString& table) const = 0;
  virtual void ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const = 0;
};

// The reader's name of the code page in which Access 97 (Jet 3) texts are
// read: "GBK" or "CP949"; empty (the file's own code page) for UTF-8.
QString Jet3Charset(const CodePage& page);

using TableSourceFactory = std::function<std::unique_ptr<TableSource>(const DataSourceSpec&)>;

// Installs the reader for one kind of file (Access files have theirs from the
// start); a kind without a reader cannot be connected.
void RegisterTableSource(DataFileKind kind, TableSourceFactory factory);
// Creates the reader for a source; throws DataError when none is registered.
std::unique_ptr<TableSource> CreateTableSource(const DataSourceSpec& spec);

}  // namespace ornis
