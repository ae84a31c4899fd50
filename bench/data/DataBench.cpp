// Address books of 100,000 members: opening one, walking it with a sorted
// and filtered cursor, locating a member, and exporting it to CSV. Each
// reports rows per second and the peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "data/CsvExport.h"
#include "data/CursorTableModel.h"
#include "data/DataCursor.h"
#include "data/DataFiles.h"
#include "data/DataModule.h"

using namespace ornis;

namespace {

// Each member i goes into group 1 + i % 20, which gives 5,000 members per group.
constexpr int kMembers = 100000;
constexpr int kGroups = 20;

// ru_maxrss is in kilobytes on Linux; it is the peak of the whole process, so it never falls from
// one benchmark to the next.
double PeakMegabytes() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024.0;
}

// The address book, made once per run with the program's own code.
const QString& AddressBook() {
  // The folder and path are static: the first call builds the file, later calls return the path at
  // once, and the folder is removed at program exit.
  static QTemporaryDir dir;
  static QString path;
  if (!path.isEmpty()) return path;
  path = dir.filePath(QStringLiteral("big.sqlite"));
  TfmDM dm{Folders()};
  dm.connPavorin.Open(QStringLiteral(ORNIS_CATALOGUE), true);
  // The file is created with its tables first, then filled through a second connection.
  CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion,
                           [&](DataConnection& c) { dm.CreateAddressBookTables(c); });
  DataConnection c(QStringLiteral("fill"));
  c.Open(path);
  // All 100,000 inserts run in one transaction.
  c.Transaction([&] {
    for (int g = 0; g < kGroups; ++g)
      c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("Group %1").arg(g)}});
    for (int i = 0; i < kMembers; ++i) {
      // Names in an order unrelated to insertion, so that sorting has work.
      const int n = static_cast<int>((static_cast<qint64>(i) * 7919) % kMembers);
      // i % 3 == 0 marks 33,334 of the 100,000 members as Checked.
      c.InsertRow(kMemberTable, {{QStringLiteral("Group_No"), 1 + i % kGroups},
                                 {QStringLiteral("Checked"), i % 3 == 0},
                                 {QStringLiteral("이름"), QStringLiteral("회원 %1").arg(n, 6, 10, QLatin1Char('0'))},
                                 {QStringLiteral("집우편번호"), QStringLiteral("%1-%2").arg(100 + i % 900).arg(i % 1000, 3, 10, QLatin1Char('0'))},
                                 {QStringLiteral("집주소"), QStringLiteral("서울특별시 중구 세종대로 %1, \"본관\" %2호").arg(i % 500).arg(i)},
                                 {QStringLiteral("휴대폰"), QStringLiteral("010-%1-%2").arg(1000 + i % 9000).arg(i % 10000)},
                                 {QStringLiteral("메모"), QStringLiteral("첫 줄\n둘째 줄, 쉼표")}});
    }
  });
  return path;
}

// Items per second is iterations times rows; the rows counter shows the count from the last
// iteration.
void Report(benchmark::State& state, qint64 rows) {
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["peak_MB"] = PeakMegabytes();
}

// Each iteration times a new connection and opening the member table, not only reading it.
void BM_OpenAddressBook(benchmark::State& state) {
  const QString path = AddressBook();
  int rows = 0;
  for (auto _ : state) {
    DataConnection c(QStringLiteral("open"));
    c.Open(path);
    DataCursor members(&c);
    OpenMemberTable(members, 3, 0, QString());
    rows = members.RecordCount();
    benchmark::DoNotOptimize(members.FieldByName(QStringLiteral("이름")).Value());
  }
  Report(state, rows);
}

// The connection and cursor are opened once; only the table reopen and the walk are timed.
void BM_WalkSortedFiltered(benchmark::State& state) {
  DataConnection c(QStringLiteral("walk"));
  c.Open(AddressBook());
  DataCursor members(&c);
  int rows = 0;
  for (auto _ : state) {
    // The selected members (a third), by name.
    OpenMemberTable(members, 1, 0, QStringLiteral("[이름]"));
    rows = 0;
    for (members.First(); !members.Eof(); members.Next()) {
      benchmark::DoNotOptimize(members.FieldByName(QStringLiteral("이름")).AsString());
      ++rows;
    }
  }
  Report(state, rows);
}

void BM_Locate(benchmark::State& state) {
  DataConnection c(QStringLiteral("locate"));
  c.Open(AddressBook());
  DataCursor members(&c);
  OpenMemberTable(members, 3, 0, QStringLiteral("[이름]"));
  int i = 0;
  for (auto _ : state) {
    // i++ uses the value before the increment, so the first key is 회원 000000 and the second is (1
    // * 104729) % 100000 = 4729.
    const QString key = QStringLiteral("회원 %1").arg((i++ * 104729) % kMembers, 6, 10, QLatin1Char('0'));
    // left(8) keeps eight of the key's nine characters, for example 회원 00472.
    if (!members.Locate(QStringLiteral("이름"), key.left(8), {true, false})) state.SkipWithError("not found");
  }
  Report(state, members.RecordCount());
}

// Every iteration overwrites the same out.csv, which is removed with the temporary folder when the
// function returns.
void BM_ExportCsv(benchmark::State& state) {
  QTemporaryDir dir;
  DataConnection c(QStringLiteral("export"));
  c.Open(AddressBook());
  DataCursor members(&c);
  OpenMemberTable(members, 3, 0, QString());
  CursorTableModel grid(&members);
  for (auto _ : state) {
    if (!WriteGridCsv(grid, dir.filePath(QStringLiteral("out.csv")), CsvOptions())) state.SkipWithError("export failed");
  }
  Report(state, members.RecordCount());
}

// The iteration counts are fixed, so each run does the same amount of work.
BENCHMARK(BM_OpenAddressBook)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WalkSortedFiltered)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Locate)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
