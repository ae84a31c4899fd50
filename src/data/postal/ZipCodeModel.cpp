/*
 * Presents a ZipCodeSearch as a two-column table, reading each cell from the search's rows on
 * demand. The search's AboutToChange and Changed signals bracket a model reset, so views never
 * read rows while they are being replaced.
 */
#include "data/postal/ZipCodeModel.h"

namespace ornis {

ZipCodeModel::ZipCodeModel(ZipCodeSearch* search, QObject* parent) : QAbstractTableModel(parent), search_(search) {
  connect(search, &ZipCodeSearch::AboutToChange, this, [this] { beginResetModel(); });
  connect(search, &ZipCodeSearch::Changed, this, [this] { endResetModel(); });
}

int ZipCodeModel::rowCount(const QModelIndex& parent) const {
  // The guarded pointer reads null once the search object is destroyed, so the model then reports
  // no rows.
  return parent.isValid() || !search_ ? 0 : search_->RowCount();
}

int ZipCodeModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ZipCodeModel::data(const QModelIndex& index, int role) const {
  // A row past the end returns nothing instead of reaching Row(), whose at() would throw.
  if (!search_ || !index.isValid() || index.row() >= search_->RowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  // Tooltips show the same text as the cell.
  return index.column() == colZipCode ? search_->cZIPCODE(index.row()) : search_->cADDRESS(index.row());
}

QVariant ZipCodeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return section == colZipCode ? tr("우편번호") : tr("주소");
}

Qt::ItemFlags ZipCodeModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace ornis
