/*
 * Builds and runs the main designer window. The constructor makes the designer and its view,
 * creates every command as a named QAction, lays the commands into menus and toolbars by name,
 * reads the settings and restores the last layout, then connects the designer's signals to one
 * enabling pass. UpdateCommands snapshots the designer and the active member table into a
 * TCommandState and applies each command's stored rule. Label printing goes from the print range,
 * to RecordLabels filling a TdzPreview while the commands are paused, to the preview window, whose
 * print action records the pages again with printer margins.
 */
#include "ui/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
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
#include "data/Catalogue.h"
#include "data/DataCursor.h"
#include "data/DataModule.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "designer/LabelPreviewPages.h"
#include "designer/PreviewPreparation.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"
#include "ui/ActionIcons.h"
#include "ui/ConfigDialog.h"
#include "ui/DesignFileCommands.h"
#include "ui/DesignerPopups.h"
#include "ui/DesignerView.h"
#include "ui/ElidedLabel.h"
#include "ui/MainDataHost.h"
#include "ui/dialogs/DataTableDock.h"
#include "ui/maze/MazeCommand.h"
#include "ui/position/PositionInstall.h"
#include "ui/sheets/SelectSheet.h"
#include "ui/PrintProgress.h"
#include "ui/StatusLine.h"
#include "ui/Translations.h"
#include "ui/commands/CommandTexts.h"
#include "ui/clipart/ClipArtFolders.h"
#include "ui/preview/PreviewDialog.h"
#include "ui/preview/TdzPreviewView.h"
#include "ui/print/CurrentPrinter.h"
#include "ui/print/PrintRange.h"
#include "ui/print/SetMargin.h"
#include "ui/wizard/LabelWizard.h"

namespace ornis {

using namespace cmdtext;

namespace {
// The print range command (label printing, below): true when it ended with OK.
bool RunPrintRangeFor(TfmMain& window);
}  // namespace


// The order of steps matters. Actions are created before the menus, which skip names with no
// action, and before ReadSettings, which sets their check states. The settings are read before the
// document folders are resolved from them.
TfmMain::TfmMain(const QString& commandLineFile, const QString& homeFolder, QWidget* parent)
    : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Pavorin Ornis Flex 6[*]"));
  setMinimumSize(600, 572);
  designer_ = new TdzDesigner(this);
  view_ = new TdzDesignerView(designer_, this);
  setCentralWidget(view_);

  // Folders, then the designer's own folders, then the settings.
  folders_ = Folders::Compute(homeFolder);
  designer_->ClipArtFolder = folders_.ClipArtFolder;
  designer_->TempFolder = folders_.TempFolder;
  CreateActions();
  // A data module of its own until the application attaches its module.
  ownDm_ = std::make_unique<TfmDM>(folders_);
  AttachDataModule(ownDm_.get());
  CreateMenusAndToolbars();
  CreateSheetCommands();
  ReadSettings();
  ResolveDocumentFolders();
  // The first start gives the user the sample data files to merge from.
  if (settings_.firstStart) InstallSampleFiles(folders_.HomeFolder + kSamplesFolderName, folders_.DataFolder);

  // The toolbar layout of the last run, then the visibility flags.
  if (store_) {
    const QString layout = store_->ReadString(QStringLiteral("MainWindowLayout"), QString());
    // The layout is stored as Base64 of saveState's bytes, written in closeEvent. An empty string
    // means no earlier run stored one.
    if (!layout.isEmpty()) restoreState(QByteArray::fromBase64(layout.toLatin1()));
  }
  ApplyStoredViewToggles();
  // Checks the ruler unit command that matches the designer's current unit.
  Action(designer_->RulerUnit() == ruMM ? QStringLiteral("RulerMMCmd") : QStringLiteral("RulerInchCmd"))
      ->setChecked(true);
  SelectTool(otNone);
  designer_->SetSingleDrawMode(true);
  // The current file name is cleared first and only set from the command line below, so FirstShow
  // can tell there is a start file by OpenAtStart.
  CurrentFileName.clear();
  UpdateCommands();
  Action(QStringLiteral("DZMemoCmd"))->setVisible(false);
  UpdateCaption();

