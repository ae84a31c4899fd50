// Access files from any bytes: opening, listing, describing and reading
// every table either works or throws DataError.
#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryFile>
#include <cstddef>
#include <cstdint>

#include "data/DataError.h"
#include "data/MdbFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QTemporaryFile file;
  if (!file.open()) return 0;
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  try {
    ornis::MdbFile mdb(file.fileName());
    for (const QString& t : mdb.TableNames()) {
      mdb.Columns(t);
      int rows = 0;
      mdb.ReadRows(t, [&](const QVariantList&) { return ++rows < 100000; });
    }
  } catch (const ornis::DataError&) {
  }
  return 0;
}
