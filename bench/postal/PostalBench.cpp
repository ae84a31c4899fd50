// The postal-code search on a table of 1,000,000 rows: prefix searches by
// code and by town (answered through the indexes), the first rows of an
// empty keyword (never the whole table), and the contains-anywhere fallback
// (a full scan). Each reports the rows it returned and the peak resident
// memory of the process; building the table is reported once.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "data/DataConnection.h"
#include "data/DataFiles.h"
#include "data/postal/PostalDatabase.h"
#include "data/postal/ZipCodeSearch.h"

using namespace ornis;

namespace {

constexpr int kRows = 1000000;

double PeakMegabytes() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024.0;
}

// Town names of two syllables (first from the first half of the list, second
// from the other half) and a number: 20,000 towns, 50 rows each.
const char16_t* const kSyllables[] = {u"가", u"나", u"다", u"라", u"마", u"바", u"사", u"아", u"자", u"차",
                                      u"카", u"타", u"파", u"하", u"강", u"남", u"동", u"서", u"북", u"중",
                                      u"신", u"구", u"성", u"내", u"천", u"산", u"평", u"원", u"곡", u"리",
                                      u"포", u"진", u"양", u"안", u"광", u"명", u"덕", u"송", u"월", u"봉"};
const char16_t* const kProvinces[] = {u"서울", u"부산", u"대구", u"인천", u"광주", u"대전", u"울산", u"세종", u"경기",
                                      u"강원", u"충북", u"충남", u"전북", u"전남", u"경북", u"경남", u"제주"};

QString Town(int t) {
  return QString::fromUtf16(kSyllables[t % 20]) + QString::fromUtf16(kSyllables[20 + (t / 20) % 20]) +
         QString::number(t / 400 + 1) + QStringLiteral("동");
}

// The database, made once per run with the program's own code.
const QString& Database() {
  static QTemporaryDir dir;
  static QString path;
  if (!path.isEmpty()) return path;
  path = dir.filePath(QStringLiteral("Postal.sqlite"));
  QElapsedTimer timer;
  timer.start();
  CreateDataFileAtomically(path, kPostalApplicationId, kPostalFileVersion, [](DataConnection& c) {
    CreatePostalTables(c, PostalInfo{false, QStringLiteral("benchmark")});
    c.Transaction([&] {
      for (int i = 0; i < kRows; ++i) {
        // Codes and towns in an order unrelated to insertion.
        const int code = static_cast<int>((static_cast<qint64>(i) * 7919) % kRows);
        const int town = static_cast<int>((static_cast<qint64>(i) * 104729) % 20000);
        c.InsertRow(kZipTable, {{QStringLiteral("ZIPCODE"), QStringLiteral("%1").arg(code, 6, 10, QLatin1Char('0'))},
                                {QStringLiteral("SI"), QString::fromUtf16(kProvinces[town % 17])},
                                {QStringLiteral("GU"), QStringLiteral("%1구").arg(town % 25)},
                                {QStringLiteral("DONG"), Town(town)},
                                {QStringLiteral("BUNJI"), QStringLiteral("%1~%2").arg(i % 900).arg(i % 900 + 20)},
                                {QStringLiteral("HO"), i % 3 ? QString() : QStringLiteral("%1동").arg(i % 12)}});
      }
    });
    CreatePostalIndexes(c);
  });
  std::fprintf(stderr, "postal table of %d rows made in %.1f s\n", kRows, timer.elapsed() / 1000.0);
  return path;
}

struct Fixture {
  Fixture() {
    OpenPostalDatabase(conn, Database());
    search.SetConnection(&conn);
  }
  DataConnection conn{QStringLiteral("bench")};
  ZipCodeSearch search;
};

void Run(benchmark::State& state, int kind, const QStringList& keywords) {
  Fixture f;
  qint64 rows = 0;
  int i = 0;
  for (auto _ : state) {
    f.search.SetKind(kind);
    f.search.SetKeyword(keywords[i++ % keywords.size()]);
    f.search.Search();
    rows += f.search.RowCount();
    benchmark::DoNotOptimize(f.search.PostalCodeText());
  }
  state.counters["rows_per_search"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
  state.counters["more"] = f.search.HasMore() ? 1 : 0;
  state.counters["peak_MB"] = PeakMegabytes();
}

// Five digits of a code: about ten rows.
void BM_PrefixByCode5(benchmark::State& state) {
  Run(state, zkPostalCode, {QStringLiteral("13508"), QStringLiteral("46340"), QStringLiteral("612-02"),
                            QStringLiteral("00123"), QStringLiteral("99999")});
}
// Three digits: about 1,000 rows.
void BM_PrefixByCode3(benchmark::State& state) {
  Run(state, zkPostalCode, {QStringLiteral("135"), QStringLiteral("463"), QStringLiteral("612")});
}
// A town name: its 50 rows; two syllables: about 1,000 rows (capped).
void BM_PrefixByTown(benchmark::State& state) {
  Run(state, zkAddress, {Town(123), Town(4567), Town(19999)});
}
void BM_PrefixByTownShort(benchmark::State& state) {
  Run(state, zkAddress, {Town(123).left(2), Town(4567).left(2)});
}
// The whole table asked for: the first 1,000 rows in the kind's order.
void BM_EmptyKeyword(benchmark::State& state) { Run(state, static_cast<int>(state.range(0)), {QString()}); }
// Only inside the names: the prefix query finds nothing, the contains query
// scans the table (and stops at the limit).
void BM_ContainsFallback(benchmark::State& state) {
  Run(state, zkAddress, {QString::fromUtf16(kSyllables[25]) + QStringLiteral("7")});
}
// Nothing anywhere: both queries over the whole table.
void BM_NotFound(benchmark::State& state) { Run(state, zkAddress, {QStringLiteral("없는동")}); }

}  // namespace

BENCHMARK(BM_PrefixByCode5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefixByCode3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefixByTown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefixByTownShort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyKeyword)->Arg(zkPostalCode)->Arg(zkAddress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContainsFallback)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NotFound)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Database();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
