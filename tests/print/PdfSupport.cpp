/*
 * Runs the poppler tools pdfinfo and pdftotext as child processes and parses their standard output
 * into a page count, the first page's size and word boxes, turning PDF points into millimetres.
 * Both readers go through Run, which puts the tool's standard error into error and returns false
 * on any failure, so a reader stops before touching its output. PdfPageTexts works only on words
 * already read and groups them by the 1-based page number that ReadPdfWords assigns while parsing.
 */
#include "PdfSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace ornis::test {

namespace {
// One point is 1/72 inch and an inch is 25.4 mm, so 72 pt becomes 25.4 mm.
constexpr double kPointToMM = 25.4 / 72.0;

bool Run(const QString& program, const QStringList& args, QByteArray& out, QString& error) {
  QProcess p;
  p.start(program, args);
  // A start failure, a run past 60000 ms, a crash and a non-zero exit code all count as failure;
  // standard output is then never read.
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    error = program + QStringLiteral(" failed: ") + QString::fromUtf8(p.readAllStandardError());
    return false;
  }
  out = p.readAllStandardOutput();
  return true;
}
}  // namespace

bool ReadPdfInfo(const QString& path, PdfInfo& info, QString& error) {
  QByteArray out;
  if (!Run(QStringLiteral("pdfinfo"), {path}, out, error)) return false;
  const QString text = QString::fromUtf8(out);
  // Both patterns are unanchored and take the first match, so text after "pts" on the size line
  // does not stop the match.
  const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
  const auto size =
      QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(text);
  // Either line missing makes the whole output the error message, and info is left as it was.
  if (!pages.hasMatch() || !size.hasMatch()) {
    error = QStringLiteral("unexpected pdfinfo output: ") + text;
    return false;
  }
  info.Pages = pages.captured(1).toInt();
  info.WidthMM = size.captured(1).toDouble() * kPointToMM;
  info.HeightMM = size.captured(2).toDouble() * kPointToMM;
  return true;
}

bool ReadPdfWords(const QString& path, std::vector<PdfWord>& words, QString& error) {
  QByteArray out;
  // The output file "-" sends the bbox document to standard output, which is then parsed as XML.
  if (!Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}, out, error))
    return false;
  QXmlStreamReader xml(out);
  int page = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QStringLiteral("page")) {
      // Each page element advances the counter, so the first page's words get 1; a word before any
      // page element would keep 0.
      ++page;
    } else if (xml.name() == QStringLiteral("word")) {
      PdfWord w;
      w.Page = page;
      const auto a = xml.attributes();
      w.XMinMM = a.value(QStringLiteral("xMin")).toDouble() * kPointToMM;
      w.YMinMM = a.value(QStringLiteral("yMin")).toDouble() * kPointToMM;
      w.XMaxMM = a.value(QStringLiteral("xMax")).toDouble() * kPointToMM;
      w.YMaxMM = a.value(QStringLiteral("yMax")).toDouble() * kPointToMM;
      // readElementText consumes the word up to its end element, so the loop goes on with the next
      // sibling.
      w.Text = xml.readElementText();
      // Words are appended, never cleared, so a caller that reuses the vector must empty it first.
      words.push_back(w);
    }
  }
  // A parse error still leaves the words read before it in the vector.
  if (xml.hasError()) {
    error = xml.errorString();
    return false;
  }
  return true;
}

// Returns exactly pages strings: page p's words joined by single blanks in their order in words,
// and an empty string for a page with none.
QStringList PdfPageTexts(const std::vector<PdfWord>& words, int pages) {
  QStringList texts;
  for (int p = 1; p <= pages; ++p) {
    QStringList parts;
    for (const PdfWord& w : words)
      if (w.Page == p) parts << w.Text;
    texts << parts.join(QLatin1Char(' '));
  }
  return texts;
}

}  // namespace ornis::test
