// Converting a comma-separated file of 100,000 rows into a data file, as the
// copy window runs it (totals counted first, progress every few hundred
// rows) and as a script runs it without progress. Reports rows per second
// and the peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "data/import/ConvertDataFile.h"

using namespace ornis;

namespace {

constexpr int kRows = 100000;

double PeakMegabytes() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024.0;
}

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

// An address list with quoted fields, some with commas, quotes and line
// breaks, made once per run.
const QString& SourceFile() {
  static QString path;
  if (!path.isEmpty()) return path;
  path = Folder().filePath(QStringLiteral("members.csv"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) std::abort();
  QByteArray out = "Name,Company,Address,Phone,Mail,Postal code,Note,Amount\r\n";
  for (int i = 0; i < kRows; ++i) {
    out += QStringLiteral("회원 %1,\"Company %2, Ltd.\",\"%3 Main street, Seoul\",010-%4,m%1@example.org,%5,"
                          "\"said \"\"hello\"\"\r\nsecond line\",%6\r\n")
               .arg(i)
               .arg(i % 977)
               .arg(i % 4001)
               .arg(i % 10000, 4, 10, QLatin1Char('0'))
               .arg(10000 + i % 90000)
               .arg(i * 0.25)
               .toUtf8();
    if (out.size() > (1 << 20)) {
      f.write(out);
      out.clear();
    }
  }
  f.write(out);
  return path;
}

void Convert(benchmark::State& state, bool withProgress) {
  const QString source = SourceFile();
  const QString target = Folder().filePath(QStringLiteral("members.sqlite"));
  qint64 rows = 0;
  for (auto _ : state) {
    ConvertOptions options;
    qint64 reports = 0;
    if (withProgress) options.progress = [&](const ConvertProgress&) { ++reports; };
    const ConvertResult r = ConvertDataFile(source, target, 3, options);
    if (!r.ok || r.rows != kRows) {
      state.SkipWithError(r.reason.toUtf8().constData());
      return;
    }
    rows += r.rows;
    benchmark::DoNotOptimize(reports);
  }
  state.counters["rows/s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
  state.counters["peak_MB"] = PeakMegabytes();
}

void BM_ConvertCsvWithProgress(benchmark::State& state) { Convert(state, true); }
void BM_ConvertCsvQuiet(benchmark::State& state) { Convert(state, false); }

BENCHMARK(BM_ConvertCsvWithProgress)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ConvertCsvQuiet)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
