// Printing lines and shapes: the page objects each kind records at a
// label's place, with the label's clip descriptors, what the arrow marks
// draw, and a picture of a label with every kind at 300 dpi compared with a
// kept fixture.
#include "ShapeTestSupport.h"
#include "print/TdzPreview.h"
#include "support/TestSupport.h"

namespace ornis::test {
namespace {

// A preview page that draws clipped by both descriptors.
struct TestPage {
  TdzPreview preview;
  TestPage(Extended widthMM, Extended heightMM) {
    preview.SetPageSize(ucMillimetres, widthMM, heightMM);
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    preview.ClippingEnabled = preview.ClippingOuter = preview.ClippingInner = true;
  }
  const std::vector<std::unique_ptr<TdzBaseObject>>& Objects() const { return preview.Page(1).Objects; }
};

struct PrintTest : ShapeSurface {
  TestPage page{210, 297};
  void SetUp() override {
    TdzSheetInfo p = DefaultSheetProduct();
    p.HoleStyle = hsEllipse;
    p.HoleLeft = 2;
    p.HoleTop = 3;
    p.HoleWidth = 10;
    p.HoleHeight = 8;
    p.HoleRoundWidth = 1;
    p.HoleRoundHeight = 1.5L;
    d.ApplyProduct(p, false, QString(), QString());
  }
  // The label's place on the page and the clip tolerances.
  static constexpr Extended X = 12.5L, Y = 30, ClipX = 0.5L, ClipY = 0.25L;

  void ExpectLabelClips(const TdzBaseObject& r) const {
    const Extended w = d.Sheet().WidthMM(), h = d.Sheet().HeightMM();
    EXPECT_EQ(r.OuterClip.Kind, 0);
    EXPECT_EQ(r.OuterClip.Left, X - ClipX);
    EXPECT_EQ(r.OuterClip.Top, Y - ClipY);
    EXPECT_EQ(r.OuterClip.Right, X + w + ClipX);
    EXPECT_EQ(r.OuterClip.Bottom, Y + h + ClipY);
    EXPECT_EQ(r.OuterClip.RoundWidth, 2.5L);
    EXPECT_EQ(r.OuterClip.RoundHeight, 2.5L);
    EXPECT_EQ(r.InnerClip.Kind, 1);
    EXPECT_EQ(r.InnerClip.Left, X + 2 + ClipX);
    EXPECT_EQ(r.InnerClip.Top, Y + 3 + ClipY);
    EXPECT_EQ(r.InnerClip.Right, X + 2 + 10 - ClipX);
    EXPECT_EQ(r.InnerClip.Bottom, Y + 3 + 8 - ClipY);
    EXPECT_EQ(r.InnerClip.RoundWidth, 1);
    EXPECT_EQ(r.InnerClip.RoundHeight, 1.5L);
  }
  // Prints the object alone and gives its one page object, of class T.
  template <class T>
  const T* PrintOne(TDZGraphic& o) {
    page.preview.Clear();
    o.PrintTo(page.preview, X, Y, ClipX, ClipY);
    EXPECT_EQ(page.Objects().size(), 1u);
    if (page.Objects().size() != 1) return nullptr;
    ExpectLabelClips(*page.Objects()[0]);
    const T* object = dynamic_cast<const T*>(page.Objects()[0].get());
    EXPECT_NE(object, nullptr) << "page object kind " << page.Objects()[0]->ObjectKind;
    return object;
  }
};

TEST_F(PrintTest, ShapesRecordTheirBoxWithPenAndBrush) {
  // The box (10, 5, 20, 10) at (12.5, 30): 22.5, 35 to 42.5, 45 mm.
  const struct {
    TObjectType tool;
    int kind;
  } rows[] = {{otRect, okRectangle}, {otRoundRect, okRoundRect}, {otEllipse, okEllipse}, {otGradRect, okGradRect}};
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.tool));
    TDZGraphic* o = d.CreateObject(row.tool);
    o->SetObjectBounds(10, 5, 20, 10);
    o->SetPenWidthMM(0.5L);
    o->SetPen(TPen{clRed, psSolid, 0});
    o->SetBrush(TBrush{clYellow, bsCross});
    const auto* r = PrintOne<TdzSimpleShape>(*o);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ObjectKind, row.kind);
    EXPECT_EQ(QRect(QPoint(r->Left, r->Top), QPoint(r->Right, r->Bottom)), QRect(QPoint(2250, 3500), QPoint(4250, 4500)));
    EXPECT_EQ(r->Pen, (TdzPen{clRed, psSolid, 2}));  // round(96 / 25.4 x 0.5)
    EXPECT_EQ(r->PenWidthMM, 0.5L);
    EXPECT_EQ(r->Brush, (TdzBrush{clYellow, bsCross}));
  }
}

