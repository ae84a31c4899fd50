#pragma once
// The main window: the design surface with its menus, toolbars and status
// line; settings are read at start and written on close.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

#include "core/AppSettings.h"
#include "core/Folders.h"
#include "core/RecentList.h"
#include "objects/ObjectType.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;

namespace ornis {

class DataConnection;
class SettingsStore;
class TdzDesigner;
class TdzDesignerView;
class TfmSelectSheet;
class TdzPreview;
class TDataTableDock;
struct DesignDataLink;

// Where the print command sends the recorded pages.
struct TPrintTarget {
  enum Kind { Cancel, Printer, PdfFile } kind = Cancel;
  QString pdfPath;  // PdfFile
};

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
  bool OpenDesignFile(const QString& fileName);
  void ShowOptions();
  // Applies the options dialog's values: writes them, gives them to the
  // designer, resolves the document folders again.
  void ApplyOptions(const AppSettings& values);
  void ZoomIn();
  void ZoomOut();
  void SetZoomEntry(int percent);
  void UpdateCaption();

  // Label printing. The preview command records the run (the first page
  // only when PreviewFirstPageOnly) and shows it; the print command records
  // every page with the printer margin corrections and prints them to the
  // chosen printer or PDF file.
  void FilePreview();
  void FilePrint();
  // The print command's choice of printer or PDF file (the printer dialog by
  // default; tests plug in their own).
  std::function<TPrintTarget(TdzPreview&)> ChoosePrintTarget;

  QAction* Action(const QString& name) const;

  // The data link a saved design carries: the binding above, the file only
  // while its table is open, and the current record's group.
  DesignDataLink DataLinkForSave() const;
  // After a design was read: a design naming a data file that exists hands
  // over its binding and the file is opened; a missing file is reported.
  void TakeOverDataLink(const DesignDataLink& link);
  TDataTableDock* DataTable() const { return dataTable_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateActions();
  void CreateMenusAndToolbars();
  void ReadSettings();
  void ResolveDocumentFolders();
  void ApplyViewToggle(int tag);
  void UpdateFileCommands();
  void UpdateZoomCommands();
  void FirstShow();
  bool IsUnsaved() const;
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
  QAction* AddAction(const QString& name, const QString& text, const std::function<void()>& handler,
                     const QKeySequence& key = QKeySequence());

  std::unique_ptr<SettingsStore> store_;
  AppSettings settings_;
  Folders folders_;
  RecentLists recent_;
  TdzDesigner* designer_;
  TdzDesignerView* view_;
  std::map<QString, QAction*> actions_;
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
};

}  // namespace ornis
