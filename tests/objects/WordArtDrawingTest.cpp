// The word-art drawing pinned through a recording output with fixed font
// measures (every character 10 pixels wide, 20 high) and 10 pixels to the
// millimetre: where each piece of text goes, turned how far, in what colour.
#include <gtest/gtest.h>

#include <vector>

#include "core/Rounding.h"
#include "objects/WordArtDrawing.h"

namespace ornis {
namespace {

struct Out {
  QString text;
  QPoint at;
  int escapement;
  TColor color;
  bool operator==(const Out&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Out& o) {
  return os << '"' << o.text.toStdString() << "\" at (" << o.at.x() << ", " << o.at.y() << ") esc "
            << o.escapement << " colour 0x" << std::hex << o.color << std::dec;
}

class Recorder : public WordArtOutput {
 public:
  QSize TextExtent(const QString& text) const override { return {10 * int(text.size()), 20}; }
  void TextOut(const QString& text, QPoint at, int escapement, TColor color) override {
    outs.push_back({text, at, escapement, color});
  }
  void GuideCircle(const QRect& box) override { circles.push_back(box); }
  void GuideDiameter(QPoint from, QPoint to) override { diameters.push_back({from, to}); }

  std::vector<Out> outs;
  std::vector<QRect> circles;
  std::vector<std::pair<QPoint, QPoint>> diameters;
};

constexpr TColor kText = 0x00112233;

WordArtDrawing Drawing(const QString& text, QSize size) {
  WordArtDrawing d;
  d.Text = text;
  d.Size = size;
  d.TextColor = kText;
  d.Length = [](Extended mm) { return RoundHalfEven(mm * 10); };
  return d;
}

std::vector<Out> Draw(const WordArtDrawing& d) {
  Recorder r;
  DrawWordArt(r, d);
  return r.outs;
}

// Line form in a 200 x 100 rectangle, "ABCD" 40 x 20: the turned box is
// centred, the reference point its cell's top-left corner.
TEST(WordArtDrawing, LineFormCentresTheTurnedText) {
  const struct {
    int angle;
    QPoint at;
  } rows[] = {
      {0, {80, 40}},    // (200 - 40) / 2, (100 - 20) / 2
      {30, {77, 51}},   // trunc((200 - 34.64 - 10) / 2), trunc((100 - 17.32 + 20) / 2)
      {90, {90, 70}},   // (200 - 20) / 2, (100 + 40) / 2: reads upwards
      {180, {120, 60}},  // upside down: the cell's corner at the bottom right
  };
  for (const auto& row : rows) {
    WordArtDrawing d = Drawing(QStringLiteral("ABCD"), {200, 100});
    d.Settings.Angle = row.angle;
    EXPECT_EQ(Draw(d), (std::vector<Out>{{QStringLiteral("ABCD"), row.at, row.angle * 10, kText}}))
        << row.angle;
  }
}

// The flat shadow: one copy before the text, in ShadowColor, offset by the
// distance in the shadow's direction relative to the text's own.
TEST(WordArtDrawing, FlatShadowIsOneCopyBeforeTheText) {
  const struct {
    int angle, shadowAngle;
    QPoint offset;
  } rows[] = {
      {0, 315, {7, 7}},     // 10 px down and right: round(7.07)
      {0, 90, {0, -10}},    // straight up
      {30, 315, {10, 3}},   // 345 degrees: (round(9.66), -round(-2.59))
      {90, 270, {10, 0}},   // the text reads up, its shadow lies to its right
  };
  for (const auto& row : rows) {
    WordArtDrawing d = Drawing(QStringLiteral("ABCD"), {200, 100});
    d.Settings.Angle = row.angle;
    d.Settings.ShowShadow = true;
    d.Settings.ShadowAngle = row.shadowAngle;
    d.Settings.ShadowColor = clSilver;
    const std::vector<Out> outs = Draw(d);
    ASSERT_EQ(outs.size(), 2u);
    EXPECT_EQ(outs[0].at, outs[1].at + row.offset) << row.angle << " " << row.shadowAngle;
    EXPECT_EQ(outs[0].color, clSilver);
    EXPECT_EQ(outs[0].escapement, outs[1].escapement);
    EXPECT_EQ(outs[1].color, kText);
  }
}

// "AB" on a horizontal baseline at (90, 40) with a 3-D shadow from black to far.
WordArtDrawing SteppedShadow(TColor far, std::int32_t angle, Extended distance, std::int32_t steps) {
  WordArtDrawing d = Drawing(QStringLiteral("AB"), {200, 100});
  d.Settings.Angle = 0;
  d.Settings.ShowShadow = true;
  d.Settings.Shadow3D = true;
  d.Settings.ShadowColor = far;
  d.Settings.Shadow3DColor = clBlack;
  d.Settings.ShadowAngle = angle;
  d.Settings.ShadowDistance = distance;
  d.Settings.Total3DStep = steps;
  return d;
}

// The 3-D shadow: copies from the farthest (ShadowColor) to the nearest
// (Shadow3DColor), the colours between by MulDiv (halves away from zero).
TEST(WordArtDrawing, SteppedShadowCopiesAndColours) {
  const TColor far = RGBColor(255, 10, 1);
  WordArtDrawing d = SteppedShadow(far, 315, 2, 5);
  const QPoint p(90, 40);
  // Distances 20, 15, 10, 5 px at 315 degrees.
  EXPECT_EQ(Draw(d), (std::vector<Out>{
                         {QStringLiteral("AB"), p + QPoint(14, 14), 0, far},
                         {QStringLiteral("AB"), p + QPoint(11, 11), 0, RGBColor(191, 8, 1)},
                         {QStringLiteral("AB"), p + QPoint(7, 7), 0, RGBColor(128, 5, 1)},
                         {QStringLiteral("AB"), p + QPoint(4, 4), 0, clBlack},
                         {QStringLiteral("AB"), p, 0, kText},
                     }));

  // Two steps: one copy at the full distance in the near colour.
  d.Settings.Total3DStep = 2;
  EXPECT_EQ(Draw(d), (std::vector<Out>{{QStringLiteral("AB"), p + QPoint(14, 14), 0, clBlack},
                                       {QStringLiteral("AB"), p, 0, kText}}));
  // One step or fewer: no copy, the text still draws.
  for (int steps : {1, 0, -7}) {
    d.Settings.Total3DStep = steps;
    EXPECT_EQ(Draw(d), (std::vector<Out>{{QStringLiteral("AB"), p, 0, kText}})) << steps;
  }
}

// Copies that land on the same pixel are drawn once: 99 steps over 2 pixels
// give three copies, each in the colour of the first step on its pixel.
TEST(WordArtDrawing, SteppedShadowSkipsCopiesOnTheSamePixel) {
  WordArtDrawing d = SteppedShadow(clWhite, 0, 0.2L, 100);
  const QPoint p(90, 40);
  const std::vector<Out> outs = Draw(d);
  ASSERT_EQ(outs.size(), 4u);
  EXPECT_EQ(outs[0].at, p + QPoint(2, 0));  // k = 99 .. 75
  EXPECT_EQ(outs[0].color, clWhite);
  EXPECT_EQ(outs[1].at, p + QPoint(1, 0));  // k = 74 .. 25
  EXPECT_EQ(outs[1].color, WordArtColourStep(clBlack, clWhite, 99, 74));
  EXPECT_EQ(outs[1].color, RGBColor(191, 191, 191));
  EXPECT_EQ(outs[2].at, p);  // k = 24 .. 1
  EXPECT_EQ(outs[2].color, RGBColor(62, 62, 62));
}

// A design file's step count drives a loop: it is held to the dialog's
// 3000, and a far distance to 300 mm.
TEST(WordArtDrawing, HostileStepCountsAndDistancesAreHeld) {
  WordArtDrawing d = Drawing(QStringLiteral("A"), {200, 100});
  d.Settings.Angle = 0;
  d.Settings.ShowShadow = true;
  d.Settings.Shadow3D = true;
  d.Settings.ShadowAngle = 0;
  d.Settings.ShadowDistance = 1e30L;
  d.Settings.Total3DStep = 2147483647;
  const std::vector<Out> outs = Draw(d);
  ASSERT_EQ(outs.size(), size_t(kMaxWordArtSteps));  // 2999 distinct copies and the text
  EXPECT_EQ(outs.front().at, QPoint(95 + 3000, 40));
  // Angles out of range turn as their remainder, without overflow.
  d.Settings.Shadow3D = false;
  d.Settings.ShadowDistance = 1;
  d.Settings.Angle = -330;
  d.Settings.ShadowAngle = 2147483647;  // 127 degrees past a whole number of turns
  const std::vector<Out> turned = Draw(d);
  ASSERT_EQ(turned.size(), 2u);
  EXPECT_EQ(turned[1].escapement, 300);
  EXPECT_EQ(turned[0].at - turned[1].at, QPoint(-9, -4));  // 157 degrees: (round(-9.21), -round(3.91))
}

// Arc form in a 200 x 200 rectangle: r = 100, C = 2 pi (100 - 10); "AB"
// spans 64 tenths of a degree, each character 64 with its middle at 32.
TEST(WordArtDrawing, ArcFormPlacesEachCharacterOnTheCircle) {
  const struct {
    const char* name;
    std::uint8_t direction;
    int rotate;
    std::vector<Out> expected;
  } rows[] = {
      // Clockwise from the top, on the outer edge, left to right.
      {"cw", adCW, 0, {{QStringLiteral("A"), {89, 1}, 32, kText}, {QStringLiteral("B"), {100, 0}, -32, kText}}},
      // Turned 30 degrees counter-clockwise.
      {"cw30", adCW, 30, {{QStringLiteral("A"), {41, 20}, 332, kText}, {QStringLiteral("B"), {50, 13}, 268, kText}}},
      // Counter-clockwise along the bottom, upright, on the inner edge
      // (radius 80): the last character first.
      {"ccw180",
       adCCW,
       180,
       {{QStringLiteral("B"), {100, 180}, 32, kText}, {QStringLiteral("A"), {91, 180}, -32, kText}}},
  };
  for (const auto& row : rows) {
    WordArtDrawing d = Drawing(QStringLiteral("AB"), {200, 200});
    d.Settings.WordartType = wtArc;
    d.Settings.ArcDirection = row.direction;
    d.Settings.RotateAngle = row.rotate;
    EXPECT_EQ(Draw(d), row.expected) << row.name;
  }
}

TEST(WordArtDrawing, ArcFormShadowsFollowEachCharacter) {
  WordArtDrawing d = Drawing(QStringLiteral("AB"), {200, 200});
  d.Settings.WordartType = wtArc;
  d.Settings.ShowShadow = true;
  d.Settings.ShadowColor = clSilver;
  d.Settings.ShadowAngle = 315;
  // "A": escapement 3.2 + 315 = 318.2 degrees -> (7, 7); "B": 311.8 -> (7, 7).
  EXPECT_EQ(Draw(d), (std::vector<Out>{{QStringLiteral("A"), {96, 8}, 32, clSilver},
                                       {QStringLiteral("A"), {89, 1}, 32, kText},
                                       {QStringLiteral("B"), {107, 7}, -32, clSilver},
                                       {QStringLiteral("B"), {100, 0}, -32, kText}}));
}

// A non-square box uses the largest circle at its top-left corner; a text
// longer than the circle still draws, overlapping after one turn.
TEST(WordArtDrawing, ArcFormInAWideBoxAndWithALongText) {
  WordArtDrawing d = Drawing(QStringLiteral("AB"), {500, 200});
  d.Settings.WordartType = wtArc;
  EXPECT_EQ(Draw(d).front().at, QPoint(89, 1));

  d.Text = QString(80, QLatin1Char('X'));  // 800 px around a 565 px circle
  const std::vector<Out> outs = Draw(d);
  ASSERT_EQ(outs.size(), 80u);
  for (const Out& o : outs) {
    EXPECT_GE(o.at.x(), 0);
    EXPECT_LE(o.at.x(), 200);
    EXPECT_GT(o.escapement, -3600);
    EXPECT_LT(o.escapement, 3600);
  }
  // A font taller than the circle leaves no ring: nothing is drawn.
  d.Size = QSize(20, 20);
  EXPECT_TRUE(Draw(d).empty());
}

TEST(WordArtDrawing, GuideCirclesAndDiameters) {
  WordArtDrawing d = Drawing(QStringLiteral("AB"), {200, 150});
  d.Settings.WordartType = wtArc;
  d.Settings.RotateAngle = 90;
  d.ShowGuide = true;
  Recorder r;
  DrawWordArt(r, d);
  EXPECT_EQ(r.circles, (std::vector<QRect>{QRect(0, 0, 150, 150), QRect(20, 20, 110, 110)}));
  ASSERT_EQ(r.diameters.size(), 2u);
  EXPECT_EQ(r.diameters[0], std::make_pair(QPoint(75, 0), QPoint(75, 150)));
  EXPECT_EQ(r.diameters[1], std::make_pair(QPoint(0, 75), QPoint(150, 75)));
  EXPECT_EQ(r.outs.size(), 2u);
  // The guide is the arc form's only; the line form never draws it.
  d.Settings.WordartType = wtLine;
  Recorder line;
  DrawWordArt(line, d);
  EXPECT_TRUE(line.circles.empty());
}

TEST(WordArtDrawing, BlankTextsDrawNothing) {
  for (std::uint8_t type : {wtLine, wtArc}) {
    for (const QString& text : {QString(), QStringLiteral("   "), QStringLiteral(" \t\r\n ")}) {
      WordArtDrawing d = Drawing(text, {200, 200});
      d.Settings.WordartType = type;
      d.Settings.ShowShadow = true;
      EXPECT_TRUE(Draw(d).empty()) << int(type);
    }
  }
}

TEST(WordArtDrawing, HelperRules) {
  EXPECT_EQ(NormalizeDegrees(-30), 330);
  EXPECT_EQ(NormalizeDegrees(725), 5);
  EXPECT_EQ(NormalizeDegrees(360), 0);
  EXPECT_EQ(NormalizeDegrees(-2147483648LL), 232);
  EXPECT_EQ(TrimBlanks(QStringLiteral("\t a b \x01")), QStringLiteral("a b"));
  EXPECT_EQ(WordArtCharacters(QStringLiteral("艺a\U0001F600")),
            (std::vector<QString>{QStringLiteral("艺"), QStringLiteral("a"), QStringLiteral("\U0001F600")}));
  // System colours are resolved between the ends, kept as they are at the ends.
  EXPECT_EQ(WordArtColourStep(clWindow, clBlack, 4, 1), clWindow);
  EXPECT_EQ(WordArtColourStep(clWindow, clBlack, 4, 4), clBlack);
  ASSERT_EQ(ResolveColor(clWindow), clWhite);
  EXPECT_EQ(WordArtColourStep(clWindow, clBlack, 4, 2), RGBColor(127, 127, 127));  // 255 - 127.5 away from zero
}

}  // namespace
}  // namespace ornis
