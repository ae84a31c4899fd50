#include "ui/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/CodePage.h"
#include "core/NumberFormat.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "designer/PreviewPreparation.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"
#include "ui/ConfigDialog.h"
#include "ui/DesignFileCommands.h"
#include "ui/DesignerPopups.h"
#include "ui/DesignerView.h"
#include "ui/dialogs/DataTableDock.h"
#include "ui/sheets/SelectSheet.h"
#include "ui/PrintProgress.h"
#include "ui/preview/TdzPreviewView.h"

namespace ornis {

namespace {
const QString kDesignFilter =
    QStringLiteral("Pavorin Design File(*.dgn)|*.dgn|Pavorin Design Template File(*.dgt)|*.dgt");
const QString kNewDesignName = QStringLiteral("新设计");

struct ToolEntry {
  const char* action;
  int tag;
  const char* text;
  TObjectType kind;
  bool hidden;
};
const ToolEntry kTools[] = {
    {"DZNoSelectCmd", 100, "标签编辑", otNone, false},
    {"DZLabelCmd", 101, "文字列", otLabel, false},
    {"DZMemoCmd", 102, "글상자", otMemo, true},
    {"DZLineCmd", 103, "直线(&R)", otLine, false},
    {"DZArrowCmd", 104, "箭头(&S)", otArrow, false},
    {"DZRectCmd", 105, "矩形(&T)", otRect, false},
    {"DZCircleCmd", 106, "圆(&V)", otEllipse, false},
    {"DZBarcodeCmd", 107, "条形码(&P)", otBarcode, false},
    {"DZDataCmd", 108, "字段布局(&M)", otData, false},
    {"DZWordartCmd", 109, "艺术字(&X)", otWordArt, false},
    {"DZClipartCmd", 110, "剪贴画(&Y)", otClipArt, false},
    {"DZImageCmd", 111, "图像(&Z)", otImage, false},
    {"DZZipBarcodeCmd", 112, "Post barcord(&Q)", otZipBarcode, true},
    {"DZFxLabelCmd", 113, "UDF 文字列(&O)", otFxLabel, false},
    {"DZRoundRectCmd", 114, "圆角矩形(&U)", otRoundRect, false},
    {"DZGradRectCmd", 115, "渐变色(&W)", otGradRect, false},
};

struct ViewToggle {
  const char* action;
  int tag;
  const char* text;
};
const ViewToggle kViewToggles[] = {
    {"ShowBasicToolbarCmd", 1, "常用工具栏(&B)"}, {"ShowFontToolbarCmd", 2, "字体工具栏(&F)"},
    {"ShowDrawingToolbarCmd", 3, "绘图工具栏(&D)"}, {"ShowStatuslineCmd", 4, "状态行(&S)"},
    {"ShowRulerCmd", 5, "标尺(&R)"},               {"ShowDataWindowCmd", 6, "数据窗口(&Y)"},
};

const int kZoomEntries[] = {400, 350, 300, 250, 200, 150, 120, 100, 80, 70, 60, 50, 40};
}  // namespace

TfmMain::TfmMain(const QString& commandLineFile, const QString& homeFolder, QWidget* parent)
    : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Pavorin Ornis Flex 6"));
  setMinimumSize(600, 572);
  designer_ = new TdzDesigner(this);
  view_ = new TdzDesignerView(designer_, this);
  setCentralWidget(view_);

  // Folders, then the designer's own folders, then the settings.
  folders_ = Folders::Compute(homeFolder);
  designer_->ClipArtFolder = folders_.ClipArtFolder;
  designer_->TempFolder = folders_.TempFolder;
  CreateActions();
  CreateMenusAndToolbars();
  CreateSheetCommands();
  ReadSettings();
  ResolveDocumentFolders();

  // The visibility settings: each toggle was set to the inverse of the
  // stored value; executing it once brings it to the stored value.
  for (const ViewToggle& t : kViewToggles) Action(QString::fromLatin1(t.action))->trigger();
  Action(designer_->RulerUnit() == ruMM ? QStringLiteral("RulerMMCmd") : QStringLiteral("RulerInchCmd"))
      ->setChecked(true);
  designer_->SetDrawObjectType(otNone);
  designer_->SetSingleDrawMode(true);
  CurrentFileName.clear();
  UpdateFileCommands();
  Action(QStringLiteral("DZMemoCmd"))->setVisible(false);
  UpdateCaption();

  {
    QSettings recent(RecentFilesFilePath(), QSettings::IniFormat);
    recent_.Load(recent);
  }
  designer_->ClipArtFolder = settings_.ClipArtFolder(folders_.HomeFolder);
  if (!commandLineFile.isEmpty()) {
    OpenAtStart = true;
    CurrentFileName = commandLineFile;
  }

