// The word-art object on the design surface: its settings and their rules,
// hit region, rubber band, fitting and centring, style copying, the
// property dialog's round trip and painting.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "designer/Designer.h"
#include "objects/Label.h"
#include "objects/ObjectDialogs.h"
#include "objects/WordArt.h"
#include "print/PageDrawSupport.h"
#include "sheets/DefaultProduct.h"

namespace ornis {
namespace {

// The surface's dialogs: the word-art dialog shows what it was given and
// answers as scripted.
class ScriptedDialogs : public TObjectDialogs, public TWordArtDialogs {
 public:
  bool EditLabel(const QString&, TLabelDialogValues&) override { return false; }
  bool EditWordArt(const QString& title, TWordArtDialogValues& values) override {
    titles.push_back(title);
    shown = values;
    if (!accept) return false;
    values = answer;
    return true;
  }
  bool accept = true;
  TWordArtDialogValues shown, answer;
  std::vector<QString> titles;
};

struct WordArts : ::testing::Test {
  TdzDesigner d;  // label face 373 x 129 pixels at 100 %
  ScriptedDialogs dialogs;
  void SetUp() override {
    d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
    d.SetObjectDialogs(&dialogs);
  }
  TDZWordArt* Make(TWordArtType type, const QRect& bounds, const QString& caption = QStringLiteral("HHHH")) {
    auto* o = dynamic_cast<TDZWordArt*>(d.CreateObject(otWordArt));
    EXPECT_NE(o, nullptr);
    o->SetCaption(caption);
    o->SetWordartType(type);
    o->SetBoundsRect(bounds);
    o->SetVisible(true);
    return o;
  }
  QImage Render() const {
    QImage image(400, 140, QImage::Format_RGB32);
    QPainter p(&image);
    d.Paint(p, image.rect());
    return image;
  }
};

// Width of the caption and height of "M" in the object's screen font.
QSize Measure(const TDZWordArt& o) {
  const QFontMetrics fm(o.ZoomedQFont());
  return {fm.horizontalAdvance(o.Caption()), fm.height()};
}

// The box of the dark (text) pixels inside area.
QRect DarkBox(const QImage& image, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100) box |= QRect(x, y, 1, 1);
  return box;
}

TEST_F(WordArts, NewWordArtAndItsSetters) {
  auto* o = dynamic_cast<TDZWordArt*>(d.CreateObject(otWordArt));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->ObjectType(), otWordArt);
  EXPECT_EQ(o->KindCaption(), QStringLiteral("艺术字"));
  EXPECT_EQ(o->Caption(), QStringLiteral("输入内容"));
  EXPECT_EQ(o->Font().Name, QStringLiteral("宋体"));
  EXPECT_EQ(o->Font().Size, 10);
  EXPECT_FALSE(o->AutoSize());
  EXPECT_TRUE(o->Transparent());
  EXPECT_EQ(o->Layout(), tlTop);
  EXPECT_EQ(o->WordartType(), wtLine);
  EXPECT_EQ(o->Angle(), 30);
  EXPECT_EQ(o->RotateAngle(), 0);
  EXPECT_EQ(o->ArcDirection(), adCW);
  EXPECT_TRUE(o->ShowGuide());
  EXPECT_FALSE(o->ShowShadow());
  EXPECT_EQ(o->ShadowColor(), clSilver);
  EXPECT_EQ(o->ShadowAngle(), 315);
  EXPECT_EQ(o->ShadowDistance(), 1.0L);
  EXPECT_FALSE(o->Shadow3D());
  EXPECT_EQ(o->Shadow3DColor(), clBlack);
  EXPECT_EQ(o->Total3DStep(), 100);

  const struct {
    std::int32_t set, kept;
  } angles[] = {{-30, 330}, {725, 5}, {360, 0}, {359, 359}, {-2147483647 - 1, 232}};
  for (const auto& a : angles) {
    o->SetAngle(a.set);
    o->SetRotateAngle(a.set);
    EXPECT_EQ(o->Angle(), a.kept) << a.set;
    EXPECT_EQ(o->RotateAngle(), a.kept) << a.set;
  }