  {
    // The recent lists have their own INI file. They are read here and written in the destructor.
    QSettings recent(RecentFilesFilePath(), QSettings::IniFormat);
    recent_.Load(recent);
  }
  // Emitted once so that the recent-data menus, connected while the menus were built, fill from
  // the lists just loaded.
  emit RecentFilesChanged();
  // Replaces the clip art folder set from folders_ alone, now that the settings are known.
  designer_->ClipArtFolder = EffectiveClipArtFolder(settings_, folders_);
  if (!commandLineFile.isEmpty()) {
    // The file is only remembered here; FirstShow opens it once the window has been shown.
    OpenAtStart = true;
    CurrentFileName = commandLineFile;
  }

  // Every change that enabling depends on runs the one update.
  connect(designer_, &TdzDesigner::ChangeModified, this, &TfmMain::UpdateCommands);
  // The [*] in the title shows only while a design is open and modified.
  connect(designer_, &TdzDesigner::ChangeModified, this,
          [this] { setWindowModified(designer_->DesignOpen() && designer_->Modified()); });
  connect(designer_, &TdzDesigner::AfterSelectedChange, this, &TfmMain::UpdateCommands);
  connect(designer_, &TdzDesigner::AfterSelectedChange, this, &TfmMain::FillFormattingControls);
  connect(designer_, &TdzDesigner::AfterUndoInfoChange, this, &TfmMain::UpdateCommands);
  connect(designer_, &TdzDesigner::AfterRedoInfoChange, this, &TfmMain::UpdateCommands);
  connect(designer_, &TdzDesigner::ChangeClipboard, this, &TfmMain::UpdateCommands);
  // A design opened, closed or given another sheet.
  connect(designer_, &TdzDesigner::GeometryChanged, this, &TfmMain::UpdateCommands);
  connect(designer_, &TdzDesigner::SetRulerPosition, this,
          [this](Extended x, Extended y) { pane3_->setText(PointerStatusLine(x, y)); });
  connect(view_, &TdzDesignerView::ZoomStepRequested, this, [this](int steps) {
    // Each positive step zooms in once and each negative step zooms out once; for example, -2
    // calls ZoomOut twice.
    for (; steps > 0; --steps) ZoomIn();
    for (; steps < 0; ++steps) ZoomOut();
  });
  // A design file dropped on the window opens.
  setAcceptDrops(true);
  InstallDesignerPopups(*this);
  InstallDesignFileCommands(*this);
  // The start screen's design page runs the label wizard for the chosen type.
  RunLabelWizard = [this] { return ornis::RunLabelWizard(this, *this, WizardTypeCode); };
  InstallMazeCommand(*this);
  positionWindow_ = InstallPositionWindow(*this);
  // Every command in place: their pictures.
  InstallActionIcons(*this);
}

TfmMain::~TfmMain() {
  // The table is disconnected and released, and the data module's host link is cleared, before the
  // window's members go away.
  if (activeTable_) activeTable_->disconnect(this);
  activeTable_.reset();
  if (dm_) dm_->SetHost(nullptr);
  // The recent lists are saved here rather than in closeEvent, so they are written whenever the
  // window is destroyed.
  QSettings recent(RecentFilesFilePath(), QSettings::IniFormat);
  recent_.Save(recent);
}

