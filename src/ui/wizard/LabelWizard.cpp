/*
 * Runs a modal wizard that shows the sample label designs as pictures, loads the chosen one onto a
 * design surface of its own, and on OK moves that design into the main window's designer. The
 * constructor reads the samples into four parallel lists indexed by list row. CreateCommands
 * registers named QActions in commands_, which serve both the popup menus and the keys, and
 * SelectionChanged and UpdateTools enable them from the designer's state. Ok hands the sheet over
 * through CopySheetOf and the objects through the clipboard stream both designers share.
 */
#include "ui/wizard/LabelWizard.h"

#include <QAction>
#include <QCheckBox>
#include <optional>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "data/DataModule.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "ui/DesignerView.h"
#include "ui/MainWindow.h"
#include "ui/commands/CommandTexts.h"
#include "ui/sheets/SelectSheet.h"
#include "ui/wizard/ImageListBox.h"
#include "ui/wizard/SheetCopy.h"
#include "ui/wizard/WizardSamples.h"

namespace ornis {

namespace {

// One filter serves both the open and the save prompt for clip files.
const QString kClipFileFilter = QStringLiteral("Pavorin Clipboard File(*.clp)|*.clp");

// The tools the wizard offers: caption, tag, tool.
struct TWizardTool {
  // Marked with QT_TRANSLATE_NOOP, so it is translated only when the menu is built, through
  // tr(t.caption) in the dialog's context.
  const char* caption;
  // Names the command "Tool<tag>" and is stored as the action's data; the handler maps it back
  // through ToolOfTag.
  int tag;
  TObjectType kind;
};
// The table's order is the order of both tool submenus. Tags 100, 108 and 112 have no entry, so no
// command is made for them.
constexpr TWizardTool kWizardTools[] = {
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "文字列"), 101, otLabel},
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "UDF 文字列"), 113, otFxLabel},
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "条形码"), 107, otBarcode},
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "直线"), 103, otLine},
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "箭头"), 104, otArrow},
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "矩形"), 105, otRect},
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "圆角矩形"), 114, otRoundRect},
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "圆"), 106, otEllipse},
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "渐变色"), 115, otGradRect},
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "艺术字"), 109, otWordArt},
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "剪贴画"), 110, otClipArt},
    {QT_TRANSLATE_NOOP("ornis::TfmLabelWizard", "图像"), 111, otImage},
};

// The tool of a tag as the shared tool handler maps it; 108 (data field)
// is ignored.
std::optional<TObjectType> ToolOfTag(int tag) {
  // 100 and 112 are mapped before the table is searched, so they work without a table entry. For
  // example, 107 is found in the table as otBarcode, and 108 gives nullopt, which leaves the
  // drawing tool unchanged.
  if (tag == 100) return otNone;
  if (tag == 112) return otZipBarcode;
  for (const TWizardTool& t : kWizardTools)
    if (t.tag == tag) return t.kind;
  return std::nullopt;
}

// Makes the bold "<" and ">" buttons between the list and the surface.
QToolButton* BoldButton(const QString& text, const QString& hint, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setText(text);
  b->setToolTip(hint);
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  b->setMinimumSize(28, 28);
  return b;
}

}  // namespace

