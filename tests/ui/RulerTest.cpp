// The rulers: the widget's properties and painting (ticks, labels, the
// marker and what a marker move repaints), and the rulers of the design
// surface's view: margins, corner button, alignment with the label at 100 %
// and 200 %, and following zoom, unit, scroll, visibility and the pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "sheets/DefaultProduct.h"
#include "ui/DesignerView.h"
#include "ui/MainWindow.h"
#include "ui/rulers/Ruler.h"
#include "ui/rulers/RulerLink.h"

using namespace ornis;

namespace {

QImage Picture(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool IsBlack(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); }
bool IsBlue(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 255); }

// Collects the regions a widget paints.
struct PaintSpy : QObject {
  QRegion painted;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

}  // namespace

TEST(Ruler, StartsAsATopMillimetreRulerAndSwapsItsSidesForTheLeft) {
  TDZRuler r;
  EXPECT_EQ(r.size(), QSize(200, 20));
  EXPECT_EQ(r.Zoom(), 100);
  EXPECT_EQ(r.RulerKind(), rkTop);
  EXPECT_EQ(r.RulerUnit(), ruMM);
  EXPECT_EQ(r.Indent(), 0);
  EXPECT_EQ(r.Scroll(), 0);
  EXPECT_EQ(r.Marker(), -1);
  EXPECT_EQ(r.font().pointSize(), 8);
  r.SetRulerKind(rkLeft);
  EXPECT_EQ(r.size(), QSize(20, 200));
  r.SetRulerKind(rkLeft);
  EXPECT_EQ(r.size(), QSize(20, 200));
  r.SetRulerKind(rkTop);
  EXPECT_EQ(r.size(), QSize(200, 20));
}

TEST(Ruler, PaintsTicksFromTheirStartToTheInnerEdge) {
  for (TRulerKind kind : {rkTop, rkLeft}) {
    SCOPED_TRACE(kind == rkTop ? "top" : "left");
    TDZRuler r;
    r.SetPPI(96);
    r.SetIndent(21);
    r.SetRulerKind(kind);
    const QImage img = Picture(r);
    // (along, across) -> image pixel
    const auto at = [&](int along, int across) { return kind == rkTop ? QPoint(along, across) : QPoint(across, along); };
    struct Row {
      int along;
      int start;
    };
    // The zero and label "1" (21 + 38) are labelled, 2 mm (21 + 8) is short.
    for (const Row& row : {Row{21, 5}, Row{59, 5}, Row{29, 12}}) {
      SCOPED_TRACE(row.along);
      const QPoint before = at(row.along, row.start - 1), first = at(row.along, row.start), last = at(row.along, 19);
      EXPECT_FALSE(IsBlack(img, before.x(), before.y()));
      EXPECT_TRUE(IsBlack(img, first.x(), first.y()));
      EXPECT_TRUE(IsBlack(img, last.x(), last.y()));
    }
    // Nothing between the ticks, and nothing before the indent.
    const QPoint gap = at(25, 15), early = at(10, 15);
    EXPECT_FALSE(IsBlack(img, gap.x(), gap.y()));
    EXPECT_FALSE(IsBlack(img, early.x(), early.y()));
  }
}

TEST(Ruler, TheMarkerIsABlueLineThatRepaintsOnlyItsOldAndNewStrips) {
  TDZRuler r;
  r.SetPPI(96);
  r.SetIndent(21);
  r.resize(400, 20);
  r.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
  r.SetMarker(40);
  QImage img = Picture(r);
  EXPECT_TRUE(IsBlue(img, 61, 0));
  EXPECT_TRUE(IsBlue(img, 61, 19));
  // Left of the label, and the same place again: nothing changes.
  r.SetMarker(-5);
  EXPECT_EQ(r.Marker(), 40);

  PaintSpy spy;
  r.installEventFilter(&spy);
  QCoreApplication::processEvents();
  spy.painted = QRegion();
  r.SetMarker(40);
  QCoreApplication::processEvents();
  EXPECT_TRUE(spy.painted.isEmpty());
  r.SetMarker(150);
  QCoreApplication::processEvents();
  EXPECT_EQ(spy.painted.boundingRect().width() < 400, true);
  EXPECT_TRUE(spy.painted.contains(QPoint(61, 10)));
  EXPECT_TRUE(spy.painted.contains(QPoint(171, 10)));
  EXPECT_FALSE(spy.painted.contains(QPoint(100, 10)));
  r.removeEventFilter(&spy);
  img = Picture(r);
  EXPECT_FALSE(IsBlue(img, 61, 10));
  EXPECT_TRUE(IsBlue(img, 171, 10));
}

