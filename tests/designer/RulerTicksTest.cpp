// The ruler's scale as numbers: tick places, kinds and labels in every zoom
// band and unit at 96 pixels per inch, scrolling, the tick lines across the
// ruler, and a zoom or PPI that cannot draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Rounding.h"
#include "designer/RulerTicks.h"

using namespace ornis;

namespace {

struct TickRow {
  const char* why;
  TRulerUnit unit;
  int zoom;
  std::vector<int> first;                            // the first positions
  std::vector<std::pair<int, const char*>> labels;  // the first labels after "0"
  std::vector<int> medium;                           // the first medium ticks
};

const std::vector<TickRow> kRows = {
    // 3.7795 px/mm, 2 mm steps, a label every 10 mm.
    {"mm 100 %", ruMM, 100, {0, 8, 15, 23, 30, 38}, {{38, "1"}, {76, "2"}, {113, "3"}}, {}},
    // Below 70 %: 5 mm steps, every even tick labelled.
    {"mm 60 %", ruMM, 60, {0, 11, 23, 34, 45, 57}, {{23, "1"}, {45, "2"}, {68, "3"}}, {}},
    {"mm 40 %", ruMM, 40, {0, 8, 15, 23, 30, 38}, {{15, "1"}, {30, "2"}, {45, "3"}}, {}},
    // Both thresholds belong to the middle band: 2 mm steps.
    {"mm 70 %", ruMM, 70, {0, 5, 11, 16, 21, 26}, {{26, "1"}, {53, "2"}}, {}},
    {"mm 149 %", ruMM, 149, {0, 11, 23, 34, 45, 56}, {{56, "1"}, {113, "2"}}, {}},
    // From 150 %: every millimetre, medium ticks at 5 mm.
    {"mm 150 %", ruMM, 150, {0, 6, 11, 17, 23, 28}, {{57, "1"}, {113, "2"}}, {28, 85}},
    {"mm 400 %", ruMM, 400, {0, 15, 30, 45, 60, 76}, {{151, "1"}, {302, "2"}}, {76, 227}},
    // Tenths of an inch: fine above 69 %, labels every inch.
    {"inch 100 %", ruInch, 100, {0, 10, 19, 29, 38, 48}, {{96, "1"}, {192, "2"}, {288, "3"}}, {48, 144}},
    {"inch 50 %", ruInch, 50, {0, 10, 19, 29, 38, 48}, {{48, "1"}, {96, "2"}}, {}},
    // Below 30 %: half-inch steps, a label every second tick.
    {"inch 25 %", ruInch, 25, {0, 12, 24, 36}, {{24, "1"}, {48, "2"}}, {}},
};

}  // namespace

TEST(RulerTicks, TablesAt96PPI) {
  for (const TickRow& row : kRows) {
    SCOPED_TRACE(row.why);
    const std::vector<TRulerTick> ticks = RulerTicks(96, row.zoom, row.unit, 0, 0, 400);
    ASSERT_GE(ticks.size(), row.first.size());
    for (size_t i = 0; i < row.first.size(); ++i) EXPECT_EQ(ticks[i].Position, row.first[i]) << "tick " << i;
    EXPECT_EQ(ticks[0].Kind, tkLabelled);
    EXPECT_EQ(ticks[0].Label, QStringLiteral("0"));
    std::vector<std::pair<int, QString>> labels;
    std::vector<int> medium;
    for (const TRulerTick& t : ticks) {
      if (t.Kind == tkLabelled && t.Position > 0) labels.emplace_back(t.Position, t.Label);
      if (t.Kind == tkMedium) medium.push_back(t.Position);
      EXPECT_EQ(t.Label.isEmpty(), t.Kind != tkLabelled) << "at " << t.Position;
    }
    ASSERT_GE(labels.size(), row.labels.size());
    for (size_t i = 0; i < row.labels.size(); ++i) {
      EXPECT_EQ(labels[i].first, row.labels[i].first);
      EXPECT_EQ(labels[i].second, QString::fromLatin1(row.labels[i].second));
    }
    ASSERT_GE(medium.size(), row.medium.size());
    for (size_t i = 0; i < row.medium.size(); ++i) EXPECT_EQ(medium[i], row.medium[i]);
    if (row.medium.empty()) {
      EXPECT_TRUE(medium.empty());
    }
  }
}

