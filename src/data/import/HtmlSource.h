#pragma once
// Tables of an HTML page: every <table> is a table, named by its caption or
// else "Table" + its place among the page's tables ("Table1", "Table2" ...);
// its first row is the header. Cells are read as text.
#include <QString>

#include "data/import/ImportSupport.h"

namespace ornis {

class HtmlTables : public GridTables {
 public:
  // Reads the page; throws DataError when it cannot be read. The page's own
  // charset is honoured; without one it is read as UTF-8 when it is valid
  // UTF-8, else in the program's code page.
  explicit HtmlTables(const QString& path);
};

}  // namespace ornis
