/*
 * Implements the group model with member counts, the cell delegate that keeps refused input, and a
 * table view with frozen left columns. TDataGrid lays a second QTableView over its own viewport,
 * sharing the model and selection model. SyncFrozen copies column order, visibility, widths and
 * the sort marker into it, PlaceFrozen sizes it to the fixed columns' width, and linked scroll
 * bars keep both views on the same rows. A refused edit goes from setModelData through the Refuse
 * signal (the frozen delegate's is forwarded to the main one) to a queued reopening of the editor
 * with the typed text.
 */
#include "ui/datawindow/DataGrids.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include "core/Prompts.h"
#include "data/DataCursor.h"

namespace ornis {

// ---------------------------------------------------------------- groups

TGroupModel::TGroupModel(DataCursor* groups, QObject* parent) : CursorTableModel(groups, parent) {}

void TGroupModel::SetCounts(const QHash<qint64, int>& counts) {
  counts_ = counts;
  // Every cell is repainted so the counts shown beside the names change. With no rows there is
  // nothing to signal.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

QVariant TGroupModel::data(const QModelIndex& index, int role) const {
  QVariant v = CursorTableModel::data(index, role);
  if (role != Qt::DisplayRole || !index.isValid()) return v;
  const auto no = Cursor()->FindField(QStringLiteral("Group_No"));
  // Without a Group_No field the plain value shows, with no count.
  if (!no) return v;
  const qint64 groupNo = Cursor()->ValueAt(index.row(), no->Index()).toLongLong();
  // A group with no entry in counts_ shows 0, e.g. "Friends (0)".
  return QStringLiteral("%1 (%2)").arg(v.toString()).arg(counts_.value(groupNo, 0));
}

// ---------------------------------------------------------------- editor

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* edit = qobject_cast<QLineEdit*>(w); edit && maxLength > 0) edit->setMaxLength(maxLength);
  // Held through a QPointer, so OpenEditor turns null once this editor is destroyed. A new editor
  // also clears the refused mark.
  editor_ = w;
  refused_ = false;
  return w;
}

void TCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  refused_ = false;
  auto* edit = qobject_cast<QLineEdit*>(editor);
  const QString text = edit ? edit->text() : QString();
  // A blank text with refuseBlank set returns without storing and without marking a refusal.
  if (edit && refuseBlank && text.trimmed().isEmpty()) {
    // The old name stays.
    return;
  }
  // Skips the write when the text equals the stored edit value, so an untouched cell cannot raise
  // an error.
  if (edit && text == model->data(index, Qt::EditRole).toString()) return;  // nothing changed
  QStyledItemDelegate::setModelData(editor, model, index);
  auto* cursorModel = qobject_cast<CursorTableModel*>(model);
  // A refusal is taken as a non-empty LastError on the cursor model together with a stored value
  // that differs from the typed text (or any editor that is not a line edit).
  if (cursorModel && !cursorModel->LastError().isEmpty() &&
      (!edit || model->data(index, Qt::EditRole).toString() != text)) {
    refused_ = true;
    // The refused record was re-read into the editor: what was typed comes back.
    if (edit) edit->setText(text);
    UserPrompts().ShowError(cursorModel->LastError());
    // Only line edits are reopened, since only their text can be put back.
    if (edit) emit Refuse(index, text);
  }
}

// ---------------------------------------------------------------- grid

TDataGrid::TDataGrid(QWidget* parent) : QTableView(parent) {
  delegate_ = new TCellDelegate(this);
  setItemDelegate(delegate_);
  // The overlay takes no focus, so keys keep going to the main grid.
  frozen_ = new QTableView(this);
  frozen_->setObjectName(QStringLiteral("FixedColumns"));
  frozenDelegate_ = new TCellDelegate(this);
  frozen_->setItemDelegate(frozenDelegate_);
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->verticalHeader()->hide();
  frozen_->horizontalHeader()->setSectionsMovable(false);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollMode(ScrollPerPixel);
  frozen_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
  frozen_->hide();
  // Puts the main viewport under the overlay so the frozen columns paint on top.
  viewport()->stackUnder(frozen_);
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  // The two-way scroll bar link keeps rows aligned. setValue with an unchanged value emits
  // nothing, so the pair does not loop.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
  connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  // Overlay widths follow the main header, and the overlay is resized because its width is the sum
  // of the fixed widths.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
    frozen_->setColumnWidth(logical, size);
    PlaceFrozen();
  });
  connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { SyncFrozen(); });
  connect(verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int logical, int, int size) { frozen_->setRowHeight(logical, size); });
  // A click on a frozen title acts as a click on the main header, so sorting works from either
  // view.
  connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, horizontalHeader(),
          &QHeaderView::sectionClicked);
  // Refusals in the frozen columns travel through the main delegate's signal, so one handler
  // reopens editors for both views.
  connect(frozenDelegate_, &TCellDelegate::Refuse, delegate_, &TCellDelegate::Refuse);
  connect(delegate_, &TCellDelegate::Refuse, this, [this](const QModelIndex& index, const QString& text) {
    const QPersistentModelIndex at(index);
    // Runs on the next event loop pass, after the view has closed the editor. The persistent index
    // follows row moves and turns invalid if the row goes.
    QTimer::singleShot(0, this, [this, at, text] {
      // Still open (the window refused to close): nothing to bring back.
      if (!at.isValid() || state() == EditingState) return;
      setCurrentIndex(at);
      edit(at);
      // edit() made a fresh editor through createEditor, which OpenEditor now returns, and the
      // typed text replaces the stored value in it.
      if (auto* e = qobject_cast<QLineEdit*>(delegate_->OpenEditor())) e->setText(text);
    });
  });
}

