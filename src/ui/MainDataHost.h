#pragma once
// The main window as the data module's host (its active data file, the data
// window, the active member table).
#include "data/DataCursor.h"
#include "data/DataModule.h"
#include "designer/Designer.h"
#include "ui/MainWindow.h"
#include "ui/datawindow/InputData.h"
#include "ui/fieldpos/SetFieldPos.h"
#include "ui/report/PrintDataRange.h"
#include "ui/report/ReportData.h"
#include "ui/sheets/SelectSheet.h"

namespace ornis {

class TfmMain::TDataHost : public DataModuleHost {
 public:
  explicit TDataHost(TfmMain& w) : w_(w) {}

  QString ActiveDataFile() const override { return w_.ActiveDataFile; }

  void SetActiveData(const QString& path, const QString& kind) override {
    w_.ActiveDataFile = path;
    w_.ActiveDataKind = kind;
    (kind == QStringLiteral("DM_ADDRESS") ? w_.recent_.addressFiles : w_.recent_.dataFiles).Add(path);
    emit w_.RecentFilesChanged();
  }

  // A file that was just made or opened: the data window, opened for
  // linking.
  DataWindowOutcome RunDataWindow() override {
    if (w_.LinkDataWindow) return w_.LinkDataWindow();
    return RunWindow(true, 0, -1, QString());
  }

  // The data window on the active data file; from the current-data command
  // (forLinking false) it starts on the window's range, group and order.
  DataWindowOutcome RunWindow(bool forLinking, int range, qint64 groupNo, const QString& sortOrder) {
    TfmInputData window(w_.dm_->connData1, w_.ActiveDataKind, &w_);
    window.OpenedForLinking = forLinking;
    if (!forLinking) {
      window.PrintRange = range;
      window.CurrentGroupNo = groupNo;
      window.SetSortOrder(sortOrder);
    }
    window.HomeFolder = w_.folders_.HomeFolder;
    window.Links.DesignHasSheet = [this] { return w_.designer_->DesignOpen(); };
    window.Links.ChooseSheet = [this] {
      if (!w_.fmSelectSheet_ || !w_.fmSelectSheet_->Execute()) return false;
      w_.fmSelectSheet_->ApplyToDesigner(*w_.designer_);
      w_.designer_->SetModified(true);
      w_.UpdateCaption();
      w_.UpdateCommands();
      return true;
    };
    // Closing towards the design places data fields of the member table.
    window.Links.PlaceDataFields = [this, &window](bool sheetChosenNow) {
      const QStringList fields = window.tbMember() ? window.tbMember()->FieldNames() : QStringList();
      RunFieldPlacement(w_, fields, sheetChosenNow, &w_, window.ExecDialog);
    };
    window.Links.PrintData = [this, &window](int printRange, qint64 group, const QString& order) {
      TMemberTableRecords records(w_.dm_->connData1, printRange, static_cast<int>(group), order);
      TfmPrintDataRange dialog(records, printRange, &window);
      dialog.SetTemplates(&w_.dm_->connPavorin, w_.folders_.TemplateFolder);
      dialog.exec();
    };
    window.Execute();
    return window.Outcome();
  }

  void ReopenActiveMemberTable(int range, int groupNo, const QString& sortOrder) override {
    w_.ReopenActiveMemberTable(range, groupNo, sortOrder);
  }
  void ReopenActiveMemberTable(int groupNo) override {
    w_.ReopenActiveMemberTable(w_.DataFilterMode, groupNo, w_.DataIndexFields);
  }
  DataCursor* ActiveMemberTable() override { return w_.ActiveMemberTable(); }

 private:
  TfmMain& w_;
};

}  // namespace ornis
