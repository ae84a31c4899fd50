// 10,000 QR codes of 100 characters, as a merge makes them: each record's
// text is encoded (libzint) and the symbol drawn by our renderer into a
// 25 mm box of a 300 dpi label image, the way a printed page gets it.
//   bench_barcode2d --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <vector>

#include "barcode/SymbolDrawing.h"
#include "barcode/SymbolEncoder.h"
#include "objects/Barcode.h"

namespace {

constexpr int kRecords = 10000;

// The merge's texts: 100 characters per record, a contact card.
const std::vector<QString>& Records() {
  static const std::vector<QString> records = [] {
    std::vector<QString> r;
    r.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
      QString text = QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nFN:Member %1\nTEL:010-%2\nEMAIL:m%1@example.com\nEND:VCARD\n")
                         .arg(i, 5, 10, QLatin1Char('0'))
                         .arg(1000000 + i * 7);
      text = text.leftJustified(100, QLatin1Char(' '), true);
      r.push_back(text);
    }
    return r;
  }();
  return records;
}

void EncodeOnly(benchmark::State& state) {
  const auto& records = Records();
  for (auto _ : state) {
    for (const QString& text : records) {
      const ornis::TSymbolEncoding e = ornis::EncodeSymbol(ornis::bcQRCode, text, {});
      if (e.error != ornis::erOK) state.SkipWithError("encoding failed");
      benchmark::DoNotOptimize(e.matrix.dark.data());
    }
  }
  state.counters["codes/s"] = benchmark::Counter(double(records.size()) * state.iterations(), benchmark::Counter::kIsRate);
}

// What a merge does per label: the object's symbol for the record's text,
// then the page renderer drawing it at the printer's resolution.
void EncodeAndDraw(benchmark::State& state) {
  const auto& records = Records();
  constexpr int kBox = 295;  // 25 mm at 300 dpi
  QImage label(kBox + 20, kBox + 20, QImage::Format_RGB32);
  ornis::TBarcodeEngineValues values;
  values.TypBarCode = ornis::bcQRCode;
  for (auto _ : state) {
    for (const QString& text : records) {
      values.BarCode = text;
      const auto symbol = ornis::RenderBarcodeSymbol(values);
      label.fill(Qt::white);
      QPainter p(&label);
      symbol->Draw(p, QRectF(10, 10, kBox, kBox));
    }
  }
  state.counters["codes/s"] = benchmark::Counter(double(records.size()) * state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(EncodeOnly)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(EncodeAndDraw)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
