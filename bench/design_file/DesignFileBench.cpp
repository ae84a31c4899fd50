// A design of 1,000 objects, every kind in turn (texts, shapes, barcodes,
// postal barcodes, pictures, word art, data fields, UDF texts, gradients):
// BM_SaveDesign writes it to design-file bytes, BM_LoadDesign reads those
// bytes onto an empty surface (checked, decoded, placed). The target is well
// under 10 milliseconds each.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "objects/Barcode.h"
#include "objects/Image.h"
#include "objects/Label.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;

namespace {

constexpr int kObjects = 1000;
// The eleven kinds are taken in turn by i % 11, so the 1,000 objects give the first ten kinds 91
// objects each and the last kind 90.
const TObjectType kKinds[] = {otLabel,      otLine,  otRect,    otEllipse, otData,    otBarcode,
                              otZipBarcode, otImage, otWordArt, otFxLabel, otGradRect};

// Encodes a 32 x 24 filled image as BMP bytes in memory and wraps them as a bitmap picture.
StoredPicture SmallBitmap() {
  QImage image(32, 24, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return StoredPicture::FromBytes(pkBitmap, bytes);
}

void MakeDesign(TdzDesigner& d) {
  d.ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4"));
  // Made once, then every image object gets the same picture.
  const StoredPicture picture = SmallBitmap();
  for (int i = 0; i < kObjects; ++i) {
    const TObjectType kind = kKinds[i % std::size(kKinds)];
    TDZGraphic* o = d.CreateObject(kind);
    // Each cast is tried on its own; objects matching none keep their default content.
    if (auto* label = dynamic_cast<TDZLabel*>(o)) label->SetCaption(QStringLiteral("标签 %1").arg(i));
    if (auto* barcode = dynamic_cast<TDZBarcode*>(o)) barcode->SetBarCode(QStringLiteral("%1").arg(100000 + i));
    if (auto* image = dynamic_cast<TDZImage*>(o)) image->SetPicture(picture);
    // Positions wrap every 80 and 30 steps, so objects overlap: i = 85 gives left 6, top 26.
    o->SetObjectBounds(1 + i % 80, 1 + i % 30, 12, 6);
    o->SetVisible(true);
  }
}

// Answers every question the loader asks with yes, so loading never stops for a prompt.
const DesignFile::Ask kYes = [](const QString&) { return true; };

void BM_SaveDesign(benchmark::State& state) {
  TdzDesigner d;
  MakeDesign(d);
  for (auto _ : state) {
    QByteArray bytes = DesignFile::ToBytes(d, {});
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_SaveDesign)->Unit(benchmark::kMillisecond);

void BM_LoadDesign(benchmark::State& state) {
  TdzDesigner source;
  MakeDesign(source);
  // Saved once before the loop, so only loading is timed.
  const QByteArray bytes = DesignFile::ToBytes(source, {});
  for (auto _ : state) {
    // A fresh designer each iteration, so every load starts from an empty surface.
    TdzDesigner d;
    if (DesignFile::LoadFromBytes(d, bytes, kYes).status != LoadStatus::Loaded) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(d.ObjectCount());
  }
  state.counters["objects"] = kObjects;
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LoadDesign)->Unit(benchmark::kMillisecond);

}  // namespace