void TDataGrid::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  frozen_->setModel(model);
  // Sharing the selection model keeps the selection and the current cell the same in both views.
  // This comes after setModel, which gives the main view a new selection model.
  frozen_->setSelectionModel(selectionModel());
  if (!model) return;
  // A reset or a header change can alter the columns, so the overlay is rebuilt then.
  connect(model, &QAbstractItemModel::modelReset, this, [this] { SyncFrozen(); });
  connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { SyncFrozen(); });
  SyncFrozen();
}

void TDataGrid::SetFixedColumns(int count) {
  // A negative count becomes 0, which hides the overlay.
  fixed_ = std::max(count, 0);
  SyncFrozen();
}

int TDataGrid::FixedWidth() const {
  int w = 0;
  const QHeaderView* h = horizontalHeader();
  // Walks the visual order, skips hidden sections and sums the first fixed_ shown ones. Example:
  // fixed_ 2 with A hidden, B 80 and C 100 gives 180.
  for (int v = 0, shown = 0; v < h->count() && shown < fixed_; ++v) {
    const int logical = h->logicalIndex(v);
    if (h->isSectionHidden(logical)) continue;
    w += h->sectionSize(logical);
    ++shown;
  }
  return w;
}

void TDataGrid::SyncFrozen() {
  if (!model()) return;
  // The frozen delegate takes the main delegate's limits, so both edit alike.
  frozenDelegate_->maxLength = delegate_->maxLength;
  frozenDelegate_->refuseBlank = delegate_->refuseBlank;
  const QHeaderView* h = horizontalHeader();
  QHeaderView* fh = frozen_->horizontalHeader();
  fh->setSortIndicatorShown(h->isSortIndicatorShown());
  fh->setSortIndicator(h->sortIndicatorSection(), h->sortIndicatorOrder());
  int shown = 0;
  for (int v = 0; v < h->count(); ++v) {
    const int logical = h->logicalIndex(v);
    // Only the first fixed_ visible columns in visual order stay shown in the overlay; every other
    // column is hidden there.
    const bool keep = !h->isSectionHidden(logical) && shown < fixed_;
    if (keep) ++shown;
    // Moves the overlay's section to the same visual position, so its order matches the main
    // header.
    if (fh->visualIndex(logical) != v) fh->moveSection(fh->visualIndex(logical), v);
    frozen_->setColumnHidden(logical, !keep);
    if (keep) frozen_->setColumnWidth(logical, h->sectionSize(logical));
  }
  // Only the first row's height is copied; other rows follow the default section size set on the
  // next line.
  for (int r = 0; r < model()->rowCount() && r < 1; ++r) frozen_->setRowHeight(r, rowHeight(r));
  frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  // The overlay is hidden when no column is fixed.
  frozen_->setVisible(shown > 0);
  PlaceFrozen();
}

void TDataGrid::PlaceFrozen() {
  const int left = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
  // Placed inside the frame, right of the vertical header, one pixel wider than the fixed columns
  // and tall enough to cover the header and the viewport.
  frozen_->setGeometry(frameWidth() + left, frameWidth(), FixedWidth() + 1,
                       viewport()->height() + horizontalHeader()->height());
}

void TDataGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  PlaceFrozen();
}

void TDataGrid::updateGeometries() {
  QTableView::updateGeometries();
  // Header and scroll bar geometry changes carry the overlay with them.
  if (frozen_) PlaceFrozen();
}

QModelIndex TDataGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  QModelIndex current = QTableView::moveCursor(action, modifiers);
  // A cell under the fixed columns is scrolled into the free part.
  if (action == MoveLeft && current.isValid() && fixed_ > 0 &&
      visualRect(current).topLeft().x() < FixedWidth()) {
    const int newValue = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - FixedWidth();
    horizontalScrollBar()->setValue(newValue);
  }
  return current;
}

void TDataGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // Applies only while the overlay is shown and the column is one of its visible ones. The
  // horizontal position is put back after the base scroll.
  if (index.isValid() && frozen_->isVisible() && !frozen_->isColumnHidden(index.column())) {
    // A fixed column needs no horizontal scrolling.
    const int h = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(h);
    return;
  }
  QTableView::scrollTo(index, hint);
}

bool TDataGrid::CommitEditing() {
  // An editor of the fixed columns belongs to their view.
  // (An editor being closed is hidden until it goes.)
  if (QWidget* editor = frozenDelegate_->OpenEditor(); editor && editor->isVisible()) {
    // Emitting the frozen delegate's signals reaches the overlay view's slots. A refusal returns
    // false at once and leaves that editor open.
    emit frozenDelegate_->commitData(editor);
    if (frozenDelegate_->Refused()) return false;
    emit frozenDelegate_->closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
  QWidget* editor = delegate_->OpenEditor();
  // With no visible editor there is nothing to store.
  if (!editor || !editor->isVisible()) return true;
  commitData(editor);
  if (delegate_->Refused()) return false;
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  return true;
}

}  // namespace ornis
