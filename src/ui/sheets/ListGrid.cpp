/*
 * Sets up a read-only table view, hides all but one field of a data cursor, and moves a grid's
 * selection to the cursor's current record without emitting selection signals.
 */
#include "ui/sheets/ListGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableView>

#include "data/DataCursor.h"

namespace ornis {

void SetUpListGrid(QTableView* grid) {
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->setVisible(false);
  grid->verticalHeader()->setDefaultSectionSize(20);
  grid->horizontalHeader()->setStretchLastSection(true);
}

void ShowOnlyField(DataCursor& list, const QString& field, const QString& title) {
  if (!list.Active()) return;
  for (int i = 0; i < list.FieldCount(); ++i) {
    DataField f = list.Field(i);
    const bool shown = f.Name().compare(field, Qt::CaseInsensitive) == 0;
    f.SetVisible(shown);
    if (shown) f.SetDisplayLabel(title);
  }
}

void SelectCurrentRow(QTableView* grid, const DataCursor& list, bool clear) {
  QItemSelectionModel* selection = grid->selectionModel();
  if (!selection || !grid->model()) return;
  // Blocking the selection model keeps this move from reaching currentRowChanged handlers, which
  // would set the cursor's record again.
  const QSignalBlocker block(selection);
  // RecNo counts from 1 and grid rows from 0, so record 3 is row 2; an inactive list gives -1 and
  // clears the selection.
  const int row = list.Active() ? list.RecNo() - 1 : -1;
  if (row < 0 || clear) {
    selection->clear();
  } else {
    const QModelIndex index = grid->model()->index(row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->scrollTo(index);
  }
  grid->viewport()->update();
}

}  // namespace ornis
