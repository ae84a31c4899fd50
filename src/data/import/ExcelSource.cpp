#include "data/import/ExcelSource.h"

#include <freexl.h>

#include <QDateTime>
#include <QFile>

#include "data/DataError.h"

namespace ornis {

namespace {

// Owns an open freexl handle.
struct XlsHandle {
  const void* h = nullptr;
  ~XlsHandle() {
    if (h) freexl_close(h);
  }
};

QVariant CellValue(const FreeXL_CellValue& v) {
  switch (v.type) {
    case FREEXL_CELL_INT: return static_cast<double>(v.value.int_value);
    case FREEXL_CELL_DOUBLE: return v.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: {
      if (!v.value.text_value) return {};
      const QString s = QString::fromUtf8(v.value.text_value);
      return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FREEXL_CELL_DATE: {
      const QDate d = QDate::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd"));
      return d.isValid() ? QVariant(d) : QVariant();
    }
    case FREEXL_CELL_DATETIME: {
      const QDateTime d =
          QDateTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      return d.isValid() ? QVariant(d) : QVariant();
    }
    case FREEXL_CELL_TIME: {
      const QTime t = QTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("HH:mm:ss"));
      return t.isValid() ? QVariant(t) : QVariant();
    }
    default: return {};
  }
}

}  // namespace

XlsWorkbook::XlsWorkbook(const QString& path) {
  QFile probe(path);
  if (!probe.open(QIODevice::ReadOnly)) throw DataError(QStringLiteral("'%1' cannot be read.").arg(path));
  if (probe.size() > kMaxImportBytes) throw DataError(QStringLiteral("'%1' is too large to be read.").arg(path));
  probe.close();
  XlsHandle xls;
  if (freexl_open(QFile::encodeName(path).constData(), &xls.h) != FREEXL_OK)
    throw DataError(QStringLiteral("'%1' is not an Excel workbook that can be read.").arg(path));
  unsigned int sheets = 0;
  if (freexl_get_info(xls.h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
    throw DataError(QStringLiteral("'%1' is not an Excel workbook that can be read.").arg(path));
  qint64 probes = 0;
  for (unsigned int s = 0; s < sheets && s < 0xFFFF; ++s) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(xls.h, static_cast<unsigned short>(s), &name) != FREEXL_OK || !name) continue;
    if (freexl_select_active_worksheet(xls.h, static_cast<unsigned short>(s)) != FREEXL_OK) continue;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(xls.h, &rows, &columns) != FREEXL_OK) continue;
    // Every cell of the used range is asked for: a bound on the asking too.
    probes += static_cast<qint64>(rows) * columns;
    if (probes > 4 * kMaxImportCells) throw DataError(QStringLiteral("The file holds too many cells to be read."));
    std::vector<Row> grid;
    for (unsigned int r = 0; r < rows; ++r) {
      Row row;
      for (unsigned short c = 0; c < columns; ++c) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(xls.h, r, c, &v) != FREEXL_OK) continue;
        QVariant value = CellValue(v);
        if (value.isNull()) continue;
        row.push_back({c, std::move(value)});
      }
      CountCells(static_cast<qint64>(row.size()));
      grid.push_back(std::move(row));
    }
    // The sheet's real name: the name a table is found by, whatever it holds.
    AddTable(QString::fromUtf8(name) + QLatin1Char('$'), std::move(grid));
  }
}

}  // namespace ornis
