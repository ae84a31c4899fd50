// The position and alignment window: its fields and buttons as the main
// window feeds them from the selection, typing a place and size with one
// undo step, the alignment buttons, Ctrl+Z, the close box and the View
// command, the place at the first start and on exit, docking, and the
// magnetic drag of its caption strip.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "designer/WindowPlacement.h"
#include "sheets/DefaultProduct.h"
#include "ui/DesignerView.h"
#include "ui/MainWindow.h"
#include "ui/position/PositionInstall.h"
#include "ui/position/PositionWindow.h"

using namespace ornis;

namespace {

struct PositionWindow : ::testing::Test {
  QTemporaryDir home;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  std::unique_ptr<TfmMain> w;
  TdzDesigner* d = nullptr;
  TfmPosition* fm = nullptr;

  void SetUp() override {
    QFile::remove(SettingsFilePath());
    QFile::remove(RecentFilesFilePath());
    scope = std::make_unique<ScopedPrompts>(&prompts);
    w = std::make_unique<TfmMain>(QString(), home.path());
    d = w->Designer();
    d->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4"));
    fm = w->PositionWindow()->Window();
  }
  void TearDown() override {
    w->Designer()->SetModified(false);
    w.reset();
  }
  TDZGraphic* Place(Extended l, Extended t, Extended wd, Extended h) {
    TDZGraphic* o = d->CreateObject(otRect);
    o->SetObjectBounds(l, t, wd, h);
    o->SetVisible(true);
    return o;
  }
  QStringList Texts() const {
    return {fm->seLeft()->text(), fm->seTop()->text(), fm->seWidth()->text(), fm->seHeight()->text()};
  }
  std::vector<int> EnabledTags() const {
    std::vector<int> tags;
    for (int tag : {11, 12, 13, 14, 21, 22, 23, 24})
      if (fm->AlignButton(tag)->isEnabled()) tags.push_back(tag);
    return tags;
  }
  void Type(QDoubleSpinBox* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  }
};

}  // namespace

