// One A4 sheet of the 2 x 8 product whose label holds 200 objects of one
// kind, printed as 16 labels: 3,200 objects on the page. BM_Record_<kind>
// records the page in a preview; BM_RecordToPdf_<kind> also writes it to a
// PDF file. Each reports the seconds of wall and CPU time (user + system of
// the whole process) per iteration and the process's resident high-water
// mark, and the size of the preview's screen picture of the page; run a
// single kind per process (run_kinds.sh) for a peak that belongs to that
// kind alone.
//
//   bench_page_objects --render <kind> <folder>
// draws the page of one kind into PNG files and a PDF (see RenderKind).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTextStream>
#include <chrono>
#include <functional>
#include <map>

#include "core/Fonts.h"
#include "designer/Designer.h"
#include "objects/Barcode.h"
#include "objects/GradRect.h"
#include "objects/Label.h"
#include "objects/WordArt.h"
#include "objects/ZipBarcode.h"
#include "print/PostalBarcode.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"

using namespace ornis;

namespace {

constexpr int kObjectsPerLabel = 200;
constexpr int kLabels = 16;

// The resident high-water mark of the process (VmHWM), in megabytes.
double PeakMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  QTextStream in(&status);
  for (QString line = in.readLine(); !line.isNull(); line = in.readLine())
    if (line.startsWith(QLatin1String("VmHWM:")))  // "VmHWM:    12345 kB"
      return line.mid(6).trimmed().section(QLatin1Char(' '), 0, 0).toDouble() / 1024.0;
  return 0;
}

double ProcessCpuSeconds() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return s(r.ru_utime) + s(r.ru_stime);
}

// Object i of a label: ten columns, twenty rows, overlapping where the
// object is larger than its cell.
struct Cell {
  Extended Left, Top;
};
Cell CellOf(int i) { return {2 + (i % 10) * 9.5L, 1 + (i / 10) * 1.5L}; }

void AddTexts(TdzDesigner& d) {
  for (int i = 0; i < kObjectsPerLabel; ++i) {
    auto* t = static_cast<TDZLabel*>(d.CreateObject(otLabel));
    TFont font = t->Font();
    font.Name = QStringLiteral("Arial");
    font.Size = 8;
    t->SetFont(font);
    t->SetAutoSize(false);
    t->SetCaption(QStringLiteral("Item %1").arg(i + 1));
    const Cell c = CellOf(i);
    t->SetObjectBounds(c.Left, c.Top, 12, 4);
  }
}

void AddWordArt(TdzDesigner& d) {
  for (int i = 0; i < kObjectsPerLabel; ++i) {
    auto* w = static_cast<TDZWordArt*>(d.CreateObject(otWordArt));
    TFont font = w->Font();
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    w->SetFont(font);
    w->SetCaption(QStringLiteral("Art %1").arg(i + 1));
    w->SetAngle(15);
    w->SetShowShadow(true);
    w->SetShadow3D(true);
    w->SetTotal3DStep(10);
    w->SetShadowDistance(1.5L);
    const Cell c = CellOf(i);
    w->SetObjectBounds(c.Left, c.Top, 14, 6);
  }
}

void AddBarcodes(TdzDesigner& d) {
  for (int i = 0; i < kObjectsPerLabel; ++i) {
    auto* b = static_cast<TDZBarcode*>(d.CreateObject(otBarcode));
    b->SetTypBarCode(bcCode128);
    b->SetDataGubun(dgSerial);
    b->SetPrefix(QStringLiteral("SN"));
    b->SetStartNo(100000 + i * 1000);
    b->SetStepNo(1);
    b->SetShowLabels(true);
    const Cell c = CellOf(i);
    b->SetObjectBounds(c.Left, c.Top, 20, 8);
  }
}

void AddPostalBarcodes(TdzDesigner& d) {
  for (int i = 0; i < kObjectsPerLabel; ++i) {
    auto* z = static_cast<TDZZipBarcode*>(d.CreateObject(otZipBarcode));
    z->SetZipCode(QStringLiteral("%1").arg(100000 + i * 37, 6, 10, QLatin1Char('0')));
    const Cell c = CellOf(i);
    z->SetObjectBounds(c.Left / 4, c.Top, kPostalObjectWidthMM, kPostalObjectHeightMM);
  }
}

void AddGradients(TdzDesigner& d) {
  for (int i = 0; i < kObjectsPerLabel; ++i) {
    auto* g = static_cast<TDZGradRect*>(d.CreateObject(otGradRect));
    g->SetStartColor(0x00804000 + i);
    g->SetEndColor(clWhite);
    g->SetDirection(static_cast<TGradDirection>(i % 4));
    g->SetShowFrame(i % 2 == 0);
    const Cell c = CellOf(i);
    g->SetObjectBounds(c.Left, c.Top, 9, 3);
  }
}

