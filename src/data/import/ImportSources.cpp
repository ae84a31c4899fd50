/*
 * Chooses and installs the reader for each foreign file kind. OpenWorkbook looks only at the first
 * eight bytes, and for a zip archive at which part it holds. It then hands the path to the
 * matching reader, which opens the file again itself. RegisterImportSources maps each DataFileKind
 * to a factory that builds its reader from a DataSourceSpec.
 */
#include "data/import/ImportSources.h"

#include <QFile>

#include "data/DataError.h"
#include "data/import/CsvSource.h"
#include "data/import/DbfSource.h"
#include "data/import/ExcelSource.h"
#include "data/import/HtmlSource.h"
#include "data/import/OfficeXmlSource.h"
#include "data/import/ParadoxSource.h"
#include "data/import/ZipArchive.h"

namespace ornis {

std::unique_ptr<TableSource> OpenWorkbook(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw DataError(QStringLiteral("'%1' cannot be read.").arg(path));
  // An empty file matches none of the signatures and ends in the DataError below.
  const QByteArray head = f.read(8);
  f.close();
  if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") || head.startsWith("\x09\x00") ||
      head.startsWith("\x09\x02") || head.startsWith("\x09\x04"))
    return std::make_unique<XlsWorkbook>(path);
  if (head.startsWith("PK\x03\x04")) {
    const ZipArchive zip(path);
    // An archive holding both parts is read as .xlsx, because that test comes first.
    if (zip.Contains(QStringLiteral("xl/workbook.xml"))) return std::make_unique<XlsxWorkbook>(path);
    if (zip.Contains(QStringLiteral("content.xml"))) return std::make_unique<OdsWorkbook>(path);
  }
  throw DataError(QStringLiteral("'%1' is not a workbook that can be read.").arg(path));
}

// Excel files go through OpenWorkbook, so the kind of workbook comes from its bytes, not its
// extension. The HTML reader gets only the file and so holds every table of the page; the dBase,
// Paradox and CSV readers also get the table name.
void RegisterImportSources() {
  // A folder source reads its own file, never another one of the same base name.
  RegisterTableSource(DataFileKind::Excel, [](const DataSourceSpec& s) { return OpenWorkbook(s.file); });
  RegisterTableSource(DataFileKind::DBase, [](const DataSourceSpec& s) -> std::unique_ptr<TableSource> {
    return std::make_unique<DbfTable>(s.file, s.tableName);
  });
  RegisterTableSource(DataFileKind::Paradox, [](const DataSourceSpec& s) -> std::unique_ptr<TableSource> {
    return std::make_unique<ParadoxTable>(s.file, s.tableName);
  });
  RegisterTableSource(DataFileKind::Html, [](const DataSourceSpec& s) -> std::unique_ptr<TableSource> {
    return std::make_unique<HtmlTables>(s.file);
  });
  RegisterTableSource(DataFileKind::Csv, [](const DataSourceSpec& s) -> std::unique_ptr<TableSource> {
    return std::make_unique<CsvTable>(s.file, s.tableName);
  });
}

}  // namespace ornis
