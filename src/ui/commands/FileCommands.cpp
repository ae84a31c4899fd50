// The file commands of the main window: designs (new, open, recent, close,
// save, save as), clip files, orientation, sheet, options and exit.
#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QMenu>

#include "core/Prompts.h"
#include "designer/Designer.h"
#include "ui/MainWindow.h"
#include "ui/commands/CommandTexts.h"
#include "ui/sheets/SelectSheet.h"
#include "ui/clipart/ClipArtCommands.h"
#include "ui/start/StartScreenCommands.h"

namespace ornis {

using namespace cmdtext;

void TfmMain::CreateFileActions() {
  AddAction(QStringLiteral("FileNewCmd"), tr("新建(&N)..."), [this] { FileNew(); },
            QKeySequence(Qt::CTRL | Qt::Key_N));
  AddAction(QStringLiteral("FileOpenCmd"), tr("打开(&O)..."), [this] { FileOpen(); },
            QKeySequence(Qt::CTRL | Qt::Key_O));
  AddAction(QStringLiteral("FileCloseCmd"), tr("关闭(&C)"), [this] { FileClose(); },
            QKeySequence(Qt::CTRL | Qt::Key_W), TRule::DesignOpen);
  AddAction(QStringLiteral("FileSaveCmd"), tr("保存(&S)"), [this] { FileSave(); },
            QKeySequence(Qt::CTRL | Qt::Key_S), TRule::DesignModified);
  AddAction(QStringLiteral("FileSaveAsCmd"), tr("另存为(&A)..."), [this] { FileSaveAs(); },
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), TRule::DesignOpen);
  AddAction(QStringLiteral("EditFileToClip"), tr("打开剪辑文件(&K)..."), [this] { LoadClipFile(); },
            QKeySequence(), TRule::DesignOpen);
  AddAction(QStringLiteral("EditClipToFile"), tr("保存剪辑文件(&L)..."), [this] { SaveClipFile(); },
            QKeySequence(), TRule::HasSelection);
  // The action is created without a handler and connected to triggered(bool), so its checked state
  // is passed to SetOrientation.
  QAction* landscape = AddAction(QStringLiteral("LandscapeCmd"), tr("横向纸(&M)"), nullptr,
                                 QKeySequence(), TRule::DesignOpen);
  landscape->setCheckable(true);
  connect(landscape, &QAction::triggered, this, [this](bool on) {
    // Checked again inside the handler even though the DesignOpen rule already covers the action.
    if (!designer_->DesignOpen()) return;
    designer_->SetOrientation(on);
    designer_->SetModified(true);
    UpdateCommands();
  });
  AddAction(QStringLiteral("ChangeSheetCmd"), tr("更改纸张(&S)..."), [this] { ChangeSheet(); },
            QKeySequence(), TRule::DesignOpen);
  AddAction(QStringLiteral("FilePreviewCmd"), tr("打印预览(&V)"), [this] { FilePreview(); },
            QKeySequence(), TRule::DesignOpen);
  AddAction(QStringLiteral("FilePrintCmd"), tr("打印(&P)..."), [this] { FilePrint(); },
            QKeySequence(Qt::CTRL | Qt::Key_P), TRule::DesignOpen);
  AddAction(QStringLiteral("ConfigCmd"), tr("环境选项(&Y)..."), [this] { ShowOptions(); });
  AddAction(QStringLiteral("FileNewWorkCmd"), tr("向导(&W)..."), [this] { ShowStartScreen(*this); });
  AddAction(QStringLiteral("ClipArtDirCmd"), tr("更改剪辑库路径(&Z)..."), [this] { ShowClipArtDirDialog(*this); });
  AddAction(QStringLiteral("FileExitCmd"), tr("退出(&X)"), [this] { close(); },
            QKeySequence(Qt::ALT | Qt::Key_X));
}

