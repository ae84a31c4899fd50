// The data window over an address book of 100,000 members in one group:
// the time to open it (groups, members, grid), to scroll the member grid
// through the whole book page by page at a stride, and to select (or
// deselect) every member of the group, which is one statement.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "core/Prompts.h"
#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataFiles.h"
#include "ui/datawindow/DataGrids.h"
#include "ui/datawindow/InputData.h"

namespace ornis {
namespace {

constexpr int kMembers = 100000;

// The file is made once for all benchmarks.
const QString& BookPath() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath(QStringLiteral("big.sqlite"));
    CreateDataFileAtomically(p, kDataFileApplicationId, kDataFileVersion, [](DataConnection& c) {
      c.ExecuteSql(kCreateGroupTable);
      c.ExecuteSql(MemberTableStatement(QStringLiteral(
          "[이름] VARCHAR(30), [집우편번호] VARCHAR(10), [집주소] VARCHAR(200), [집전화번호] VARCHAR(20), "
          "[전자우편] VARCHAR(100), [회사명] VARCHAR(50), [메모] MEMO")));
      c.ExecuteSql(kCreateMemberIndex);
      const qint64 g = c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), QStringLiteral("전체")}});
      c.Transaction([&] {
        for (int i = 0; i < kMembers; ++i)
          c.InsertRow(kMemberTable,
                      {{QStringLiteral("Group_No"), g},
                       {QStringLiteral("이름"), QStringLiteral("회원 %1").arg(i)},
                       {QStringLiteral("집우편번호"), QStringLiteral("%1-%2").arg(100 + i % 900).arg(i % 1000, 3, 10, QLatin1Char('0'))},
                       {QStringLiteral("집주소"), QStringLiteral("서울시 종로구 세종대로 %1번길 %2").arg(i % 300).arg(i)},
                       {QStringLiteral("집전화번호"), QStringLiteral("02-%1").arg(1000000 + i)},
                       {QStringLiteral("전자우편"), QStringLiteral("member%1@example.org").arg(i)},
                       {QStringLiteral("회사명"), QStringLiteral("회사 %1").arg(i % 5000)}});
      });
    });
    return p;
  }();
  return path;
}

struct TOpenWindow {
  ScriptedPrompts prompts;
  ScopedPrompts scope{&prompts};
  DataConnection conn{QStringLiteral("connData1")};
  std::unique_ptr<TfmInputData> w;
  TOpenWindow() {
    conn.Open(BookPath());
    w = std::make_unique<TfmInputData>(conn, kDataKindAddress);
    w->OpenedForLinking = false;
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
  }
  ~TOpenWindow() {
    w.reset();
    conn.Close();
  }
};

void BM_OpenDataWindow(benchmark::State& state) {
  BookPath();
  for (auto _ : state) {
    TOpenWindow open;
    open.w->dgMember()->viewport()->repaint();
    benchmark::DoNotOptimize(open.w->tbMember()->RecordCount());
    state.PauseTiming();
    if (open.w->tbMember()->RecordCount() != kMembers) state.SkipWithError("not every member shown");
    open.w.reset();  // closing is not timed
    state.ResumeTiming();
  }
  state.counters["members"] = kMembers;
}
BENCHMARK(BM_OpenDataWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every iteration shows 200 pages spread over the whole book (each page is
// read from the file when it is shown) and paints them.
void BM_ScrollMembers(benchmark::State& state) {
  TOpenWindow open;
  QScrollBar* bar = open.w->dgMember()->verticalScrollBar();
  constexpr int kPages = 200;
  int offset = 0;
  for (auto _ : state) {
    for (int p = 0; p < kPages; ++p) {
      bar->setValue(static_cast<int>(static_cast<long long>(bar->maximum()) * p / kPages) + offset);
      open.w->dgMember()->viewport()->repaint();
    }
    offset = (offset + 997) % 5000;  // other rows next time, beyond the cursor's cache
  }
  state.counters["pages"] = benchmark::Counter(kPages, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ScrollMembers)->Unit(benchmark::kMillisecond)->Iterations(5);

// "全部成员选择" on the current member: the opposite value for all 100,000.
void BM_SelectAllMembers(benchmark::State& state) {
  TOpenWindow open;
  for (auto _ : state) {
    open.w->SelectAllMembers();
    benchmark::DoNotOptimize(open.w->tbMember()->RecNo());
  }
  state.counters["members"] = kMembers;
}
BENCHMARK(BM_SelectAllMembers)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
}  // namespace ornis
