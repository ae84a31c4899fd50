#pragma once
// The start screen "向导": a guided start into the label wizard (page
// "设计向导") or into creating or opening a data file (page "数据向导").
// Each page lists the label categories of its wizard and the label types of
// the chosen category, with the chosen type's tip beside them.
#include <QDialog>
#include <functional>
#include <vector>

#include "ui/start/WorkCatalogue.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace ornis {

class DataConnection;
class SettingsStore;
class TTipPanel;

class TfmSelectWork : public QDialog {
  Q_OBJECT

 public:
  // catalogue may be null or closed: the lists then stay empty. The chosen
  // type's code goes to *wizardTypeCode (-1: none). store receives
  // "ShowWizard" when the check box was changed (may be null).
  TfmSelectWork(DataConnection* catalogue, const QString& imageFolder, int* wizardTypeCode, SettingsStore* store,
                QWidget* parent = nullptr);
  ~TfmSelectWork() override;

  // The label wizard, run modally for the design page; it returns true when
  // it ended by asking to go back to the start screen.
  std::function<bool()> RunLabelWizard;
  // Told the new state of "启动时显示此屏幕" after it was written.
  std::function<void(bool)> AfterShowAtStartChange;

  // Shows the start screen modally until it is closed (again after a wizard
  // that asked to go back).
  void Execute();
  void SetShowAtStart(bool show);
  bool ShowAtStart() const;

  // The pages: 0 design, 1 data.
  QTabWidget* Pages() const { return pages_; }
  QTableWidget* CategoryGrid(int page) const { return pageParts_[page].categories; }
  QTableWidget* TypeGrid(int page) const { return pageParts_[page].types; }
  TTipPanel* TipPanel(int page) const { return pageParts_[page].tip; }
  QPushButton* NextButton(int page) const { return pageParts_[page].next; }
  QRadioButton* CreateDatabaseRadio() const { return rbCreate_; }
  QRadioButton* OpenDataFileRadio() const { return rbOpen_; }
  QCheckBox* ShowAtStartBox() const { return cbShowAtStart_; }
  QPushButton* CloseButton() const { return btClose_; }
  // The types listed for the current category of a page.
  const std::vector<TWorkType>& Types(int page) const { return pageParts_[page].typeRows; }

 signals:
  // The data page's Next: a new data file or an open data file is asked of
  // the main window (connected queued, so the start screen has closed).
  void NewDataFileRequested();
  void OpenDataFileRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  enum Ending { Closed = 0, ToLabelWizard = 2, ToDataFile = 3 };
  struct PageParts {
    QTableWidget* categories = nullptr;
    QTableWidget* types = nullptr;
    TTipPanel* tip = nullptr;
    QPushButton* next = nullptr;
    std::vector<TWorkCategory> categoryRows;
    std::vector<TWorkType> typeRows;
  };
  QWidget* BuildPage(int page);
  void FillCategories(int page);
  void CategoryChanged(int page);
  void TypeChanged(int page);
  void UpdateNext(int page);
  void DataChoiceChanged();
  void Next(int page);
  // The chosen type's code, if a type with a code is chosen.
  std::optional<int> ChosenTypeCode(int page) const;
  void WriteShowAtStart();

  DataConnection* catalogue_;
  QString imageFolder_;
  int* wizardTypeCode_;
  SettingsStore* store_;
  QTabWidget* pages_ = nullptr;
  PageParts pageParts_[2];
  QRadioButton* rbCreate_ = nullptr;
  QRadioButton* rbOpen_ = nullptr;
  QCheckBox* cbShowAtStart_ = nullptr;
  QPushButton* btClose_ = nullptr;
  bool showAtStartWhenShown_ = true;
  bool remembered_ = false;
  bool dataCreate_ = true;  // the data page's Next: create (else open)
};

}  // namespace ornis