QAction* TfmMain::Action(const QString& name) const {
  // An unknown name gives nullptr.
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QAction* TfmMain::AddAction(const QString& name, const QString& text, const std::function<void()>& handler,
                            const QKeySequence& key, TRule rule) {
  auto* a = new QAction(text, this);
  a->setObjectName(name);
  if (!key.isEmpty()) a->setShortcut(key);
  // The handler is copied into the lambda, so the caller's function object need not outlive this
  // call.
  if (handler) connect(a, &QAction::triggered, this, [handler] { handler(); });
  actions_[name] = a;
  // Only rules other than Always are stored. UpdateCommands walks rules_ alone, so it never
  // disables an always-on command.
  if (rule != TRule::Always) rules_[name] = rule;
  addAction(a);  // shortcuts work with the menus hidden too
  return a;
}

void TfmMain::CreateActions() {
  CreateFileActions();
  CreateEditActions();
  CreateViewActions();
  CreateToolActions();
  CreateFormatActions();
  CreateDataActions();
  CreateHelpActions();
  // Label printing: the print range, the printer set-up and the printer
  // margins (src/ui/print).
  AddAction(QStringLiteral("FilePrintRangeCmd"), tr("设置打印范围(&R)..."),
            [this] { RunPrintRangeFor(*this); }, QKeySequence(), TRule::DesignOpen);
  AddAction(QStringLiteral("PrinterSetupCmd"), tr("打印机设置(&T)..."),
            [this] { RunPrinterSetup(CurrentPrinter(), this); });
  AddAction(QStringLiteral("PrinterMarginCmd"), tr("调整打印机页边距(&U)..."), [this] {
    // Without a settings store the margins have nowhere to be read from or written to, so the
    // command does nothing.
    if (!store_) return;
    TfmSetMargin dialog(settings_, *store_, *designer_, CurrentPrinter(), this);
    dialog.exec();
  });
}

// Also records the menu by id, so Menu can return it later.
QMenu* TfmMain::AddMenu(TMenuId id, const QString& caption, std::initializer_list<const char*> names) {
  QMenu* menu = menuBar()->addMenu(caption);
  menus_[id] = menu;
  AddToMenu(menu, names);
  return menu;
}

void TfmMain::AddToMenu(QMenu* menu, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    // An empty name stands for a separator, and a name with no action is skipped. For example,
    // {"A", "", "B"} gives A, a separator, then B.
    if (!*n)
      menu->addSeparator();
    else if (QAction* a = Action(QString::fromLatin1(n)))
      menu->addAction(a);
  }
}

QMenu* TfmMain::Menu(TMenuId id) const {
  auto it = menus_.find(id);
  return it == menus_.end() ? nullptr : it->second;
}