  // The size never follows the text, whatever the auto-size flag says.
  o->SetObjectBounds(5, 5, 40, 20);
  o->SetAutoSize(true);
  o->SetCaption(QStringLiteral("a much longer caption than before"));
  EXPECT_EQ(o->WidthMM(), 40);
  EXPECT_EQ(o->HeightMM(), 20);
  EXPECT_FALSE(o->AutoSize());
  EXPECT_TRUE(o->StoredAutoSize());
}

TEST_F(WordArts, LineFormHitsTheTurnedTextBox) {
  TDZWordArt* o = Make(wtLine, QRect(20, 10, 200, 100), QStringLiteral("HHHHHH"));
  o->SetAngle(0);
  const QSize m = Measure(*o);
  ASSERT_GT(m.width(), 2 * m.height());
  const QPoint p1(20 + (200 - m.width()) / 2, 10 + (100 - m.height()) / 2);
  EXPECT_TRUE(o->HitTest(p1.x(), p1.y()));
  EXPECT_TRUE(o->HitTest(p1.x() + m.width() - 1, p1.y() + m.height() - 1));
  EXPECT_FALSE(o->HitTest(p1.x() - 1, p1.y()));
  EXPECT_FALSE(o->HitTest(p1.x(), p1.y() + m.height()));
  EXPECT_FALSE(o->HitTest(21, 11));  // inside the bounds, away from the text
  const QPoint alongText(120 + m.width() / 2 - 2, 60);
  EXPECT_TRUE(o->HitTest(alongText.x(), alongText.y()));

  // Turned upright: the same point misses, one above the centre hits.
  o->SetAngle(90);
  EXPECT_FALSE(o->HitTest(alongText.x(), alongText.y()));
  EXPECT_TRUE(o->HitTest(120, 60 - m.width() / 2 + 2));
  // Turned 45 degrees, the box is cut by the bounds where it leaves them.
  o->SetBoundsRect(QRect(20, 10, 40, 40));
  o->SetAngle(45);
  EXPECT_TRUE(o->HitTest(40, 30));
  EXPECT_FALSE(o->HitTest(19, 51));

  // Without text the whole bounds is the region.
  o->SetCaption(QString());
  EXPECT_TRUE(o->HitTest(21, 11));
  EXPECT_FALSE(o->HitTest(19, 11));
}

TEST_F(WordArts, ArcFormHitsItsRingCutToTheText) {
  TDZWordArt* o = Make(wtArc, QRect(20, 10, 300, 200));  // circle of radius 100 at (20, 10)
  const QSize m = Measure(*o);
  const int top = 10 + m.height() / 2, bottom = 210 - m.height() / 2;
  EXPECT_TRUE(o->HitTest(120, top));
  EXPECT_FALSE(o->HitTest(120, bottom));  // the sector holds only the text
  EXPECT_FALSE(o->HitTest(120, 110));     // the middle of the circle
  EXPECT_FALSE(o->HitTest(260, 110));     // the box beyond the circle
  o->SetRotateAngle(180);
  EXPECT_FALSE(o->HitTest(120, top));
  EXPECT_TRUE(o->HitTest(120, bottom));
  // A text longer than the middle circle: the whole ring.
  o->SetCaption(QString(200, QLatin1Char('W')));
  EXPECT_TRUE(o->HitTest(120, top));
  EXPECT_TRUE(o->HitTest(120, bottom));
  EXPECT_TRUE(o->HitTest(20 + m.height() / 2, 110));
  EXPECT_FALSE(o->HitTest(120, 110));
}

