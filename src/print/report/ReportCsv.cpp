/*
 * Turns report records into comma-separated text. ReportCsvField quotes a single field.
 * WriteReportCsv maps each template column to a record field, builds the title line and then one
 * line per record into a byte block, and writes that block to the FileOutput each time it reaches
 * 64 KB. Only the last step, Commit, makes the file final.
 */
#include "print/report/ReportCsv.h"

#include <QCoreApplication>
#include <vector>

#include "core/FileOutput.h"
#include "print/report/ReportBuilder.h"

namespace ornis {

QString ReportCsvField(const QString& text) {
  // A field with no comma, quote, CR or LF comes back unchanged, e.g. abc stays abc.
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
      !text.contains(QLatin1Char('\r')))
    return text;
  QString inner = text;
  // Quotes are doubled inside the enclosing quotes, e.g. a"b becomes "a""b".
  inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

int WriteReportCsv(const TReportTemplate& report, TReportRecords& records, const QString& path, QString* error,
                   TReportProgress* progress, const OutputOptions& output) {
  // error may be null. Every failure path returns -1 through this lambda.
  const auto fail = [&](const QString& reason) {
    if (error)
      *error = QCoreApplication::translate("ReportCsv", "无法保存文件 %1: %2").arg(path, reason);
    return -1;
  };
  FileOutput file(path, output);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());

  const QStringList names = records.FieldNames();
  std::vector<int> fields;
  QStringList line;
  for (const TdzColumnInfo& column : report.Columns) {
    // A column first looks for an exact name match, then for a match in any letter case; e.g.
    // column "name" against fields [Name] gets -1 from indexOf, then 0 from the loop. Fixed fields
    // that are not offered keep -1.
    int index = IsOfferedReportField(column.FieldName) ? static_cast<int>(names.indexOf(column.FieldName)) : -1;
    for (int i = 0; index < 0 && IsOfferedReportField(column.FieldName) && i < names.size(); ++i)
      if (names[i].compare(column.FieldName, Qt::CaseInsensitive) == 0) index = i;
    fields.push_back(index);
    line << ReportCsvField(column.ColumnHeaderName);
  }
  QByteArray block("\xEF\xBB\xBF");
  block += line.join(QLatin1Char(',')).toUtf8() + "\r\n";
  int written = 0;
  const int total = records.RecordCount();
  for (records.First(); !records.Eof(); records.Next()) {
    line.clear();
    // An unmapped column still gets an empty cell, so every line has as many fields as the title
    // line.
    for (const int field : fields) line << (field >= 0 ? ReportCsvField(records.FieldText(field)) : QString());
    block += line.join(QLatin1Char(',')).toUtf8() + "\r\n";
    ++written;
    // A short write counts as a failure.
    if (block.size() >= 64 * 1024) {
      if (file.write(block) != block.size()) return fail(file.errorString());
      block.clear();
    }
    if (progress) {
      // Page 0 is passed because a CSV run has no pages.
      progress->ShowProgress(0, written, total);
      if (progress->StopRequested()) {
        // Cancel comes before fail, so a stopped run never reaches Commit.
        file.Cancel();
        return fail(QCoreApplication::translate("ReportCsv", "已停止."));
      }
    }
  }
  // The rest of the block is written even when it is empty. written counts records only, not the
  // title line.
  if (file.write(block) != block.size() || !file.Commit()) return fail(file.errorString());
  return written;
}

}  // namespace ornis