void TfmMain::FileOpen() {
  const QString name = UserPrompts().ChooseOpenFile(
      tr("设计文件打开"), kDesignFilter, CurrentFileName.isEmpty() ? folders_.DesignFolder : CurrentFileName);
  // A cancelled dialog, or a name that does not exist, is ignored without a message.
  if (name.isEmpty() || !QFileInfo::exists(name)) return;
  OpenDesignFile(name);
}

void TfmMain::LoadClipFile() {
  if (!designer_->DesignOpen()) return;
  const QString name = UserPrompts().ChooseOpenFile(tr("打开剪辑文件"), kClipFilter, folders_.DesignFolder);
  if (name.isEmpty()) return;
  QString error;
  // A false result with an empty error shows nothing.
  if (!designer_->LoadClipFile(name, true, &error) && !error.isEmpty()) UserPrompts().ShowError(error);
}

void TfmMain::SaveClipFile() {
  if (designer_->SelectionCount() == 0) return;
  const QString name = UserPrompts().ChooseSaveFile(tr("保存剪辑文件"), kClipFilter, folders_.DesignFolder,
                                                    QStringLiteral("clp"));
  if (name.isEmpty()) return;
  QString error;
  if (!designer_->SaveClipFile(name, &error)) UserPrompts().ShowError(error);
}

// A design whose base name is the new-design name counts as never saved. For example, a file named
// 新设计.dgn in the design folder makes FileSave go to FileSaveAs.
bool TfmMain::IsUnsaved() const { return QFileInfo(CurrentFileName).completeBaseName() == kNewDesignName; }

void TfmMain::UpdateCaption() {
  // "[*]" is where Qt shows "*" while the design is modified; a "[*]" in a
  // file name is doubled so that it shows as it is.
  QString caption = QStringLiteral("Pavorin Ornis Flex 6");
  if (designer_->DesignOpen() && !CurrentFileName.isEmpty()) {
    QString name = QFileInfo(CurrentFileName).fileName();
    // For example, the file name a[*]b.dgn becomes a[*][*]b.dgn.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    caption += QStringLiteral(" [") + name + QStringLiteral("[*]]");
  } else {
    caption += QStringLiteral("[*]");
  }
  setWindowTitle(caption);
  // The modified mark appears only while a design is open.
  setWindowModified(designer_->DesignOpen() && designer_->Modified());
}

void TfmMain::FileNew() {
  // The sheet is chosen before the save question. Cancelling the sheet dialog changes nothing, and
  // declining the save question after choosing a sheet leaves the choice unapplied.
  if (!fmSelectSheet_->Execute()) return;
  if (!ConfirmDiscard(QCoreApplication::translate("ornis::TfmMain", kSaveQuestionNew))) return;
  designer_->CloseDesign();
  fmSelectSheet_->ApplyToDesigner(*designer_);
  designer_->SetModified(false);
  // A new design exists only when a product was chosen.
  if (designer_->DesignOpen())
    CurrentFileName = folders_.DesignFolder + kNewDesignName + QStringLiteral(".dgn");
  else
    CurrentFileName.clear();
  UpdateCaption();
  UpdateCommands();
  // The drawing tool goes back to none for the new design.
  SelectTool(otNone);
}

void TfmMain::ChangeSheet() {
  // With no open design or a cancelled dialog, nothing changes.
  if (!designer_->DesignOpen() || !fmSelectSheet_->Execute()) return;
  // The objects stay; the label takes the chosen product.
  fmSelectSheet_->ApplyToDesigner(*designer_);
  designer_->SetModified(true);
  UpdateCaption();
  UpdateCommands();
}

void TfmMain::LoadDefaultSheet() {
  // Applies only when no design is open and a default sheet is set. SelectProduct may still open
  // no design, which is why the result is checked again below.
  if (designer_->DesignOpen() || !settings_.HasDefaultSheet()) return;
  fmSelectSheet_->SelectProduct(*designer_, settings_.defaultSheetComp, settings_.defaultSheetType,
                                settings_.defaultSheetCode);
  if (!designer_->DesignOpen()) return;
  designer_->SetModified(false);
  CurrentFileName = folders_.DesignFolder + kNewDesignName + QStringLiteral(".dgn");
  UpdateCaption();
  UpdateCommands();
}

