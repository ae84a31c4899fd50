#pragma once
// Reading PDFs back with poppler's command-line tools: page count and size
// (pdfinfo) and word boxes (pdftotext -bbox), in millimetres.
#include <QString>
#include <QStringList>
#include <vector>

namespace ornis::test {

struct PdfWord {
  int Page = 0;  // 1-based
  QString Text;
  double XMinMM = 0;
  double YMinMM = 0;
  double XMaxMM = 0;
  double YMaxMM = 0;
};

struct PdfInfo {
  int Pages = 0;
  double WidthMM = 0;  // of page 1
  double HeightMM = 0;
};

// False when the tool failed (the message is in error).
bool ReadPdfInfo(const QString& path, PdfInfo& info, QString& error);
bool ReadPdfWords(const QString& path, std::vector<PdfWord>& words, QString& error);
// The words of each page, joined by blanks, in reading order.
QStringList PdfPageTexts(const std::vector<PdfWord>& words, int pages);

}  // namespace ornis::test