void TfmMain::CreateMenusAndToolbars() {
  QMenu* file = AddMenu(TMenuId::File, tr("文件(&F)"), {"FileNewCmd", "FileOpenCmd"});
  // (the recent designs go here, before close)
  AddToMenu(file, {"FileCloseCmd", "FileSaveCmd", "FileSaveAsCmd", "", "EditFileToClip", "EditClipToFile", "",
                   "LandscapeCmd", "ChangeSheetCmd", "FileNewWorkCmd", "", "FilePrintRangeCmd", "FilePreviewCmd",
                   "FilePrintCmd", "PrinterSetupCmd", "PrinterMarginCmd", "", "ConfigCmd", "ClipArtDirCmd", "",
                   "FileExitCmd"});
  // Opening the menu shows the design's orientation.
  connect(file, &QMenu::aboutToShow, this,
          [this] { Action(QStringLiteral("LandscapeCmd"))->setChecked(designer_->Landscape()); });

  AddMenu(TMenuId::Edit, tr("编辑(&E)"),
          {"EditUndoCmd", "EditRedoCmd", "", "EditCutCmd", "EditCopyCmd", "EditPasteCmd", "EditDeleteCmd", "",
           "EditSelectAllCmd", "", "EditPropertyCmd"});

  QMenu* view = AddMenu(TMenuId::View, tr("视图(&V)"),
                        {"ShowBasicToolbarCmd", "ShowFontToolbarCmd", "ShowDrawingToolbarCmd", "ShowStatuslineCmd",
                         "ShowRulerCmd", "ShowDataWindowCmd"});
  QMenu* unit = view->addMenu(tr("标尺单位(&U)"));
  unit->setObjectName(QStringLiteral("RulerUnitMenu"));
  // The ruler unit submenu is built but kept hidden; its two actions stay registered on the
  // window.
  unit->menuAction()->setVisible(false);
  AddToMenu(unit, {"RulerMMCmd", "RulerInchCmd"});
  AddToMenu(view, {"ShowPositionWindowCmd", "", "ZoomMinusCmd", "ZoomPlusCmd", "ZoomRealCmd"});
  QMenu* zoom = view->addMenu(QStringLiteral("%"));
  zoom->setObjectName(QStringLiteral("ZoomMenu"));
  // The zoom submenu reuses the actions of zoomEntries_ rather than making new ones.
  zoom->addActions(zoomEntries_->actions());

  AddMenu(TMenuId::Insert, tr("插入(&I)"), {"DZDataCmd", "DZWordartCmd", "DZClipartCmd", "DZImageCmd"});

  QMenu* format = AddMenu(TMenuId::Format, tr("格式(&O)"),
                          {"FontCmd", "", "BringToFrontCmd", "SendToBackCmd", "", "BindGroupCmd", "ReleaseGroupCmd"});
  QMenu* align = format->addMenu(tr("对象对齐方式(&X)"));
  align->setObjectName(QStringLiteral("ObjectAlignMenu"));
  AddToMenu(align, {"AlignObjHorzLeft", "AlignObjHorzCenter", "AlignObjHorzRight", "AlignObjHorzEqual", "",
                    "AlignObjVertTop", "AlignObjVertCenter", "AlignObjVertBottom", "AlignObjVertEqual"});
  QMenu* textAlign = format->addMenu(tr("对齐方式(&Y)"));
  textAlign->setObjectName(QStringLiteral("TextAlignMenu"));
  AddToMenu(textAlign, {"AlignmentLeftCmd", "AlignmentCenterCmd", "AlignmentRightCmd"});
  AddToMenu(format, {"", "LockCmd"});

  QMenu* database = AddMenu(TMenuId::Database, tr("数据库(&D)"), {"DataCurrentCmd", ""});
  AddToMenu(database, {"AddressNewCmd", "AddressOpenCmd"});
  auto* recentAddress = database->addMenu(tr("最近打开文件(&U)"));
  recentAddress->setObjectName(QStringLiteral("RecentAddressMenu"));
  // Address books are data files of the program: their own items stay hidden.
  for (const char* n : {"AddressNewCmd", "AddressOpenCmd"}) Action(QString::fromLatin1(n))->setVisible(false);
  recentAddress->menuAction()->setVisible(false);
  database->addSeparator();
  AddToMenu(database, {"DataFileNewCmd", "DataFileOpenCmd"});
  auto* recentData = database->addMenu(tr("最近打开文件(&V)"));
  recentData->setObjectName(QStringLiteral("RecentDataMenu"));
  // Each list is refilled as its menu opens, as well as on RecentFilesChanged. The flag true
  // selects the address list and false the data list.
  connect(recentAddress, &QMenu::aboutToShow, this, [this, recentAddress] { FillRecentDataMenu(recentAddress, true); });
  connect(recentData, &QMenu::aboutToShow, this, [this, recentData] { FillRecentDataMenu(recentData, false); });
  // Filled now and again whenever a list changes, so a list that was empty
  // at start is offered as soon as a file joins it.
  connect(this, &TfmMain::RecentFilesChanged, this, [this, recentAddress, recentData] {
    FillRecentDataMenu(recentAddress, true);
    FillRecentDataMenu(recentData, false);
  });
  AddToMenu(database, {"", "DataCloseCmd", "", "DataSaveAsCmd", "DataExportCmd", "", "DataFirstCmd", "DataPrevCmd",
                       "DataNextCmd", "DataLastCmd", "DataRandomCmd", "", "DataModifyCmd", "DataCompactCmd"});

  QMenu* image = AddMenu(TMenuId::Image, tr("图像(&M)"), {"ImageEditCmd", "ImageSaveCmd"});
  AddImageOperations(image);
  AddMenu(TMenuId::Help, tr("帮助(&H)"), {"HelpContentsCmd", "HelpIndexCmd", "", "HomePageCmd", "MazeCmd",
                                                       "", "AboutCmd", "AboutQtCmd"});

  basicToolbar_ = addToolBar(QStringLiteral("BasicToolbar"));
  basicToolbar_->setObjectName(QStringLiteral("BasicToolbar"));
  for (const char* n : {"FileNewCmd", "FileOpenCmd", "FileSaveCmd", "", "FilePrintCmd", "FilePreviewCmd", "",
                        "EditCutCmd", "EditCopyCmd", "EditPasteCmd", "EditUndoCmd", "EditRedoCmd", "", "ZoomMinusCmd",
                        "ZoomRealCmd", "ZoomPlusCmd", "", "DataCurrentCmd", "", "HelpContentsCmd"}) {
    // The same convention as AddToMenu: an empty name is a separator and an unknown name is
    // skipped.
    if (!*n)
      basicToolbar_->addSeparator();
    else if (QAction* a = Action(QString::fromLatin1(n)))
      basicToolbar_->addAction(a);
  }
  // The break puts the font toolbar on its own row below the basic one.
  addToolBarBreak();
  fontToolbar_ = addToolBar(QStringLiteral("FontToolbar"));
  fontToolbar_->setObjectName(QStringLiteral("FontToolbar"));
  CreateFontToolbar();
  drawingToolbar_ = new QToolBar(QStringLiteral("DrawingToolbar"), this);
  drawingToolbar_->setObjectName(QStringLiteral("DrawingToolbar"));
  drawingToolbar_->setIconSize(QSize(25, 25));
  addToolBar(Qt::LeftToolBarArea, drawingToolbar_);
  // Action is not checked for null here, so each name from ToolActionNames must name an existing
  // action.
  for (const QString& n : ToolActionNames()) drawingToolbar_->addAction(Action(n));
  drawingToolbar_->addSeparator();
  drawingToolbar_->addAction(Action(QStringLiteral("ContinuousDrawCmd")));

  // Pane 1 shows what fits of the sheet (all of it in its tool tip); panes
  // 2 and 3 are at least 120 and 130 pixels and grow to their texts; the
  // zoom follows them.
  pane1_ = new TElidedLabel;
  pane2_ = new QLabel(RecordStatusLine(0, 0));
  pane3_ = new QLabel;
  auto* zoomPane = new QLabel(QStringLiteral("%1%").arg(designer_->Zoom()));
  pane1_->setObjectName(QStringLiteral("StatusPane1"));
  pane2_->setObjectName(QStringLiteral("StatusPane2"));
  pane3_->setObjectName(QStringLiteral("StatusPane3"));
  zoomPane->setObjectName(QStringLiteral("StatusZoom"));
  const QFontMetrics metrics(pane3_->font());
  pane2_->setMinimumWidth(120);
  // Pane 3's minimum width fits the widest pointer text, measured at -9999.99 on both axes, plus 8
  // pixels. It is never less than 130.
  pane3_->setMinimumWidth(std::max(130, metrics.horizontalAdvance(PointerStatusLine(-9999.99L, -9999.99L)) + 8));
  // The zoom pane fits "400%" plus 8 pixels.
  zoomPane->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("400%")) + 8);
  zoomPane->setAlignment(Qt::AlignCenter);
  zoomPane->setToolTip(tr("显示比例"));
  // A stretch of 1 gives pane 1 the space left by the permanent panes on the right.
  statusBar()->addWidget(pane1_, 1);
  statusBar()->addPermanentWidget(pane2_);
  statusBar()->addPermanentWidget(pane3_);
  statusBar()->addPermanentWidget(zoomPane);
}

