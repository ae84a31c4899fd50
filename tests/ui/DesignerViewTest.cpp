// Real mouse and key events on the design surface's widget: drawing,
// in-place editing with the memo box, double click, popups and cursors.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include "designer/Designer.h"
#include "objects/BarcodeDialogs.h"
#include "objects/ImageDialogs.h"
#include "objects/Label.h"
#include "objects/ObjectDialogs.h"
#include "objects/ShapeDialogs.h"
#include "sheets/DefaultProduct.h"
#include "ui/DesignerView.h"
#include "ui/MainWindow.h"
#include "ui/MemoBox.h"

using namespace ornis;

namespace {

// The view is its own top-level window, made active and focused. The unique_ptr lets a test
// destroy the view before the designer.
struct ViewTest : ::testing::Test {
  TdzDesigner designer;
  std::unique_ptr<TdzDesignerView> view;

  void SetUp() override {
    designer.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
    view = std::make_unique<TdzDesignerView>(&designer);
    view->resize(600, 400);
    view->show();
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    view->setFocus();
  }
  QWidget* Port() const { return view->viewport(); }
  // The button stays held through a move to the midpoint and then to the target, so the view sees
  // movement before the release. For example, (30,20) to (150,60) passes (90,40).
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Port(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Port(), (from + to) / 2);
    QTest::mouseMove(Port(), to);
    QTest::mouseRelease(Port(), Qt::LeftButton, {}, to);
  }
  // What a real double click delivers: press, release, double click, release.
  void DoubleClick(QPoint p) {
    QTest::mousePress(Port(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(Port(), Qt::LeftButton, {}, p);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(p), QPointF(Port()->mapToGlobal(p)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Port(), &dbl);
    // This release follows the double-click event, just as a real second click ends with a
    // release.
    QTest::mouseRelease(Port(), Qt::LeftButton, {}, p);
  }
  // Finds the in-place editor among the viewport's children. It returns null once the box has been
  // deleted.
  TdzMemoBox* Box() const { return Port()->findChild<TdzMemoBox*>(); }
  TDZLabel* MakeLabel(const QRect& r, const QString& text) {
    auto* label = static_cast<TDZLabel*>(designer.CreateObject(otLabel));
    label->SetCaption(text);
    label->SetBoundsRect(r);
    label->SetVisible(true);
    return label;
  }
};

}  // namespace

TEST_F(ViewTest, DragWithTheLabelToolDrawsAndTypingReplacesTheInitialText) {
  designer.SetDrawObjectType(otLabel);
  // Dragging from (30,20) to (150,60) gives a 120 by 40 label at the press point. After one object
  // the tool falls back to otNone.
  Drag({30, 20}, {150, 60});
  ASSERT_EQ(designer.ObjectCount(), 1);
  auto* label = dynamic_cast<TDZLabel*>(designer.Objects()[0].get());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetBoundsRect(), QRect(30, 20, 120, 40));
  EXPECT_EQ(designer.DrawObjectType(), otNone);

  TdzMemoBox* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(box->geometry(), label->GetBoundsRect());
  // The placeholder text starts out selected, so the first key typed replaces it.
  EXPECT_EQ(box->textCursor().selectedText(), QStringLiteral("输入内容"));
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xC0, 0xDC, 0xC0));
  QTest::keyClicks(box, QStringLiteral("Ornis"));
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClicks(box, QStringLiteral("Flex"));
  EXPECT_EQ(label->Caption(), QStringLiteral("Ornis\nFlex"));
  EXPECT_TRUE(designer.Modified());
  QTest::keyClick(box, Qt::Key_Delete);  // the editor's own key: the label stays
  EXPECT_EQ(designer.ObjectCount(), 1);

  // Clicking elsewhere on the surface ends editing and frees the box.
  QTest::mouseClick(Port(), Qt::LeftButton, {}, QPoint(300, 110));
  EXPECT_FALSE(label->InPlaceEditing());
  EXPECT_FALSE(designer.TextEditing());
  EXPECT_TRUE(label->Visible());
  // The box is freed later with a deferred delete, so the posted DeferredDelete events must run
  // before Box() can return null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Box(), nullptr);
  EXPECT_TRUE(view->hasFocus());
}

