#pragma once
// Workbooks of the zipped XML kinds: Office Open XML (.xlsx) and
// OpenDocument spreadsheets (.ods). Every worksheet is a table, listed as
// its name + "$" in workbook order; the first row of a sheet is its header.
#include <QString>

#include "data/import/ImportSupport.h"

namespace ornis {

class XlsxWorkbook : public GridTables {
 public:
  // Reads every sheet; throws DataError when the file is not a readable workbook.
  explicit XlsxWorkbook(const QString& path);
};

class OdsWorkbook : public GridTables {
 public:
  explicit OdsWorkbook(const QString& path);
};

}  // namespace ornis