// Snapshots everything a command rule can depend on. The table fields keep their defaults when no
// member table is active.
TCommandState TfmMain::CaptureState() const {
  TCommandState s;
  s.designOpen = designer_->DesignOpen();
  s.modified = designer_->Modified();
  if (DataCursor* table = ActiveMemberTable()) {
    s.tableOpen = true;
    // Record numbers start at 1. On record 1 of 5 moving back is off; on record 5 of 5 moving on
    // is off.
    s.canMoveBack = table->RecNo() > 1;
    s.canMoveOn = table->RecNo() < table->RecordCount();
    s.firstFieldFilled = table->FieldCount() > 0 && !table->IsEmpty();
  }
  s.textEditing = designer_->TextEditing();
  s.clipboardFull = designer_->CanPaste();
  s.selCount = designer_->SelectionCount();
  if (s.selCount > 0) {
    // The first selected item decides the group flag. The first object after expanding the
    // selection decides the kind, the font flag and the alignment flag.
    const TSelItem& first = designer_->Selection().front();
    s.firstIsGroup = first.IsGroup();
    const std::vector<TDZGraphic*> objects = designer_->ExpandSelection();
    if (!objects.empty()) {
      s.firstKind = objects.front()->ObjectType();
      s.firstHasFont = HasTextFont(s.firstKind);
      s.firstHasAlignment = HasTextAlignment(s.firstKind);
    }
  }
  s.undoCount = designer_->UndoCount();
  s.redoCount = designer_->RedoCount();
  s.zoom = designer_->Zoom();
  return s;
}

void TfmMain::UpdateCommands() {
  // Designer signals can arrive while the window is still being built. pane1_ is only set once the
  // menus, toolbars and status panes exist.
  if (!pane1_) return;  // still being built
  const TCommandState state = CaptureState();
  for (const auto& [name, rule] : rules_)
    if (QAction* a = Action(name)) a->setEnabled(Allows(rule, state));
  // No design: the selection tool.
  if (!state.designOpen && designer_->DrawObjectType() != otNone) SelectTool(otNone);
  UpdateSheetPane();
}

