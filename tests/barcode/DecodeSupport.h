#pragma once
// Independent readers for the barcode tests: zxing-cpp in process and zbar's
// zbarimg as a separate process.
#include <QImage>
#include <QString>
#include <QStringList>
#ifndef ZX_USE_UTF8
#define ZX_USE_UTF8 1
#endif
#include <ZXing/BarcodeFormat.h>
#include <string>

#include "barcode/Ean.h"

namespace ornis::test {

struct ZxingResult {
  bool ok = false;
  QString text;
  QString format;  // zxing's name of the symbology
};

// Reads one symbol of the given formats from a picture.
ZxingResult ReadWithZxing(const QImage& image, ZXing::BarcodeFormats formats, bool code39Extended = false,
                          bool addOns = false);

struct ZbarResult {
  bool ran = false;     // zbarimg was found and ran
  QStringList symbols;  // "TYPE:data" for every symbol found
  QString error;
};

// Runs zbarimg on a PNG of the picture; config holds -S settings such as "upca.enable".
ZbarResult ReadWithZbar(const QImage& image, const QStringList& config = {});
// The data of the one symbol zbarimg finds, as UTF-8 text (its --raw output;
// the XML output garbles non-ASCII text); empty when it finds none.
ZbarResult ReadWithZbarRaw(const QImage& image);
// The same for many pictures in one run of zbarimg; one result per picture.
QList<ZbarResult> ReadWithZbar(const QList<QImage>& images, const QStringList& config = {});

// The symbol as a reader sees it: the engine's drawing with Security on,
// `modulePixels` pixels per module, on white with a quiet margin around.
QImage RenderForReading(TCustomEAN& ean, int modulePixels = 3, int height = 120, int margin = 40);

}  // namespace ornis::test