// The order matters here: BuildLayout places designer_, view_ and list_, so they must exist first.
// CreateCommands must run before any Command() call below. SelectionChanged(0) also needs
// sbRemoveObject_, which BuildLayout creates.
TfmLabelWizard::TfmLabelWizard(TfmMain& main, int typeCode, QWidget* parent)
    : QDialog(parent ? parent : &main), main_(main) {
  setWindowTitle(tr("设计向导"));
  setModal(true);
  designer_ = new TdzDesigner(this);
  // The wizard's surface: no rulers, the sheet shown, the selection tool, one
  // object per tool choice, and the main window's clipboard.
  designer_->SetShowRuler(false);
  designer_->SetShowSheet(true);
  designer_->SetDrawObjectType(otNone);
  designer_->SetSingleDrawMode(true);
  // The folders, undo depth and clipboard stream come from the main designer. Because the
  // clipboard stream is shared, HandOverDesign can copy objects here and paste them there.
  designer_->ClipArtFolder = main.Designer()->ClipArtFolder;
  designer_->TempFolder = main.Designer()->TempFolder;
  designer_->SetMaxUndoLevel(main.Designer()->UndoList().MaxLevel());
  designer_->SetClipboardStream(main.Designer()->ClipboardStream());
  view_ = new TdzDesignerView(designer_, this);
  list_ = new TdzImageListBox(this);
  BuildLayout();
  CreateCommands();

  // The window's size: five eighths of the screen, at least 480 x 480.
  QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
  // Without any screen the size is worked out from 1024 x 768.
  const QSize s = screen ? screen->size() : QSize(1024, 768);
  setMinimumSize(480, 480);
  // The division comes before the multiplication. For example, 1920 x 1080 gives 240*5 = 1200 by
  // 135*5 = 675. A 640 x 480 screen gives 400 by 300, and both are raised to 480.
  resize(std::max(480, s.width() / 8 * 5), std::max(480, s.height() / 8 * 5));
  // The wizard is centred over the main window only when that window is visible; otherwise the
  // position is left to Qt.
  if (main.isVisible()) move(main.geometry().center() - rect().center());

  // Enabling at creation: nothing selected, nothing to undo or paste.
  Command(QStringLiteral("Undo"))->setEnabled(false);
  // Paste is enabled only after a Cut or Copy in this wizard succeeds, whatever the shared
  // clipboard already holds.
  Command(QStringLiteral("Paste"))->setEnabled(false);
  SelectionChanged(0);
  btOK_->setEnabled(false);
  sbRemoveObject_->setEnabled(false);

  // The samples of the label type.
  const std::vector<TWizardSample> samples =
      ReadWizardSamples(&main.DataModule().connPavorin, typeCode, main.ProgramFolders().TemplateFolder);
  // Row i of the list box matches index i of SampleImages, SampleFiles, SampleDescriptions and
  // sampleNames_. This holds because each sample is appended to all of them in the same pass.
  list_->clear();
  for (const TWizardSample& sample : samples) {
    list_->addItem(sample.ImageName);
    SampleImages << sample.ImagePath;
    SampleFiles << sample.FilePath;
    SampleDescriptions << sample.Description;
    sampleNames_ << sample.FileName;
  }
  // value(i) gives an empty name for a row with no entry, which the list box treats as no picture.
  list_->OnGetImageFile = [this](int i, QString& fn) { fn = SampleImages.value(i); };

  connect(designer_, &TdzDesigner::AfterSelectedChange, this, &TfmLabelWizard::SelectionChanged);
  connect(designer_, &TdzDesigner::AfterUndoInfoChange, this,
          [this] { Command(QStringLiteral("Undo"))->setEnabled(designer_->CanUndo()); });
  // Both signals are connected, because clicking the row that is already current does not change
  // the row.
  connect(list_, &QListWidget::currentRowChanged, this, [this] { ListClick(); });
  connect(list_, &QListWidget::itemClicked, this, [this] { ListClick(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { ApplySample(); });
  connect(sbAddSample_, &QToolButton::clicked, this, [this] { ApplySample(); });
  connect(sbRemoveObject_, &QToolButton::clicked, this, [this] { RemoveObjects(); });
  connect(zoomOut_, &QToolButton::clicked, this, [this] { ZoomOut(); });
  connect(zoomIn_, &QToolButton::clicked, this, [this] { ZoomIn(); });
  connect(zoomReal_, &QToolButton::clicked, this, [this] { ZoomReal(); });
  connect(btBack_, &QPushButton::clicked, this, [this] { Back(); });
  connect(btOK_, &QPushButton::clicked, this, [this] { Ok(); });
  connect(btCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

TfmLabelWizard::~TfmLabelWizard() = default;

// The grid has two rows and three columns: the captions and zoom buttons in row 0, and the list,
// the arrow buttons and the surface in row 1. Column 2 and row 1 take all the extra space.
void TfmLabelWizard::BuildLayout() {
  auto* grid = new QGridLayout;
  auto* samplesLabel = new QLabel(tr("样品"), this);
  grid->addWidget(samplesLabel, 0, 0);
  list_->setObjectName(QStringLiteral("dzImageListBox1"));
  list_->setFixedWidth(157);
  list_->SetBarColor(0x00C0C0C0);
  QFont barFont(QStringLiteral("宋体"));
  barFont.setPixelSize(12);
  list_->SetBarFont(barFont, Qt::blue);
  list_->SetBarStyle(tbsLowered);
  list_->SetStretch(false);
  list_->SetColor(0x00FFFFFF);
  list_->SetItemHeight(100);
  grid->addWidget(list_, 1, 0);

  auto* middle = new QVBoxLayout;
  sbAddSample_ = BoldButton(QStringLiteral(">"), tr("添加"), this);
  sbAddSample_->setObjectName(QStringLiteral("sbAddSample"));
  sbRemoveObject_ = BoldButton(QStringLiteral("<"), tr("删除"), this);
  sbRemoveObject_->setObjectName(QStringLiteral("sbRemoveObject"));
  middle->addStretch();
  middle->addWidget(sbAddSample_);
  middle->addWidget(sbRemoveObject_);
  middle->addStretch();
  grid->addLayout(middle, 1, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(tr("标签设计"), this));
  top->addStretch();
  zoomOut_ = new QToolButton(this);
  zoomOut_->setText(QStringLiteral("-"));
  zoomOut_->setToolTip(tr("缩小(-30%)"));
  zoomIn_ = new QToolButton(this);
  zoomIn_->setText(QStringLiteral("+"));
  zoomIn_->setToolTip(tr("放大(+30%)"));
  zoomReal_ = new QToolButton(this);
  zoomReal_->setText(QStringLiteral("1:1"));
  zoomReal_->setToolTip(tr("实际大小(100%)"));
  for (QToolButton* b : {zoomOut_, zoomIn_, zoomReal_}) top->addWidget(b);
  grid->addLayout(top, 0, 2);
  view_->setObjectName(QStringLiteral("Designer"));
  grid->addWidget(view_, 1, 2);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btBack_ = new QPushButton(tr("< 上一步(&B)"), this);
  btOK_ = new QPushButton(tr("确定"), this);
  btCancel_ = new QPushButton(tr("取消"), this);
  btOK_->setDefault(true);
  // With autoDefault off, focusing Back or Cancel does not take over the Enter key from the
  // default button.
  for (QPushButton* b : {btBack_, btOK_, btCancel_}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  btOK_->setDefault(true);
  // ListClick writes the selected sample's description here.
  statusBar_ = new QStatusBar(this);
  statusBar_->setSizeGripEnabled(false);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid, 1);
  outer->addLayout(buttons);
  outer->addWidget(statusBar_);
}

// Registers the action under its name; a repeated name replaces the map entry. Only actions with a
// key are added to the dialog, so an action without one is reached through the menus alone. With a
// null handler nothing is connected, and the caller connects the action itself, as Lock does.
QAction* TfmLabelWizard::AddCommand(const QString& name, const QString& caption, const std::function<void()>& handler,
                                    const QKeySequence& key) {
  auto* a = new QAction(caption, this);
  a->setObjectName(name);
  if (!key.isEmpty()) {
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);  // the key works only while the command is enabled
  }
  if (handler) connect(a, &QAction::triggered, this, [handler] { handler(); });
  commands_[name] = a;
  return a;
}

// Gives null for a name that was never registered. Every name this file asks for is registered in
// CreateCommands, which is why callers use the result unchecked.
QAction* TfmLabelWizard::Command(const QString& name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : it->second;
}

// Most handlers capture only the designer pointer. The ones that enable Paste or open prompts also
// capture this.
void TfmLabelWizard::CreateCommands() {
  TdzDesigner* d = designer_;
  QAction* paste = nullptr;
  AddCommand(QStringLiteral("Undo"), tr("撤消(&U)"), [d] { d->Undo(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
  AddCommand(QStringLiteral("Cut"), tr("剪切(&T)"),
             [this, d] {
               if (d->Cut()) Command(QStringLiteral("Paste"))->setEnabled(true);
             },
             QKeySequence(Qt::CTRL | Qt::Key_X));
  AddCommand(QStringLiteral("Copy"), tr("复制(&C)"),
             [this, d] {
               if (d->CopySelection()) Command(QStringLiteral("Paste"))->setEnabled(true);
             },
             QKeySequence(Qt::CTRL | Qt::Key_C));
  paste = AddCommand(QStringLiteral("Paste"), tr("粘贴(&P)"), [d] { d->PasteObjects(true); },
                     QKeySequence(Qt::CTRL | Qt::Key_V));
  AddCommand(QStringLiteral("Delete"), tr("删除(&D)"), [d] { d->DeleteSelection(); },
             QKeySequence(Qt::CTRL | Qt::Key_D));
  AddCommand(QStringLiteral("Property"), tr("属性(&G)..."), [this, d] {
    // Properties are edited only for a single selection that is not a group; the first expanded
    // object is the one edited.
    if (d->SelectionCount() != 1 || d->Selection().front().IsGroup()) return;
    const std::vector<TDZGraphic*> objects = d->ExpandSelection();
    if (objects.empty()) return;
    d->EditObjectProperties(objects.front());
    // The designer's own signal is emitted again so that SelectionChanged refreshes the commands,
    // Lock's check mark included, after the edit.
    emit d->AfterSelectedChange(d->SelectionCount());
  });
  // Only the first selected item is checked. A selection that starts with a plain object passes
  // even if it also holds groups.
  const auto firstIsObject = [d] { return d->SelectionCount() > 0 && !d->Selection().front().IsGroup(); };
  AddCommand(QStringLiteral("FitToLabel"), tr("与标签大小对齐"), [d, firstIsObject] {
    if (firstIsObject()) d->FitSelectionToLabel();
  });
  AddCommand(QStringLiteral("CenterOnLabel"), tr("与标签中心对齐"), [d, firstIsObject] {
    if (firstIsObject()) d->CenterSelectionOnLabel();
  });
  AddCommand(QStringLiteral("BringToFront"), tr("置前"), [d] { d->BringSelectionToFront(); });
  AddCommand(QStringLiteral("SendToBack"), tr("置后"), [d] { d->SendSelectionToBack(); });
  AddCommand(QStringLiteral("BindGroup"), tr("绑定组"), [d] { d->BindGroup(); });
  AddCommand(QStringLiteral("ReleaseGroup"), tr("释放组"), [d] { d->ReleaseGroup(); });
  AddCommand(QStringLiteral("OpenClip"), tr("打开剪辑文件..."), [this, d] {
    const QString name =
        UserPrompts().ChooseOpenFile(tr("打开剪辑文件"), kClipFileFilter, main_.ProgramFolders().DesignFolder);
    if (name.isEmpty()) return;
    QString error;
    // A failed load with an empty error text fails silently.
    if (!d->LoadClipFile(name, true, &error) && !error.isEmpty()) UserPrompts().ShowError(error);
  });
  AddCommand(QStringLiteral("SaveClip"), tr("保存剪辑文件..."), [this, d] {
    const QString name = UserPrompts().ChooseSaveFile(tr("保存剪辑文件"), kClipFileFilter,
                                                      main_.ProgramFolders().DesignFolder, QStringLiteral("clp"));
    if (name.isEmpty()) return;
    QString error;
    if (!d->SaveClipFile(name, &error) && !error.isEmpty()) UserPrompts().ShowError(error);
  });
  // Created with no handler, so that the triggered(bool) signal carrying the new check state can
  // be connected just below.
  QAction* lock = AddCommand(QStringLiteral("Lock"), tr("对象锁定(&L)"), nullptr);
  lock->setCheckable(true);
  // A checkable action has toggled itself when its handler runs.
  connect(lock, &QAction::triggered, this, [d](bool checked) { d->LockSelection(checked); });

  // Both menus have the same title and hold the same QActions, so enabling a tool in UpdateTools
  // shows in both.
  toolsDesigner_ = new QMenu(tr("图像"), this);
  toolsObject_ = new QMenu(tr("图像"), this);
  for (const TWizardTool& t : kWizardTools) {
    const int tag = t.tag;
    QAction* a = AddCommand(QStringLiteral("Tool%1").arg(tag), tr(t.caption), [d, tag] {
      if (const std::optional<TObjectType> kind = ToolOfTag(tag)) d->SetDrawObjectType(*kind);
    });
    a->setData(tag);
    toolsDesigner_->addAction(a);
    toolsObject_->addAction(a);
  }

  popupDesigner_ = new QMenu(this);
  popupDesigner_->addMenu(toolsDesigner_);
  popupDesigner_->addAction(Command(QStringLiteral("Undo")));
  popupDesigner_->addAction(paste);
  popupDesigner_->addSeparator();
  popupDesigner_->addAction(Command(QStringLiteral("OpenClip")));
  popupDesigner_->addAction(Command(QStringLiteral("SaveClip")));

  popupObject_ = new QMenu(this);
  popupObject_->addAction(Command(QStringLiteral("Property")));
  popupObject_->addMenu(toolsObject_);
  // An empty name in the list stands for a separator.
  for (const char* n : {"", "FitToLabel", "CenterOnLabel", "", "Undo", "Cut", "Copy", "Paste", "Delete", "",
                        "BringToFront", "SendToBack", "", "BindGroup", "ReleaseGroup", "", "OpenClip", "SaveClip", "",
                        "Lock"}) {
    if (!*n)
      popupObject_->addSeparator();
    else
      popupObject_->addAction(Command(QString::fromLatin1(n)));
  }
  view_->SetPopupMenus(popupDesigner_, popupObject_);
  // The tools are re-enabled just before either popup appears, because the designer's DesignOpen
  // state changes outside this dialog's signals.
  connect(view_, &TdzDesignerView::AboutToShowPopup, this, [this] { UpdateTools(); });
}

void TfmLabelWizard::UpdateTools() {
  // The tools draw on a label: only after a sample has been applied.
  for (const TWizardTool& t : kWizardTools)
    Command(QStringLiteral("Tool%1").arg(t.tag))->setEnabled(designer_->DesignOpen());
}

// n is the designer's selection count. For example, n = 1 on a group turns Property and BindGroup
// off and ReleaseGroup on, while n = 3 turns BindGroup on.
void TfmLabelWizard::SelectionChanged(int n) {
  for (const char* name : {"Cut", "Copy", "Delete", "BringToFront", "SendToBack", "SaveClip"})
    Command(QString::fromLatin1(name))->setEnabled(n > 0);
  sbRemoveObject_->setEnabled(n > 0);
  const bool oneObject = n == 1 && !designer_->Selection().front().IsGroup();
  Command(QStringLiteral("Property"))->setEnabled(oneObject);
  Command(QStringLiteral("BindGroup"))->setEnabled(n > 1);
  Command(QStringLiteral("ReleaseGroup"))->setEnabled(n == 1 && designer_->Selection().front().IsGroup());
  QAction* lock = Command(QStringLiteral("Lock"));
  lock->setEnabled(n > 0);
  // The check mark follows the first expanded object's Locked state. When the first item is a
  // group, or the expansion is empty, the mark keeps its old state.
  if (n > 0 && !designer_->Selection().front().IsGroup()) {
    const std::vector<TDZGraphic*> objects = designer_->ExpandSelection();
    if (!objects.empty()) lock->setChecked(objects.front()->Locked());
  }
}

void TfmLabelWizard::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Cleared on every show, so that a later reject asks about changes again.
  finishing_ = false;
  if (shownOnce_) return;
  shownOnce_ = true;
  // Runs only on the first show, so that the add button and status bar match the list's starting
  // selection.
  ListClick();
}

void TfmLabelWizard::ListClick() {
  const int row = list_->currentRow();
  // currentRow can be set while nothing is selected, so the item must also be selected before a
  // sample counts as chosen.
  const bool chosen = row >= 0 && list_->item(row) && list_->item(row)->isSelected();
  sbAddSample_->setEnabled(chosen);
  // When no sample is chosen, the status bar keeps its last message.
  if (chosen) statusBar_->showMessage(SampleDescriptions.value(row));
}

void TfmLabelWizard::ApplySample() {
  const int row = list_->currentRow();
  // The bound comes from SampleFiles, which has one entry per list row.
  if (row < 0 || row >= SampleFiles.size()) return;
  const QString file = SampleFiles[row];
  // A sample whose file lies outside the template folder, or is missing, is
  // not applied; the user learns which file it was.
  if (file.isEmpty()) {
    UserPrompts().ShowWarning(tr("样例设计文件不在模板文件夹中, 不能打开: %1").arg(sampleNames_.value(row)));
    return;
  }
  if (!QFileInfo(file).isFile()) {
    UserPrompts().ShowWarning(tr("找不到样例设计文件: %1").arg(file));
    return;
  }
  if (designer_->Modified() &&
      !UserPrompts().AskYesNo(tr("标签设计已更改.\r\n是否要忽略更改的设计并应用样例?")))
    return;
  // The loader gets a yes/no callback for any questions it needs to ask the user.
  const LoadResult r =
      DesignFile::LoadFromFile(*designer_, file, [](const QString& q) { return UserPrompts().AskYesNo(q); });
  // Every outcome other than Loaded returns early, so undo, the OK button and the tools stay as
  // they were.
  switch (r.status) {
    case LoadStatus::Loaded: break;
    case LoadStatus::NotADesign: UserPrompts().ShowInfo(r.message); return;
    case LoadStatus::Legacy: UserPrompts().ShowWarning(r.message); return;
    case LoadStatus::Declined: return;
    case LoadStatus::Failed: UserPrompts().ShowError(r.message); return;
  }
  // Undo starts with the applied sample: loading it is not a step.
  designer_->ClearUndo();
  // OK can be pressed only once the design holds at least one object.
  btOK_->setEnabled(designer_->ObjectCount() > 0);
  UpdateTools();
}

void TfmLabelWizard::RemoveObjects() {
  // While text is being edited nothing is deleted, but the OK button's state is still checked
  // again.
  if (!designer_->TextEditing()) designer_->DeleteSelection();
  btOK_->setEnabled(designer_->ObjectCount() > 0);
}

void TfmLabelWizard::ZoomOut() {
  zoomIn_->setEnabled(true);
  // Steps of 30 from 100 give 70 and then 40. At 70 the else branch sets 40 and disables zooming
  // out.
  if (designer_->Zoom() > 70) {
    designer_->SetZoom(designer_->Zoom() - 30);
  } else {
    designer_->SetZoom(40);
    zoomOut_->setEnabled(false);
  }
}

void TfmLabelWizard::ZoomIn() {
  zoomOut_->setEnabled(true);
  // Steps of 30 from 100 reach 370, which is not below 370, so the next press sets 400 and
  // disables zooming in.
  if (designer_->Zoom() < 370) {
    designer_->SetZoom(designer_->Zoom() + 30);
  } else {
    designer_->SetZoom(400);
    zoomIn_->setEnabled(false);
  }
}

void TfmLabelWizard::ZoomReal() {
  zoomOut_->setEnabled(true);
  zoomIn_->setEnabled(true);
  designer_->SetZoom(100);
}

void TfmLabelWizard::Ok() {
  // The main design is replaced only once it is saved or given up: Cancel,
  // or a save that fails or is cancelled, keeps both designs and the wizard.
  TdzDesigner& main = *main_.Designer();
  // When ConfirmDiscard returns false, the wizard stays open and neither design changes.
  if (main.Modified() && !main_.ConfirmDiscard(tr("设计文件已更改. 是否要保存它?"))) return;
  HandOverDesign();
  finishing_ = true;
  accept();
}

// The main design is closed and its undo cleared first, so the pasted objects land in an empty
// design that has no undo steps leading back to the old one.
void TfmLabelWizard::HandOverDesign() {
  TdzDesigner& main = *main_.Designer();
  main.CloseDesign();
  main.ClearUndo();
  // The sheet: the whole record, the start label reset, the outline's style,
  // visibility and colour, the orientation, the picture and the names.
  CopySheetOf(*designer_, main);
  const TDZSheet& sheet = designer_->Sheet();
  // The objects go through the shared clipboard, without their groups.
  designer_->CopyAll();
  // The paste works because both designers share the clipboard stream set in the constructor.
  main.PasteObjects(false);
  // Marked as modified, so the new design counts as unsaved.
  main.SetModified(true);

  // The main window takes the result as a new design.
  main_.CurrentFileName = main_.ProgramFolders().DesignFolder + cmdtext::kNewDesignName + QStringLiteral(".dgn");
  if (TfmSelectSheet* selector = main_.SheetSelector()) {
    selector->cbLandScape()->setChecked(main.Landscape());
    selector->LocateProduct(sheet.CompanyName, sheet.TypeName, sheet.LabelName);
  }
  main_.UpdateCaption();
  main_.UpdateCommands();
  const QStringList tools = TfmMain::ToolActionNames();
  // The first of the main window's tool actions is triggered unless it is already checked.
  if (QAction* select = tools.isEmpty() ? nullptr : main_.Action(tools.front()); select && !select->isChecked())
    select->trigger();
}

void TfmLabelWizard::Back() {
  if (designer_->Modified() &&
      !UserPrompts().AskYesNo(tr("标签设计已更改.\r\n是否要忽略更改的设计并转到'向导'屏幕?")))
    return;
  // QDialog::reject is called directly, which skips this class's reject and its second question.
  ReturnToStart = true;
  finishing_ = true;
  QDialog::reject();
}

void TfmLabelWizard::reject() {
  // finishing_ is set once Back or an earlier reject has already left, so leaving again does not
  // repeat the question.
  if (!finishing_ && designer_->Modified() &&
      !UserPrompts().AskYesNo(tr("标签设计已更改..\r\n是否要忽略更改的设计并退出?")))
    return;
  finishing_ = true;
  QDialog::reject();
}

// The dialog's exec result is ignored; only ReturnToStart is returned. A null parent puts the
// wizard over the main window.
bool RunLabelWizard(QWidget* parent, TfmMain& main, int labelType) {
  TfmLabelWizard wizard(main, labelType, parent);
  wizard.exec();
  return wizard.ReturnToStart;
}

}  // namespace ornis