void TfmMain::UpdateSheetPane() {
  // With no design open, pane 1 is left empty.
  if (!designer_->DesignOpen()) {
    pane1_->clear();
    return;
  }
  const TdzSheetInfo& info = designer_->SheetInfo();
  QString unit = QStringLiteral("mm");
  // The unit is millimetres unless the sheet catalogue is active, in which case the catalogue
  // gives the display unit for the sheet's code.
  if (fmSelectSheet_ && fmSelectSheet_->Catalog().Active()) unit = fmSelectSheet_->Catalog().DisplayUnit(info.SheetCode);
  pane1_->setText(SheetStatusLine(info, unit));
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
  // The designer takes its margins, outline and undo depth from the settings just read.
  designer_->PrinterLeftMargin = settings_.ActiveLeftMargin();
  designer_->PrinterTopMargin = settings_.ActiveTopMargin();
  designer_->LabelOutlineWidth = settings_.labelOutlineWidth;
  designer_->LabelOutlineColor = settings_.labelOutlineColor;
  designer_->SetMaxUndoLevel(settings_.maxUndoLevel);
  bool ok = false;
  const CodePage page = CodePage::FromName(settings_.codePage, &ok);
  // The code page named in the settings becomes the default code page.
  SetDefaultCodePage(page.Id());
}

void TfmMain::ResolveDocumentFolders() {
  // Each of the three folders is resolved from its setting, its default and the personal folder.
  // This runs after ReadSettings and again from ApplyOptions, because it reads settings_.
  folders_.AddressFolder =
      ResolveAndCreateDocumentFolder(settings_.defaultAddressPath, kDefaultAddressPath, folders_.PersonalFolder);
  folders_.DataFolder =
      ResolveAndCreateDocumentFolder(settings_.defaultDataPath, kDefaultDataPath, folders_.PersonalFolder);
  folders_.DesignFolder =
      ResolveAndCreateDocumentFolder(settings_.defaultDesignPath, kDefaultDesignPath, folders_.PersonalFolder);
}

// --- Sheet products ---------------------------------------------------------

void TfmMain::CreateSheetCommands() {
  // The change-sheet command itself is one of the file commands, placed by
  // the File menu's table.
  fmSelectSheet_ = new TfmSelectSheet(nullptr, folders_.ImageFolder, designer_, this);
}

// The selector built in CreateSheetCommands has no connection. It is deleted, and a new one reads
// the catalogue from connPavorin.
void TfmMain::AttachCatalogue(DataConnection* connPavorin) {
  delete fmSelectSheet_;
  fmSelectSheet_ = new TfmSelectSheet(connPavorin, folders_.ImageFolder, designer_, this);
}

void TfmMain::ShowOptions() {
  const TDZSheet& s = designer_->Sheet();
  // The company, type and label names go to the dialog only while a design is open; otherwise they
  // are empty strings.
  TfmConfig dialog(settings_, designer_->DesignOpen() ? s.CompanyName : QString(),
                   designer_->DesignOpen() ? s.TypeName : QString(),
                   designer_->DesignOpen() ? s.LabelName : QString(), this);
  dialog.SetPersonalFolder(folders_.PersonalFolder);
  if (store_) dialog.SetLanguage(StoredLanguageChoice(*store_));
  // Cancel leaves both the options and the language as they were.
  if (dialog.exec() != QDialog::Accepted) return;
  ApplyOptions(dialog.Values());
  // The interface language applies from the next start.
  if (store_ && store_->IsWritable()) {
    StoreLanguageChoice(*store_, dialog.Language());
    store_->Sync();
  }
}