  connect(designer_, &TdzDesigner::ChangeModified, this, &TfmMain::UpdateFileCommands);
  connect(designer_, &TdzDesigner::SetRulerPosition, this, [this](Extended x, Extended y) {
    pane3_->setText(QStringLiteral("X: %1  Y: %2")
                        .arg(FormatNumber(MMToUnit(x, designer_->RulerUnit()), 2),
                             FormatNumber(MMToUnit(y, designer_->RulerUnit()), 2)));
  });
  connect(designer_, &TdzDesigner::AfterDrawObjectTypeChange, this, [this](TObjectType kind) {
    for (const ToolEntry& t : kTools)
      if (t.kind == kind) Action(QString::fromLatin1(t.action))->setChecked(true);
  });
  InstallDesignerPopups(*this);
  InstallDesignFileCommands(*this);
}

TfmMain::~TfmMain() {
  QSettings recent(RecentFilesFilePath(), QSettings::IniFormat);
  recent_.Save(recent);
}

QAction* TfmMain::Action(const QString& name) const {
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QAction* TfmMain::AddAction(const QString& name, const QString& text, const std::function<void()>& handler,
                            const QKeySequence& key) {
  auto* a = new QAction(text, this);
  a->setObjectName(name);
  if (!key.isEmpty()) a->setShortcut(key);
  if (handler) connect(a, &QAction::triggered, this, [handler] { handler(); });
  actions_[name] = a;
  return a;
}

void TfmMain::CreateActions() {
  AddAction(QStringLiteral("FileNewCmd"), QStringLiteral("新建(&N)..."), [this] { FileNew(); },
            QKeySequence(Qt::CTRL | Qt::Key_N));
  AddAction(QStringLiteral("FileOpenCmd"), QStringLiteral("打开(&O)..."), [this] {
    const QString name = UserPrompts().ChooseOpenFile(QStringLiteral("设计文件打开"), kDesignFilter,
                                                      folders_.DesignFolder);
    if (!name.isEmpty()) OpenDesignFile(name);
  }, QKeySequence(Qt::CTRL | Qt::Key_O));
  AddAction(QStringLiteral("FileSaveCmd"), QStringLiteral("保存(&S)"), [this] { FileSave(); },
            QKeySequence(Qt::CTRL | Qt::Key_S));
  AddAction(QStringLiteral("FileSaveAsCmd"), QStringLiteral("另存为(&A)..."), [this] { FileSaveAs(); });
  AddAction(QStringLiteral("FileCloseCmd"), QStringLiteral("关闭(&C)"), [this] { FileClose(); });
  AddAction(QStringLiteral("FilePreviewCmd"), QStringLiteral("打印预览(&V)"), [this] { FilePreview(); });
  AddAction(QStringLiteral("FilePrintCmd"), QStringLiteral("打印(&P)..."), [this] { FilePrint(); },
            QKeySequence(Qt::CTRL | Qt::Key_P));
  AddAction(QStringLiteral("ConfigCmd"), QStringLiteral("环境选项(&Y)..."), [this] { ShowOptions(); });
  // The data table of mail merge: a data file's members in a grid, followed
  // by the data fields and walked by data print runs.
  auto* data = dataTable_ = new TDataTableDock(this, designer_);
  AddAction(QStringLiteral("DataFileOpenCmd"), QStringLiteral("打开(&O)..."), [this, data] {
    if (!data->ChooseAndOpen(folders_.DataFolder)) return;
    ActiveDataFile = data->FileName();
    if (ActiveDataKind.isEmpty()) ActiveDataKind = QStringLiteral("DM_DATA");
  });
  AddAction(QStringLiteral("DataCloseCmd"), QStringLiteral("资料关闭(&C)"), [this, data] {
    data->CloseDataFile();
    if (designer_->DesignOpen()) designer_->SetModified(true);
  });
  AddAction(QStringLiteral("DataFirstCmd"), QStringLiteral("首记录(&F)"), [data] { data->First(); });
  AddAction(QStringLiteral("DataPrevCmd"), QStringLiteral("上一记录(&P)"), [data] { data->Prior(); });
  AddAction(QStringLiteral("DataNextCmd"), QStringLiteral("下一记录(&N)"), [data] { data->Next(); });
  AddAction(QStringLiteral("DataLastCmd"), QStringLiteral("末记录(&L)"), [data] { data->Last(); });
  AddAction(QStringLiteral("FileExitCmd"), QStringLiteral("退出(&X)"), [this] { close(); },
            QKeySequence(Qt::ALT | Qt::Key_X));

  for (const ViewToggle& t : kViewToggles) {
    QAction* a = AddAction(QString::fromLatin1(t.action), QString::fromUtf8(t.text), nullptr);
    a->setCheckable(true);
    a->setData(t.tag);
    connect(a, &QAction::triggered, this, [this, tag = t.tag] { ApplyViewToggle(tag); });
  }
  auto* units = new QActionGroup(this);
  QAction* mm = AddAction(QStringLiteral("RulerMMCmd"), QStringLiteral("밀리미터(&MM)"),
                          [this] { designer_->SetRulerUnit(ruMM); });
  QAction* inch = AddAction(QStringLiteral("RulerInchCmd"), QStringLiteral("인치(&Inch)"),
                            [this] { designer_->SetRulerUnit(ruInch); });
  for (QAction* a : {mm, inch}) {
    a->setCheckable(true);
    units->addAction(a);
  }
  AddAction(QStringLiteral("ZoomRealCmd"), QStringLiteral("实际大小(100%)"), [this] { SetZoomEntry(100); });
  AddAction(QStringLiteral("ZoomPlusCmd"), QStringLiteral("放大(+30%)"), [this] { ZoomIn(); });
  AddAction(QStringLiteral("ZoomMinusCmd"), QStringLiteral("缩小(-30%)"), [this] { ZoomOut(); });

  tools_ = new QActionGroup(this);
  for (const ToolEntry& t : kTools) {
    QAction* a = AddAction(QString::fromLatin1(t.action), QString::fromUtf8(t.text),
                           [this, kind = t.kind] { designer_->SetDrawObjectType(kind); });
    a->setCheckable(true);
    a->setData(t.tag);
    a->setVisible(!t.hidden);
    tools_->addAction(a);
  }
  Action(QStringLiteral("DZNoSelectCmd"))->setChecked(true);
  QAction* continuous = AddAction(QStringLiteral("ContinuousDrawCmd"), QStringLiteral("连续绘画"), nullptr);
  continuous->setCheckable(true);
  connect(continuous, &QAction::toggled, this, [this](bool on) { designer_->SetSingleDrawMode(!on); });
}

void TfmMain::CreateMenusAndToolbars() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
  for (const char* n : {"FileNewCmd", "FileOpenCmd", "FileCloseCmd", "FileSaveCmd", "FileSaveAsCmd"})
    file->addAction(Action(QString::fromLatin1(n)));
  file->addSeparator();
  file->addAction(Action(QStringLiteral("FilePreviewCmd")));
  file->addAction(Action(QStringLiteral("FilePrintCmd")));
  file->addSeparator();
  file->addAction(Action(QStringLiteral("ConfigCmd")));
  file->addSeparator();
  file->addAction(Action(QStringLiteral("FileExitCmd")));

  QMenu* view = menuBar()->addMenu(QStringLiteral("视图(&V)"));
  for (const ViewToggle& t : kViewToggles) view->addAction(Action(QString::fromLatin1(t.action)));
  QMenu* unit = view->addMenu(QStringLiteral("标尺单位(&U)"));
  unit->menuAction()->setVisible(false);
  unit->addAction(Action(QStringLiteral("RulerMMCmd")));
  unit->addAction(Action(QStringLiteral("RulerInchCmd")));
  view->addSeparator();
  view->addAction(Action(QStringLiteral("ZoomMinusCmd")));
  view->addAction(Action(QStringLiteral("ZoomPlusCmd")));
  view->addAction(Action(QStringLiteral("ZoomRealCmd")));
  QMenu* zoom = view->addMenu(QStringLiteral("%"));
  for (int z : kZoomEntries)
    zoom->addAction(QStringLiteral("%1%").arg(z), this, [this, z] { SetZoomEntry(z); });

  QMenu* insert = menuBar()->addMenu(QStringLiteral("插入(&I)"));
  for (const ToolEntry& t : kTools)
    if (t.tag >= 103) insert->addAction(Action(QString::fromLatin1(t.action)));

  QMenu* database = menuBar()->addMenu(QStringLiteral("数据库(&D)"));
  for (const char* n : {"DataFileOpenCmd", "DataCloseCmd", "", "DataFirstCmd", "DataPrevCmd", "DataNextCmd",
                        "DataLastCmd"}) {
    if (*n) database->addAction(Action(QString::fromLatin1(n)));
    else database->addSeparator();
  }
  if (auto* data = findChild<TDataTableDock*>()) {
    connect(Action(QStringLiteral("ShowDataWindowCmd")), &QAction::toggled, data, &TDataTableDock::SetGridWanted);
    const auto updateDataCommands = [this, data] {
      Action(QStringLiteral("DataCloseCmd"))->setEnabled(data->Active());
      for (const char* n : {"DataFirstCmd", "DataPrevCmd"})
        Action(QString::fromLatin1(n))->setEnabled(data->CanMoveBack());
      for (const char* n : {"DataNextCmd", "DataLastCmd"}) Action(QString::fromLatin1(n))->setEnabled(data->CanMoveOn());
    };
    connect(data, &TDataTableDock::Changed, this, updateDataCommands);
    updateDataCommands();
  }

  basicToolbar_ = addToolBar(QStringLiteral("BasicToolbar"));
  basicToolbar_->setObjectName(QStringLiteral("BasicToolbar"));
  for (const char* n : {"FileNewCmd", "FileOpenCmd", "FileSaveCmd"})
    basicToolbar_->addAction(Action(QString::fromLatin1(n)));
  basicToolbar_->addSeparator();
  for (const char* n : {"ZoomMinusCmd", "ZoomRealCmd", "ZoomPlusCmd"})
    basicToolbar_->addAction(Action(QString::fromLatin1(n)));
  addToolBarBreak();
  fontToolbar_ = addToolBar(QStringLiteral("FontToolbar"));
  fontToolbar_->setObjectName(QStringLiteral("FontToolbar"));
  drawingToolbar_ = new QToolBar(QStringLiteral("DrawingToolbar"), this);
  drawingToolbar_->setObjectName(QStringLiteral("DrawingToolbar"));
  addToolBar(Qt::LeftToolBarArea, drawingToolbar_);
  for (const ToolEntry& t : kTools) drawingToolbar_->addAction(Action(QString::fromLatin1(t.action)));
  drawingToolbar_->addSeparator();
  drawingToolbar_->addAction(Action(QStringLiteral("ContinuousDrawCmd")));

  pane1_ = new QLabel;
  pane2_ = new QLabel;
  pane3_ = new QLabel;
  pane2_->setFixedWidth(120);
  pane3_->setFixedWidth(130);
  statusBar()->addWidget(pane1_, 1);
  statusBar()->addPermanentWidget(pane2_);
  statusBar()->addPermanentWidget(pane3_);
}

