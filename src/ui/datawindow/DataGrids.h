#pragma once
// The two grids of the data window: the groups (name and member count) and
// the members of the current group (a model over the cursor that reads rows
// only when they are shown, a cell editor that keeps what was typed when it
// cannot be stored, and columns kept fixed at the left).
#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

#include "data/CursorTableModel.h"

namespace ornis {

// The group list: Group_Name titled "目录", its member count beside it.
class TGroupModel : public CursorTableModel {
  Q_OBJECT

 public:
  explicit TGroupModel(DataCursor* groups, QObject* parent = nullptr);
  void SetCounts(const QHash<qint64, int>& counts);
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  QHash<qint64, int> counts_;
};

// A cell editor that does not lose a refused value: the error is shown and
// the editor opens again with the text typed. Group names are refused when
// blank and cannot be typed longer than maxLength (0: no limit).
class TCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TCellDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
  int maxLength = 0;
  bool refuseBlank = false;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  // The editor open now (nullptr when none).
  QWidget* OpenEditor() const { return editor_; }
  // The last commit was refused.
  bool Refused() const { return refused_; }

 signals:
  // A value was refused: the view opens the editor again with this text.
  void Refuse(const QModelIndex& index, const QString& text) const;

 private:
  mutable QPointer<QWidget> editor_;
  mutable bool refused_ = false;
};

// A table view that keeps its first columns fixed at the left while the
// others scroll (an overlay view of the same model and selection).
class TDataGrid : public QTableView {
  Q_OBJECT

 public:
  explicit TDataGrid(QWidget* parent = nullptr);
  void setModel(QAbstractItemModel* model) override;

  // The number of columns (in visual order) that stay at the left.
  void SetFixedColumns(int count);
  int FixedColumns() const { return fixed_; }
  QTableView* FixedView() const { return frozen_; }
  TCellDelegate* CellDelegate() const { return delegate_; }
  // Stores an open cell editor's value; false when it was refused (the
  // editor then stays open with what was typed).
  bool CommitEditing();
  // A cell editor is open.
  bool Editing() const { return state() == EditingState; }
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void updateGeometries() override;

 private:
  void SyncFrozen();
  void PlaceFrozen();
  int FixedWidth() const;

  QTableView* frozen_;
  TCellDelegate* delegate_;
  TCellDelegate* frozenDelegate_;  // the fixed columns' own editor
  int fixed_ = 0;
};

}  // namespace ornis