void TfmMain::ApplyOptions(const AppSettings& values) {
  // Without a writable store, the options are not applied at all, not even to the running window.
  if (!store_ || !store_->IsWritable()) return;
  settings_.clippingEnabled = values.clippingEnabled;
  settings_.clippingInner = values.clippingInner;
  settings_.clippingOuter = values.clippingOuter;
  settings_.imagePrintMode = values.imagePrintMode;
  settings_.labelOutlineWidth = values.labelOutlineWidth;
  settings_.labelOutlineColor = values.labelOutlineColor;
  // The undo levels are clamped: 0 becomes 1 and 20000 becomes 10000. Image undo levels run from 1
  // to 999.
  settings_.maxUndoLevel = std::clamp(values.maxUndoLevel, 1, 10000);
  settings_.maxImageUndoLevel = std::clamp(values.maxImageUndoLevel, 1, 999);
  settings_.defaultSheetComp = values.defaultSheetComp;
  settings_.defaultSheetType = values.defaultSheetType;
  settings_.defaultSheetCode = values.defaultSheetCode;
  settings_.defaultAddressPath = values.defaultAddressPath;
  settings_.defaultDataPath = values.defaultDataPath;
  settings_.defaultDesignPath = values.defaultDesignPath;
  // The designer takes the new outline and undo depth at once. The folders are resolved again
  // because their paths may have changed.
  designer_->LabelOutlineWidth = settings_.labelOutlineWidth;
  designer_->LabelOutlineColor = settings_.labelOutlineColor;
  designer_->SetMaxUndoLevel(settings_.maxUndoLevel);
  ResolveDocumentFolders();
  settings_.WriteOptions(*store_);
}

void TfmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Pane 1 takes what the other panes leave (its stretch) and cuts its text
  // to that width.
}

namespace {
// The design files among dropped URLs.
QString DroppedDesign(const QMimeData* data) {
  // Returns the first URL that is a local file ending in dgn or dgt, compared without case; for
  // example, Label.DGN qualifies. Non-local URLs give an empty path and are skipped.
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    const QString path = url.toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!path.isEmpty() && (suffix == QLatin1String("dgn") || suffix == QLatin1String("dgt"))) return path;
  }
  return {};
}
}  // namespace