TEST_F(WordArts, RubberBandMeetsOrHoldsTheRegion) {
  TDZWordArt* o = Make(wtArc, QRect(20, 10, 200, 200));
  const struct {
    QRect band;
    bool partial, expected;
  } rows[] = {
      {QRect(100, 90, 40, 40), true, false},   // the centre only: no part of the ring
      {QRect(100, 0, 40, 30), true, true},     // across the top of the ring
      {QRect(0, 0, 250, 250), false, true},    // all of it
      {QRect(0, 0, 250, 105), false, true},    // the upper half holds the text's sector
      {QRect(0, 105, 250, 150), true, false},  // the lower half meets nothing
      {QRect(250, 105, -250, -105), true, true},  // a band drawn up and to the left
  };
  for (const auto& r : rows)
    EXPECT_EQ(o->InRect(r.band, r.partial), r.expected) << r.band.x() << "," << r.band.y() << " " << r.partial;
  o->SetCaption(QString(200, QLatin1Char('W')));  // the whole ring
  EXPECT_FALSE(o->InRect(QRect(0, 0, 250, 105), false));
}

TEST_F(WordArts, FitAndCentreOnTheLabel) {
  const Extended lw = d.Sheet().WidthMM(), lh = d.Sheet().HeightMM();  // 98.75 x 34.125
  TDZWordArt* o = Make(wtArc, QRect(0, 0, 10, 10));
  o->SetObjectBounds(1, 1, 40, 30);
  o->CenterOnLabel();  // the 30 mm square in the middle
  EXPECT_NEAR(double(o->LeftMM()), 34.375, 1e-9);
  EXPECT_NEAR(double(o->TopMM()), 2.0625, 1e-9);
  EXPECT_EQ(o->WidthMM(), 30);
  EXPECT_EQ(o->HeightMM(), 30);
  o->FitToLabel();  // a square 0.6 mm smaller than the label's height
  EXPECT_NEAR(double(o->WidthMM()), 33.525, 1e-9);
  EXPECT_NEAR(double(o->HeightMM()), 33.525, 1e-9);
  EXPECT_NEAR(double(o->LeftMM()), 32.6125, 1e-9);
  EXPECT_NEAR(double(o->TopMM()), 0.3, 1e-9);

  o->SetWordartType(wtLine);
  o->SetObjectBounds(1, 1, 40, 30);
  o->CenterOnLabel();
  EXPECT_NEAR(double(o->LeftMM()), double((lw - 40) / 2), 1e-9);
  EXPECT_EQ(o->WidthMM(), 40);
  o->FitToLabel();
  EXPECT_EQ(o->LeftMM(), 0);
  EXPECT_EQ(o->WidthMM(), lw);
  EXPECT_EQ(o->HeightMM(), lh);
}

TEST_F(WordArts, CopyStyleTakesTheWordArtSettingsOnlyWithEveryFlag) {
  TDZWordArt* a = Make(wtArc, QRect(10, 10, 100, 100));
  a->SetAngle(45);
  a->SetRotateAngle(180);
  a->SetArcDirection(adCCW);
  a->SetShowGuide(false);
  a->SetShowShadow(true);
  a->SetShadowColor(clRed);
  a->SetShadowAngle(90);
  a->SetShadowDistance(2.5L);
  a->SetShadow3D(true);
  a->SetShadow3DColor(clBlue);
  a->SetTotal3DStep(12);
  TFont f = a->Font();
  f.Color = clGreen;
  a->SetFont(f);

  TDZWordArt* b = Make(wtLine, QRect(150, 10, 60, 30));
  EXPECT_TRUE(b->CopyStyle(*a, 16));  // the font colour only
  EXPECT_EQ(b->Font().Color, clGreen);
  EXPECT_EQ(b->WordartType(), wtLine);
  EXPECT_EQ(b->Angle(), 30);
  EXPECT_TRUE(b->ShowGuide());
  EXPECT_TRUE(b->CopyStyle(*a, 0xFFFF));
  EXPECT_EQ(b->Settings(), a->Settings());
  EXPECT_FALSE(b->ShowGuide());
  EXPECT_EQ(b->GetBoundsRect(), QRect(150, 10, 60, 30));

  // From an auto-sized text label: the flag is kept, the bounds are not touched.
  auto* label = static_cast<TDZLabel*>(d.CreateObject(otLabel));
  ASSERT_TRUE(label->AutoSize());
  const Extended w = b->WidthMM(), h = b->HeightMM();
  EXPECT_TRUE(b->CopyStyle(*label, 0xFFFF));
  EXPECT_EQ(b->WidthMM(), w);
  EXPECT_EQ(b->HeightMM(), h);
  EXPECT_FALSE(b->AutoSize());
  EXPECT_TRUE(b->StoredAutoSize());
  EXPECT_EQ(b->Settings(), a->Settings());  // a label has no word-art settings to give
}

