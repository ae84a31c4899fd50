#pragma once
// The three list editors of the catalogue: makers (TA110), the product
// types of a maker (TA120) and the product codes of a type (TA130). Each
// adds, renames and deletes rows of one table of the user's catalogue;
// deleting a maker or a type deletes its rows through the database's
// cascading foreign keys.
#include <QDialog>
#include <QVariant>
#include <memory>

class QLineEdit;
class QPushButton;
class QTableView;

namespace ornis {

class CursorTableModel;
class DataConnection;
class DataCursor;

class TfmModifyList : public QDialog {
  Q_OBJECT

 public:
  struct Layout {
    QString caption;
    QString table;
    QString nameField;
    QString nameTitle;
    QString parentField;      // empty: the whole table
    QString deleteQuestion;   // "%1" is the row's name
  };

  // parentKey: the owner's key for a filtered list (a null key lists nothing
  // and no row can be added). currentName: the row to start on.
  TfmModifyList(const Layout& layout, DataConnection* connPavorin, const QVariant& parentKey,
                const QString& currentName, QWidget* parent = nullptr);
  ~TfmModifyList() override;

  DataCursor& Table() const { return *table_; }
  QTableView* Grid() const { return grid_; }
  QLineEdit* NameEdit() const { return nameEdit_; }
  QPushButton* btnAppend() const { return btnAppend_; }
  QPushButton* btnEdit() const { return btnEdit_; }
  QPushButton* btnDelete() const { return btnDelete_; }
  QPushButton* btnClose() const { return btnClose_; }

  // "등록": a new row; its name is typed in the name box.
  void AppendRow();
  // "수정": the current row's name becomes editable.
  void EditRow();
  // "삭제": asks, then deletes the current row (and, through the
  // database, what belongs to it).
  void DeleteRow();
  // Enter in the grid or the name box: posts a row being edited or added.
  void PostRow();

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void UpdateControls();
  void SyncGrid();

  Layout layout_;
  QVariant parentKey_;
  std::unique_ptr<DataCursor> table_;
  CursorTableModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QLineEdit* nameEdit_ = nullptr;
  QPushButton* btnAppend_ = nullptr;
  QPushButton* btnEdit_ = nullptr;
  QPushButton* btnDelete_ = nullptr;
  QPushButton* btnClose_ = nullptr;
};

// Makers.
class TfmModifyTA110 : public TfmModifyList {
  Q_OBJECT
 public:
  TfmModifyTA110(DataConnection* connPavorin, const QString& currentMaker, QWidget* parent = nullptr);
};

// Product types of the selector's current maker.
class TfmModifyTA120 : public TfmModifyList {
  Q_OBJECT
 public:
  TfmModifyTA120(DataConnection* connPavorin, const QVariant& makerKey, const QString& currentType,
                 QWidget* parent = nullptr);
};

// Product codes of the selector's current type.
class TfmModifyTA130 : public TfmModifyList {
  Q_OBJECT
 public:
  TfmModifyTA130(DataConnection* connPavorin, const QVariant& typeKey, const QString& currentCode,
                 QWidget* parent = nullptr);
};

}  // namespace ornis
