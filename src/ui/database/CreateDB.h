#pragma once
// TfmCreateDB ("创建用户定义数据库"): composes the columns of a new data file
// from the catalogue's sample tables and from columns the user defines.
// "创建" closes with OK; the main window then hands Fields() to
// TfmDM::NewDataFile.
#include <QDialog>
#include <QList>
#include <functional>

#include "data/FieldInfo.h"

class QListWidget;
class QPushButton;

namespace ornis {

class DataConnection;
class TFieldEditors;

class TfmCreateDB : public QDialog {
  Q_OBJECT

 public:
  // typeCode: the sample-table type the start screen chose, -1 for none.
  TfmCreateDB(DataConnection& catalogue, int typeCode, QWidget* parent = nullptr);
  ~TfmCreateDB() override;

  const TdzFieldList& Fields() const { return fields_; }

  QListWidget* lbTables() const { return lbTables_; }
  QListWidget* lbSampleFields() const { return lbSampleFields_; }
  QListWidget* lbNewTable() const { return lbNewTable_; }
  TFieldEditors& Editors() const { return *editors_; }
  QPushButton* btnAddSample() const { return btnAddSample_; }
  QPushButton* btnAddAllSample() const { return btnAddAllSample_; }
  QPushButton* btnAddUser() const { return btnAddUser_; }
  QPushButton* btnCopyBack() const { return btnCopyBack_; }
  QPushButton* btnRemove() const { return btnRemove_; }
  QPushButton* btnRemoveAll() const { return btnRemoveAll_; }
  QPushButton* btnRename() const { return btnRename_; }
  QPushButton* btnCreate() const { return btnCreate_; }
  QPushButton* btnCancel() const { return btnCancel_; }

  // The new name for the selected column, asked with TfmModifyFieldName;
  // tests replace it. Empty: cancelled.
  std::function<QString(const QString& current)> askNewName;

  void AddSampleField();
  void AddAllSampleFields();
  void AddUserField();
  void CopyBack();
  void RemoveField();
  void RemoveAllFields();
  void RenameField();

 public slots:
  void reject() override;

 private:
  struct SampleTable {
    QString name;
    QList<TdzFieldInfo> fields;
  };
  void LoadSamples(DataConnection& catalogue);
  void ShowSampleFields();
  // Appends a definition under a unique name; refuses reserved and invalid
  // names with the message. Returns false when refused.
  bool Append(TdzFieldInfo info);
  void FillNewTable(int select);
  void UpdateButtons();

  int typeCode_;
  QList<SampleTable> samples_;
  TdzFieldList fields_;
  QListWidget* lbTables_ = nullptr;
  QListWidget* lbSampleFields_ = nullptr;
  QListWidget* lbNewTable_ = nullptr;
  TFieldEditors* editors_ = nullptr;
  QPushButton* btnAddSample_ = nullptr;
  QPushButton* btnAddAllSample_ = nullptr;
  QPushButton* btnAddUser_ = nullptr;
  QPushButton* btnCopyBack_ = nullptr;
  QPushButton* btnRemove_ = nullptr;
  QPushButton* btnRemoveAll_ = nullptr;
  QPushButton* btnRename_ = nullptr;
  QPushButton* btnCreate_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
};

}  // namespace ornis
