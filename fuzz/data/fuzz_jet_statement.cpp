// Table statements from any bytes: parsing either gives a checked command
// or throws DataError, never anything else.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "data/DataError.h"
#include "data/JetStatement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const ornis::JetCommand cmd = ornis::ParseJetStatement(text);
    for (const ornis::ColumnDef& c : cmd.columns)
      if (!ornis::IsValidObjectName(c.name)) __builtin_trap();
  } catch (const ornis::DataError&) {
  }
  try {
    ornis::ParseColumnDefinitions(text);
  } catch (const ornis::DataError&) {
  }
  return 0;
}