TEST_F(PrintTest, ObjectsInInchesPrintTheirMillimetres) {
  d.SetRulerUnit(ruInch);
  TDZGraphic* o = d.CreateObject(otEllipse);
  ASSERT_EQ(o->RulerUnit(), ruInch);
  o->SetObjectBounds(10, 5, 20, 10);
  const auto* r = PrintOne<TdzEllipseShape>(*o);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Left, 2250);
  EXPECT_EQ(r->Right, 4250);
}

TEST_F(PrintTest, RoundedRectangleRecordsTheCornerItPaints) {
  TDZRect* rect = Make<TDZRect>(otRect);
  rect->SetObjectBounds(10, 5, 20, 10);
  rect->SetRoundWidth(2);
  rect->SetRoundHeight(1.5L);
  const auto* r = PrintOne<TdzRoundRectShape>(*rect);
  ASSERT_NE(r, nullptr);
  // The corner ellipse is twice the radii, as on the screen.
  EXPECT_EQ(r->CornerWidth, 400);
  EXPECT_EQ(r->CornerHeight, 300);
  // One radius alone still prints as a rounded rectangle (with a square corner).
  rect->SetRoundHeight(0);
  EXPECT_NE(PrintOne<TdzRoundRectShape>(*rect), nullptr);
  rect->SetRoundWidth(0);
  EXPECT_NE(PrintOne<TdzRectangleShape>(*rect), nullptr);
}

TEST_F(PrintTest, GradientRecordsItsSettings) {
  TDZGradRect* g = Make<TDZGradRect>(otGradRect);
  g->SetObjectBounds(10, 5, 20, 10);
  g->SetStartColor(clRed);
  g->SetEndColor(clBlue);
  g->SetDirection(gdBottomToTop);
  g->SetPrecision(37);
  g->SetShowFrame(true);
  const auto* r = PrintOne<TdzGradRectShape>(*g);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->StartColor, clRed);
  EXPECT_EQ(r->EndColor, clBlue);
  EXPECT_EQ(r->Direction, gdBottomToTop);
  EXPECT_EQ(r->Bands, 37);
  EXPECT_TRUE(r->Border);
}

TEST_F(PrintTest, LinesPrintTheirEndsByDirection) {
  // Box (20, 10, 30, 20) mm: the ends lie 5 mm inside it, at (25, 15) and (45, 25).
  const struct {
    TLineDirection dir;
    QLine ends;  // page 0.01 mm
  } rows[] = {
      {ldLTRB, {3750, 4500, 5750, 5500}},
      {ldLBRT, {3750, 5500, 5750, 4500}},
      {ldRBLT, {5750, 5500, 3750, 4500}},
      {ldRTLB, {5750, 4500, 3750, 5500}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.dir));
    TDZLine* line = MakeLine(row.dir, 20, 10, 30, 20);
    const auto* plain = PrintOne<TdzLineObject>(*line);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->ObjectKind, okLine);
    EXPECT_EQ(QLine(plain->Left, plain->Top, plain->X2, plain->Y2), row.ends);
    EXPECT_EQ(plain->PenWidthMM, 0.2L);

    line->SetStartArrowStyle(asEllipse);
    line->SetStartArrowSize(1.5L);
    line->SetEndArrowStyle(asSolidArrow2);  // any style but none makes an arrow
    const auto* arrow = PrintOne<TdzArrowObject>(*line);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(QLine(arrow->Left, arrow->Top, arrow->X2, arrow->Y2), row.ends);
    EXPECT_EQ(arrow->StartStyle, asEllipse);
    EXPECT_EQ(arrow->StartSize.Value(), 150);
    EXPECT_EQ(arrow->EndStyle, asSolidArrow2);
    EXPECT_EQ(arrow->EndSize.Value(), 100);
    EXPECT_EQ(arrow->LineDirection, row.dir);
  }
  // A line that never got a direction has no ends to print.
  page.preview.Clear();
  MakeLine(ldNone, 20, 10, 30, 20)->PrintTo(page.preview, X, Y, ClipX, ClipY);
  EXPECT_TRUE(page.Objects().empty());
}

