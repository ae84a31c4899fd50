/*
 * Writes the fuzzed bytes to a temporary file and reads it as a template with two known paper
 * sizes. The result is refused when a file that reported errors still gave products. A product is
 * also refused when its sheet has a fit problem, a negative margin or gap, or a last label ending
 * past the sheet.
 */
#include "TemplateFuzzTarget.h"

#include <QTemporaryFile>

#include "sheets/ProductRecord.h"
#include "sheets/TemplateXmlImport.h"

namespace ornis::fuzz {

QString FuzzTemplateXml(const std::uint8_t* data, std::size_t size) {
  QTemporaryFile file;
  // A temporary file that cannot be opened counts as sound, so the fuzzer does not trap on it.
  if (!file.open()) return {};
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  const TemplatePaperSizes papers = {{QStringLiteral("A4"), {210, 297}}, {QStringLiteral("US-Letter"), {215.9L, 279.4L}}};
  const TemplateReadResult r = ReadTemplateFiles({file.fileName()}, papers);
  if (!r.fileErrors.isEmpty() && !r.products.isEmpty()) return QStringLiteral("products from a file that was refused");
  for (const TemplateProduct& p : r.products) {
    const TdzSheetInfo& s = p.sheet;
    const QString problem = SheetFitProblem(s);
    if (!problem.isEmpty()) return QStringLiteral("%1: %2").arg(s.LabelName, problem);
    for (Extended v : {s.LeftMargin, s.TopMargin, s.RightMargin, s.BottomMargin, s.DistRows, s.DistCols})
      if (v < 0) return QStringLiteral("%1: a negative margin or gap").arg(s.LabelName);
    const MMRect last = s.LabelRect(s.LabelRows - 1, s.LabelCols - 1);
    // The 1e-6 slack lets long double rounding pass, so a label ending exactly on the sheet edge
    // is accepted.
    if (last.Right > s.SheetWidth + 1e-6L || last.Bottom > s.SheetHeight + 1e-6L)
      return QStringLiteral("%1: labels beyond the sheet").arg(s.LabelName);
  }
  return {};
}

}  // namespace ornis::fuzz
