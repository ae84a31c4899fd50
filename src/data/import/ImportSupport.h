#pragma once
// What the readers of foreign tables share: column names from a header row,
// texts in a named code page, bounded reading of files, and tables held in
// memory (spreadsheets and HTML pages, whose cells are read whole).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "data/DataSource.h"
#include "data/Schema.h"

namespace ornis {

// The most bytes a foreign file (or one part of a zipped workbook) may have.
inline constexpr qint64 kMaxImportBytes = 256LL * 1024 * 1024;
// The most cells a workbook or page may hold, and columns a table may have.
inline constexpr qint64 kMaxImportCells = 4'000'000;
inline constexpr int kMaxImportColumns = 16384;

// Column names from the texts of a header row: an empty name becomes "F" +
// the column's number (1-based); a name met before (letter case aside) gets
// the lowest number that makes it unique ("Name", "Name1", "Name2" ...).
QStringList ColumnNamesFromHeader(const QStringList& header);

// Decodes bytes in the code page iconv knows as charset; bytes that are not
// valid there become U+FFFD. An unknown charset decodes as Latin-1.
QString DecodeCharset(const QByteArray& bytes, const QByteArray& charset);
// The iconv name of a Windows code page number ("CP949" for 949, "GBK" for
// 936, "UTF-8" for 65001); empty for 0 and numbers that are not code pages.
QByteArray CharsetForCodePage(int codePage);
// The iconv name of the program's code page setting.
QByteArray DefaultCharset();

// Reads a whole file of at most kMaxImportBytes; throws DataError.
QByteArray ReadImportFile(const QString& path);

// A text column wide enough for every text in it: Text of 255 characters,
// or Memo when a longer text is there.
ColumnInfo TextColumn(const QString& name, qsizetype longest);

// Tables read whole into memory: a header row and rows of cells, kept
// sparse so that a far cell costs nothing until its row is read. Column
// types are found from the values: all numbers Float, all truth values
// Boolean, all dates DateTime, all times Time, else text (a number, truth
// value or date among texts is given as its text).
class GridTables : public TableSource {
 public:
  struct Cell {
    int column;
    QVariant value;  // QString, double, bool, QDate, QDateTime or QTime
  };
  using Row = std::vector<Cell>;

  QStringList TableNames() const override;
  QList<ColumnInfo> Columns(const QString& table) const override;
  void ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const override;

 protected:
  // Adds a table named name; rows[0] is the header. Rows without any value
  // are left out. Throws DataError when the workbook grows too large.
  void AddTable(const QString& name, std::vector<Row> rows);
  // Counts cells as they are read, so that a reader stops before memory runs out.
  void CountCells(qint64 n);

 private:
  struct Table {
    QString name;
    QList<ColumnInfo> columns;
    std::vector<Row> rows;
  };
  const Table& Find(const QString& name) const;
  QList<Table> tables_;
  qint64 cells_ = 0;
};

}  // namespace ornis
