// The surface's editing keys under real key events: they reach the surface
// (not a window shortcut) when it has the focus, and stay with the in-place
// text editor while a text is edited.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

#include "designer/Designer.h"
#include "objects/Label.h"
#include "sheets/DefaultProduct.h"
#include "ui/DesignerView.h"
#include "ui/MemoBox.h"

using namespace ornis;

namespace {

// The view sits inside a plain window that carries the editing keys as window QActions.
// shortcutsFired counts every one that triggers, so a count above zero means a key went to the
// window instead of to the surface or the in-place editor.
struct ViewKeys : ::testing::Test {
  TdzDesigner designer;
  QWidget window;
  TdzDesignerView* view = nullptr;
  int shortcutsFired = 0;

  void SetUp() override {
    designer.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
    // With the system clipboard off, the test can read a copy from ClipboardStream, and an empty
    // stream shows that nothing was copied.
    designer.SetUseSystemClipboard(false);
    view = new TdzDesignerView(&designer, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(view);
    // Window shortcuts as a main window's Edit menu would have them.
    for (const QKeySequence& key : {QKeySequence(QStringLiteral("Ctrl+Z")), QKeySequence(QStringLiteral("Ctrl+Y")),
                                    QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+C")),
                                    QKeySequence(QStringLiteral("Ctrl+X")), QKeySequence(QStringLiteral("Ctrl+V"))}) {
      auto* action = new QAction(&window);
      action->setShortcut(key);
      QObject::connect(action, &QAction::triggered, [this] { ++shortcutsFired; });
      window.addAction(action);
    }
    window.resize(600, 400);
    window.show();
    // Window shortcuts fire only in the active window, so the window must be active and the view
    // focused before any key is sent. Otherwise a count of zero would prove nothing.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->setFocus();
  }
  // Closes the design while the view and the window still exist, because TearDown runs before the
  // members are destroyed.
  void TearDown() override { designer.CloseDesign(); }
};

}  // namespace

TEST_F(ViewKeys, EditingKeysReachTheSurfaceBeforeAnyWindowShortcut) {
  TDZGraphic* rect = designer.CreateObject(otRect);
  rect->SetObjectBounds(5, 5, 10, 10);
  rect->SetVisible(true);
  designer.Select(rect);
  const Extended left = rect->LeftMM();
  // The arrow key moves the selected rectangle and so creates one undo step. The assert guards the
  // undo and redo checks that follow.
  QTest::keyClick(view, Qt::Key_Right);
  ASSERT_NE(rect->LeftMM(), left);
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(rect->LeftMM(), left);
  QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_NE(rect->LeftMM(), left);
  // Ctrl+Z undoes the move again, and then Ctrl+Shift+Z must redo it just as Ctrl+Y did.
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NE(rect->LeftMM(), left);
  // The copy fills the designer's own stream and the paste adds a second object. The cut then
  // removes one, which leaves one object.
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(designer.ClipboardStream()->isEmpty());
  QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(designer.ObjectCount(), 2);
  QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(designer.ObjectCount(), 1);
  EXPECT_EQ(shortcutsFired, 0);
}

TEST_F(ViewKeys, TheInPlaceEditorKeepsItsEditingKeys) {
  TDZGraphic* rect = designer.CreateObject(otRect);
  rect->SetObjectBounds(40, 5, 10, 10);
  rect->SetVisible(true);
  designer.Select(rect);
  // If the surface wrongly handled a Ctrl+Z sent to the editor, this one move would be undone and
  // the rectangle would visibly shift back.
  QTest::keyClick(view, Qt::Key_Right);  // one step to undo
  const Extended moved = rect->LeftMM();
  auto* label = static_cast<TDZLabel*>(designer.CreateObject(otLabel));
  label->SetCaption(QStringLiteral("abc"));
  label->SetObjectBounds(5, 5, 20, 5);
  label->SetVisible(true);
  designer.ClearSelection();
  designer.Select(label);
  label->Edit(3);
  // The memo box is created as a child of the viewport and takes the focus later, which is why the
  // test waits for hasFocus.
  auto* box = view->viewport()->findChild<TdzMemoBox*>();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
  ASSERT_TRUE(designer.TextEditing());
  // The undo count is taken after editing has started. Any undo, redo or copy that reached the
  // designer would change it or the positions checked below.
  const int undo = designer.UndoCount();
  box->selectAll();
  // Cut and paste act on the editor's text, not on the selected label object.
  QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);  // the editor cuts its text
  EXPECT_TRUE(box->toPlainText().isEmpty());
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);  // and pastes it back
  EXPECT_EQ(box->toPlainText(), QStringLiteral("abc"));
  using KeyPress = std::pair<Qt::Key, Qt::KeyboardModifiers>;
  const KeyPress keys[] = {{Qt::Key_Z, Qt::ControlModifier},
                           {Qt::Key_Y, Qt::ControlModifier},
                           {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                           {Qt::Key_C, Qt::ControlModifier}};
  // Each remaining key goes to the box, and SCOPED_TRACE tags a failure with the key's code.
  for (const auto& [key, mods] : keys) {
    SCOPED_TRACE(int(key));
    QTest::keyClick(box, key, mods);
  }
  EXPECT_EQ(shortcutsFired, 0);
  EXPECT_TRUE(designer.TextEditing());
  EXPECT_EQ(designer.UndoCount(), undo);
  EXPECT_EQ(rect->LeftMM(), moved);  // the surface undid nothing
  // Two objects and an empty designer clipboard show that neither the cut nor the paste nor the
  // copy reached the surface.
  EXPECT_EQ(designer.ObjectCount(), 2);
  EXPECT_TRUE(designer.ClipboardStream()->isEmpty());
}