TEST_F(WordArts, PropertyDialogShowsAndTakesBackTheWordArt) {
  TDZWordArt* o = Make(wtArc, QRect(10, 10, 100, 100), QStringLiteral("标题"));
  o->SetAlignment(taRightJustify);
  o->SetArcDirection(adCCW);
  o->SetTotal3DStep(7);
  d.SetModified(false);

  // Cancel: mode 1 still keeps the new object, mode 2 answers false.
  dialogs.accept = false;
  EXPECT_TRUE(o->Edit(1));
  EXPECT_FALSE(o->Edit(2));
  EXPECT_FALSE(o->Edit(3));
  ASSERT_EQ(dialogs.titles.size(), 2u);
  EXPECT_EQ(dialogs.titles[0], QStringLiteral("艺术字 属性"));
  EXPECT_EQ(dialogs.shown.Caption, QStringLiteral("标题"));
  EXPECT_EQ(dialogs.shown.Style, 1);
  EXPECT_EQ(dialogs.shown.Alignment, 2);
  EXPECT_FALSE(dialogs.shown.Clockwise);
  EXPECT_EQ(dialogs.shown.Total3DStep, 7);
  EXPECT_FALSE(d.Modified());

  dialogs.accept = true;
  TWordArtDialogValues v = dialogs.shown;
  v.Caption = QStringLiteral("New Title");
  v.Style = 0;
  v.Alignment = 1;
  v.Angle = 45.9L;
  v.RotateAngle = 123.7L;
  v.ShadowAngle = 10.2L;
  v.Total3DStep = 55.8L;
  v.Clockwise = true;
  v.ShowGuide = false;
  v.ShowShadow = true;
  v.ShadowColor = clRed;
  v.ShadowDistance = 2.5L;
  v.Shadow3D = true;
  v.Shadow3DColor = clBlue;
  v.Font.Size = 24;
  dialogs.answer = v;
  const QRect bounds = o->GetBoundsRect();
  EXPECT_FALSE(o->Edit(2));
  EXPECT_TRUE(d.Modified());
  EXPECT_EQ(o->Caption(), QStringLiteral("New Title"));
  EXPECT_EQ(o->WordartType(), wtLine);
  EXPECT_EQ(o->Alignment(), taCenter);
  EXPECT_EQ(o->Angle(), 45);
  EXPECT_EQ(o->RotateAngle(), 123);
  EXPECT_EQ(o->ShadowAngle(), 10);
  EXPECT_EQ(o->Total3DStep(), 55);
  EXPECT_EQ(o->ArcDirection(), adCW);
  EXPECT_FALSE(o->ShowGuide());
  EXPECT_TRUE(o->ShowShadow());
  EXPECT_EQ(o->ShadowColor(), clRed);
  EXPECT_EQ(o->ShadowDistance(), 2.5L);
  EXPECT_TRUE(o->Shadow3D());
  EXPECT_EQ(o->Shadow3DColor(), clBlue);
  EXPECT_EQ(o->Font().Size, 24);
  EXPECT_EQ(o->GetBoundsRect(), bounds);

  // Without dialogs nothing opens and nothing changes.
  d.SetObjectDialogs(nullptr);
  EXPECT_TRUE(o->Edit(1));
  EXPECT_EQ(dialogs.titles.size(), 3u);
}

