// Page recording and drawing: a sheet of 16 labels with five objects each,
// recorded and drawn at screen resolution and at 600 dpi, and 100 such pages
// written to PDF through the printing path. Reports pages per second and the
// process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "print/TdzPreview.h"

using namespace ornis;

namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

void Report(benchmark::State& state, double pagesPerIteration) {
  state.counters["pages/s"] =
      benchmark::Counter(pagesPerIteration * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = PeakMegabytes();
}

// A 2 x 8 sheet of 99.1 x 33.9 mm labels, each with a text box, a rounded
// rectangle, a gradient, an arrow and a postal barcode clipped to the label,
// then the label outlines as layout drawing.
void RecordSheet(TdzPreview& preview) {
  TdzCanvas& canvas = preview.Canvas();
  const Extended w = 99.1L, h = 33.9L;
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 2; ++col) {
      const Extended x = 4.65L + col * (w + 2.5L);
      const Extended y = 13.1L + row * h;
      ClipDescriptor outer;
      outer.Kind = 0;
      outer.Left = x - 0.5L;
      outer.Top = y - 0.5L;
      outer.Right = x + w + 0.5L;
      outer.Bottom = y + h + 0.5L;
      outer.RoundWidth = outer.RoundHeight = 2.5L;
      const ClipDescriptor inner;
      canvas.Brush = {clWhite, bsClear};
      canvas.Pen = {clBlack, psSolid, 1};
      canvas.PenWidthMM = 0.2L;
      canvas.Font = {clBlack, QStringLiteral("Arial"), 10, 0};
      canvas.TextRect(QStringLiteral("Ornis Flex\nLabel %1\n12 Sample Street").arg(row * 2 + col + 1), taLeft,
                      vlTop, true, ucMillimetres, x + 3, y + 3, x + 60, y + 20, outer, inner);
      canvas.Brush = {0x00E0F0FF, bsSolid};
      canvas.RoundRect(ucMillimetres, x + 62, y + 3, x + 95, y + 20, 3, 3, outer, inner);
      canvas.GradRect(ucMillimetres, x + 3, y + 21, x + 95, y + 24, GradientSpec{0x00804000, clWhite, 0, 100, false},
                      outer, inner);
      ArrowMarks marks;
      marks.EndStyle = 2;
      canvas.Arrow(ucMillimetres, x + 62, y + 12, x + 95, y + 12, marks, outer, inner);
      canvas.ZipBarcode(QStringLiteral("0805313"), clBlack, true, clWhite, ucMillimetres, x + 3, y + 26,
                        x + 3 + 69.22L, y + 30.2L, outer, inner);
    }
  }
  canvas.Brush = {clBlack, bsClear};
  canvas.Pen = {clSilver, psSolid, 1};
  canvas.PenWidthMM = 0.1L;
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 2; ++col) {
      const Extended x = 4.65L + col * (w + 2.5L);
      const Extended y = 13.1L + row * h;
      canvas.RoundRect(ucMillimetres, 1, x, y, x + w, y + h, 5, 5);
    }
}

// Clipping by label shape and hole, as label printing uses it.
void ClipToLabels(TdzPreview& preview) {
  preview.ClippingOuter = true;
  preview.ClippingInner = true;
}

void BM_RecordSheet(benchmark::State& state) {
  TdzPreview preview;
  ClipToLabels(preview);
  for (auto _ : state) {
    preview.Clear();
    RecordSheet(preview);
  }
  Report(state, 1);
}
BENCHMARK(BM_RecordSheet)->Unit(benchmark::kMillisecond);

// Draws a recorded sheet at the given dpi (the image is reused).
void BM_DrawSheet(benchmark::State& state) {
  const int dpi = static_cast<int>(state.range(0));
  TdzPreview preview;
  ClipToLabels(preview);
  RecordSheet(preview);
  QImage image(preview.PaperPixels(dpi), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter p(&image);
    preview.DrawPage(p, 1, dpi, QPoint(), true);
  }
  Report(state, 1);
}
BENCHMARK(BM_DrawSheet)->Arg(96)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_RecordAndDrawSheet(benchmark::State& state) {
  const int dpi = static_cast<int>(state.range(0));
  TdzPreview preview;
  ClipToLabels(preview);
  QImage image(preview.PaperPixels(dpi), QImage::Format_RGB32);
  for (auto _ : state) {
    preview.Clear();
    RecordSheet(preview);
    image.fill(Qt::white);
    QPainter p(&image);
    preview.DrawPage(p, 1, dpi, QPoint(), true);
  }
  Report(state, 1);
}
BENCHMARK(BM_RecordAndDrawSheet)->Arg(96)->Arg(600)->Unit(benchmark::kMillisecond);

// Records 100 sheets (each new page renders the last one's screen picture,
// as the preview does) and writes them to one PDF.
void BM_WritePdf100Pages(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.pdf"));
  for (auto _ : state) {
    TdzPreview preview;
  ClipToLabels(preview);
    for (int page = 0; page < 100; ++page) {
      if (page > 0) preview.NewPage();
      RecordSheet(preview);
    }
    if (!preview.PrintToPdf(path)) state.SkipWithError("PDF could not be written");
  }
  Report(state, 100);
}
BENCHMARK(BM_WritePdf100Pages)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