TEST_F(PrintTest, LabelsWithoutAHoleGiveAnEmptyInnerDescriptor) {
  d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  d.CreateObject(otEllipse)->PrintTo(page.preview, X, Y, ClipX, ClipY);
  ASSERT_EQ(page.Objects().size(), 1u);
  EXPECT_EQ(page.Objects()[0]->OuterClip.Kind, 0);
  EXPECT_EQ(page.Objects()[0]->InnerClip.Kind, 2);
}

// A 20 mm line on a 40 x 20 mm page with the given marks, at 300 dpi.
QImage LineWithMarks(int startStyle, int endStyle) {
  TestPage page(40, 20);
  TdzDesigner d;
  d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  auto* line = dynamic_cast<TDZLine*>(d.CreateObject(otLine));
  line->SetObjectBounds(5, 5, 30, 10);
  line->SetLineDirection(ldLTRB);
  line->SetStartArrowStyle(startStyle);
  line->SetEndArrowStyle(endStyle);
  line->SetStartArrowSize(2);
  line->SetEndArrowSize(2);
  line->PrintTo(page.preview, 0, 0, 0, 0);
  page.preview.ClippingEnabled = false;
  return page.preview.RenderPageImage(1, 300);
}

// Styles 3 and 4 are not offered and draw no mark, on the page as on screen.
TEST(ShapePage, UnofferedArrowStylesDrawNoMarkOnThePage) {
  const QImage plain = LineWithMarks(asNone, asNone);
  EXPECT_EQ(LineWithMarks(asSolidArrow2, asSolidArrow2), plain);
  EXPECT_EQ(LineWithMarks(asDiamond, asDiamond), plain);
  EXPECT_NE(LineWithMarks(asSolidArrow, asNone), plain);
  EXPECT_NE(LineWithMarks(asNone, asEllipse), plain);
}

// --- the picture of every kind ----------------------------------------

// Pixels whose channels differ by more than 24, and the picture's size.
int DifferingPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 24 || std::abs(qGreen(p) - qGreen(q)) > 24 ||
          std::abs(qBlue(p) - qBlue(q)) > 24)
        ++n;
    }
  return n;
}

