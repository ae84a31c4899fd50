#include "DecodeSupport.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace ornis::test {

ZxingResult ReadWithZxing(const QImage& image, ZXing::BarcodeFormats formats, bool code39Extended, bool addOns) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(grey.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setFormats(formats);
  hints.setTryHarder(true);
  hints.setTryCode39ExtendedMode(code39Extended);
  hints.setEanAddOnSymbol(addOns ? ZXing::EanAddOnSymbol::Require : ZXing::EanAddOnSymbol::Ignore);
  const ZXing::Result r = ZXing::ReadBarcode(view, hints);
  ZxingResult out;
  out.ok = r.isValid();
  out.text = QString::fromStdString(r.text());
  out.format = QString::fromStdString(ZXing::ToString(r.format()));
  return out;
}

ZbarResult ReadWithZbar(const QImage& image, const QStringList& config) {
  ZbarResult out;
  const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  if (zbarimg.isEmpty()) {
    out.error = QStringLiteral("zbarimg not found (Debian package zbar-tools)");
    return out;
  }
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("symbol.png"));
  if (!image.convertToFormat(QImage::Format_RGB32).save(file, "PNG")) {
    out.error = QStringLiteral("cannot write ") + file;
    return out;
  }
  QStringList args = {QStringLiteral("-q"), QStringLiteral("--nodbus")};
  for (const QString& c : config) args << QStringLiteral("-S") + c;
  args << file;
  QProcess p;
  p.start(zbarimg, args);
  if (!p.waitForFinished(20000)) {
    out.error = QStringLiteral("zbarimg did not finish");
    return out;
  }
  out.ran = true;
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) out.symbols << line.trimmed();
  out.error = QString::fromUtf8(p.readAllStandardError()).trimmed();
  return out;
}

QImage RenderForReading(TCustomEAN& ean, int modulePixels, int height, int margin) {
  ean.SetSecurity(true);
  ean.SetAutoSize(false);
  ean.SetSize(QSize(std::max(1, ean.MinWidth() - 1) * modulePixels, height));
  const TBarcodePicture picture = ean.Picture();
  QImage image(picture.Size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.translate(margin, margin);
  picture.Play(painter, false);
  return image;
}

}  // namespace ornis::test
