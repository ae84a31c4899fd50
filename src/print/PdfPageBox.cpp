#include "print/PdfPageBox.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace ornis {

namespace {

QByteArray Number(double value, int decimals) {
  QByteArray text = QByteArray::number(value, 'f', decimals);
  if (text.contains('.')) {
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
  }
  if (text == "-0") text = "0";
  return text;
}

// The new box text, no longer than length, or empty when it cannot fit.
QByteArray Box(double qtHeight, const QByteArray& qtHeightText, double widthPt, double heightPt, int length) {
  for (int decimals = 6; decimals >= 3; --decimals) {
    const QByteArray box = "0 " + Number(qtHeight - heightPt, decimals) + ' ' + Number(widthPt, decimals) + ' ' +
                           Number(qtHeightText.toDouble(), 6);
    if (box.size() <= length) return box + QByteArray(length - box.size(), ' ');
  }
  return {};
}

}  // namespace

int CorrectPdfPageBoxes(const QString& path, double widthPt, double heightPt) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return -1;
  QByteArray data = in.readAll();
  in.close();

  static const QRegularExpression kBox(QStringLiteral("/MediaBox \\[(0 0 ([0-9]+\\.[0-9]+) ([0-9]+\\.[0-9]+))\\]"));
  // Work on a Latin-1 view so that match offsets are byte offsets.
  const QString view = QString::fromLatin1(data);
  int corrected = 0;
  auto it = kBox.globalMatch(view);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    const QByteArray heightText = m.captured(3).toLatin1();
    const QByteArray box =
        Box(heightText.toDouble(), heightText, widthPt, heightPt, static_cast<int>(m.capturedLength(1)));
    if (box.isEmpty()) continue;
    data.replace(m.capturedStart(1), box.size(), box);
    ++corrected;
  }
  if (corrected == 0) return 0;
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) return -1;
  return corrected;
}

}  // namespace ornis
