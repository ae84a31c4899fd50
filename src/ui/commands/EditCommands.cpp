// The edit commands of the main window: undo and redo, the clipboard,
// delete, select all and the properties of the first selected object. The
// surface records every step itself; none of them acts while a text is
// edited in place (the in-place editor keeps its own keys).
#include <QAction>

#include "designer/Designer.h"
#include "ui/MainWindow.h"

namespace ornis {

void TfmMain::CreateEditActions() {
  AddAction(QStringLiteral("EditUndoCmd"), tr("撤消(&U)"), [this] { designer_->Undo(); },
            QKeySequence(Qt::CTRL | Qt::Key_Z), TRule::CanUndo);
  QAction* redo = AddAction(QStringLiteral("EditRedoCmd"), tr("重做(&R)"), [this] { designer_->Redo(); },
                            QKeySequence(Qt::CTRL | Qt::Key_Y), TRule::CanRedo);
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  AddAction(QStringLiteral("EditCutCmd"), tr("剪切(&T)"), [this] { designer_->Cut(); },
            QKeySequence(Qt::CTRL | Qt::Key_X), TRule::HasSelection);
  AddAction(QStringLiteral("EditCopyCmd"), tr("复制(&C)"), [this] { designer_->CopySelection(); },
            QKeySequence(Qt::CTRL | Qt::Key_C), TRule::HasSelection);
  AddAction(QStringLiteral("EditPasteCmd"), tr("粘贴(&P)"), [this] { designer_->PasteObjects(true); },
            QKeySequence(Qt::CTRL | Qt::Key_V), TRule::CanPaste);
  AddAction(QStringLiteral("EditDeleteCmd"), tr("删除(&D)"), [this] {
    if (!designer_->TextEditing()) designer_->DeleteSelection();
  }, QKeySequence(Qt::Key_Delete), TRule::HasSelection);
  AddAction(QStringLiteral("EditSelectAllCmd"), tr("全选(&Z)"), [this] {
    if (!designer_->TextEditing()) designer_->SelectAll();
  }, QKeySequence(Qt::CTRL | Qt::Key_A), TRule::NotEditing);
  AddAction(QStringLiteral("EditPropertyCmd"), tr("属性(&G)..."), [this] {
    if (!designer_->TextEditing()) designer_->EditSelectedProperties();
  }, QKeySequence(), TRule::FirstIsObject);
  // Keys of the surface only: the in-place editor has its own.
  for (const char* n : {"EditUndoCmd", "EditRedoCmd", "EditCutCmd", "EditCopyCmd", "EditPasteCmd", "EditDeleteCmd",
                        "EditSelectAllCmd"})
    Action(QString::fromLatin1(n))->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

}  // namespace ornis
