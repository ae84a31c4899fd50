#pragma once
// Excel workbooks of the older binary kind (.xls, BIFF 2 to 8), read through
// freexl: every worksheet is a table, listed as its name + "$" in workbook
// order; the first row of a sheet is its header.
#include <QString>

#include "data/import/ImportSupport.h"

namespace ornis {

class XlsWorkbook : public GridTables {
 public:
  // Reads every sheet; throws DataError when the file is not a readable workbook.
  explicit XlsWorkbook(const QString& path);
};

}  // namespace ornis