void TfmMain::ReadSettings() {
  store_ = std::make_unique<SettingsStore>();
  settings_.Read(*store_, folders_.HomeFolder, QStringLiteral(ORNIS_VERSION_STRING));
  const auto setInverse = [this](const char* name, bool stored) {
    Action(QString::fromLatin1(name))->setChecked(!stored);
  };
  setInverse("ShowBasicToolbarCmd", settings_.showBasicToolbar);
  setInverse("ShowFontToolbarCmd", settings_.showFontToolbar);
  setInverse("ShowDrawingToolbarCmd", settings_.showDrawingToolbar);
  setInverse("ShowStatuslineCmd", settings_.showStatusline);
  setInverse("ShowRulerCmd", settings_.showRuler);
  setInverse("ShowDataWindowCmd", settings_.showDataWindow);
  ShowWizardAtStart = settings_.showWizard;
  designer_->PrinterLeftMargin = settings_.ActiveLeftMargin();
  designer_->PrinterTopMargin = settings_.ActiveTopMargin();
  designer_->LabelOutlineWidth = settings_.labelOutlineWidth;
  designer_->LabelOutlineColor = settings_.labelOutlineColor;
  designer_->MaxUndoLevel = settings_.maxUndoLevel;
  bool ok = false;
  const CodePage page = CodePage::FromName(settings_.codePage, &ok);
  SetDefaultCodePage(page.Id());
}

