#pragma once
// The records of a report as comma-separated text: the column titles, then
// one line per record with the columns of the report in their order. Texts
// in double quotes when they hold a comma, a quote or a line break (quotes
// doubled); lines ended by CR LF; UTF-8 with a byte-order mark, so that
// every text survives.
#include <QString>

#include "core/FileOutput.h"
#include "print/report/ReportRecords.h"
#include "print/report/ReportTemplate.h"

namespace ornis {

class TReportProgress;

// One field as it stands in a line.
QString ReportCsvField(const QString& text);

// Writes the file in one piece (a failed or stopped run leaves a previous
// file as it was). Progress is told after every record (page 0). Returns
// the records written, or -1 with a message in error. output tells how
// path is taken ("-" as standard output for the batch program).
int WriteReportCsv(const TReportTemplate& report, TReportRecords& records, const QString& path, QString* error,
                   TReportProgress* progress = nullptr, const OutputOptions& output = {});

}  // namespace ornis