TEST_F(PositionWindow, IsAToolWindowWithFourFieldsAndEightHintedButtons) {
  EXPECT_EQ(fm->windowTitle(), QStringLiteral("对象位置和对齐方式窗口"));
  EXPECT_TRUE(fm->windowFlags() & Qt::Tool);
  EXPECT_FALSE(fm->windowFlags() & Qt::WindowStaysOnTopHint);  // above its main window only
  EXPECT_EQ(fm->parentWidget(), w.get());
  EXPECT_EQ(fm->Body()->size(), QSize(258, 105));
  EXPECT_EQ(fm->size(), QSize(264, 129));
  for (QDoubleSpinBox* f : {fm->seLeft(), fm->seTop(), fm->seWidth(), fm->seHeight()}) EXPECT_EQ(f->decimals(), 3);
  const std::pair<int, const char*> hints[] = {{11, "水平左对齐"}, {12, "水平居中"},   {13, "水平右对齐"},
                                               {14, "水平两端对齐"}, {21, "垂直上对齐"}, {22, "垂直居中"},
                                               {23, "垂直下对齐"}, {24, "垂直两端对齐"}};
  for (const auto& [tag, hint] : hints) {
    ASSERT_NE(fm->AlignButton(tag), nullptr) << tag;
    EXPECT_EQ(fm->AlignButton(tag)->toolTip(), QString::fromUtf8(hint));
  }
  QAction* view = w->Action(QStringLiteral("ShowPositionWindowCmd"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->text(), QStringLiteral("对象位置和对齐方式窗口"));
  EXPECT_EQ(view->data().toInt(), 7);
  EXPECT_TRUE(w->Menu(TMenuId::View)->actions().contains(view));
}

TEST_F(PositionWindow, ShowsTheSingleObjectsValuesAndEnablesAlignmentByCount) {
  TDZGraphic* a = Place(10, 20, 30, 40);
  TDZGraphic* b = Place(-5, 2, 150, 8);  // wider than the label and left of it: not clamped
  TDZGraphic* c = Place(50, 5, 10, 10);
  EXPECT_EQ(Texts(), QStringList({"0.000", "0.000", "0.000", "0.000"}));
  EXPECT_FALSE(fm->seLeft()->isEnabled());
  EXPECT_TRUE(EnabledTags().empty());

  d->Select(a);
  EXPECT_EQ(Texts(), QStringList({"10.000", "20.000", "30.000", "40.000"}));
  EXPECT_TRUE(fm->seWidth()->isEnabled());
  EXPECT_TRUE(EnabledTags().empty());
  d->ClearSelection();
  d->Select(b);
  EXPECT_EQ(Texts(), QStringList({"-5.000", "2.000", "150.000", "8.000"}));

  d->Select(a);  // two items: six buttons, values cleared
  EXPECT_EQ(EnabledTags(), std::vector<int>({11, 12, 13, 21, 22, 23}));
  EXPECT_EQ(Texts(), QStringList({"0.000", "0.000", "0.000", "0.000"}));
  EXPECT_FALSE(fm->seLeft()->isEnabled());
  d->Select(c);  // three: all eight
  EXPECT_EQ(EnabledTags(), std::vector<int>({11, 12, 13, 14, 21, 22, 23, 24}));

  // A group counts as one item and shows no values.
  ASSERT_TRUE(d->BindGroup());
  EXPECT_TRUE(EnabledTags().empty());
  EXPECT_EQ(Texts(), QStringList({"0.000", "0.000", "0.000", "0.000"}));

  // An object measured in inches shows inches; a move refreshes the values.
  ASSERT_TRUE(d->ReleaseGroup());
  d->ClearSelection();
  a->SetRulerUnit(ruInch);
  d->Select(a);
  EXPECT_EQ(fm->seWidth()->text(), QStringLiteral("1.181"));
  a->SetRulerUnit(ruMM);
  d->KeyDown(Qt::Key_Right, Qt::NoModifier);
  EXPECT_NE(fm->seLeft()->text(), QStringLiteral("10.000"));
}

TEST_F(PositionWindow, TypingAValueAndEnterResizesWithOneUndoStep) {
  TDZGraphic* a = Place(10, 20, 30, 40);
  a->SetObjectBounds(10.0004L, 20, 30, 40);  // more digits than shown
  d->Select(a);
  const int steps = d->UndoCount();
  Type(fm->seWidth(), QStringLiteral("25.4"));
  EXPECT_EQ(a->WidthMM(), 30);  // nothing until Enter
  QTest::keyClick(fm->seWidth(), Qt::Key_Return);
  EXPECT_NEAR(static_cast<double>(a->WidthMM()), 25.4, 1e-9);
  EXPECT_EQ(a->LeftMM(), 10.0004L);  // untouched fields keep their exact value
  EXPECT_EQ(a->HeightMM(), 40);
  EXPECT_EQ(d->UndoCount(), steps + 1);
  EXPECT_TRUE(d->Modified());
  EXPECT_EQ(fm->seWidth()->text(), QStringLiteral("25.400"));
  // The grab handles moved with it.
  EXPECT_EQ(d->Handles().front().bounds, a->GetBoundsRect());

  ASSERT_TRUE(d->Undo());
  EXPECT_EQ(a->WidthMM(), 30);
  EXPECT_EQ(fm->seWidth()->text(), QStringLiteral("30.000"));

  // Two fields, one Enter: one step; Escape puts the shown values back.
  Type(fm->seLeft(), QStringLiteral("-12.5"));
  Type(fm->seHeight(), QStringLiteral("7"));
  QTest::keyClick(fm->seHeight(), Qt::Key_Enter);
  EXPECT_EQ(a->LeftMM(), -12.5L);
  EXPECT_EQ(a->HeightMM(), 7);
  EXPECT_EQ(d->UndoCount(), steps + 1);
  Type(fm->seTop(), QStringLiteral("99"));
  QTest::keyClick(fm->seTop(), Qt::Key_Escape);
  EXPECT_EQ(fm->seTop()->text(), QStringLiteral("20.000"));
  QTest::keyClick(fm->seTop(), Qt::Key_Return);
  EXPECT_EQ(a->TopMM(), 20);
  EXPECT_EQ(d->UndoCount(), steps + 1);

  // Inches for an object measured in inches.
  a->SetRulerUnit(ruInch);
  d->ClearSelection();
  d->Select(a);
  Type(fm->seWidth(), QStringLiteral("1"));
  QTest::keyClick(fm->seWidth(), Qt::Key_Return);
  EXPECT_NEAR(static_cast<double>(a->WidthMM()), 25.4, 1e-9);
}

TEST_F(PositionWindow, ALockedObjectsFieldsAreReadOnly) {
  TDZGraphic* a = Place(10, 20, 30, 40);
  a->SetLocked(true);
  d->Select(a);
  EXPECT_TRUE(fm->seWidth()->isReadOnly());
  Type(fm->seWidth(), QStringLiteral("5"));
  QTest::keyClick(fm->seWidth(), Qt::Key_Return);
  EXPECT_EQ(a->WidthMM(), 30);
  d->ClearSelection();
  a->SetLocked(false);
  d->Select(a);
  EXPECT_FALSE(fm->seWidth()->isReadOnly());
}

TEST_F(PositionWindow, ButtonsAlignAndCtrlZUndoesTheDesign) {
  TDZGraphic* a = Place(10, 20, 30, 40);
  TDZGraphic* b = Place(50, 5, 10, 10);
  d->Select(a);
  d->Select(b);
  w->show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(fm->isVisible());
  QTest::mouseClick(fm->AlignButton(11), Qt::LeftButton);
  EXPECT_EQ(b->LeftMM(), 10);
  QTest::mouseClick(fm->AlignButton(23), Qt::LeftButton);
  EXPECT_EQ(b->TopMM() + b->HeightMM(), 60);
  // Ctrl+Z, also from a field; Ctrl+Shift+Z is not it.
  QTest::keyClick(fm->AlignButton(11), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(b->TopMM(), 5);
  EXPECT_EQ(b->LeftMM(), 10);
  QTest::keyClick(fm->AlignButton(11), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(b->LeftMM(), 10);
  d->ClearSelection();
  d->Select(b);
  QTest::keyClick(fm->seLeft(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(b->LeftMM(), 50);
}

TEST_F(PositionWindow, FirstShowPlacesItAtTheSurfacesTopRightAndTheCloseBoxUnchecksTheCommand) {
  QAction* view = w->Action(QStringLiteral("ShowPositionWindowCmd"));
  EXPECT_FALSE(view->isChecked());  // the inverse of the setting until the first show
  EXPECT_EQ(fm->pos(), QPoint(-999, -999));
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  QCoreApplication::processEvents();
  EXPECT_TRUE(view->isChecked());
  ASSERT_TRUE(fm->isVisible());
  QWidget* port = w->DesignerView()->viewport();
  const QRect surface(port->mapToGlobal(QPoint(0, 0)), port->size());
  EXPECT_EQ(fm->pos(), QPoint(surface.right() + 1 - 264 - 5, surface.top()));

  QTest::mouseClick(fm->CloseBox(), Qt::LeftButton);
  EXPECT_FALSE(fm->isVisible());
  EXPECT_FALSE(view->isChecked());
  view->trigger();
  EXPECT_TRUE(fm->isVisible());
  // A place on the screen is kept when it shows again.
  fm->move(surface.topLeft() + QPoint(10, 10));
  view->trigger();
  EXPECT_FALSE(fm->isVisible());
  view->trigger();
  EXPECT_EQ(fm->pos(), surface.topLeft() + QPoint(10, 10));

  // Written on exit: the command's state and the window's place.
  fm->move(surface.topLeft() + QPoint(7, 9));
  view->trigger();
  ASSERT_TRUE(w->close());
  QSettings raw(SettingsFilePath(), QSettings::IniFormat);
  EXPECT_EQ(raw.value("ShowPositionWindow").toInt(), 0);
  EXPECT_EQ(raw.value("PositionWindowLeft").toInt(), surface.left() + 7);
  EXPECT_EQ(raw.value("PositionWindowTop").toInt(), surface.top() + 9);
}

TEST_F(PositionWindow, DocksAtTheMainWindowsSideAsASetting) {
  TPositionWindowHost* host = w->PositionWindow();
  TDZGraphic* a = Place(10, 20, 30, 40);
  w->show();
  QCoreApplication::processEvents();
  host->SetDocked(true);
  ASSERT_NE(host->Dock(), nullptr);
  EXPECT_EQ(host->Dock()->widget(), fm->Body());
  EXPECT_EQ(w->dockWidgetArea(host->Dock()), Qt::RightDockWidgetArea);
  EXPECT_TRUE(host->Dock()->isVisible());
  EXPECT_FALSE(fm->isVisible());
  EXPECT_EQ(SettingsStore().ReadBool(QStringLiteral("PositionWindowDocked"), false), true);
  // The fields work there too.
  d->Select(a);
  EXPECT_EQ(fm->seLeft()->text(), QStringLiteral("10.000"));
  Type(fm->seLeft(), QStringLiteral("12"));
  QTest::keyClick(fm->seLeft(), Qt::Key_Return);
  EXPECT_EQ(a->LeftMM(), 12);
  // The View command shows and closes the dock.
  w->Action(QStringLiteral("ShowPositionWindowCmd"))->trigger();
  EXPECT_FALSE(host->Dock()->isVisible());
  w->Action(QStringLiteral("ShowPositionWindowCmd"))->trigger();
  EXPECT_TRUE(host->Dock()->isVisible());

  host->SetDocked(false);
  EXPECT_EQ(fm->Body()->parentWidget(), fm);
  EXPECT_TRUE(fm->isVisible());
  EXPECT_FALSE(host->Dock()->isVisible());
  EXPECT_EQ(SettingsStore().ReadBool(QStringLiteral("PositionWindowDocked"), true), false);
}

// --- placement and magnetic moving ----------------------------------------

TEST(PositionPlacement, LessThanHalfOnTheScreensGoesHome) {
  const QRect screen(0, 0, 1920, 1080);
  const QSize size(264, 129);  // the window's size: halves 132 and 64
  struct Row {
    QPoint at;
    bool off;
  };
  for (const Row& row : {Row{{-132, 100}, false}, Row{{-133, 100}, true}, Row{{1788, 100}, false},
                         Row{{1789, 100}, true}, Row{{100, -64}, false}, Row{{100, -65}, true},
                         Row{{100, 1016}, false}, Row{{100, 1017}, true}, Row{{-999, -999}, true}}) {
    SCOPED_TRACE(testing::Message() << row.at.x() << ", " << row.at.y());
    EXPECT_EQ(PlaceIsOffScreen(QRect(row.at, size), screen), row.off);
  }
  // On the second of two monitors side by side the window stays.
  EXPECT_FALSE(PlaceIsOffScreen(QRect(QPoint(2500, 300), size), QRect(0, 0, 3840, 1080)));
  EXPECT_EQ(SurfaceTopRightPlace(QRect(100, 200, 800, 600), 264), QPoint(631, 200));
  EXPECT_EQ(SnapTargetOfSurface(QRect(100, 200, 800, 600)), QRect(100, 200, 795, 595));
}

TEST(PositionPlacement, EdgesWithin14PixelsSnapFlushAndThePointerPullsItAway) {
  const QRect target(100, 100, 800, 600);  // right edge 900, bottom 700
  const QSize size(264, 129);
  struct Row {
    const char* why;
    QPoint underPointer;  // where the pointer would put the window
    QPoint expected;
  };
  const Row rows[] = {
      {"right 13 inside", {900 - 264 - 13, 300}, {900 - 264, 300}},
      {"right 13 outside", {900 - 264 + 13, 300}, {900 - 264, 300}},
      {"right 16 inside: free", {900 - 264 - 16, 300}, {900 - 264 - 16, 300}},
      {"left 14 outside", {86, 300}, {100, 300}},
      {"left 15 outside: free", {85, 300}, {85, 300}},
      {"top and left", {110, 90}, {100, 100}},
      {"bottom 12 inside", {400, 700 - 129 - 12}, {400, 700 - 129}},
  };
  const QPoint offset(30, 8);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const QPoint mouse = row.underPointer + offset;
    EXPECT_EQ(SnapRect(QRect(row.underPointer, size), target, mouse, offset), QRect(row.expected, size));
  }
  // A rectangle already moved more than 15 px from under the pointer goes back under it.
  EXPECT_EQ(SnapRect(QRect(QPoint(300, 300), size), target, QPoint(350, 308), offset), QRect(QPoint(320, 300), size));
  // Both passes: the work area first, then the surface.
  const QRect work(0, 0, 1920, 1040);
  EXPECT_EQ(MagneticRect(QRect(QPoint(5, 400), size), work, target, QPoint(35, 408), offset),
            QRect(QPoint(0, 400), size));
  EXPECT_EQ(MagneticRect(QRect(QPoint(640, 400), size), work, target, QPoint(670, 408), offset),
            QRect(QPoint(636, 400), size));
}

TEST(PositionPlacement, DraggingTheCaptionSnapsToTheSurface) {
  TdzDesigner designer;
  TfmPosition fm(&designer, nullptr);
  const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
  // A surface well inside the screen, away from the work area's edges.
  const QRect surface(avail.left() + 60, avail.top() + 60, avail.width() - 120, avail.height() - 120);
  fm.SurfaceRect = [surface] { return surface; };
  fm.move(-999, -999);
  fm.ShowPlaced();  // off screen: home at the surface's top right
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fm));
  EXPECT_EQ(fm.pos(), SurfaceTopRightPlace(surface, fm.width()));

  QWidget* caption = fm.CaptionStrip();
  const QPoint grip(40, 8);
  const auto dragTo = [&](QPoint windowLeftTop) {
    // The pointer where it holds the window at that place.
    const QPoint global = windowLeftTop + caption->pos() + grip;
    QTest::mouseMove(caption, global - caption->mapToGlobal(QPoint(0, 0)));
  };
  const QPoint start(surface.left() + 200, surface.top() + 150);
  fm.move(start);
  QTest::mousePress(caption, Qt::LeftButton, {}, grip);
  EXPECT_TRUE(fm.Dragging());
  const int flushLeft = surface.left() + surface.width() - 5 - fm.width();
  dragTo(QPoint(flushLeft - 13, start.y()));
  EXPECT_EQ(fm.pos(), QPoint(flushLeft, start.y()));
  dragTo(QPoint(flushLeft - 16, start.y()));
  EXPECT_EQ(fm.pos(), QPoint(flushLeft - 16, start.y()));
  QTest::mouseRelease(caption, Qt::LeftButton, {}, grip);
  EXPECT_FALSE(fm.Dragging());
}
