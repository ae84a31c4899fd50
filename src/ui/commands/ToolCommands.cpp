// The drawing tools of the main window: the tool actions (tags 100-115),
// continuous drawing, and the checks of the clip-art tool.
#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QDir>

#include "core/Prompts.h"
#include "designer/Designer.h"
#include "ui/MainWindow.h"
#include "ui/DesignerView.h"
#include "ui/clipart/ClipArtFolders.h"

namespace ornis {

namespace {

// kind is the draw object type chosen by the tool, and hidden tools are still created and grouped
// but not shown.
struct ToolEntry {
  const char* action;
  int tag;
  const char* text;
  TObjectType kind;
  bool hidden;
};
// Tags run from 100 to 115 in table order; the memo and post barcode tools are hidden.
const ToolEntry kTools[] = {
    {"DZNoSelectCmd", 100, QT_TRANSLATE_NOOP("ornis::TfmMain", "标签编辑"), otNone, false},
    {"DZLabelCmd", 101, QT_TRANSLATE_NOOP("ornis::TfmMain", "文字列"), otLabel, false},
    {"DZMemoCmd", 102, QT_TRANSLATE_NOOP("ornis::TfmMain", "글상자"), otMemo, true},
    {"DZLineCmd", 103, QT_TRANSLATE_NOOP("ornis::TfmMain", "直线(&R)"), otLine, false},
    {"DZArrowCmd", 104, QT_TRANSLATE_NOOP("ornis::TfmMain", "箭头(&S)"), otArrow, false},
    {"DZRectCmd", 105, QT_TRANSLATE_NOOP("ornis::TfmMain", "矩形(&T)"), otRect, false},
    {"DZCircleCmd", 106, QT_TRANSLATE_NOOP("ornis::TfmMain", "圆(&V)"), otEllipse, false},
    {"DZBarcodeCmd", 107, QT_TRANSLATE_NOOP("ornis::TfmMain", "条形码(&P)"), otBarcode, false},
    {"DZDataCmd", 108, QT_TRANSLATE_NOOP("ornis::TfmMain", "字段布局(&M)"), otData, false},
    {"DZWordartCmd", 109, QT_TRANSLATE_NOOP("ornis::TfmMain", "艺术字(&X)"), otWordArt, false},
    {"DZClipartCmd", 110, QT_TRANSLATE_NOOP("ornis::TfmMain", "剪贴画(&Y)"), otClipArt, false},
    {"DZImageCmd", 111, QT_TRANSLATE_NOOP("ornis::TfmMain", "图像(&Z)"), otImage, false},
    {"DZZipBarcodeCmd", 112, "Post barcord(&Q)", otZipBarcode, true},
    {"DZFxLabelCmd", 113, QT_TRANSLATE_NOOP("ornis::TfmMain", "UDF 文字列(&O)"), otFxLabel, false},
    {"DZRoundRectCmd", 114, QT_TRANSLATE_NOOP("ornis::TfmMain", "圆角矩形(&U)"), otRoundRect, false},
    {"DZGradRectCmd", 115, QT_TRANSLATE_NOOP("ornis::TfmMain", "渐变色(&W)"), otGradRect, false},
};

// These messages are only marked for translation here and are translated when shown in
// ClipArtFolderUsable, under the same context.
const char* const kNoClipArtFolder =
    QT_TRANSLATE_NOOP("ornis::TfmMain", "未选择 Clipart 路径.\n使用前应先选择 Clipart 路径.");
const char* const kClipArtDiscMissing = QT_TRANSLATE_NOOP("ornis::TfmMain",
    "未选择光驱作为 Clipart 路径.\n光驱路径无效或光驱中无 Pavorin 光盘.\n如果要更改 Clipart "
    "路径,请按'File(文件)'->'Change Clipart path'(更改 Clipart 路径).");
const char* const kClipArtChosenMissing = QT_TRANSLATE_NOOP("ornis::TfmMain",
    "Clipart 路径被设置为随机位置.\n随机选择的 Clipart 路径已删除或更改.\n如果要更改 Clipart "
    "路径,请按'File(文件)'->'Change Clipart path'(更改 Clipart 路径).");

}  // namespace

// The names come in table order.
QStringList TfmMain::ToolActionNames() {
  QStringList names;
  for (const ToolEntry& t : kTools) names << QString::fromLatin1(t.action);
  return names;
}

// The tool group is exclusive, so checking one tool unchecks the others.
void TfmMain::CreateToolActions() {
  tools_ = new QActionGroup(this);
  for (const ToolEntry& t : kTools) {
    QAction* a = AddAction(QString::fromLatin1(t.action), tr(t.text), nullptr, QKeySequence(),
                           t.kind == otNone ? TRule::Always : t.kind == otData ? TRule::DesignAndTable
                                                                                : TRule::DesignOpen);
    a->setCheckable(true);
    a->setData(t.tag);
    a->setVisible(!t.hidden);
    tools_->addAction(a);
    // The draw type is captured by value for each action.
    connect(a, &QAction::triggered, this, [this, kind = t.kind] { ChooseTool(kind); });
  }
  // setChecked does not emit triggered, so this marks the starting tool without calling
  // ChooseTool.
  Action(QStringLiteral("DZNoSelectCmd"))->setChecked(true);
  QAction* continuous = AddAction(QStringLiteral("ContinuousDrawCmd"), tr("连续绘画"), nullptr,
                                  QKeySequence(), TRule::DesignOpen);
  continuous->setCheckable(true);
  // toggled, unlike triggered, also fires for setChecked, so any change of the check reaches the
  // surface.
  connect(continuous, &QAction::toggled, this, [this](bool on) { designer_->SetSingleDrawMode(!on); });
  // The surface went back to a tool by itself: the buttons and menus follow
  // without choosing it again.
  connect(designer_, &TdzDesigner::AfterDrawObjectTypeChange, this, [this](TObjectType kind) { SelectTool(kind); });
}

// toolSync_ is cleared while the actions are checked, which makes ChooseTool return early, and its
// earlier value is restored afterwards.
void TfmMain::SelectTool(TObjectType kind) {
  const bool sync = toolSync_;
  toolSync_ = false;
  for (const ToolEntry& t : kTools)
    if (t.kind == kind) Action(QString::fromLatin1(t.action))->setChecked(true);
  toolSync_ = sync;
  // The draw type is set only when it differs, so a call coming from AfterDrawObjectTypeChange
  // does not set it again.
  if (designer_->DrawObjectType() != kind) designer_->SetDrawObjectType(kind);
}

void TfmMain::ChooseTool(TObjectType kind) {
  if (!toolSync_) return;
  // When the clip art folder cannot be used, the no-select tool is triggered instead; that goes
  // back through ChooseTool with otNone.
  if (kind == otClipArt && !ClipArtFolderUsable()) {
    Action(QStringLiteral("DZNoSelectCmd"))->trigger();
    return;
  }
  // Focus moves to the view only when no text edit is in progress.
  if (!designer_->TextEditing()) view_->setFocus();
  designer_->SetDrawObjectType(kind);
}

bool TfmMain::ClipArtFolderUsable() {
  // Without a choice the program's own clip art serves, when installed.
  const QString folder = EffectiveClipArtFolder(settings_, folders_);
  // The no-folder message appears only when clipArtDirGubun is 0 and no folder was resolved.
  if (settings_.clipArtDirGubun == 0 && folder.isEmpty()) {
    UserPrompts().ShowInfo(QCoreApplication::translate("ornis::TfmMain", kNoClipArtFolder));
    return false;
  }
  if (!QDir(folder).exists()) {
    UserPrompts().ShowInfo(
        QCoreApplication::translate("ornis::TfmMain", settings_.clipArtDirGubun == 1 ? kClipArtDiscMissing : kClipArtChosenMissing));
    return false;
  }
  // The folder is handed to the surface only when it exists.
  designer_->ClipArtFolder = folder;
  return true;
}

}  // namespace ornis