void TfmMain::ResolveDocumentFolders() {
  folders_.AddressFolder =
      ResolveAndCreateDocumentFolder(settings_.defaultAddressPath, kDefaultAddressPath, folders_.PersonalFolder);
  folders_.DataFolder =
      ResolveAndCreateDocumentFolder(settings_.defaultDataPath, kDefaultDataPath, folders_.PersonalFolder);
  folders_.DesignFolder =
      ResolveAndCreateDocumentFolder(settings_.defaultDesignPath, kDefaultDesignPath, folders_.PersonalFolder);
}

void TfmMain::ApplyViewToggle(int tag) {
  // Checkable actions toggle themselves; read the new state.
  switch (tag) {
    case 1: basicToolbar_->setVisible(Action(QStringLiteral("ShowBasicToolbarCmd"))->isChecked()); break;
    case 2: fontToolbar_->setVisible(Action(QStringLiteral("ShowFontToolbarCmd"))->isChecked()); break;
    case 3: drawingToolbar_->setVisible(Action(QStringLiteral("ShowDrawingToolbarCmd"))->isChecked()); break;
    case 4: statusBar()->setVisible(Action(QStringLiteral("ShowStatuslineCmd"))->isChecked()); break;
    case 5: designer_->SetShowRuler(Action(QStringLiteral("ShowRulerCmd"))->isChecked()); break;
    default: break;  // the data grid shows only while a data table is open
  }
}