TEST(RulerTicks, IndentScrollAndLengthBoundTheVisibleTicks) {
  // Scroll 50 with indent 21: label "1" (at 21 + 38 - 50 = 9) is hidden, "2" stands at 47.
  const std::vector<TRulerTick> ticks = RulerTicks(96, 100, ruMM, 21, 50, 200);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.front().Position, 24);  // 2 mm x 7: 21 + 53 - 50
  for (const TRulerTick& t : ticks) {
    EXPECT_GE(t.Position, 21);
    EXPECT_LT(t.Position, 200);
    EXPECT_NE(t.Label, QStringLiteral("1"));
  }
  const auto two = std::find_if(ticks.begin(), ticks.end(), [](const TRulerTick& t) { return t.Label == "2"; });
  ASSERT_NE(two, ticks.end());
  EXPECT_EQ(two->Position, 47);
  // The walk stops before the ruler's length: the next tick would be at or beyond it.
  EXPECT_GE(ticks.back().Position + 7, 200 - 1);
  // Indent alone moves the zero.
  EXPECT_EQ(RulerTicks(96, 100, ruMM, 21, 0, 200).front().Position, 21);
}

TEST(RulerTicks, LargeScrollsStartAtTheFirstVisibleTick) {
  // Skipping the hidden ticks gives exactly the ticks of the whole walk.
  for (int zoom : {40, 100, 150, 400}) {
    for (int scroll : {1, 37, 5000, 123457}) {
      SCOPED_TRACE(testing::Message() << zoom << " % scroll " << scroll);
      const std::vector<TRulerTick> ticks = RulerTicks(96, zoom, ruMM, 21, scroll, 900);
      std::vector<TRulerTick> whole = RulerTicks(96, zoom, ruMM, 21 - scroll, 0, 900);
      whole.erase(std::remove_if(whole.begin(), whole.end(), [](const TRulerTick& t) { return t.Position < 21; }),
                  whole.end());
      EXPECT_EQ(ticks, whole);
    }
  }
  // Two thousand million pixels of scroll cost nothing.
  const std::vector<TRulerTick> far = RulerTicks(96, 400, ruMM, 0, 2000000000, 1000);
  ASSERT_FALSE(far.empty());
  EXPECT_GE(far.front().Position, 0);
  EXPECT_LE(far.size(), 70u);
}

TEST(RulerTicks, NothingIsDrawnWithoutAZoomOrAResolution) {
  for (const auto& [ppi, zoom] : std::vector<std::pair<int, int>>{{96, 0}, {96, -100}, {0, 100}, {-96, 100}}) {
    SCOPED_TRACE(testing::Message() << ppi << " ppi, " << zoom << " %");
    EXPECT_TRUE(RulerTicks(ppi, zoom, ruMM, 0, 0, 500).empty());
    EXPECT_TRUE(RulerTicks(ppi, zoom, ruInch, 0, 0, 500).empty());
  }
  EXPECT_EQ(RulerPPI(0), 96);
  EXPECT_EQ(RulerPPI(-1), 96);
  EXPECT_EQ(RulerPPI(120), 120);
}

TEST(RulerTicks, TickLinesRunFromTheirStartToTheInnerEdge) {
  // On a 20 px ruler a labelled tick starts 5 px from the outer edge, a
  // medium one 8 px, a short one 12 px; all end on the last pixel row or column.
  EXPECT_EQ(RulerTickLine(rkTop, tkLabelled, 38, 20), QLine(38, 5, 38, 19));
  EXPECT_EQ(RulerTickLine(rkTop, tkMedium, 28, 20), QLine(28, 8, 28, 19));
  EXPECT_EQ(RulerTickLine(rkTop, tkShort, 8, 20), QLine(8, 12, 8, 19));
  EXPECT_EQ(RulerTickLine(rkLeft, tkLabelled, 38, 20), QLine(5, 38, 19, 38));
  EXPECT_EQ(RulerTickLine(rkLeft, tkShort, 8, 20), QLine(12, 8, 19, 8));
}
