#include "print/PdfPageBox.h"

#include <QFile>
#include <QRegularExpression>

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
  // The file is read in blocks (a file of thousands of pages never sits in
  // memory whole) and each box is rewritten where it stands. Blocks overlap
  // by more than a box's length, and a box is taken in the block where it
  // starts before the overlap, so every box is seen exactly once.
  constexpr qint64 kBlock = 256 * 1024;
  constexpr qint64 kOverlap = 256;
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return -1;
  static const QRegularExpression kBox(QStringLiteral("/MediaBox \\[(0 0 ([0-9]+\\.[0-9]+) ([0-9]+\\.[0-9]+))\\]"));
  int corrected = 0;
  for (qint64 at = 0;;) {
    if (!file.seek(at)) return -1;
    const QByteArray block = file.read(kBlock);
    if (block.isEmpty()) break;
    const bool last = file.atEnd();
    const qint64 take = last ? block.size() : block.size() - kOverlap;
    // A Latin-1 view, so that match offsets are byte offsets.
    const QString view = QString::fromLatin1(block);
    auto it = kBox.globalMatch(view);
    while (it.hasNext()) {
      const QRegularExpressionMatch m = it.next();
      if (m.capturedStart(0) >= take) break;
      const QByteArray heightText = m.captured(3).toLatin1();
      const QByteArray box =
          Box(heightText.toDouble(), heightText, widthPt, heightPt, static_cast<int>(m.capturedLength(1)));
      if (box.isEmpty()) continue;
      if (!file.seek(at + m.capturedStart(1)) || file.write(box) != box.size()) return -1;
      ++corrected;
    }
    if (last) break;
    at += take;
  }
  if (!file.flush()) return -1;
  return corrected;
}

}  // namespace ornis