bool TfmMain::IsUnsaved() const { return QFileInfo(CurrentFileName).completeBaseName() == kNewDesignName; }

void TfmMain::UpdateCaption() {
  QString caption = QStringLiteral("Pavorin Ornis Flex 6");
  if (designer_->DesignOpen() && !CurrentFileName.isEmpty())
    caption += QStringLiteral(" [") + QFileInfo(CurrentFileName).fileName() + QStringLiteral("]");
  setWindowTitle(caption);
}

void TfmMain::UpdateFileCommands() {
  const bool open = designer_->DesignOpen();
  for (const char* n : {"FileSaveCmd", "FileSaveAsCmd", "FileCloseCmd", "ChangeSheetCmd"})
    Action(QString::fromLatin1(n))->setEnabled(open);
  const TDZSheet& s = designer_->Sheet();
  pane2_->setText(open ? QStringLiteral("%1 x %2 mm").arg(FormatNumber(s.WidthMM(), 2), FormatNumber(s.HeightMM(), 2))
                       : QString());
}

void TfmMain::FileNew() {
  if (!fmSelectSheet_->Execute()) return;
  if (designer_->DesignOpen() && designer_->Modified()) {
    const YesNoCancel answer = UserPrompts().AskYesNoCancel(QStringLiteral("是否保存此设计?"));
    if (answer == YesNoCancel::Cancel) return;
    if (answer == YesNoCancel::Yes && !FileSave()) return;
  }
  designer_->CloseDesign();
  fmSelectSheet_->ApplyToDesigner(*designer_);
  designer_->SetModified(false);
  // A new design exists only when a product was chosen.
  if (designer_->DesignOpen())
    CurrentFileName = folders_.DesignFolder + kNewDesignName + QStringLiteral(".dgn");
  else
    CurrentFileName.clear();
  UpdateCaption();
  UpdateFileCommands();
  designer_->SetDrawObjectType(otNone);
}

// --- Sheet products ---------------------------------------------------------

void TfmMain::CreateSheetCommands() {
  fmSelectSheet_ = new TfmSelectSheet(nullptr, folders_.ImageFolder, designer_, this);
  QAction* change = AddAction(QStringLiteral("ChangeSheetCmd"), QStringLiteral("更改纸张(&S)..."),
                              [this] { ChangeSheet(); });
  // In the File menu after the save commands.
  QAction* saveAs = Action(QStringLiteral("FileSaveAsCmd"));
  for (QObject* o : saveAs->associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(o);
    if (!menu) continue;
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(saveAs);
    menu->insertAction(at + 1 < items.size() ? items.at(at + 1) : nullptr, change);
  }
}

void TfmMain::AttachCatalogue(DataConnection* connPavorin) {
  delete fmSelectSheet_;
  fmSelectSheet_ = new TfmSelectSheet(connPavorin, folders_.ImageFolder, designer_, this);
}

void TfmMain::ChangeSheet() {
  if (!designer_->DesignOpen() || !fmSelectSheet_->Execute()) return;
  // The objects stay; the label takes the chosen product.
  fmSelectSheet_->ApplyToDesigner(*designer_);
  designer_->SetModified(true);
  UpdateCaption();
  UpdateFileCommands();
}

void TfmMain::LoadDefaultSheet() {
  if (designer_->DesignOpen() || !settings_.HasDefaultSheet()) return;
  fmSelectSheet_->SelectProduct(*designer_, settings_.defaultSheetComp, settings_.defaultSheetType,
                                settings_.defaultSheetCode);
  if (!designer_->DesignOpen()) return;
  designer_->SetModified(false);
  CurrentFileName = folders_.DesignFolder + kNewDesignName + QStringLiteral(".dgn");
  UpdateCaption();
  UpdateFileCommands();
}

void TfmMain::SyncSheetSelector() {
  const TDZSheet& sheet = designer_->Sheet();
  fmSelectSheet_->cbLandScape()->setChecked(designer_->Landscape());
  fmSelectSheet_->LocateProduct(sheet.CompanyName, sheet.TypeName, sheet.LabelName);
}

bool TfmMain::OpenDesignFile(const QString& fileName) {
  if (!LoadDesign) {
    UserPrompts().ShowError(QStringLiteral("无法打开设计文件: ") + fileName);
    return false;
  }
  if (!LoadDesign(*designer_, fileName)) return false;
  CurrentFileName = fileName;
  SyncSheetSelector();
  recent_.AddDesignOrTemplate(fileName);
  designer_->SetDrawObjectType(otNone);
  UpdateCaption();
  UpdateFileCommands();
  return true;
}

