#pragma once
// The main window: the design surface with its menus, toolbars and status
// line; settings are read at start and written on close.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/AppSettings.h"
#include "core/Color.h"
#include "core/Folders.h"
#include "core/RecentList.h"
#include "objects/ObjectType.h"
#include "ui/commands/CommandRules.h"
#include "ui/print/PrintTarget.h"

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QToolBar;

namespace ornis {

class DataConnection;
class DataCursor;
class SettingsStore;
class TfmDM;
class TDZImage;
class TdzDesigner;
class TdzDesignerView;
class TfmSelectSheet;
class TdzPreview;
class TDataTableDock;
class TPositionWindowHost;
struct DesignDataLink;

// The menus of the main menu bar.
enum class TMenuId { File, Edit, View, Insert, Format, Database, Image, Help };


class TfmMain : public QMainWindow {
  Q_OBJECT

 public:
  // homeFolder empty: the program's own folder. commandLineFile: the first
  // parameter of the command line, if any.
  explicit TfmMain(const QString& commandLineFile = QString(), const QString& homeFolder = QString(),
                   QWidget* parent = nullptr);
  ~TfmMain() override;

  TdzDesigner* Designer() const { return designer_; }
  TdzDesignerView* DesignerView() const { return view_; }
  const AppSettings& Settings() const { return settings_; }
  // For the shell's dialogs that write settings themselves (start screen,
  // clip-art folders): the store (null before the settings were read) and
  // the values in memory.
  SettingsStore* Store() const { return store_.get(); }
  AppSettings& MutableSettings() { return settings_; }
  const Folders& ProgramFolders() const { return folders_; }
  RecentLists& Recent() { return recent_; }

  QString CurrentFileName;
  bool OpenAtStart = false;
  bool ShowWizardAtStart = true;
  int WizardTypeCode = -1;
  bool PreviewFirstPageOnly = true;
  bool PrintCutLines = false;
  // The data binding of the design: the kind ("DM_ADDRESS" for an address
  // book, "DM_DATA" for a general data file), the file, the filter mode and
  // the sort order of the active table.
  QString ActiveDataKind;
  QString ActiveDataFile;
  int DataFilterMode = 0;
  QString DataIndexFields;

  // The design file reader and writer are plugged in here; each returns
  // false on failure after telling the user.
  std::function<bool(TdzDesigner&, const QString&)> LoadDesign;
  std::function<bool(TdzDesigner&, const QString&)> SaveDesign;
  // The label wizard of the start screen's design path, run modally with
  // WizardTypeCode set; true when it ended by asking to go back to the
  // start screen. Unset: the start screen starts a new design instead.
  std::function<bool()> RunLabelWizard;

  // The sheet selector, over the catalogue once it is attached (lists are
  // empty before).
  TfmSelectSheet* SheetSelector() const { return fmSelectSheet_; }
  void AttachCatalogue(DataConnection* connPavorin);

  // Commands.
  void FileNew();
  void ChangeSheet();
  bool FileSave();    // false when the design was not saved
  bool FileSaveAs();  // false when cancelled or failed
  void FileClose();
  // Asks for a design (preset to the current one) and opens it.
  void FileOpen();
  bool OpenDesignFile(const QString& fileName);
  void ShowOptions();
  // Applies the options dialog's values: writes them, gives them to the
  // designer, resolves the document folders again.
  void ApplyOptions(const AppSettings& values);
  void ZoomIn();
  void ZoomOut();
  void SetZoomEntry(int percent);
  void UpdateCaption();
  // Enables every command by its rule from one snapshot of the window, and
  // refreshes the status line.
  void UpdateCommands();
  TCommandState CaptureState() const;
  QMenu* Menu(TMenuId id) const;
  // The zoom entries of PMZoom and the "%" submenu (400 % down to 40 %).
  static const int kZoomEntries[13];
  QActionGroup* ZoomEntries() const { return zoomEntries_; }
  // The names of the tool actions, tags 100 to 115 in order.
  static QStringList ToolActionNames();

  // Label printing. The preview command records the run (the first page
  // only when PreviewFirstPageOnly) and shows it in the preview window, whose
  // print action records every page with the printer margin corrections and
  // prints them; the print command is the print range dialog, then the
  // preview when it ended with OK.
  void FilePreview();
  void FilePrint();
  // The preview window's choice of printer or PDF file (its printer list by
  // default; tests plug in their own).
  std::function<TPrintTarget(TdzPreview&)> ChoosePrintTarget;
  // The colour dialog of the colour buttons (QColorDialog by default; tests
  // plug in their own): an invalid colour means cancelled.
  std::function<QColor(const QColor&)> ChooseColor;
  // The data window opened for linking after a data file was made or
  // opened (the real window by default; tests and scripts plug in their own
  // outcome).
  std::function<struct DataWindowOutcome()> LinkDataWindow;
  // The font toolbar's name and size boxes.
  QFontComboBox* FontNameBox() const { return fontName_; }
  QComboBox* FontSizeBox() const { return fontSize_; }

  QAction* Action(const QString& name) const;

  // Asks "是否保存此设计?" (or the given question) when an open design is
  // modified. True when the design may be replaced: the answer was No, or
  // Yes and the save succeeded; false on Cancel or a failed save.
  bool ConfirmDiscard(const QString& question);

  // The data module whose connection holds the active data file. The main
  // window has one of its own until the application attaches its module;
  // the window is the module's host.
  void AttachDataModule(TfmDM* dm);
  TfmDM& DataModule() const { return *dm_; }
  // The data file commands, through the data module: open (asks for a file
  // when path is empty) and close.
  void OpenDataFile(const QString& path = QString(), bool addressBook = false);
  void CloseActiveData();
  // The active member table: reopened on the data module's connection with a
  // range (1 checked members, 2 one group, 0/3 all), a group and a sort order.
  void ReopenActiveMemberTable(int range, int groupNo, const QString& sortOrder);
  DataCursor* ActiveMemberTable() const;