TEST_F(ViewTest, ClickWithTheLabelToolAndAPopupMenuKeepsTheEditorOpen) {
  designer.SetDrawObjectType(otLabel);
  // A plain click without a drag still creates the label, which is auto-sized and already being
  // edited.
  QTest::mouseClick(Port(), Qt::LeftButton, {}, QPoint(40, 30));
  auto* label = dynamic_cast<TDZLabel*>(designer.Objects().at(0).get());
  ASSERT_TRUE(label->AutoSize());
  ASSERT_TRUE(label->InPlaceEditing());
  TdzMemoBox* box = Box();
  ASSERT_NE(box, nullptr);
  // This is the focus-out that opening a context menu over the editor sends. Editing must survive
  // it.
  QFocusEvent popupFocus(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(box, &popupFocus);
  EXPECT_TRUE(label->InPlaceEditing());
  QTest::keyClicks(box, QStringLiteral("a longer text than before"));
  // As text is typed, the auto-sized label grows to its measured text, and the box is resized to
  // match it.
  EXPECT_EQ(box->geometry(), label->GetBoundsRect());  // the box follows the growing label
  EXPECT_EQ(label->GetBoundsRect().size(), label->MeasureText(0));
}

TEST_F(ViewTest, DoubleClickEditsAtTheZoomAndTheNextClickCounts) {
  designer.SetZoom(200);
  TDZLabel* label = MakeLabel(QRect(20, 20, 100, 30), QStringLiteral("text"));
  TDZGraphic* other = designer.CreateObject(otRect);
  other->SetBoundsRect(QRect(300, 100, 60, 40));
  other->SetBrush(TBrush{clWhite, bsSolid});  // filled: a click inside hits it
  other->SetVisible(true);
  DoubleClick({40, 30});
  ASSERT_TRUE(label->InPlaceEditing());
  TdzMemoBox* box = Box();
  ASSERT_NE(box, nullptr);
  // 20 points at 96 pixels per inch is 20 × 96 / 72 ≈ 26.7, which rounds to 27 pixels.
  EXPECT_EQ(box->font().pixelSize(), 27);  // 20 points at 96 PPI
  // No press is left marked to be ignored after the double click, so the next click is handled
  // normally.
  EXPECT_FALSE(designer.IgnoreNextPress());
  // The very next click selects the other object: no press was swallowed.
  QTest::mouseClick(Port(), Qt::LeftButton, {}, QPoint(320, 120));
  EXPECT_FALSE(label->InPlaceEditing());
  EXPECT_TRUE(designer.IsSelected(other));
  EXPECT_FALSE(designer.IsSelected(label));
}

TEST_F(ViewTest, HandlesCursorsArrowKeysAndPopups) {
  TDZGraphic* o = designer.CreateObject(otRect);
  o->SetBoundsRect(QRect(50, 40, 80, 40));
  o->SetBrush(TBrush{clWhite, bsSolid});  // filled: a click inside hits it
  o->SetVisible(true);
  QMenu designerMenu, objectMenu;
  designerMenu.addAction(QStringLiteral("designer"));
  objectMenu.addAction(QStringLiteral("object"));
  view->SetPopupMenus(&designerMenu, &objectMenu);

  QTest::mouseMove(Port(), QPoint(70, 60));
  EXPECT_EQ(Port()->cursor().shape(), Qt::SizeAllCursor);
  QTest::mouseClick(Port(), Qt::LeftButton, {}, QPoint(70, 60));
  ASSERT_TRUE(designer.IsSelected(o));
  // Handle 8 is the bottom-right corner: 50 + 80 = 130 and 40 + 40 = 80.
  QTest::mouseMove(Port(), QPoint(130, 80));  // handle 8
  EXPECT_EQ(Port()->cursor().shape(), Qt::SizeFDiagCursor);
  // Dragging the corner by (20,10) resizes 80 by 40 to 100 by 50. The move below then shifts the
  // origin by (10,5) to (60,45).
  Drag({130, 80}, {150, 90});
  EXPECT_EQ(o->GetBoundsRect(), QRect(50, 40, 100, 50));
  Drag({70, 60}, {80, 65});  // move
  EXPECT_EQ(o->GetBoundsRect(), QRect(60, 45, 100, 50));
  // The Left key moves the object one unit, so x goes from 60 to 59. Shift+Down grows its height
  // by one, from 50 to 51.
  QTest::keyClick(view.get(), Qt::Key_Left);
  QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(o->GetBoundsRect(), QRect(59, 45, 100, 51));

  // A right click on the object opens the object menu. A right click on empty space at (400,300)
  // opens the designer menu.
  QTest::mouseClick(Port(), Qt::RightButton, {}, QPoint(80, 60));
  EXPECT_TRUE(objectMenu.isVisible());
  objectMenu.close();
  QTest::mouseClick(Port(), Qt::RightButton, {}, QPoint(400, 300));
  EXPECT_TRUE(designerMenu.isVisible());
  designerMenu.close();

  // Delete with the view focused removes the selected object.
  QTest::keyClick(view.get(), Qt::Key_Delete);
  EXPECT_EQ(designer.ObjectCount(), 0);
}

// The main window's label and selection tools: a person places a label,
// types into it, moves and resizes it. With ORNIS_SCREENSHOT set, the
// window is saved there as a PNG picture.
TEST(MainWindowEditing, LabelToolPlacesATextLabelThatIsTypedMovedAndResized) {
  QTemporaryDir home;
  TfmMain main(QString(), home.path());
  TdzDesigner* d = main.Designer();
  d->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QString());
  main.resize(1000, 700);
  main.show();
  QApplication::setActiveWindow(&main);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QWidget* port = main.DesignerView()->viewport();

  // Triggers the label command directly rather than clicking its toolbar button.
  main.Action(QStringLiteral("DZLabelCmd"))->trigger();
  EXPECT_EQ(d->DrawObjectType(), otLabel);
  QTest::mousePress(port, Qt::LeftButton, {}, QPoint(40, 30));
  QTest::mouseMove(port, QPoint(120, 50));
  QTest::mouseMove(port, QPoint(240, 70));
  QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(240, 70));
  // After one object is drawn, the selection tool is checked again.
  EXPECT_TRUE(main.Action(QStringLiteral("DZNoSelectCmd"))->isChecked());  // single drawing mode
  auto* label = dynamic_cast<TDZLabel*>(d->Objects().at(0).get());
  ASSERT_NE(label, nullptr);
  TdzMemoBox* box = port->findChild<TdzMemoBox*>();
  ASSERT_NE(box, nullptr);
  QTest::keyClicks(box, QStringLiteral("Ornis Flex label"));
  // A click outside the label ends editing, and the typed text stays as the caption.
  QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(330, 115));  // ends editing
  EXPECT_EQ(label->Caption(), QStringLiteral("Ornis Flex label"));

  // The label drawn from (40,30) to (240,70) is 200 by 40. This first click selects it, and the
  // drag by (20,10) then moves its origin to (60,40).
  QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(60, 40));  // select
  QTest::mousePress(port, Qt::LeftButton, {}, QPoint(60, 40));  // move by (20, 10)
  QTest::mouseMove(port, QPoint(70, 45));
  QTest::mouseMove(port, QPoint(80, 50));
  QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(80, 50));
  EXPECT_EQ(label->GetBoundsRect(), QRect(60, 40, 200, 40));
  // The bottom-right handle is at (60 + 200, 40 + 40). The release at (300,100) lies beyond the
  // last move and decides the final size, 240 by 60.
  QTest::mousePress(port, Qt::LeftButton, {}, QPoint(260, 80));  // handle 8
  QTest::mouseMove(port, QPoint(280, 90));
  QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(300, 100));
  EXPECT_EQ(label->GetBoundsRect(), QRect(60, 40, 240, 60));
  EXPECT_TRUE(d->Modified());

  const QByteArray shot = qgetenv("ORNIS_SCREENSHOT");
  if (!shot.isEmpty()) {
    // Processing events lets the repaint at the new zoom finish before the window is grabbed.
    d->SetZoom(150);
    QApplication::processEvents();
    EXPECT_TRUE(main.grab().save(QString::fromLocal8Bit(shot)));
  }
}

// Each object kind reaches its own property dialog through the surface.
TEST_F(ViewTest, EveryKindFindsItsPropertyDialog) {
  // The folder set on the designer must reach the image dialogs.
  designer.ClipArtFolder = QStringLiteral("/clip/art/");
  EXPECT_NE(designer.ObjectDialogs(), nullptr);
  EXPECT_NE(ShapeDialogsOf(&designer), nullptr);
  EXPECT_NE(BarcodeDialogsOf(&designer), nullptr);
  auto* images = dynamic_cast<TImageDialogs*>(designer.ObjectDialogs());
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(images->ClipArtFolder(), QStringLiteral("/clip/art/"));
  // Once the view is destroyed, the designer has no object dialogs, so the view is what registered
  // them.
  view.reset();
  EXPECT_EQ(designer.ObjectDialogs(), nullptr);
}