// A 60 x 40 mm label with round corners and a round hole, 5 mm from the
// page's corner, with every kind of line and shape, printed at 300 dpi and
// clipped to the label.
QImage EveryShapeLabel() {
  TdzDesigner d;
  TdzSheetInfo p = DefaultSheetProduct();
  p.LabelRows = 1;
  p.LabelCols = 1;
  p.SheetWidth = 70;
  p.SheetHeight = 50;
  p.LeftMargin = p.RightMargin = 5;
  p.TopMargin = p.BottomMargin = 5;
  p.DistRows = p.DistCols = 0;
  p.RoundWidth = p.RoundHeight = 3;
  p.HoleStyle = hsEllipse;
  p.HoleLeft = 54;
  p.HoleTop = 18;
  p.HoleWidth = 5;
  p.HoleHeight = 5;
  d.ApplyProduct(p, false, QString(), QString());

  auto make = [&](TObjectType kind, Extended l, Extended t, Extended w, Extended h) {
    TDZGraphic* o = d.CreateObject(kind);
    o->SetObjectBounds(l, t, w, h);
    o->SetVisible(true);
    return o;
  };
  // Lines: plain, open head to solid head, dots (and an unoffered style 3).
  auto* line = dynamic_cast<TDZLine*>(make(otLine, -3, -3, 30, 14));
  line->SetLineDirection(ldLTRB);
  line->SetPenWidthMM(0.5L);
  auto* arrow = dynamic_cast<TDZLine*>(make(otArrow, -3, 8, 30, 10));
  arrow->SetLineDirection(ldLBRT);
  arrow->SetStartArrowStyle(asArrow);
  arrow->SetStartArrowSize(2);
  arrow->SetEndArrowSize(2.5L);
  arrow->SetPen(TPen{clBlue, psSolid, 0});
  auto* dots = dynamic_cast<TDZLine*>(make(otLine, -3, 19, 30, 10));
  dots->SetLineDirection(ldRTLB);
  dots->SetStartArrowStyle(asEllipse);
  dots->SetEndArrowStyle(asSolidArrow2);
  dots->SetStartArrowSize(3);
  dots->SetPen(TPen{clRed, psSolid, 0});
  // Shapes.
  TDZGraphic* rect = make(otRect, 30, 3, 12, 8);
  rect->SetPenWidthMM(0.8L);
  rect->SetPen(TPen{clGreen, psSolid, 0});
  TDZGraphic* round = make(otRoundRect, 45, 3, 12, 8);
  round->SetBrush(TBrush{clYellow, bsSolid});
  round->SetPen(TPen{clBlue, psDash, 0});
  TDZGraphic* ellipse = make(otEllipse, 30, 14, 14, 10);
  ellipse->SetBrush(TBrush{clBlue, bsDiagCross});
  TDZGraphic* crossing = make(otEllipse, 50, 14, 16, 14);  // cut by the label's edge and hole
  crossing->SetBrush(TBrush{clRed, bsSolid});
  TDZGraphic* corner = make(otRect, -2, 36, 8, 6);  // cut by the label's rounded corner
  corner->SetBrush(TBrush{clGreen, bsSolid});
  auto* grad = dynamic_cast<TDZGradRect*>(make(otGradRect, 2, 28, 24, 7));
  grad->SetStartColor(clRed);
  grad->SetEndColor(clBlue);
  grad->SetShowFrame(true);
  auto* steps = dynamic_cast<TDZGradRect*>(make(otGradRect, 30, 27, 18, 10));
  steps->SetDirection(gdBottomToTop);
  steps->SetPrecision(5);
  steps->SetShowFrame(true);

  TestPage page(70, 50);
  for (const auto& o : d.Objects()) o->PrintTo(page.preview, 5, 5, 0, 0);
  return page.preview.RenderPageImage(1, 300);
}

TEST(ShapePicture, EveryKindAt300DpiMatchesTheKeptPicture) {
  const QImage image = EveryShapeLabel().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), QSize(827, 591));  // 70 x 50 mm at 300 dpi
  const QString produced = QStringLiteral(ORNIS_BINARY_DIR "/shapes-every-kind-300dpi.png");
  image.save(produced);
  const QString kept = LocalFixture(QStringLiteral("shapes/every-kind-300dpi.png"));
  if (qEnvironmentVariableIsSet("ORNIS_UPDATE_FIXTURES")) image.save(kept);
  QImage expected;
  ASSERT_TRUE(expected.load(kept)) << "missing " << kept << "; the picture made now is " << produced;
  expected = expected.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(expected.size(), image.size());
  const int differing = DifferingPixels(image, expected);
  // A few pixels may round the other way on another machine's rasteriser.
  EXPECT_LE(differing, image.width() * image.height() / 5000) << "compare " << produced << " with " << kept;
}

}  // namespace
}  // namespace ornis::test