namespace {

struct RulerView : ::testing::Test {
  TdzDesigner designer;
  std::unique_ptr<TdzDesignerView> view;

  void SetUp() override {
    designer.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
    view = std::make_unique<TdzDesignerView>(&designer);
    view->resize(500, 400);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }
  TDZRuler* Top() const { return view->Rulers()->TopRuler(); }
  TDZRuler* Left() const { return view->Rulers()->LeftRuler(); }
  QWidget* Port() const { return view->viewport(); }
  // In the view's picture: the column of the label face's left edge on a
  // row through the label, and the column of the top ruler's tick labelled text.
  int LabelLeftColumn(const QImage& img) const {
    const int y = Port()->y() + 40;
    for (int x = Port()->x(); x < Port()->x() + Port()->width(); ++x)
      if (img.pixel(x, y) == qRgb(255, 255, 255)) return x;
    return -1;
  }
  int TickColumn(const QString& label) const {
    for (const TRulerTick& t : Top()->Ticks())
      if (t.Label == label) return Top()->x() + t.Position;
    return -1;
  }
};

}  // namespace

TEST_F(RulerView, TheViewReservesTheRulersRoomAndTheCornerButton) {
  ASSERT_TRUE(Top()->isVisible());
  ASSERT_TRUE(Left()->isVisible());
  const QRect inside = view->contentsRect();
  EXPECT_EQ(Port()->geometry().topLeft(), inside.topLeft() + QPoint(20, 20));
  EXPECT_EQ(Top()->geometry(), QRect(inside.left(), inside.top(), Port()->geometry().right() + 1 - inside.left(), 20));
  EXPECT_EQ(Left()->geometry(), QRect(inside.left(), inside.top() + 20, 20, Port()->height()));
  EXPECT_EQ(Left()->RulerKind(), rkLeft);
  // Each zero lies on the viewport's first pixel.
  EXPECT_EQ(Top()->x() + Top()->Indent(), Port()->x());
  EXPECT_EQ(Left()->y() + Left()->Indent(), Port()->y());
  QToolButton* corner = view->Rulers()->OptionButton();
  EXPECT_EQ(corner->objectName(), QStringLiteral("btnOption"));
  EXPECT_EQ(corner->parentWidget(), Top());
  EXPECT_EQ(corner->geometry(), QRect(0, 0, 20, 20));
  // The surface's viewport is what is left.
  EXPECT_EQ(designer.ViewportSize(), Port()->size());

  designer.SetShowRuler(false);
  EXPECT_FALSE(Top()->isVisible());
  EXPECT_FALSE(Left()->isVisible());
  EXPECT_EQ(Port()->geometry().topLeft(), inside.topLeft());
  EXPECT_EQ(designer.ViewportSize(), Port()->size());
  designer.SetShowRuler(true);
  EXPECT_TRUE(Top()->isVisible());
  EXPECT_EQ(Port()->geometry().topLeft(), inside.topLeft() + QPoint(20, 20));
}