// The design: the default product with one label's objects, printing one
// sheet of labels.
struct Sheet {
  TdzDesigner designer;
  explicit Sheet(const std::function<void(TdzDesigner&)>& addObjects) {
    designer.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
    addObjects(designer);
    designer.PrintSettings.PrintKind = pkLabels;
    designer.PrintSettings.PrintLabelCount = kLabels;
  }
  int Record(TdzPreview& preview) {
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    return designer.PrintToPreview(preview, false, false, false).LabelsPrinted;
  }
};

void RunSheet(benchmark::State& state, const std::function<void(TdzDesigner&)>& addObjects, bool toPdf) {
  Sheet sheet(addObjects);
  QTemporaryDir dir;
  const QString pdfPath = dir.filePath(QStringLiteral("page.pdf"));
  double recordWall = 0, pdfWall = 0, cpu = 0;
  int objects = 0;
  qint64 pdfBytes = 0, pictureBytes = 0;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    TdzPreview preview;
    if (sheet.Record(preview) != kLabels) state.SkipWithError("the sheet was not recorded");
    const auto t1 = std::chrono::steady_clock::now();
    objects = static_cast<int>(preview.Page(1).Objects.size());
    pictureBytes = preview.Page(1).Picture.size();
    if (toPdf && !preview.PrintToPdf(pdfPath)) state.SkipWithError("PDF output failed");
    const auto t2 = std::chrono::steady_clock::now();
    recordWall += std::chrono::duration<double>(t1 - t0).count();
    pdfWall += std::chrono::duration<double>(t2 - t1).count();
    cpu += ProcessCpuSeconds() - cpu0;
    if (toPdf) pdfBytes = QFileInfo(pdfPath).size();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["objects"] = objects;
  state.counters["record_s"] = recordWall / n;
  // The preview's screen picture of the page.
  state.counters["picture_KB"] = pictureBytes / 1024.0;
  if (toPdf) {
    state.counters["pdf_s"] = pdfWall / n;
    state.counters["pdf_KB"] = pdfBytes / 1024.0;
  }
  state.counters["cpu_s"] = cpu / n;
  state.counters["peak_MB"] = PeakMegabytes();
}

// The page of a kind drawn at 96, 300 and 600 dpi (PNG) and written to PDF,
// into a folder: two builds' outputs can be compared file by file.
int RenderKind(const QString& kind, const QString& folder) {
  const std::map<QString, std::function<void(TdzDesigner&)>> kinds = {
      {QStringLiteral("Text"), AddTexts},         {QStringLiteral("WordArt"), AddWordArt},
      {QStringLiteral("Barcode"), AddBarcodes},   {QStringLiteral("PostalBarcode"), AddPostalBarcodes},
      {QStringLiteral("Gradient"), AddGradients}};
  const auto it = kinds.find(kind);
  if (it == kinds.end()) return 2;
  Sheet sheet(it->second);
  TdzPreview preview;
  if (sheet.Record(preview) != kLabels) return 1;
  for (int dpi : {96, 300, 600})
    if (!preview.RenderPageImage(1, dpi).save(QStringLiteral("%1/%2-%3.png").arg(folder, kind).arg(dpi))) return 1;
  // The preview's screen picture played back, beside the page drawn at the
  // same resolution.
  const QPicture& picture = preview.Page(1).Picture;
  QImage screen(picture.boundingRect().size(), QImage::Format_RGB32);
  screen.fill(Qt::white);
  {
    QPainter painter(&screen);
    painter.drawPicture(0, 0, picture);
  }
  if (!screen.save(QStringLiteral("%1/%2-screen.png").arg(folder, kind))) return 1;
  return preview.PrintToPdf(QStringLiteral("%1/%2.pdf").arg(folder, kind)) ? 0 : 1;
}

#define ORNIS_PAGE_BENCH(kind, add)                                                                   \
  void BM_Record_##kind(benchmark::State& s) { RunSheet(s, add, false); }                            \
  void BM_RecordToPdf_##kind(benchmark::State& s) { RunSheet(s, add, true); }                        \
  BENCHMARK(BM_Record_##kind)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();         \
  BENCHMARK(BM_RecordToPdf_##kind)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

ORNIS_PAGE_BENCH(Text, AddTexts)
ORNIS_PAGE_BENCH(WordArt, AddWordArt)
ORNIS_PAGE_BENCH(Barcode, AddBarcodes)
ORNIS_PAGE_BENCH(PostalBarcode, AddPostalBarcodes)
ORNIS_PAGE_BENCH(Gradient, AddGradients)

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  const QStringList args = app.arguments();
  if (args.size() == 4 && args.at(1) == QLatin1String("--render")) return RenderKind(args.at(2), args.at(3));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
