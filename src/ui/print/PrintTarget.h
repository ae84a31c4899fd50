#pragma once
// Where a print action sends the recorded pages: a printer queue or a PDF
// file, or nowhere when the choice was cancelled.
#include <QString>

namespace ornis {

struct TPrintTarget {
  enum Kind { Cancel, Printer, PdfFile } kind = Cancel;
  QString pdfPath;  // PdfFile
};

}  // namespace ornis
