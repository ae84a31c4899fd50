/*
 * Gives the barcode tests two independent readers. ZXing decodes in process from a greyscale view
 * of the image. zbarimg runs as a child process on PNG files written to a temporary directory, and
 * its output is read back either as raw text or as XML matched to each image by file name. The
 * single-image ReadWithZbar delegates to the batch version. RenderForReading draws an engine
 * symbol at a whole number of pixels per module inside a white margin.
 */
#include "DecodeSupport.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
// Must come before the ZXing include, so that Result::text returns UTF-8 that
// QString::fromStdString reads correctly.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace ornis::test {

ZxingResult ReadWithZxing(const QImage& image, ZXing::BarcodeFormats formats, bool code39Extended, bool addOns) {
  // The view points into grey's pixels without copying them, so grey must stay alive until
  // ReadBarcode returns.
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              static_cast<int>(grey.bytesPerLine()));
  ZXing::DecodeHints hints;
  hints.setFormats(formats);
  hints.setTryHarder(true);
  hints.setTryCode39ExtendedMode(code39Extended);
  // With Require, a symbol is reported only together with its add-on, and the add-on is part of
  // the text; with Ignore, the add-on is left out.
  hints.setEanAddOnSymbol(addOns ? ZXing::EanAddOnSymbol::Require : ZXing::EanAddOnSymbol::Ignore);
  const ZXing::Result r = ZXing::ReadBarcode(view, hints);
  ZxingResult out;
  out.ok = r.isValid();
  out.text = QString::fromStdString(r.text());
  out.format = QString::fromStdString(ZXing::ToString(r.format()));
  return out;
}

ZbarResult ReadWithZbar(const QImage& image, const QStringList& config) {
  // A batch of one image always yields one result; value(0) would otherwise give a default result
  // with ran false.
  return ReadWithZbar(QList<QImage>{image}, config).value(0);
}

ZbarResult ReadWithZbarRaw(const QImage& image) {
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
  QProcess p;
  p.start(zbarimg, {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("--nodbus"), file});
  // Waits at most 60 seconds. A hung zbarimg becomes an error rather than a stuck test.
  if (!p.waitForFinished(60000)) {
    out.error = QStringLiteral("zbarimg did not finish");
    return out;
  }
  out.ran = true;
  QByteArray data = p.readAllStandardOutput();
  // zbarimg ends its raw output with a newline, which is not part of the data.
  if (data.endsWith('\n')) data.chop(1);
  if (!data.isEmpty()) out.symbols << QString::fromUtf8(data);
  return out;
}

QList<ZbarResult> ReadWithZbar(const QList<QImage>& images, const QStringList& config) {
  QList<ZbarResult> out(images.size());
  // Copies the error into every result and returns them all with ran left false, so each image
  // reports the same failure.
  auto fail = [&out](const QString& error) {
    for (ZbarResult& r : out) r.error = error;
    return out;
  };
  const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  if (zbarimg.isEmpty()) return fail(QStringLiteral("zbarimg not found (Debian package zbar-tools)"));
  QTemporaryDir dir;
  QStringList args = {QStringLiteral("-q"), QStringLiteral("--xml"), QStringLiteral("--nodbus")};
  // Each setting becomes an -S option, for example "upca.enable" becomes "-Supca.enable".
  for (const QString& c : config) args << QStringLiteral("-S") + c;
  for (int i = 0; i < images.size(); ++i) {
    const QString file = dir.filePath(QStringLiteral("symbol%1.png").arg(i));
    if (!images[i].convertToFormat(QImage::Format_RGB32).save(file, "PNG"))
      return fail(QStringLiteral("cannot write ") + file);
    args << file;
  }
  QProcess p;
  p.start(zbarimg, args);
  if (!p.waitForFinished(60000)) return fail(QStringLiteral("zbarimg did not finish"));
  // <source href='...symbolN.png'><index><symbol type='T'><data>D</data></symbol>...
  QXmlStreamReader xml(p.readAllStandardOutput());
  int current = -1;
  QString type;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("source")) {
      const QString href = xml.attributes().value(QLatin1String("href")).toString();
      // Recovers the image index from the file name: ".../symbol12.png" gives "12" after the last
      // "symbol" and before the '.', so 12.
      const QString number = href.section(QStringLiteral("symbol"), -1).section(QLatin1Char('.'), 0, 0);
      current = number.toInt();
    } else if (xml.name() == QLatin1String("symbol")) {
      type = xml.attributes().value(QLatin1String("type")).toString();
    } else if (xml.name() == QLatin1String("data") && current >= 0 && current < out.size()) {
      // Pairs the data with the type of the symbol element read just before it, giving entries
      // such as "EAN-13:...".
      out[current].symbols << type + QLatin1Char(':') + xml.readElementText();
    }
  }
  // Results are marked as run even for images with no symbols, so an empty list means zbar ran and
  // found nothing.
  for (ZbarResult& r : out) r.ran = true;
  return out;
}

QImage RenderForReading(TCustomEAN& ean, int modulePixels, int height, int margin) {
  ean.SetSecurity(true);
  ean.SetAutoSize(false);
  // The width is (MinWidth − 1) modules at modulePixels each. For example, MinWidth 20 at 3 pixels
  // gives 57. max keeps the width at least one module.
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