void TfmMain::dragEnterEvent(QDragEnterEvent* event) {
  // Not accepting the enter event refuses the drop for anything that is not a design file.
  if (!DroppedDesign(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TfmMain::dropEvent(QDropEvent* event) {
  const QString path = DroppedDesign(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenDesignFile(path);
}

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // FirstShow runs only on the first show, not when the window is shown again.
  if (!firstShowDone_) {
    firstShowDone_ = true;
    FirstShow();
  }
}

void TfmMain::FirstShow() {
  view_->setFocus();
  if (OpenAtStart) {
    // The name is taken and cleared before opening. If the open fails, FileClose runs.
    const QString name = CurrentFileName;
    CurrentFileName.clear();
    if (!OpenDesignFile(name)) FileClose();
  } else {
    LoadDefaultSheet();
  }
  OpenAtStart = false;
}

void TfmMain::closeEvent(QCloseEvent* event) {
  // Declining the discard question keeps the window open and stores nothing.
  if (!ConfirmDiscard(QCoreApplication::translate("ornis::TfmMain", kSaveQuestion))) {
    event->ignore();
    return;
  }
  if (store_) {
    // The show flags are written as the commands' current checked states.
    settings_.showBasicToolbar = Action(QStringLiteral("ShowBasicToolbarCmd"))->isChecked();
    settings_.showFontToolbar = Action(QStringLiteral("ShowFontToolbarCmd"))->isChecked();
    settings_.showDrawingToolbar = Action(QStringLiteral("ShowDrawingToolbarCmd"))->isChecked();
    settings_.showStatusline = Action(QStringLiteral("ShowStatuslineCmd"))->isChecked();
    settings_.showRuler = Action(QStringLiteral("ShowRulerCmd"))->isChecked();
    settings_.showDataWindow = Action(QStringLiteral("ShowDataWindowCmd"))->isChecked();
    if (positionWindow_) positionWindow_->StoreSettings(settings_);
    // The position window stores its own settings first, and WriteWindowState is told whether that
    // window exists.
    settings_.WriteWindowState(*store_, positionWindow_ != nullptr);
    // Where the toolbars are, beside their visibility flags.
    store_->WriteString(QStringLiteral("MainWindowLayout"), QString::fromLatin1(saveState().toBase64()));
    store_->Sync();
  }
  event->accept();
}

// --- Label printing ------------------------------------------------------

namespace {

const char* const kNothingToPrint = QT_TRANSLATE_NOOP("ornis::TfmMain", "没有要打印的标签.");

// The print range dialog over the window's print settings and options.
bool RunPrintRangeFor(TfmMain& window) {
  // Returns false without any dialog when no design is open.
  if (!window.Designer()->DesignOpen()) return false;
  // The dialog edits a copy of the window's two flags, together with whether a member table is
  // open. The flags are copied back only on OK.
  TPrintRangeOptions options{window.PreviewFirstPageOnly, window.PrintCutLines, window.ActiveMemberTable() != nullptr};
  if (!RunPrintRange(*window.Designer(), options, &window)) return false;
  window.PreviewFirstPageOnly = options.PreviewFirstPageOnly;
  window.PrintCutLines = options.PrintCutLines;
  return true;
}

}  // namespace

void TfmMain::PreparePrintPreview(TdzPreview& preview) {
  // As the preview window shows pages: no header or footer.
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  // The designer, the settings, the cut-line flag and the file name fill the rest of the preview's
  // set-up.
  PreparePreview(*designer_, preview, settings_, PrintCutLines, CurrentFileName);
}

TfmMain::TCommandsPause::TCommandsPause(TfmMain& window) {
  // Disables every action that is enabled now and remembers it. The destructor re-enables only
  // those, so commands already disabled stay disabled. QPointer skips any action deleted in the
  // meantime.
  for (const auto& [name, action] : window.actions_) {
    if (!action->isEnabled()) continue;
    paused_.emplace_back(action);
    action->setEnabled(false);
  }
}

TfmMain::TCommandsPause::~TCommandsPause() {
  for (const QPointer<QAction>& action : paused_)
    if (action) action->setEnabled(true);
}

bool TfmMain::RecordLabels(TdzPreview& preview, bool singlePage, bool printerMargins) {
  // A run walks the design and the data table: no command may change them
  // before it ends (the progress window pumps events for its stop button).
  TCommandsPause pause(*this);
  // Each progress window the run asks for is shown at once and handed over through the unique_ptr.
  designer_->PrintSettings.ProgressFactory = [this]() -> std::unique_ptr<TPrintProgress> {
    auto window = std::make_unique<TfmPrintProg>(this);
    window->show();
    return window;
  };
  TPrintRunResult result;
  try {
    // The preview records the pages it shows when it shows them; printing
    // records every page, with the printer's margin corrections.
    result = singlePage || printerMargins ? designer_->PrintToPreview(preview, true, singlePage, printerMargins)
                                          : OpenPreviewPages(*designer_, preview, true, false);
  } catch (const TPrintError& e) {
    // Both kinds of error are shown to the user and end the run as failed. The pause's destructor
    // re-enables the commands on every return path.
    UserPrompts().ShowError(e.Text);
    return false;
  } catch (const std::exception& e) {
    UserPrompts().ShowError(QString::fromUtf8(e.what()));
    return false;
  }
  // A run that produced no label says so and counts as a failure, so no preview opens.
  if (result.NothingPrinted()) {
    UserPrompts().ShowInfo(QCoreApplication::translate("ornis::TfmMain", kNothingToPrint));
    return false;
  }
  return true;
}

bool TfmMain::PrintLabelPages(TdzPreview& preview) {
  // The preview window's print action: every page again, with the printer's
  // margin corrections; the window then prints them.
  preview.ClippingEnabled = settings_.clippingEnabled;
  return RecordLabels(preview, false, true);
}

void TfmMain::ShowPreviewWindow(TdzPreview& preview) {
  TfmPreview window(preview, CurrentPrinter(), this);
  window.SheetStatusText = SheetStatusText(*designer_);
  window.SetPrintCutLines(PrintCutLines);
  window.SetImagePrintMode(settings_.imagePrintMode);
  // The preview can switch the cut lines, and the change is kept in the window for later runs.
  window.OnPrintCutLinesChange = [this](bool on) { PrintCutLines = on; };
  window.ChoosePrintTarget = ChoosePrintTarget;
  window.RecordForPrinter = [this](TdzPreview& p) { return PrintLabelPages(p); };
  // The preview's own print action calls back into PrintLabelPages, which records every page again
  // into the same preview.
  window.exec();
}

void TfmMain::FilePreview() {
  // PreviewFirstPageOnly decides whether only the first page is recorded. The window opens only if
  // recording succeeded.
  if (!designer_->DesignOpen()) return;
  TdzPreview preview;
  PreparePrintPreview(preview);
  if (!RecordLabels(preview, PreviewFirstPageOnly, false)) return;
  ShowPreviewWindow(preview);
}

void TfmMain::FilePrint() {
  // The print range first; the preview (with its print action) on OK.
  if (RunPrintRangeFor(*this)) FilePreview();
}

}  // namespace ornis
