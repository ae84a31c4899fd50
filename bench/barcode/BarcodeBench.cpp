// Encoding and drawing speed of the barcode engine for EAN-13, Code 128 and
// Code 39, measured in the same run as libzint encoding and drawing the same
// texts (items_per_second: symbols per second). Encoding is text to module
// string (normalise, check, build). Drawing paints anti-aliased digits sized
// to the symbol; libzint's raster output uses its small bitmap font, so the
// two drawings are not the same work and are shown side by side only.
// Numbers mean something in a Release build only:
//   cmake -B build-rel -DCMAKE_BUILD_TYPE=Release -DORNIS_BUILD_TESTS=OFF && cmake --build build-rel --target bench_barcode
//   QT_QPA_PLATFORM=offscreen build-rel/bench/barcode/bench_barcode
#include <benchmark/benchmark.h>
#include <zint.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "barcode/BarcodeText.h"
#include "barcode/Ean.h"
#include "barcode/ModuleString.h"
#include "core/Fonts.h"

namespace {

using namespace ornis;

enum Kind { kEan13 = 0, kCode128 = 1, kCode39 = 2 };

// 64 texts per kind from a fixed sequence: the same texts for both engines.
const std::vector<std::string>& Texts(int kind) {
  static const std::vector<std::vector<std::string>> texts = [] {
    std::vector<std::vector<std::string>> out(3);
    std::uint32_t x = 12345;
    auto next = [&x] {
      x = x * 1103515245u + 12345u;
      return (x >> 16) & 0x7FFF;
    };
    static const char kCode39Set[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    for (int i = 0; i < 64; ++i) {
      std::string ean, c128, c39;
      for (int k = 0; k < 12; ++k) ean += static_cast<char>('0' + next() % 10);
      for (int k = 0; k < 12; ++k) c128 += static_cast<char>(' ' + next() % 95);
      for (int k = 0; k < 12; ++k) c39 += kCode39Set[next() % 43];
      out[kEan13].push_back(ean);
      out[kCode128].push_back(c128);
      out[kCode39].push_back(c39);
    }
    return out;
  }();
  return texts[static_cast<std::size_t>(kind)];
}

TTypBarCode OrnisType(int kind) { return kind == kEan13 ? bcEan13 : kind == kCode128 ? bcCode128 : bcCode39Standard; }
int ZintType(int kind) { return kind == kEan13 ? BARCODE_EANX : kind == kCode128 ? BARCODE_CODE128 : BARCODE_CODE39; }
const char* KindName(int kind) { return kind == kEan13 ? "EAN-13" : kind == kCode128 ? "Code 128" : "Code 39"; }

void EncodeOrnis(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const TTypBarCode type = OrnisType(kind);
  std::vector<QString> texts;
  for (const std::string& t : Texts(kind)) texts.push_back(QString::fromStdString(t));
  const TModuleOptions options;
  for (auto _ : state) {
    for (const QString& t : texts) {
      const TBarcodeCheck check = CheckBarCode(type, NormalizeBarCode(type, t));
      const TBarcodeModules m = BuildModules(type, check.text, options);
      benchmark::DoNotOptimize(m.modules.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
  state.SetLabel(KindName(kind));
}

void EncodeZint(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::vector<std::string>& texts = Texts(kind);
  zint_symbol* symbol = ZBarcode_Create();
  for (auto _ : state) {
    for (const std::string& t : texts) {
      ZBarcode_Clear(symbol);
      symbol->symbology = ZintType(kind);
      const int rc = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(t.data()), static_cast<int>(t.size()));
      if (rc >= ZINT_ERROR) state.SkipWithError(symbol->errtxt);
      benchmark::DoNotOptimize(symbol->width);
    }
  }
  ZBarcode_Delete(symbol);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
  state.SetLabel(KindName(kind));
}

// Each symbol with its digits, two pixels per module: either painted onto a
// page that already exists (as the screen and the printer get it), or as a
// new bitmap of its own (what libzint's raster output makes).
void DrawOrnis(benchmark::State& state, bool newBitmap) {
  const int kind = static_cast<int>(state.range(0));
  TEan ean;
  ean.SetTypBarCode(OrnisType(kind));
  ean.SetSecurity(true);
  ean.SetAutoSize(false);
  std::vector<QString> texts;
  for (const std::string& t : Texts(kind)) texts.push_back(QString::fromStdString(t));
  QImage page(QSize(600, 200), QImage::Format_RGB32);
  page.fill(Qt::white);
  for (auto _ : state) {
    for (const QString& t : texts) {
      ean.SetBarCode(t);
      ean.SetSize(QSize(2 * (ean.MinWidth() - 1), 120));
      if (newBitmap) {
        const QImage image = ean.ToImage();
        benchmark::DoNotOptimize(image.constBits());
      } else {
        QPainter painter(&page);
        ean.PaintTo(painter, QRect(QPoint(0, 0), ean.Size()));
      }
    }
    benchmark::ClobberMemory();
  }
  if (ean.LastPaintError() != erOK) state.SkipWithError("not drawn");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
  state.SetLabel(KindName(kind));
}

void DrawOrnisOnPage(benchmark::State& state) { DrawOrnis(state, false); }
void DrawOrnisBitmap(benchmark::State& state) { DrawOrnis(state, true); }

void DrawZint(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::vector<std::string>& texts = Texts(kind);
  zint_symbol* symbol = ZBarcode_Create();
  for (auto _ : state) {
    for (const std::string& t : texts) {
      ZBarcode_Clear(symbol);
      symbol->symbology = ZintType(kind);
      const int rc = ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(t.data()),
                                                static_cast<int>(t.size()), 0);
      if (rc >= ZINT_ERROR) state.SkipWithError(symbol->errtxt);
      benchmark::DoNotOptimize(symbol->bitmap);
    }
  }
  ZBarcode_Delete(symbol);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
  state.SetLabel(KindName(kind));
}

BENCHMARK(EncodeOrnis)->DenseRange(0, 2);
BENCHMARK(EncodeZint)->DenseRange(0, 2);
BENCHMARK(DrawOrnisOnPage)->DenseRange(0, 2);
BENCHMARK(DrawOrnisBitmap)->DenseRange(0, 2);
BENCHMARK(DrawZint)->DenseRange(0, 2);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ornis::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
