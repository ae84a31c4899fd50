// Creating lines and shapes with the drawing tools, and their property
// dialogs as the objects fill and read them.
#include "objects/ObjectDialogs.h"
#include "objects/ShapeDialogs.h"
#include "ShapeTestSupport.h"

namespace ornis::test {
namespace {

// Dialogs that record what they were given and answer as told.
struct ScriptedDialogs : TObjectDialogs, TShapeDialogs {
  // When false, each Edit method reports a cancel and skips its scripted callback, so the object's
  // values must stay as they were.
  bool answer = true;
  QString title;
  // A copy taken before any scripted change, so tests can check what the object itself filled in.
  TShapeDialogValues shown;
  TGradientDialogValues gradientShown;
  std::function<void(TShapeDialogValues&)> edit = [](TShapeDialogValues&) {};
  std::function<void(TGradientDialogValues&)> editGradient = [](TGradientDialogValues&) {};
  // Counts calls to both EditShape and EditGradient and is never reset, so it builds up over a
  // whole test.
  int calls = 0;

  // Always refuses; label editing is not exercised here.
  bool EditLabel(const QString&, TLabelDialogValues&) override { return false; }
  bool EditShape(const QString& t, TShapeDialogValues& v) override {
    ++calls;
    title = t;
    // Recorded before `edit` runs, so `shown` holds the object's values and not the script's.
    shown = v;
    if (answer) edit(v);
    return answer;
  }
  bool EditGradient(const QString& t, TGradientDialogValues& v) override {
    ++calls;
    title = t;
    gradientShown = v;
    if (answer) editGradient(v);
    return answer;
  }
};

struct EditTest : ShapeSurface {
  ScriptedDialogs dialogs;
  void SetUp() override {
    ShapeSurface::SetUp();
    // Runs after the base SetUp so every object the tests create reaches these scripted dialogs.
    d.SetObjectDialogs(&dialogs);
  }
  // Draws with a tool: a click when from == to, else a drag.
  TDZGraphic* Draw(TObjectType tool, QPoint from, QPoint to) {
    d.SetDrawObjectType(tool);
    // The press passes the kind found under the point, as the surface would; the release always
    // passes otSheet.
    d.MouseDown(mbLeft, Qt::NoModifier, from.x(), from.y(), d.KindAt(from.x(), from.y()));
    if (to != from) d.MouseMove(Qt::NoModifier, to.x(), to.y(), d.KindAt(to.x(), to.y()));
    d.MouseUp(mbLeft, Qt::NoModifier, to.x(), to.y(), otSheet);
    // The drawn object is taken to be the last one in Objects(); nullptr when nothing was created.
    return d.Objects().empty() ? nullptr : d.Objects().back().get();
  }
};

TEST_F(EditTest, ToolsCreateTheirObjectsWithDefaultSizesWhenClicked) {
  const struct {
    TObjectType tool, stored;
    QSize visible;  // pixels at 100 %: 20 mm = 76, 50 mm = 189, 30 mm = 113
  } rows[] = {
      {otLine, otLine, {76, 76}},   {otArrow, otLine, {76, 76}},      {otRect, otRect, {76, 76}},
      {otRoundRect, otRect, {76, 76}}, {otEllipse, otEllipse, {76, 76}}, {otGradRect, otGradRect, {189, 113}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(int(r.tool));
    // The same point for press and release, so each tool makes its default-size object with its
    // top-left at (50, 20).
    TDZGraphic* o = Draw(r.tool, {50, 20}, {50, 20});
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->ObjectType(), r.stored);
    EXPECT_EQ(o->GetBoundsRect(), QRect(QPoint(50, 20), r.visible));
    EXPECT_TRUE(o->Visible());
    // Because `calls` builds up, a zero here holds for every row drawn so far.
    EXPECT_EQ(dialogs.calls, 0);  // drawing never opens a dialog
  }
  auto* line = dynamic_cast<TDZLine*>(d.Objects()[0].get());
  EXPECT_EQ(line->LineDirection(), ldLTRB);
  EXPECT_FALSE(line->HasHeads());
  // The stored width is the visible width plus the 5 mm margin on each side: Mm(76) + 10.
  EXPECT_NEAR(double(line->WidthMM()), double(line->Mm(76)) + 10, 1e-9);
  // The arrow tool's line: a solid head of 1 mm at its end only.
  auto* arrow = dynamic_cast<TDZLine*>(d.Objects()[1].get());
  EXPECT_EQ(arrow->StartArrowStyle(), asNone);
  EXPECT_EQ(arrow->EndArrowStyle(), asSolidArrow);
  EXPECT_EQ(arrow->EndArrowSize(), 1);
  EXPECT_EQ(arrow->KindCaption(), QStringLiteral("直线"));
  auto* rect = dynamic_cast<TDZRect*>(d.Objects()[2].get());
  EXPECT_EQ(rect->RoundWidth(), 0);
  EXPECT_EQ(rect->Brush().Style, bsClear);
  auto* round = dynamic_cast<TDZRect*>(d.Objects()[3].get());
  EXPECT_EQ(round->RoundWidth(), 2);
  EXPECT_EQ(round->RoundHeight(), 2);
  EXPECT_EQ(d.Objects()[4]->Brush().Style, bsClear);
  // Lines also carry a brush, white and clear by default.
  EXPECT_EQ(line->Brush(), (TBrush{clWhite, bsClear}));
}

TEST_F(EditTest, DraggingTheArrowToolPointsTheHeadAtTheRelease) {
  auto* arrow = dynamic_cast<TDZLine*>(Draw(otArrow, {200, 120}, {120, 60}));
  ASSERT_NE(arrow, nullptr);
  // From (200, 120) to (120, 60) runs left and up, so the line is ldRBLT, and its visible box is
  // the normalised drag (120, 60, 80, 60).
  EXPECT_EQ(arrow->LineDirection(), ldRBLT);
  EXPECT_EQ(arrow->EndHead().Tip, QPoint(120, 60));
  EXPECT_EQ(arrow->GetBoundsRect(), QRect(120, 60, 80, 60));
}

struct TitleRow {
  TObjectType tool;
  Extended roundW, roundH;
  int startStyle;
  const char16_t* title;
  bool corners, arrows;
};

TEST_F(EditTest, DialogTitlesAndPages) {
  // A nonzero startStyle gives a line a start head, which by itself switches the title from the
  // line caption to the arrow caption.
  const TitleRow rows[] = {
      {otRect, 0, 0, 0, u"矩形 属性", true, false},
      {otRect, 2, 0, 0, u"矩形 属性", true, false},  // the round title needs both radii
      {otRoundRect, 2, 2, 0, u"圆角矩形 属性", true, false},
      {otEllipse, 0, 0, 0, u"圆 属性", false, false},
      {otLine, 0, 0, 0, u"直线 属性", false, true},
      {otLine, 0, 0, asEllipse, u"箭头 属性", false, true},
      {otArrow, 0, 0, 0, u"箭头 属性", false, true},
  };
  for (const TitleRow& r : rows) {
    SCOPED_TRACE(QString::fromUtf16(r.title));
    TDZGraphic* o = d.CreateObject(r.tool);
    if (auto* rect = dynamic_cast<TDZRect*>(o)) {
      rect->SetRoundWidth(r.roundW);
      rect->SetRoundHeight(r.roundH);
    }
    if (auto* line = dynamic_cast<TDZLine*>(o); line && r.startStyle) line->SetStartArrowStyle(r.startStyle);
    // Cancelled dialogs still let Edit report true; the rows only check the title and which pages
    // are enabled.
    dialogs.answer = false;
    EXPECT_TRUE(o->Edit(2));
    EXPECT_EQ(dialogs.title, QString::fromUtf16(r.title));
    EXPECT_EQ(dialogs.shown.CornersEnabled, r.corners);
    EXPECT_EQ(dialogs.shown.ArrowsEnabled, r.arrows);
  }
  // A gradient rectangle goes through EditGradient, which records the title in the same field.
  d.CreateObject(otGradRect)->Edit(2);
  EXPECT_EQ(dialogs.title, QStringLiteral("渐变色 属性"));
}

TEST_F(EditTest, OkTakesEveryValueAndCancelNone) {
  auto* rect = dynamic_cast<TDZRect*>(d.CreateObject(otRect));
  rect->SetObjectBounds(10, 5, 20, 10);
  rect->SetVisible(true);
  // Cleared so that a later Modified() shows only the effect of the edits.
  d.SetModified(false);
  const TPen pen = rect->Pen();
  dialogs.edit = [](TShapeDialogValues& v) {
    v.Brush = TBrush{clYellow, bsFDiagonal};
    v.Pen = TPen{clBlue, psDot, 1};
    v.PenWidth = 0.7L;
    v.MatchBrushColor = true;
    v.RoundWidth = 1.5L;
    v.RoundHeight = 3;
  };
  // Cancel first: the dialog sees the defaults, a clear white brush and a 0.2 mm pen, and nothing
  // changes.
  dialogs.answer = false;
  EXPECT_TRUE(rect->Edit(2));
  EXPECT_EQ(dialogs.shown.Brush, (TBrush{clWhite, bsClear}));
  EXPECT_EQ(dialogs.shown.PenWidth, 0.2L);
  EXPECT_EQ(rect->Pen(), pen);
  EXPECT_EQ(rect->RoundWidth(), 0);
  EXPECT_FALSE(d.Modified());

  // OK: every scripted value is written back, and the pen width in pixels is derived again from
  // the millimetres.
  dialogs.answer = true;
  EXPECT_TRUE(rect->Edit(2));
  EXPECT_EQ(rect->Brush(), (TBrush{clYellow, bsFDiagonal}));
  EXPECT_EQ(rect->Pen().Color, clBlue);
  EXPECT_EQ(rect->Pen().Style, psDot);
  EXPECT_EQ(rect->PenWidthMM(), 0.7L);
  EXPECT_EQ(rect->Pen().Width, 3);  // round(0.7 x 96 / 25.4) = round(2.65)
  EXPECT_TRUE(rect->MatchBrushColor());
  EXPECT_EQ(rect->RoundWidth(), 1.5L);
  EXPECT_EQ(rect->RoundHeight(), 3);
  EXPECT_TRUE(d.Modified());

  auto* line = dynamic_cast<TDZLine*>(d.CreateObject(otArrow));
  dialogs.edit = [](TShapeDialogValues& v) {
    v.StartArrowStyle = asArrow;
    v.StartArrowSize = 4.5L;
    v.EndArrowStyle = asNone;
    v.EndArrowSize = 2;
    v.PenWidth = 1;
  };
  EXPECT_TRUE(line->Edit(2));
  // The arrow tool's line shows its solid end head in the dialog before the script clears it.
  EXPECT_EQ(dialogs.shown.EndArrowStyle, asSolidArrow);
  EXPECT_EQ(line->StartArrowStyle(), asArrow);
  EXPECT_EQ(line->StartArrowSize(), 4.5L);
  EXPECT_EQ(line->EndArrowStyle(), asNone);
  EXPECT_EQ(line->EndArrowSize(), 2);
  EXPECT_EQ(line->PenWidthMM(), 1);

  auto* g = dynamic_cast<TDZGradRect*>(d.CreateObject(otGradRect));
  // Cleared again so the gradient edit alone has to set Modified.
  d.SetModified(false);
  dialogs.editGradient = [](TGradientDialogValues& v) {
    v.StartColor = clGreen;
    v.EndColor = clRed;
    v.Direction = gdTopToBottom;
    v.Precision = 2;
    v.ShowFrame = true;
    v.FrameColor = clBlue;
    v.PenWidth = 0.4L;
  };
  EXPECT_TRUE(g->Edit(2));
  // The default precision of 100 is what the dialog shows; the script then sets 2.
  EXPECT_EQ(dialogs.gradientShown.Precision, 100);
  EXPECT_EQ(g->StartColor(), clGreen);
  EXPECT_EQ(g->EndColor(), clRed);
  EXPECT_EQ(g->Direction(), gdTopToBottom);
  EXPECT_EQ(g->Precision(), 2);
  EXPECT_TRUE(g->ShowFrame());
  EXPECT_EQ(g->Pen().Color, clBlue);
  EXPECT_EQ(g->PenWidthMM(), 0.4L);
  EXPECT_TRUE(d.Modified());
}

TEST_F(EditTest, WithoutDialogsEditChangesNothing) {
  // With no dialogs each edit mode still returns true, yet leaves every object and the Modified
  // flag unchanged.
  d.SetObjectDialogs(nullptr);
  for (TObjectType kind : {otLine, otRect, otEllipse, otGradRect}) {
    TDZGraphic* o = d.CreateObject(kind);
    d.SetModified(false);
    for (int mode : {1, 2, 3}) EXPECT_TRUE(o->Edit(mode)) << int(kind) << " " << mode;
    EXPECT_FALSE(d.Modified());
  }
}

}  // namespace
}  // namespace ornis::test