TEST_F(RulerView, TheScaleStandsOnTheLabelAt100And200Percent) {
  for (int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    designer.SetZoom(zoom);
    QCoreApplication::processEvents();
    const QImage img = Picture(*view);
    const int labelLeft = LabelLeftColumn(img);
    ASSERT_GT(labelLeft, 0);
    EXPECT_EQ(TickColumn(QStringLiteral("0")), labelLeft);
    // The tick is drawn there, from 5 px below the ruler's top edge.
    EXPECT_TRUE(IsBlack(img, labelLeft, Top()->y() + 5));
    EXPECT_TRUE(IsBlack(img, labelLeft, Top()->y() + 19));
    // 1 cm further: 38 px at 100 %, 76 px at 200 %.
    EXPECT_EQ(TickColumn(QStringLiteral("1")), labelLeft + (zoom == 100 ? 38 : 76));
  }
}

TEST_F(RulerView, RulersFollowZoomUnitAndScroll) {
  designer.SetZoom(400);
  EXPECT_EQ(Top()->Zoom(), 400);
  EXPECT_EQ(Left()->Zoom(), 400);
  designer.SetRulerUnit(ruInch);
  EXPECT_EQ(Top()->RulerUnit(), ruInch);
  EXPECT_EQ(Left()->RulerUnit(), ruInch);
  designer.SetRulerUnit(ruMM);
  view->horizontalScrollBar()->setValue(30);
  view->verticalScrollBar()->setValue(45);
  ASSERT_EQ(designer.HorzScrollPos(), 30);
  EXPECT_EQ(Top()->Scroll(), 30);
  EXPECT_EQ(Left()->Scroll(), 45);
  // The label's first visible millimetre tick moved with it.
  EXPECT_EQ(Top()->Ticks().front().Position, Top()->Indent() + 0);  // round(15.12 x 2) - 30
  designer.WheelScroll(1);
  EXPECT_EQ(Left()->Scroll(), 65);
}

TEST_F(RulerView, MarkersFollowThePointerOnEveryMoveDragsIncluded) {
  QTest::mouseMove(Port(), QPoint(100, 60));
  EXPECT_EQ(Top()->Marker(), 100);
  EXPECT_EQ(Left()->Marker(), 60);
  // A drag with the button down (a rubber band here).
  QTest::mousePress(Port(), Qt::LeftButton, {}, QPoint(100, 60));
  QTest::mouseMove(Port(), QPoint(130, 90));
  EXPECT_EQ(Top()->Marker(), 130);
  EXPECT_EQ(Left()->Marker(), 90);
  // Left of and above the surface: the markers stay.
  QMouseEvent out(QEvent::MouseMove, QPointF(-5, -7), QPointF(Port()->mapToGlobal(QPoint(-5, -7))), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Port(), &out);
  EXPECT_EQ(Top()->Marker(), 130);
  EXPECT_EQ(Left()->Marker(), 90);
  QTest::mouseRelease(Port(), Qt::LeftButton, {}, QPoint(130, 90));
}

TEST(RulerMainWindow, TheCornerButtonOpensPMOptionAndTheViewToggleHidesTheRulers) {
  QTemporaryDir home;
  QFile::remove(SettingsFilePath());
  ScriptedPrompts prompts;
  ScopedPrompts scope(&prompts);
  TfmMain w(QString(), home.path());
  TdzRulerLink* rulers = w.DesignerView()->Rulers();
  auto* option = w.findChild<QMenu*>(QStringLiteral("PMOption"));
  ASSERT_NE(option, nullptr);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QTest::mouseClick(rulers->OptionButton(), Qt::LeftButton);
  EXPECT_TRUE(option->isVisible());
  const QPoint below = rulers->OptionButton()->mapToGlobal(QPoint(0, 20));
  EXPECT_EQ(option->pos(), below);
  option->hide();

  QAction* toggle = w.Action(QStringLiteral("ShowRulerCmd"));
  ASSERT_TRUE(toggle->isChecked());
  EXPECT_TRUE(rulers->TopRuler()->isVisible());
  toggle->trigger();
  EXPECT_FALSE(rulers->TopRuler()->isVisible());
  EXPECT_FALSE(rulers->LeftRuler()->isVisible());
  toggle->trigger();
  EXPECT_TRUE(rulers->TopRuler()->isVisible());
}
