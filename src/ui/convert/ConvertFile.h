#pragma once
// TfmConvertFile ("转换 表格"): the column mapping of a single-table
// conversion. The user picks the table (workbooks and pages with several
// tables), sees a preview of it, checks the columns to copy and edits their
// target name, type and size. "转换" ends it with the table and the column
// choices, checked so that the copy can be made.
#include <QDialog>
#include <QStringList>

#include "data/DataSource.h"
#include "data/FieldInfo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace ornis {

class TfmConvertFile : public QDialog {
  Q_OBJECT

 public:
  // The preview shows at most this many rows of the table.
  static constexpr int kPreviewRows = 500;

  // source must outlive the dialog. defaultTable is chosen first when the
  // source lists it (else the first table).
  TfmConvertFile(const TableSource& source, DataFileKind kind, const QString& defaultTable,
                 QWidget* parent = nullptr);

  // The table text of the chosen table, as the source lists it.
  QString TableText() const;
  const TdzFieldList& Fields() const { return fields_; }

  QComboBox* cbTable() const { return cbTable_; }
  QTableWidget* Preview() const { return preview_; }
  QListWidget* lbFields() const { return lbFields_; }
  QLineEdit* edName() const { return edName_; }
  QComboBox* cbType() const { return cbType_; }
  QSpinBox* edSize() const { return edSize_; }
  QLabel* lbNotes() const { return lbNotes_; }
  QPushButton* btnConvert() const { return btnConvert_; }
  QPushButton* btnCancel() const { return btnCancel_; }

 public slots:
  void accept() override;

 private:
  void LoadTable();
  void ClearEditors();
  void EntrySelected(int row);
  void EntryChecked(QListWidgetItem* item);
  void TypeChosen(int index);
  // Applies the three editors to the selected entry (see the class comment).
  void ApplyEditors();

  const TableSource& source_;
  DataFileKind kind_;
  TdzFieldList fields_;
  int editing_ = -1;      // the entry the editors show
  bool applying_ = false;
  bool loading_ = false;

  QComboBox* cbTable_ = nullptr;
  QTableWidget* preview_ = nullptr;
  QListWidget* lbFields_ = nullptr;
  QLineEdit* edName_ = nullptr;
  QComboBox* cbType_ = nullptr;
  QSpinBox* edSize_ = nullptr;
  QLabel* lbNotes_ = nullptr;
  QPushButton* btnConvert_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
};

}  // namespace ornis
