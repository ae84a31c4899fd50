/*
 * Writes the fuzz bytes to a temporary file, opens it as GBK comma-separated data, and reads every
 * record. It then seeks back to at most 64 records in a scattered order and compares each with its
 * first read. A DataError on opening is accepted only if the reader is left closed.
 */
#include "CsvFuzzTarget.h"

#include <QFile>
#include <QTemporaryFile>
#include <QStringList>
#include <vector>

#include "data/CsvRecordFile.h"
#include "data/DataError.h"

namespace ornis::fuzz {

QString FuzzCsvRecords(const std::uint8_t* data, std::size_t size) {
  QTemporaryFile file;
  if (!file.open()) return {};
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  CsvRecordFile csv;
  try {
    csv.Open(file.fileName(), CodePage(CodePageId::GBK));
  } catch (const DataError&) {
    return csv.IsOpen() ? QStringLiteral("open after a refusal") : QString();
  }
  std::vector<QStringList> records;
  QStringList values;
  while (csv.ReadNext(values)) {
    if (values.size() != csv.FieldNames().size()) return QStringLiteral("a record without one value per name");
    records.push_back(values);
  }
  if (static_cast<int>(records.size()) != csv.RecordCount()) return QStringLiteral("records read != RecordCount");
  // Back to records in a jumping order: each reads as it did.
  const int n = csv.RecordCount();
  for (int k = 0; k < n && k < 64; ++k) {
    // For example, with n = 10 and size 3, k = 0, 1, 2, 3, 4 visit records 3, 2, 1, 0, 9, so
    // reading moves backwards and wraps around.
    const int i = (k * 7919 + static_cast<int>(size)) % n;
    csv.Seek(i);
    if (!csv.ReadNext(values) || values != records[static_cast<std::size_t>(i)])
      return QStringLiteral("record %1 reads differently after Seek").arg(i);
  }
  return {};
}

}  // namespace ornis::fuzz
