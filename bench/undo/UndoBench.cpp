// A design of 1,000 objects of every kind, all selected: BM_ArrowKeyMove is
// one arrow-key move of the whole selection (which records a geometry step
// of 1,000 entries), BM_UndoMove undoes one such step, and BM_Move100Undo100
// moves 100 times and undoes the 100 steps (200 steps an iteration; the
// counter per_step is the mean time of one). Each step should stay well
// under a frame (16 ms).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include "designer/Designer.h"
#include "objects/Barcode.h"
#include "objects/Image.h"
#include "objects/Label.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;

namespace {

constexpr int kObjects = 1000;
constexpr int kSteps = 100;
const TObjectType kKinds[] = {otLabel,      otLine,  otRect,    otEllipse, otData,    otBarcode,
                              otZipBarcode, otImage, otWordArt, otFxLabel, otGradRect};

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
  const StoredPicture picture = SmallBitmap();
  for (int i = 0; i < kObjects; ++i) {
    const TObjectType kind = kKinds[i % std::size(kKinds)];
    TDZGraphic* o = d.CreateObject(kind);
    if (auto* label = dynamic_cast<TDZLabel*>(o)) label->SetCaption(QStringLiteral("标签 %1").arg(i));
    if (auto* barcode = dynamic_cast<TDZBarcode*>(o)) barcode->SetBarCode(QStringLiteral("%1").arg(100000 + i));
    if (auto* image = dynamic_cast<TDZImage*>(o)) image->SetPicture(picture);
    o->SetObjectBounds(1 + i % 80, 1 + i % 30, 12, 6);
    o->SetVisible(true);
  }
  d.SelectAll();
}

void BM_ArrowKeyMove(benchmark::State& state) {
  TdzDesigner d;
  MakeDesign(d);
  bool right = true;
  for (auto _ : state) {
    d.KeyDown(right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
    right = !right;
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_ArrowKeyMove)->Unit(benchmark::kMillisecond);

void BM_UndoMove(benchmark::State& state) {
  TdzDesigner d;
  MakeDesign(d);
  for (auto _ : state) {
    if (d.UndoCount() == 0) {
      state.PauseTiming();
      for (int i = 0; i < kSteps; ++i) d.KeyDown(i % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
      state.ResumeTiming();
    }
    d.Undo();
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_UndoMove)->Unit(benchmark::kMillisecond);

void BM_Move100Undo100(benchmark::State& state) {
  TdzDesigner d;
  MakeDesign(d);
  for (auto _ : state) {
    for (int i = 0; i < kSteps; ++i) d.KeyDown(Qt::Key_Right, Qt::NoModifier);
    for (int i = 0; i < kSteps; ++i) d.Undo();
  }
  state.counters["objects"] = kObjects;
  state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2 * kSteps,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Move100Undo100)->Unit(benchmark::kMillisecond);

}  // namespace