DesignDataLink TfmMain::DataLinkForSave() const {
  DesignDataLink link;
  link.DataKind = ActiveDataKind;
  link.DataFilter = DataFilterMode;
  link.DataIndexFields = DataIndexFields;
  if (dataTable_ && dataTable_->Active()) {
    link.DataFileName = dataTable_->FileName();
    DataCursor* cursor = dataTable_->Cursor();
    for (int i = 0; i < cursor->FieldCount(); ++i) {
      const DataField field(cursor, i);
      if (field.Name().compare(QStringLiteral("Group_No"), Qt::CaseInsensitive) == 0)
        link.DataGroupNo = field.Value().toInt();
    }
  }
  return link;
}

void TfmMain::TakeOverDataLink(const DesignDataLink& link) {
  if (link.DataFileName.isEmpty()) return;
  if (!QFileInfo::exists(link.DataFileName)) {
    UserPrompts().ShowWarning(link.DataFileName + QStringLiteral("无法打开文件."));
    return;
  }
  ActiveDataKind = link.DataKind;
  ActiveDataFile = link.DataFileName;
  DataFilterMode = link.DataFilter;
  DataIndexFields = link.DataIndexFields;
  if (dataTable_) dataTable_->OpenDataFile(link.DataFileName);
}

bool TfmMain::FileSave() {
  if (!designer_->DesignOpen()) return false;
  if (CurrentFileName.isEmpty() || IsUnsaved()) return FileSaveAs();
  if (!SaveDesign) {
    UserPrompts().ShowError(QStringLiteral("无法保存设计文件: ") + CurrentFileName);
    return false;
  }
  if (!SaveDesign(*designer_, CurrentFileName)) return false;
  designer_->SetModified(false);
  recent_.AddDesignOrTemplate(CurrentFileName);
  UpdateCaption();
  return true;
}

bool TfmMain::FileSaveAs() {
  if (!designer_->DesignOpen()) return false;
  const QString name = UserPrompts().ChooseSaveFile(QStringLiteral("设计文件保存"), kDesignFilter,
                                                    folders_.DesignFolder, QStringLiteral("dgn"));
  if (name.isEmpty()) return false;
  const QString previous = CurrentFileName;
  CurrentFileName = name;
  if (QFileInfo(name).completeBaseName() == kNewDesignName || !FileSave()) {
    CurrentFileName = previous;
    return false;
  }
  return true;
}

void TfmMain::FileClose() {
  designer_->CloseDesign();
  CurrentFileName.clear();
  UpdateCaption();
  UpdateFileCommands();
}

void TfmMain::ShowOptions() {
  const TDZSheet& s = designer_->Sheet();
  TfmConfig dialog(settings_, designer_->DesignOpen() ? s.CompanyName : QString(),
                   designer_->DesignOpen() ? s.TypeName : QString(),
                   designer_->DesignOpen() ? s.LabelName : QString(), this);
  if (dialog.exec() == QDialog::Accepted) ApplyOptions(dialog.Values());
}

void TfmMain::ApplyOptions(const AppSettings& values) {
  if (!store_ || !store_->IsWritable()) return;
  settings_.clippingEnabled = values.clippingEnabled;
  settings_.clippingInner = values.clippingInner;
  settings_.clippingOuter = values.clippingOuter;
  settings_.imagePrintMode = values.imagePrintMode;
  settings_.labelOutlineWidth = values.labelOutlineWidth;
  settings_.labelOutlineColor = values.labelOutlineColor;
  settings_.maxUndoLevel = std::clamp(values.maxUndoLevel, 1, 10000);
  settings_.maxImageUndoLevel = std::clamp(values.maxImageUndoLevel, 1, 999);
  settings_.defaultSheetComp = values.defaultSheetComp;
  settings_.defaultSheetType = values.defaultSheetType;
  settings_.defaultSheetCode = values.defaultSheetCode;
  settings_.defaultAddressPath = values.defaultAddressPath;
  settings_.defaultDataPath = values.defaultDataPath;
  settings_.defaultDesignPath = values.defaultDesignPath;
  designer_->LabelOutlineWidth = settings_.labelOutlineWidth;
  designer_->LabelOutlineColor = settings_.labelOutlineColor;
  designer_->MaxUndoLevel = settings_.maxUndoLevel;
  ResolveDocumentFolders();
  settings_.WriteOptions(*store_);
}

void TfmMain::UpdateZoomCommands() {
  Action(QStringLiteral("ZoomPlusCmd"))->setEnabled(designer_->Zoom() < 400);
  Action(QStringLiteral("ZoomMinusCmd"))->setEnabled(designer_->Zoom() > 40);
}

void TfmMain::ZoomIn() {
  const int z = designer_->Zoom();
  designer_->SetZoom(z < 370 ? z + 30 : 400);
  UpdateZoomCommands();
}

