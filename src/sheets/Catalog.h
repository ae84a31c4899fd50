#pragma once
// The sheet catalogue as the selector walks it: paper sizes, makers, the
// product types of the current maker and the products of the current type,
// each a cursor over the catalogue connection kept open for the whole run.
// The current rows form the current product; LoadProduct turns it into a
// sheet record on a sheet picture.
#include <QObject>
#include <QString>
#include <memory>

#include "sheets/SheetInfo.h"

namespace ornis {

class DataConnection;
class DataCursor;
class TdzPvSheet;

// The one-line summary of a product: description, paper code and size,
// label size and label count, lengths in the given unit ("mm" or "Inch";
// inches are millimetres / 25.4).
QString SheetSummary(const TdzSheetInfo& sheet, const QString& unit);

// The maker the catalogue opens on.
inline const QString kOwnMakerName = QStringLiteral("Pavorin");

class TdzSheetCatalog : public QObject {
  Q_OBJECT

 public:
  // What LoadProduct did with the label picture.
  enum class PictureResult { Untouched, Loaded, Missing };
  struct LoadResult {
    bool empty = true;             // no product: the picture was reset
    PictureResult picture = PictureResult::Untouched;
    QString missingFileName;       // the picture file's name when it is missing
  };

  // connPavorin may be null or closed: then nothing is opened and every
  // list stays empty.
  TdzSheetCatalog(DataConnection* connPavorin, const QString& imageFolder, QObject* parent = nullptr);
  ~TdzSheetCatalog() override;

  // Opens the four lists and puts the maker list on the program's own
  // maker ("Pavorin"), else on the first maker whose name begins with its
  // first four letters, else on the first maker.
  void Open();
  bool Active() const;

  DataCursor& qrTA100() const { return *papers_; }
  DataCursor& qrTA110() const { return *makers_; }
  DataCursor& qrTA120() const { return *types_; }
  DataCursor& qrTA130() const { return *products_; }
  const QString& ImageFolder() const { return imageFolder_; }
  // The catalogue connection (may be null or closed).
  DataConnection* Connection() const { return connection_; }

  // True when the product list has no current product.
  bool ProductListEmpty() const;
  // Names and keys of the current rows (empty or null when none).
  QString CompanyName() const;
  QString TypeName() const;
  QString LabelName() const;
  QVariant MakerKey() const;
  QVariant TypeKey() const;

  // Fills the sheet picture from the current product with repainting
  // suspended; a blank sheet (ResetSheet) when there is none.
  LoadResult LoadProduct(TdzPvSheet& preview) const;

  // Positions the three lists on a maker, a type of it and a product of
  // that type, each name compared exactly. A level that is not found stays
  // where it was, the lower levels are not searched, and the result is false.
  bool LocateProduct(const QString& maker, const QString& type, const QString& code);

  // "Inch" when the paper size's row says DISP_UNIT "INCH", else "mm".
  QString DisplayUnit(const QString& sheetCode) const;
  // The status line of a product, empty while the product list is empty.
  QString StatusText(const TdzSheetInfo& sheet) const;

 signals:
  // The current product changed (another row, or the list was refilled).
  void ProductChanged();

 private:
  static QString Text(DataCursor& cursor, const char* field);

  DataConnection* connection_;
  QString imageFolder_;
  std::unique_ptr<DataCursor> papers_, makers_, types_, products_;
};

}  // namespace ornis
