/*
 * Reads fuzz bytes as a GBK report template into a copy of a sentinel template. A refusal must
 * leave that copy equal to the sentinel and must name the file in its message. An accepted
 * template must stay within kMaxTemplateColumns. It must also read again from its own written
 * bytes with the same column count, and write those same bytes a second time.
 */
#include "ReportFuzzTarget.h"

#include "print/report/ReportTemplate.h"

namespace ornis::fuzz {

QString FuzzReportTemplate(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const CodePage page(CodePageId::GBK);
  // A sentinel that a refusal must leave as it is.
  TReportTemplate sentinel;
  sentinel.Info.Title = QStringLiteral("sentinel");
  sentinel.Columns = {NewColumn(QStringLiteral("S"))};
  TReportTemplate read = sentinel;
  QString error;
  if (!ReadTemplate(bytes, QStringLiteral("fuzz.dgp"), read, &error, page)) {
    if (!(read == sentinel)) return QStringLiteral("a refused file changed the template");
    if (!error.contains(QStringLiteral("fuzz.dgp"))) return QStringLiteral("the message does not name the file");
    return QString();
  }
  if (read.Columns.size() > static_cast<std::size_t>(kMaxTemplateColumns))
    return QStringLiteral("more columns than allowed");
  // What was read is written, read back and written again to the same bytes.
  const QByteArray first = WriteTemplate(read, page);
  TReportTemplate again;
  if (!ReadTemplate(first, QStringLiteral("again.dgp"), again, &error, page))
    return QStringLiteral("a written template is refused: ") + error;
  if (again.Columns.size() != read.Columns.size()) return QStringLiteral("the columns changed on the way back");
  // Comparing the bytes of the second write shows that writing, not only reading, is stable.
  if (WriteTemplate(again, page) != first) return QStringLiteral("writing what was read back differs");
  return QString();
}

}  // namespace ornis::fuzz
