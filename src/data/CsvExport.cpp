/*
 * Turns the rows of a grid model into comma-separated lines and writes them through a FileOutput
 * that is committed only when every line was written. CsvField quotes one value; WriteGridCsv
 * takes the header from the model, walks its rows and visible columns, reads each value's display
 * text from the model's cursor, and encodes each line as UTF-8 or in the chosen code page.
 */
#include "data/CsvExport.h"

#include "core/FileOutput.h"
#include "data/CursorTableModel.h"
#include "data/DataError.h"

namespace ornis {

QString CsvField(const QString& text, bool alwaysQuote) {
  // Example: 12 stays 12 unless alwaysQuote is set, while a"b becomes "a""b", wrapped in quotes
  // with the inner quote doubled.
  const bool needs = alwaysQuote || text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                     text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
  if (!needs) return text;
  QString inner = text;
  inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool WriteGridCsv(const CursorTableModel& grid, const QString& path, const CsvOptions& options, QString* error) {
  DataCursor* cursor = grid.Cursor();
  if (!cursor) return false;
  FileOutput file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  auto encode = [&](const QString& line) {
    return options.encoding == CsvEncoding::Utf8WithBom ? line.toUtf8() : options.codePage.Encode(line);
  };
  bool ok = true;
  // Controls stay off for the whole walk and are switched back on before the file is committed or
  // cancelled, after success and after a DataError alike.
  cursor->DisableControls();
  try {
    // The byte order mark is written raw, ahead of and outside the encode step.
    if (options.encoding == CsvEncoding::Utf8WithBom) file.write("\xEF\xBB\xBF");
    const int columns = grid.columnCount();
    QStringList parts;
    if (options.withHeader) {
      for (int c = 0; c < columns; ++c) parts << CsvField(grid.headerData(c, Qt::Horizontal).toString(), true);
      file.write(encode(parts.join(QLatin1Char(',')) + QStringLiteral("\r\n")));
    }
    const int rows = grid.rowCount();
    for (int r = 0; r < rows && ok; ++r) {
      parts.clear();
      for (int c = 0; c < columns; ++c) {
        const int field = grid.FieldOfColumn(c);
        const QString text = cursor->DisplayTextAt(r, field);
        // Line breaks inside a value are kept as CR LF, like the lines.
        QString normalized = text;
        // Example: a CR LF b first becomes a LF b and then a CR LF b again, so an existing CR LF
        // is not doubled; a lone CR is left as it is.
        normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        parts << CsvField(normalized, IsTextType(cursor->Column(field).type));
      }
      ok = file.write(encode(parts.join(QLatin1Char(',')) + QStringLiteral("\r\n"))) >= 0;
    }
  } catch (const DataError& e) {
    if (error) *error = e.Message();
    ok = false;
  }
  cursor->EnableControls();
  if (!ok) {
    file.Cancel();
    return false;
  }
  if (!file.Commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace ornis
