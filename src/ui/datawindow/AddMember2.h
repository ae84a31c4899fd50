#pragma once
// "成员登录情报": the record form of general data files, one typed editor
// for every data column (text, number, date, yes/no, memo), laid out
// vertically or horizontally.
#include <QDialog>
#include <QList>

#include "ui/datawindow/MemberRecord.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace ornis {

class DataCursor;
struct ColumnInfo;

class TfmAddMember2 : public QDialog {
  Q_OBJECT

 public:
  TfmAddMember2(DataCursor& members, bool isNew, QWidget* parent = nullptr);
  ~TfmAddMember2() override;

  // The editor of a column (nullptr for the fixed columns).
  QWidget* EditorFor(const QString& column) const;
  // What the editors hold, by column name (an empty editor is null).
  TMemberValues Values() const;
  // Puts a value into a column's editor.
  void SetValue(const QString& column, const QVariant& value);
  // "确定": saves; with "连续输入" the form empties for the next record.
  void Confirm();
  void SetHorizontal(bool horizontal);

  QRadioButton* rbVertical() const { return rbVertical_; }
  QRadioButton* rbHorizontal() const { return rbHorizontal_; }
  QCheckBox* cbContinuous() const { return cbContinuous_; }
  QPushButton* btnOK() const { return btnOK_; }
  QPushButton* btnCancel() const { return btnCancel_; }

 private:
  struct TEditor {
    QString column;
    int type;  // StoredType
    QLabel* label;
    QWidget* editor;
  };
  QWidget* MakeEditor(const ColumnInfo& column);
  void Layout();
  void Load();

  DataCursor& members_;
  bool isNew_;
  QList<TEditor> editors_;
  QScrollArea* scroll_ = nullptr;
  QWidget* panel_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QRadioButton* rbVertical_ = nullptr;
  QRadioButton* rbHorizontal_ = nullptr;
  QCheckBox* cbContinuous_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  bool horizontal_ = false;
};

}  // namespace ornis
