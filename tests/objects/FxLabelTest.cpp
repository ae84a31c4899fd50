// UDF text: token expansion with a fixed clock and locale, serial numbers
// over print runs, the UDF dialog, and design files.
#include <QFile>

#include "DataFieldTestSupport.h"
#include "core/CodePage.h"
#include "designer/DesignFile.h"
#include "designfile/DesignCodec.h"
#include "support/TestSupport.h"

using namespace ornis;
using namespace ornis::test;

namespace {

using FxLabel = DataSurface;

QDateTime At(int h, int m, int s = 0) { return QDateTime(QDate(2026, 12, 16), QTime(h, m, s)); }

// Prints n labels of the surface and gives the texts recorded on page 1.
QStringList PrintLabels(TdzDesigner& d, int n) {
  d.PrintSettings.PrintKind = pkLabels;
  d.PrintSettings.PrintLabelCount = n;
  TdzPreview preview;
  EXPECT_EQ(d.PrintToPreview(preview, false, false, false).LabelsPrinted, n);
  return TextsOnPage(preview, 1);
}

}  // namespace

TEST(UdfTokens, ExpandsEveryTokenInCapitalsOnly) {
  const TTokenClock zh = FixedClock();
  const TTokenClock ko = FixedClock(At(9, 5, 7), QLocale(QLocale::Korean, QLocale::SouthKorea));
  const TTokenClock noon = FixedClock(At(12, 30));
  const TTokenClock midnight = FixedClock(At(0, 15));
  const struct {
    const char* text;
    std::int64_t number;
    const TTokenClock& clock;
    const char* expected;
  } rows[] = {
      // The same token twice shows the same number in both places.
      {"{SERIALNO}-{SERIALNO}", 7, zh, "7-7"},
      {"No.{SERIALNO}", 2147483648LL, zh, "No.2147483648"},
      {"{SERIALNO}", -3, zh, "-3"},
      // Small letters are not tokens.
      {"{serialno} {Date:1} {time:1}", 7, zh, "{serialno} {Date:1} {time:1}"},
      {"{DATE:1}", 1, zh, "26-12-16"},
      {"{DATE:2}", 1, zh, "2026-12-16"},
      {"{DATE:3}", 1, zh, "2026年12月16日星期三"},
      {"{DATE:3}", 1, ko, "2026년 12월 16일 수요일"},
      {"{TIME:1}", 1, zh, "23:59"},
      {"{TIME:1}", 1, ko, "09:05"},
      {"{TIME:2}", 1, zh, "下午 11:59"},
      {"{TIME:2}", 1, ko, "오전 09:05"},
      {"{TIME:2}", 1, noon, "下午 12:30"},
      {"{TIME:2}", 1, midnight, "上午 12:15"},
      {"{TIME:3}", 1, zh, "23:59:58"},
      {"{TIME:3}", 1, ko, "09:05:07"},
      // Unknown numbers and broken tokens stay as typed.
      {"{DATE:4}{TIME:0}{SERIALNO{DATE:2", 1, zh, "{DATE:4}{TIME:0}{SERIALNO{DATE:2"},
      // The serial number is put in first: "{DATE:" + 1 + "}" then is a date token.
      {"{DATE:{SERIALNO}}", 1, zh, "26-12-16"},
      {"{SERIALNO}{SERIALNO}{DATE:2}{TIME:1}", 12, zh, "12122026-12-1623:59"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(ExpandTokens(QString::fromUtf8(r.text), r.number, r.clock), QString::fromUtf8(r.expected)) << r.text;
}

// The moment is read once per token kind that occurs, and again at every
// expansion: a run that passes midnight shows two dates.
TEST(UdfTokens, ClockIsReadOncePerTokenKindAndPerExpansion) {
  QDateTime now = At(23, 59, 59);
  int reads = 0;
  const TTokenClock clock{[&] {
                            ++reads;
                            const QDateTime t = now;
                            now = now.addSecs(1);
                            return t;
                          },
                          QLocale(QLocale::Chinese, QLocale::China)};
  EXPECT_EQ(ExpandTokens(QStringLiteral("{DATE:2}|{DATE:2}"), 1, clock), QStringLiteral("2026-12-16|2026-12-16"));
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(ExpandTokens(QStringLiteral("{DATE:2} {SERIALNO}"), 1, clock), QStringLiteral("2026-12-17 1"));
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(ExpandTokens(QStringLiteral("no tokens"), 1, clock), QStringLiteral("no tokens"));
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(ExpandTokens(QStringLiteral("{DATE:1}{TIME:3}{DATE:1}"), 1, clock), QStringLiteral("26-12-1700:00:0226-12-17"));
  EXPECT_EQ(reads, 4);
}

TEST(UdfTokens, PickerEntriesAndExampleLines) {
  const TTokenClock clock = FixedClock();
  const struct {
    TUdfToken token;
    const char* entry;
    const char* example;
  } rows[] = {
      {utSerialNo, "序列号 {SERIALNO} : 1, 2, 3, ...", "序列号, ex) 1, 2, 3, ..."},
      {utDate1, "日期1    {DATE:1} : YY-MM-DD", "日期, ex) 26-12-16"},
      {utDate2, "日期2    {DATE:2} : YYYY-MM-DD", "日期, ex) 2026-12-16"},
      {utDate3, "日期3    {DATE:3} : YYYY-MM-DD WEEK", "日期, ex) 2026年12月16日星期三"},
      {utTime1, "时间1    {TIME:1} : HH:MM", "时间, ex) 23:59"},
      {utTime2, "时间2    {TIME:2} : AM/PM HH:MM", "时间, ex) 下午 11:59"},
      {utTime3, "时间3    {TIME:3} : HH:MM:SS", "时间, ex) 23:59:58"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(UdfPickerEntry(r.token), QString::fromUtf8(r.entry));
    EXPECT_EQ(UdfExampleLine(r.token, clock), QString::fromUtf8(r.example));
    EXPECT_TRUE(UdfPickerEntry(r.token).contains(UdfTokenText(r.token)));
  }
}

// Start 1, step 2: three labels print 1, 3 and 5, and a new run starts at 1
// again; the surface keeps showing the first number.
TEST_F(FxLabel, SerialsAdvancePerLabelAndRestartEachRun) {
  TTokenClockOverride fixed(FixedClock());
  TDZFxLabel* fx = MakeFx(QStringLiteral("No.{SERIALNO} {DATE:1}"), 1, 2);
  EXPECT_EQ(fx->Caption(), QStringLiteral("No.1 26-12-16"));
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(PrintLabels(d, 3), QStringList({"No.1 26-12-16", "No.3 26-12-16", "No.5 26-12-16"}));
  }
  EXPECT_EQ(fx->Caption(), QStringLiteral("No.1 26-12-16"));
  // Start 7 with the token twice.
  TDZFxLabel* twice = MakeFx(QStringLiteral("{SERIALNO}/{SERIALNO}"), 7, 1, 50, 10);
  EXPECT_EQ(twice->Caption(), QStringLiteral("7/7"));
  EXPECT_EQ(PrintLabels(d, 2), QStringList({"No.1 26-12-16", "7/7", "No.3 26-12-16", "8/8"}));
}

// The stored start and step are 32-bit; the running number is wider, so a
// run goes on past 2147483647 instead of wrapping to negative numbers.
TEST_F(FxLabel, SerialsGoOnPastTheThirtyTwoBitRange) {
  MakeFx(QStringLiteral("{SERIALNO}"), 2147483646, 1);
  MakeFx(QStringLiteral("{SERIALNO}"), 2147483647, 2147483647, 50, 10);
  EXPECT_EQ(PrintLabels(d, 3), QStringList({"2147483646", "2147483647", "2147483647", "4294967294", "2147483648",
                                            "6442450941"}));
}

// The text boxes carry the object's look: background only when opaque.
TEST_F(FxLabel, PrintsTheBoxWithItsBackground) {
  TDZFxLabel* fx = MakeFx(QStringLiteral("{SERIALNO}"), 3, 1, 5, 10);
  fx->SetAlignment(taCenter);
  fx->SetLayout(tlBottom);
  fx->SetTransparent(false);
  fx->SetColor(0x0000FFFF);
  d.PrintSettings.PrintLabelCount = 1;
  TdzPreview preview;
  d.PrintToPreview(preview, false, false, false);
  const auto boxes = TextBoxesOnPage(preview, 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->Text, QStringLiteral("3"));
  EXPECT_EQ(boxes[0]->Brush, (TdzBrush{0x0000FFFF, bsSolid}));
  EXPECT_EQ(boxes[0]->Alignment, taCentre);
  EXPECT_EQ(boxes[0]->VerticalLayout, vlBottom);
  EXPECT_EQ(boxes[0]->Left, 1000);   // 5 + 5 mm
  EXPECT_EQ(boxes[0]->Right, 5000);  // + 40 mm
  fx->SetTransparent(true);
  TdzPreview clear;
  d.PrintToPreview(clear, false, false, false);
  EXPECT_EQ(TextBoxesOnPage(clear, 1).at(0)->Brush.Style, bsClear);
}

// The dialog: its title, the values it starts from, OK applying them with
// the serial values rounded, and Cancel discarding a new UDF text.
TEST_F(FxLabel, DialogAppliesOrDiscards) {
  TTokenClockOverride fixed(FixedClock());
  dialogs.onFx = [](TFxLabelDialogValues& v) {
    v.TokenStr = QStringLiteral("Box {SERIALNO} of {DATE:2}");
    v.StartNo = 2.5L;  // halves to even
    v.StepNo = 3.5L;
    v.EndNo = 99;
    v.Alignment = 1;
    v.Layout = 2;
    v.AutoSize = false;
    v.Transparent = false;
    v.Color = 0x00FFC0C0;
  };
  d.SetModified(false);
  auto* fx = dynamic_cast<TDZFxLabel*>(d.CreateObjectInRect(otFxLabel, QRect(10, 10, 150, 14)));
  ASSERT_NE(fx, nullptr);
  ASSERT_EQ(dialogs.fxTitles.size(), 1u);
  EXPECT_EQ(dialogs.fxTitles[0], QStringLiteral("UDF 文字列 属性"));
  const TFxLabelDialogValues& given = dialogs.fxGiven[0];
  EXPECT_TRUE(given.TokenStr.isEmpty());
  EXPECT_EQ(given.StartNo, 1);
  EXPECT_EQ(given.StepNo, 1);
  EXPECT_EQ(given.EndNo, 0);
  EXPECT_EQ(fx->TokenStr(), QStringLiteral("Box {SERIALNO} of {DATE:2}"));
  EXPECT_EQ(fx->StartNo(), 2);
  EXPECT_EQ(fx->StepNo(), 4);
  EXPECT_EQ(fx->EndNo(), 99);
  EXPECT_EQ(fx->Caption(), QStringLiteral("Box 2 of 2026-12-16"));
  EXPECT_EQ(fx->Alignment(), taCenter);
  EXPECT_EQ(fx->Layout(), tlBottom);
  EXPECT_FALSE(fx->Transparent());
  EXPECT_EQ(fx->Color(), 0x00FFC0C0u);
  EXPECT_TRUE(fx->WordWrap());
  EXPECT_TRUE(d.Modified());
  EXPECT_EQ(PrintLabels(d, 2), QStringList({"Box 2 of 2026-12-16", "Box 6 of 2026-12-16"}));

  // A property edit starts from the object's values; Cancel changes nothing.
  dialogs.ok = false;
  d.SetModified(false);
  EXPECT_FALSE(fx->Edit(2));
  EXPECT_EQ(dialogs.fxGiven.back().TokenStr, QStringLiteral("Box {SERIALNO} of {DATE:2}"));
  EXPECT_EQ(dialogs.fxGiven.back().StartNo, 2);
  EXPECT_EQ(dialogs.fxGiven.back().Alignment, 1);
  EXPECT_EQ(dialogs.fxGiven.back().Layout, 2);
  EXPECT_FALSE(d.Modified());
  const int before = d.ObjectCount();
  EXPECT_EQ(d.CreateObjectInRect(otFxLabel, QRect(10, 40, 150, 14)), nullptr);
  EXPECT_EQ(d.ObjectCount(), before);
}

// Read from a design, the caption is the token text expanded with the start
// number at that moment; writing gives the stored record back.
TEST_F(FxLabel, DesignFilesExpandOnReadingAndKeepTheRecord) {
  TTokenClockOverride fixed(FixedClock());
  QFile file(SharedFixture(QStringLiteral("dgn/files/all-kinds-v150.dgn")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const ReadOutcome stored = ReadDesignBytes(bytes, CodePage(), nullptr, nullptr);
  const LoadResult r = DesignFile::LoadFromBytes(d, bytes, [](const QString&) { return true; });
  ASSERT_EQ(r.status, LoadStatus::Loaded) << r.message;
  TDZFxLabel* fx = nullptr;
  size_t at = 0;
  for (; at < d.Objects().size(); ++at)
    if ((fx = dynamic_cast<TDZFxLabel*>(d.Objects()[at].get()))) break;
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->TokenStr(), QStringLiteral("No.{SERIALNO} {DATE:2}"));
  EXPECT_EQ(fx->StartNo(), 7);
  EXPECT_EQ(fx->StepNo(), 2);
  EXPECT_EQ(fx->Caption(), QStringLiteral("No.7 2026-12-16"));
  EXPECT_EQ(fx->Alignment(), taRightJustify);
  EXPECT_EQ(fx->Layout(), tlBottom);
  EXPECT_EQ(fx->WidthMM(), 30.0L);
  EXPECT_FALSE(d.Modified());
  EXPECT_EQ(DesignFile::RecordOf(*fx), stored.design.Stream.Objects.at(at));
}

// In GBK a second byte can be "{" or "}": a token text whose bytes hold
// "{SERIALNO}" across such a character is no token and prints as typed.
TEST_F(FxLabel, TokensAreFoundInTheTextNotInItsCodePageBytes) {
  const CodePage gbk(CodePageId::GBK);
  const QString lead = gbk.Decode(QByteArray("\x81\x7B", 2));  // second byte "{"
  const QString trail = gbk.Decode(QByteArray("\x81\x7D", 2));  // second byte "}"
  ASSERT_EQ(lead.size(), 1);
  ASSERT_EQ(trail.size(), 1);
  const QString text = lead + QStringLiteral("SERIALNO}") + QStringLiteral(" {SERIALNO") + trail;
  TDZFxLabel* fx = MakeFx(text, 5, 1);
  EXPECT_EQ(fx->Caption(), text);
  const QByteArray saved = DesignFile::ToBytes(d, {});
  ASSERT_TRUE(saved.contains("{SERIALNO}"));  // the bytes do hold the pattern

  TdzDesigner e;
  ASSERT_EQ(DesignFile::LoadFromBytes(e, saved, [](const QString&) { return true; }).status, LoadStatus::Loaded);
  auto* read = dynamic_cast<TDZFxLabel*>(e.Objects().at(0).get());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->TokenStr(), text);
  EXPECT_EQ(read->Caption(), text);
  EXPECT_EQ(PrintLabels(e, 1), QStringList({text}));
}
