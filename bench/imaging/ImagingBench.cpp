// Every image editor operation on a 4000 x 3000 photograph-like picture
// (smooth gradients with grain), with the parameters the dialogs start
// with; the slow kernels (median, oilify) also at a larger size. Each
// operation should take well under a second in an optimised build, except
// the slow ones, which show progress.
//
// Oilify (BM_Op/1078, BM_OpKernel/1078/*) slides its box along the rows with
// a histogram that also sums the colours, and shares bands of rows with the
// thread pool. Release build on the 2-core development machine while two
// other builds ran (load 2.7), same picture, wall time:
//   box 3 (the dialog's default)  1271 ms before, 611 ms after
//   box 7                         6288 ms before, 1054 ms after
//   box 15                        8753 ms before, 3710 ms after
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>

#include "imaging/ImageEditorModel.h"
#include "imaging/ImageOps.h"

namespace {

using namespace ornis;

const QImage& Photo() {
  static const QImage photo = [] {
    QImage img(4000, 3000, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < img.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x) {
        seed = seed * 1664525u + 1013904223u;
        const int grain = static_cast<int>(seed >> 28) - 8;
        const int r = std::clamp(static_cast<int>(128 + 100 * std::sin(x / 300.0)) + grain, 0, 255);
        const int g = std::clamp(y * 255 / 3000 + grain, 0, 255);
        const int b = std::clamp(static_cast<int>(128 + 90 * std::cos((x + y) / 450.0)) + grain, 0, 255);
        line[x] = qRgb(r, g, b);
      }
    }
    return img;
  }();
  return photo;
}

TOpParams ParamsFor(TImageOp op, int kernel) {
  TOpParams p = DefaultParams(op);
  switch (op) {
    case TImageOp::Resize: p.values = {2000, 1500, 0, 0}; break;
    case TImageOp::RotateAny: p.values[0] = 3000; break;
    case TImageOp::Shear: p.values[0] = 1500; break;
    case TImageOp::ColorResolution: p.values = {2, 0, 1, 0}; break;  // 8 bits, optimised, diffused
    case TImageOp::Median:
    case TImageOp::Oilify:
    case TImageOp::Average: p.values[0] = kernel; break;
    default: break;
  }
  return p;
}

void RunOp(benchmark::State& state, TImageOp op, int kernel) {
  const QImage& photo = Photo();
  const TOpParams p = ParamsFor(op, kernel);
  for (auto _ : state) {
    QImage r = ApplyImageOperation(op, photo, p);
    benchmark::DoNotOptimize(r.constBits());
  }
  state.SetLabel(ImageOpCaption(op).toStdString());
}

// The state an operation saves before it runs.
void BM_UndoState(benchmark::State& state) {
  TImageUndoRing ring(50);
  for (auto _ : state) {
    ring.Push(Photo(), 24);
    ring.DropNewest();
  }
}
BENCHMARK(BM_UndoState)->Unit(benchmark::kMillisecond);

// An operation inside a region: copy, work, put back through the mask.
void BM_InvertInEllipseRegion(benchmark::State& state) {
  TImageEditorModel model(2);
  model.Load(Photo(), QStringLiteral("JPG"), 24);
  model.SetRegion(TImageEditorModel::RegionShape(rkEllipse, QPoint(500, 500), QPoint(3500, 2500)));
  for (auto _ : state) model.Apply(TImageOp::Invert, {});
}
BENCHMARK(BM_InvertInEllipseRegion)->Unit(benchmark::kMillisecond);

void RegisterAll() {
  for (TImageOp op : AllImageOps()) {
    if (op == TImageOp::CropToRegion) continue;
    const std::string name = "BM_Op/" + std::to_string(static_cast<int>(op));
    benchmark::RegisterBenchmark(name.c_str(), [op](benchmark::State& s) { RunOp(s, op, 3); })
        ->Unit(benchmark::kMillisecond);
  }
  for (int kernel : {7, 15}) {
    for (TImageOp op : {TImageOp::Median, TImageOp::Oilify, TImageOp::Average}) {
      const std::string name = "BM_OpKernel/" + std::to_string(static_cast<int>(op)) + "/" + std::to_string(kernel);
      benchmark::RegisterBenchmark(name.c_str(), [op, kernel](benchmark::State& s) { RunOp(s, op, kernel); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