void TfmMain::SyncSheetSelector() {
  const TDZSheet& sheet = designer_->Sheet();
  fmSelectSheet_->cbLandScape()->setChecked(designer_->Landscape());
  fmSelectSheet_->LocateProduct(sheet.CompanyName, sheet.TypeName, sheet.LabelName);
}

bool TfmMain::ConfirmDiscard(const QString& question) {
  // When there is nothing to lose, the method answers true without asking.
  if (!designer_->DesignOpen() || !designer_->Modified()) return true;
  const YesNoCancel answer = UserPrompts().AskYesNoCancel(question);
  if (answer == YesNoCancel::Cancel) return false;
  // Yes goes on only after a successful save.
  return answer == YesNoCancel::No || FileSave();
}

bool TfmMain::OpenDesignFile(const QString& fileName) {
  if (!ConfirmDiscard(QCoreApplication::translate("ornis::TfmMain", kSaveQuestion))) return false;
  // LoadDesign is a callable that may be empty, and it is called only when it is set.
  if (!LoadDesign) {
    UserPrompts().ShowError(tr("无法打开设计文件: ") + fileName);
    return false;
  }
  // A failed read leaves the design as it was.
  if (!LoadDesign(*designer_, fileName)) return false;
  // The file name, sheet selector, recent list and undo state are updated only after a successful
  // read. Clearing the undo steps keeps undo from going back into the previous design.
  CurrentFileName = fileName;
  SyncSheetSelector();
  recent_.AddDesignOrTemplate(fileName);
  emit RecentFilesChanged();
  designer_->ClearUndo();
  SelectTool(otNone);
  UpdateCaption();
  UpdateCommands();
  return true;
}

// Shared by Save and Save As. The name is adopted and the modified flag is cleared only after a
// successful write.
bool TfmMain::WriteDesign(const QString& fileName) {
  if (!SaveDesign) {
    UserPrompts().ShowError(tr("无法保存设计文件: ") + fileName);
    return false;
  }
  // A failed save tells why; the design keeps its name and stays modified.
  if (!SaveDesign(*designer_, fileName)) return false;
  CurrentFileName = fileName;
  designer_->SetModified(false);
  recent_.AddDesignOrTemplate(fileName);
  emit RecentFilesChanged();
  UpdateCaption();
  UpdateCommands();
  return true;
}

bool TfmMain::FileSave() {
  if (!designer_->DesignOpen()) return false;
  // A design with an empty name, or still under the new-design name, goes to Save As instead.
  if (CurrentFileName.isEmpty() || IsUnsaved()) return FileSaveAs();
  return WriteDesign(CurrentFileName);
}

bool TfmMain::FileSaveAs() {
  if (!designer_->DesignOpen()) return false;
  // The dialog opens again when the user declines to replace a file.
  QString preset = CurrentFileName.isEmpty() ? folders_.DesignFolder : CurrentFileName;
  for (;;) {
    const QString name =
        UserPrompts().ChooseSaveFile(tr("设计文件保存"), kDesignFilter, preset, QStringLiteral("dgn"));
    // A cancelled dialog returns false, which also makes ConfirmDiscard stop the command that
    // asked.
    if (name.isEmpty()) return false;
    if (QFileInfo::exists(name) &&
        !UserPrompts().AskYesNo(OverwriteDesignQuestion(name))) {
      // The dialog reopens at the name the user declined to replace.
      preset = name;
      continue;
    }
    // A design saved as "新设计" is written; the next Save asks for a name again.
    return WriteDesign(name);
  }
}

void TfmMain::FileClose() {
  // Stops if the user cancels, or if the save they asked for fails.
  if (!ConfirmDiscard(QCoreApplication::translate("ornis::TfmMain", kSaveQuestion))) return;
  designer_->CloseDesign();
  // The name is cleared so that the caption shows no file.
  CurrentFileName.clear();
  SelectTool(otNone);
  UpdateCaption();
  UpdateCommands();
}

}  // namespace ornis