// The word-art tool: a click makes a 50 x 40 mm word art and opens its
// dialog, which may be cancelled without losing the new object; a drag
// makes one over the dragged rectangle.
TEST_F(WordArts, ToolDrawsAWordArtAndOpensItsDialog) {
  dialogs.accept = false;
  d.SetDrawObjectType(otWordArt);
  d.MouseDown(mbLeft, Qt::NoModifier, 30, 20, d.KindAt(30, 20));
  d.MouseUp(mbLeft, Qt::NoModifier, 30, 20, otSheet);
  ASSERT_EQ(d.ObjectCount(), 1);
  auto* clicked = dynamic_cast<TDZWordArt*>(d.Objects().back().get());
  ASSERT_NE(clicked, nullptr);
  EXPECT_EQ(dialogs.titles.size(), 1u);
  EXPECT_EQ(clicked->GetBoundsRect().size(), QSize(189, 151));  // 50 x 40 mm
  EXPECT_TRUE(clicked->Visible());

  dialogs.accept = true;
  dialogs.answer = TWordArtDialogValues{};
  dialogs.answer.Caption = QStringLiteral("Dragged");
  d.SetDrawObjectType(otWordArt);
  d.MouseDown(mbLeft, Qt::NoModifier, 250, 10, d.KindAt(250, 10));
  d.MouseMove(Qt::NoModifier, 350, 110, d.KindAt(350, 110));
  d.MouseUp(mbLeft, Qt::NoModifier, 350, 110, otSheet);
  ASSERT_EQ(d.ObjectCount(), 2);
  auto* dragged = dynamic_cast<TDZWordArt*>(d.Objects().back().get());
  ASSERT_NE(dragged, nullptr);
  EXPECT_EQ(dragged->Caption(), QStringLiteral("Dragged"));
  EXPECT_EQ(dragged->GetBoundsRect(), QRect(250, 10, 100, 100));

  // A double click on its text opens the dialog again; in a corner of its
  // box, away from the turned text, it finds nothing.
  const size_t shown = dialogs.titles.size();
  d.MouseMove(Qt::NoModifier, 252, 12, d.KindAt(252, 12));
  d.DblClick(otWordArt);
  EXPECT_EQ(dialogs.titles.size(), shown);
  d.MouseMove(Qt::NoModifier, 300, 60, d.KindAt(300, 60));
  d.DblClick(otWordArt);
  EXPECT_EQ(dialogs.titles.size(), shown + 1);
}

// A blank caption shows only the corner marks, even with the guide on.
TEST_F(WordArts, PaintsTextAndGuideOnTheLabel) {
  TDZWordArt* o = Make(wtArc, QRect(20, 5, 110, 110), QStringLiteral("   "));
  const QRect inner = o->GetBoundsRect().adjusted(1, 1, -1, -1);
  const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
  EXPECT_TRUE(DarkBox(Render(), inner).isEmpty());
  EXPECT_EQ(test::CountPixels(Render(), silver, inner), 0);

  o->SetCaption(QStringLiteral("HHHH"));
  QImage image = Render();
  const int guide = test::CountPixels(image, silver, inner);
  EXPECT_GT(guide, 200);  // dotted circles and diameters
  // The text sits in the ring at the top of the circle.
  const QRect text = DarkBox(image, inner);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_LT(text.bottom(), 5 + 55);
  EXPECT_NEAR(text.center().x(), 20 + 55, 4);

  o->SetShowGuide(false);
  EXPECT_LT(test::CountPixels(Render(), silver, inner), guide / 4);
}

TEST_F(WordArts, DragOutlineFollowsTheRegion) {
  TDZWordArt* o = Make(wtArc, QRect(20, 5, 100, 100));
  const auto outline = [&](const QRect& r) {
    QImage image = test::WhiteImage(300, 200);
    QPainter p(&image);
    p.setPen(Qt::black);
    o->PaintFeedback(p, r);
    return image;
  };
  const QRect r(150, 50, 120, 120);
  QImage arc = outline(r);
  EXPECT_EQ(test::InkBox(arc), QRect(150, 50, 121, 121));
  EXPECT_TRUE(test::InkBox(arc.copy(195, 120, 30, 30)).isEmpty());  // the middle is open
  // The sector's two radii meet at the centre.
  EXPECT_NE(arc.pixel(210, 110), qRgb(255, 255, 255));

  o->SetWordartType(wtLine);
  o->SetAngle(0);
  const QImage line = outline(r);
  const QSize m = Measure(*o);
  EXPECT_NE(line.pixel(150 + (120 - m.width()) / 2, 50 + (120 - m.height()) / 2), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace ornis
