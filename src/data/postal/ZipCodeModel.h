#pragma once
// The result grid's model: one row per row found, the columns cZIPCODE
// ("우편번호") and cADDRESS ("주소"). It is reset whenever the search
// replaces its rows, so the grid is frozen while a query is rebuilt.
#include <QAbstractTableModel>
#include <QPointer>

#include "data/postal/ZipCodeSearch.h"

namespace ornis {

class ZipCodeModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { colZipCode = 0, colAddress = 1 };
  // The sizes of the computed columns, in characters.
  static constexpr int kZipCodeSize = 7;
  static constexpr int kAddressSize = 150;

  explicit ZipCodeModel(ZipCodeSearch* search, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QPointer<ZipCodeSearch> search_;
};

}  // namespace ornis