  // The data link a saved design carries: the binding above, the file only
  // while its table is open, and the current record's group.
  DesignDataLink DataLinkForSave() const;
  // After a design was read: a design naming a data file that exists hands
  // over its binding and the file is opened; a missing file is reported.
  void TakeOverDataLink(const DesignDataLink& link);
  TDataTableDock* DataTable() const { return dataTable_; }
  // The position and alignment window (View command tag 7).
  TPositionWindowHost* PositionWindow() const { return positionWindow_; }

 signals:
  // A recently-used list changed (a file was opened, saved or dropped from
  // a list): the menus that show the lists follow at once.
  void RecentFilesChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateActions();
  void CreateMenusAndToolbars();
  void ReadSettings();
  void ResolveDocumentFolders();
  void ApplyViewToggle(int tag);
  void UpdateZoomCommands();
  void FirstShow();
  bool IsUnsaved() const;
  // Writes the design under fileName; on success it becomes the current
  // file, unmodified and recently used.
  bool WriteDesign(const QString& fileName);
  // The sheet selector's commands, the default sheet at start, and the
  // selector following an opened design.
  void CreateSheetCommands();
  void LoadDefaultSheet();
  void SyncSheetSelector();
  // Label printing helpers (a run with its progress window and error
  // display; the preview window; recording again and printing).
  void PreparePrintPreview(TdzPreview& preview);
  bool RecordLabels(TdzPreview& preview, bool singlePage, bool printerMargins);
  void ShowPreviewWindow(TdzPreview& preview);
  bool PrintLabelPages(TdzPreview& preview);
  // A command: its action (named name), handler, shortcut and enabling rule.
  QAction* AddAction(const QString& name, const QString& text, const std::function<void()>& handler,
                     const QKeySequence& key = QKeySequence(), TRule rule = TRule::Always);
  QMenu* AddMenu(TMenuId id, const QString& caption, std::initializer_list<const char*> names);
  // Adds the named actions ("" is a separator); names not created are skipped.
  void AddToMenu(QMenu* menu, std::initializer_list<const char*> names);
  // The command groups (src/ui/commands/).
  void CreateFileActions();
  void CreateEditActions();
  void CreateViewActions();
  void CreateToolActions();
  void CreateFormatActions();
  void CreateDataActions();
  void CreateHelpActions();
  void ApplyStoredViewToggles();
  void ChooseTool(TObjectType kind);
  // Checks the tool's action (without choosing it again) and sets the surface's tool.
  void SelectTool(TObjectType kind);
  bool ClipArtFolderUsable();
  void LoadClipFile();
  void SaveClipFile();
  void NewAddressBook();
  void NewDataFile();
  void SaveDataFileAs();
  void ExportData();
  void FillRecentDataMenu(QMenu* menu, bool addressBooks);
  void UpdateRecordPane();
  void UpdateSheetPane();
  // The formatting commands that follow the selection (FontToolbar.cpp).
  void CreateFontActions();
  void CreateFontToolbar();
  void AddToolbarActions(QToolBar* bar, std::initializer_list<const char*> names);
  void ApplyFontStyleFromButtons();
  void FillFormattingControls();
  void RefreshColourButtons();
  void ChooseColour(int which);
  void ShowFontDialog();
  TDZImage* SelectedImage() const;
  void EditImage(int operation);
  // The image menu's operations, each starting the editor with its code.
  void AddImageOperations(QMenu* menu);
  void SaveImage();
  // Disables every enabled command for its lifetime (a print run), then
  // enables them again.
  class TCommandsPause {
   public:
    explicit TCommandsPause(TfmMain& window);
    ~TCommandsPause();
    TCommandsPause(const TCommandsPause&) = delete;
    TCommandsPause& operator=(const TCommandsPause&) = delete;

   private:
    std::vector<QPointer<QAction>> paused_;
  };

  class TDataHost;
  void DataTableChanged();

  std::unique_ptr<SettingsStore> store_;
  AppSettings settings_;
  Folders folders_;
  RecentLists recent_;
  TdzDesigner* designer_;
  TdzDesignerView* view_;
  std::map<QString, QAction*> actions_;
  std::map<QString, TRule> rules_;
  std::map<TMenuId, QMenu*> menus_;
  QActionGroup* zoomEntries_ = nullptr;
  QFontComboBox* fontName_ = nullptr;
  QComboBox* fontSize_ = nullptr;
  TColor fontColour_ = 0, fillColour_ = 0x00FFFFFF, penColour_ = 0;
  bool noFill_ = false;
  // False while the window itself re-selects a tool the surface changed.
  bool toolSync_ = true;
  QActionGroup* tools_ = nullptr;
  QToolBar* basicToolbar_ = nullptr;
  QToolBar* fontToolbar_ = nullptr;
  QToolBar* drawingToolbar_ = nullptr;
  QLabel* pane1_ = nullptr;
  QLabel* pane2_ = nullptr;
  QLabel* pane3_ = nullptr;
  bool firstShowDone_ = false;
  TfmSelectSheet* fmSelectSheet_ = nullptr;
  TDataTableDock* dataTable_ = nullptr;
  TPositionWindowHost* positionWindow_ = nullptr;
  std::unique_ptr<TfmDM> ownDm_;
  TfmDM* dm_ = nullptr;
  std::unique_ptr<TDataHost> dataHost_;
  std::unique_ptr<DataCursor> activeTable_;
};

}  // namespace ornis
