#pragma once
// Writes the records of a grid as comma-separated text that spreadsheets
// read back exactly: one line per record in grid order, columns in grid
// order; text values always in double quotes, any other value in quotes
// when it holds a comma, a quote or a line break; quotes inside doubled;
// lines ended by CR LF.
#include <QString>

#include "core/CodePage.h"

namespace ornis {

class CursorTableModel;

enum class CsvEncoding {
  Utf8WithBom,  // the default: every text survives
  CodePage,     // the code page of the setting
};

struct CsvOptions {
  bool withHeader = true;
  CsvEncoding encoding = CsvEncoding::Utf8WithBom;
  CodePage codePage = DefaultCodePage();
};

// One field as it stands in a line.
QString CsvField(const QString& text, bool alwaysQuote);

// Writes the file in one piece (a failed write leaves a previous file as it
// was); the grid's current record does not move. Returns false on failure.
bool WriteGridCsv(const CursorTableModel& grid, const QString& path, const CsvOptions& options,
                  QString* error = nullptr);

}  // namespace ornis