void TfmMain::ZoomOut() {
  const int z = designer_->Zoom();
  designer_->SetZoom(z > 70 ? z - 30 : 40);
  UpdateZoomCommands();
}

void TfmMain::SetZoomEntry(int percent) {
  designer_->SetZoom(percent);
  UpdateZoomCommands();
}

void TfmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  pane1_->setMinimumWidth(std::max(0, statusBar()->width() - 120 - 130));
}

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!firstShowDone_) {
    firstShowDone_ = true;
    FirstShow();
  }
}

void TfmMain::FirstShow() {
  view_->setFocus();
  if (OpenAtStart) {
    const QString name = CurrentFileName;
    CurrentFileName.clear();
    if (!OpenDesignFile(name)) FileClose();
  } else {
    LoadDefaultSheet();
  }
  OpenAtStart = false;
}

void TfmMain::closeEvent(QCloseEvent* event) {
  if (designer_->Modified() && designer_->DesignOpen()) {
    const YesNoCancel answer = UserPrompts().AskYesNoCancel(QStringLiteral("是否保存此设计?"));
    // Yes closes only after a successful save.
    if (answer == YesNoCancel::Cancel || (answer == YesNoCancel::Yes && !FileSave())) {
      event->ignore();
      return;
    }
  }
  if (store_) {
    settings_.showBasicToolbar = Action(QStringLiteral("ShowBasicToolbarCmd"))->isChecked();
    settings_.showFontToolbar = Action(QStringLiteral("ShowFontToolbarCmd"))->isChecked();
    settings_.showDrawingToolbar = Action(QStringLiteral("ShowDrawingToolbarCmd"))->isChecked();
    settings_.showStatusline = Action(QStringLiteral("ShowStatuslineCmd"))->isChecked();
    settings_.showRuler = Action(QStringLiteral("ShowRulerCmd"))->isChecked();
    settings_.showDataWindow = Action(QStringLiteral("ShowDataWindowCmd"))->isChecked();
    settings_.WriteWindowState(*store_, false);
  }
  event->accept();
}

// --- Label printing ------------------------------------------------------

namespace {

const QString kNothingToPrint = QStringLiteral("没有要打印的标签.");

// The preview window: the recorded pages with zoom, paging, the cut-line
// switch and the print action.
class PreviewWindow : public QDialog {
 public:
  using QDialog::QDialog;
  std::function<void()> OnResize;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QDialog::resizeEvent(event);
    if (OnResize) OnResize();
  }
};

// The printer dialog chooses a printer or a PDF file.
TPrintTarget AskPrintTarget(TdzPreview& preview, QWidget* owner) {
  QPrintDialog dialog(&preview.Printer(), owner);
  if (dialog.exec() != QDialog::Accepted) return {};
  QPrinter& printer = preview.Printer();
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    TPrintTarget target{TPrintTarget::PdfFile, printer.outputFileName()};
    printer.setOutputFileName(QString());  // back to the printer for later jobs
    return target;
  }
  return {TPrintTarget::Printer, QString()};
}

}  // namespace

void TfmMain::PreparePrintPreview(TdzPreview& preview) {
  // As the preview window shows pages: no header or footer.
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  PreparePreview(*designer_, preview, settings_, PrintCutLines, CurrentFileName);
}

bool TfmMain::RecordLabels(TdzPreview& preview, bool singlePage, bool printerMargins) {
  designer_->PrintSettings.ProgressFactory = [this]() -> std::unique_ptr<TPrintProgress> {
    auto window = std::make_unique<TfmPrintProg>(this);
    window->show();
    return window;
  };
  TPrintRunResult result;
  try {
    result = designer_->PrintToPreview(preview, true, singlePage, printerMargins);
  } catch (const TPrintError& e) {
    UserPrompts().ShowError(e.Text);
    return false;
  } catch (const std::exception& e) {
    UserPrompts().ShowError(QString::fromUtf8(e.what()));
    return false;
  }
  if (result.NothingPrinted()) {
    UserPrompts().ShowInfo(kNothingToPrint);
    return false;
  }
  return true;
}

bool TfmMain::PrintLabelPages(TdzPreview& preview) {
  const TPrintTarget target = ChoosePrintTarget ? ChoosePrintTarget(preview) : AskPrintTarget(preview, this);
  if (target.kind == TPrintTarget::Cancel) return false;
  // Every page again, with the printer's margin corrections.
  preview.ClippingEnabled = settings_.clippingEnabled;
  if (!RecordLabels(preview, false, true)) return false;
  raise();
  if (target.kind == TPrintTarget::PdfFile) return preview.PrintToPdf(target.pdfPath);
  return preview.Print();
}

