#pragma once
// The readers of every foreign kind of table, installed for the data layer.
#include <QString>
#include <memory>

#include "data/DataSource.h"

namespace ornis {

// Installs the readers of Excel workbooks (.xls, .xlsx, .ods), dBase,
// Paradox, HTML and comma-separated files with RegisterTableSource. Called
// once at start by the program and the batch command; calling it again
// changes nothing.
void RegisterImportSources();

// A spreadsheet workbook told by its first bytes: an .xls (compound file),
// an .xlsx or an .ods (zip archives). Throws DataError for anything else.
std::unique_ptr<TableSource> OpenWorkbook(const QString& path);

}  // namespace ornis