void TfmMain::ShowPreviewWindow(TdzPreview& preview) {
  PreviewWindow window(this);
  window.setWindowTitle(QStringLiteral("打印预览"));
  window.setMinimumSize(610, 550);
  preview.MaxZoom = 400;
  preview.MinZoom = 20;
  preview.ZoomIncrement = 20;
  TdzShadow shadow = preview.Shadow();
  shadow.Width = 2;
  preview.SetShadow(shadow);
  TdzMargins margins = preview.Margins();
  margins.Visible = false;
  preview.SetMargins(margins);

  auto* bar = new QToolBar(&window);
  auto* view = new TdzPreviewView(preview, &window);
  view->setToolTip(QStringLiteral("打印预览"));
  auto* status = new QStatusBar(&window);
  status->setSizeGripEnabled(false);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(view, 1);
  layout->addWidget(status);

  QAction* fit = bar->addAction(QStringLiteral("实际大小"));
  fit->setCheckable(true);
  fit->setChecked(true);
  QAction* zoomOut = bar->addAction(QStringLiteral("缩小"));
  QAction* zoomIn = bar->addAction(QStringLiteral("放大"));
  bar->addSeparator();
  QAction* first = bar->addAction(QStringLiteral("第一页"));
  QAction* prior = bar->addAction(QStringLiteral("前一页"));
  QAction* next = bar->addAction(QStringLiteral("下一页"));
  QAction* last = bar->addAction(QStringLiteral("最后一页"));
  bar->addSeparator();
  QAction* cutLines = bar->addAction(QStringLiteral("切割线"));
  cutLines->setToolTip(QStringLiteral("切割线印刷"));
  cutLines->setCheckable(true);
  cutLines->setChecked(PrintCutLines);
  QAction* print = bar->addAction(QStringLiteral("打印"));
  QAction* close = bar->addAction(QStringLiteral("关闭"));

  const QString sheetText = SheetStatusText(*designer_);
  const auto showPage = [&, first, prior, next, last, status](int page) {
    QString text = QStringLiteral("页: %1 of %2").arg(page).arg(preview.PageCount());
    if (!sheetText.isEmpty()) text += QStringLiteral(" [") + sheetText + QLatin1Char(']');
    status->showMessage(text);
    const int count = preview.PageCount();
    first->setEnabled(count > 1 && page != 1);
    prior->setEnabled(count > 1 && page != 1);
    next->setEnabled(count > 1 && page != count);
    last->setEnabled(count > 1 && page != count);
  };
  QObject::connect(&preview, &TdzPreview::OnPageChange, &window, showPage);
  QObject::connect(&preview, &TdzPreview::OnNewPage, &window, [&] { showPage(preview.PageNumber()); });
  QObject::connect(fit, &QAction::triggered, &window, [&preview, fit] {
    preview.ZoomToFit();
    fit->setChecked(true);
  });
  QObject::connect(zoomOut, &QAction::triggered, &window, [&preview, fit] {
    preview.ZoomOut();
    fit->setChecked(false);
  });
  QObject::connect(zoomIn, &QAction::triggered, &window, [&preview, fit] {
    preview.ZoomIn();
    fit->setChecked(false);
  });
  QObject::connect(first, &QAction::triggered, &window, [&preview] { preview.FirstPage(); });
  QObject::connect(prior, &QAction::triggered, &window, [&preview] { preview.PriorPage(); });
  QObject::connect(next, &QAction::triggered, &window, [&preview] { preview.NextPage(); });
  QObject::connect(last, &QAction::triggered, &window, [&preview] { preview.LastPage(); });
  QObject::connect(cutLines, &QAction::toggled, &window, [this, &preview](bool on) {
    preview.PrintLabelLayout = on;
    PrintCutLines = on;
  });
  QObject::connect(print, &QAction::triggered, &window, [this, &window, &preview] {
    window.hide();
    PrintLabelPages(preview);
    window.accept();
  });
  QObject::connect(close, &QAction::triggered, &window, &QDialog::reject);
  window.OnResize = [&preview, fit] {
    if (fit->isChecked())
      preview.ZoomToFit();
    else
      preview.UpdatePageView();
  };
  QTimer::singleShot(0, &window, [&] {
    preview.ZoomToFit();
    view->setFocus();
    showPage(preview.PageNumber());
  });
  window.setWindowState(Qt::WindowMaximized);
  window.exec();
}

void TfmMain::FilePreview() {
  if (!designer_->DesignOpen()) return;
  TdzPreview preview;
  PreparePrintPreview(preview);
  if (!RecordLabels(preview, PreviewFirstPageOnly, false)) return;
  ShowPreviewWindow(preview);
}

void TfmMain::FilePrint() {
  if (!designer_->DesignOpen()) return;
  TdzPreview preview;
  PreparePrintPreview(preview);
  PrintLabelPages(preview);
}

}  // namespace ornis
