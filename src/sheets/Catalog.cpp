/*
 * Builds the catalogue selector from four cursors on one connection: paper sizes, makers, types
 * and products. The last three are sorted by SORT_ORDR and chained master to detail, so moving the
 * maker refilters the types and moving the type refilters the products. Every product move, refill
 * or close is passed on as ProductChanged. After construction callers call Open. LoadProduct then
 * reads the current product row through ReadCatalogueProduct into a sheet picture, and DisplayUnit
 * and StatusText build the status line from the paper row of the sheet's code.
 */
#include "sheets/Catalog.h"

#include <QFileInfo>
#include <QImage>

#include "core/NumberFormat.h"
#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "sheets/ProductRecord.h"
#include "sheets/PvSheet.h"

namespace ornis {

namespace {

// Millimetres per inch; SheetSummary divides every length by it when the unit is "Inch".
constexpr Extended kMMPerInch = 25.4L;

// The named field's value on the current row, or a null QVariant when the cursor has no such
// field. It does not check that the cursor is open or has a row, so callers check that first.
QVariant Value(DataCursor& c, const char* field) {
  const auto f = c.FindField(QString::fromLatin1(field));
  return f ? f->Value() : QVariant();
}

}  // namespace

QString SheetSummary(const TdzSheetInfo& s, const QString& unit) {
  // Any unit other than exactly "Inch" keeps millimetres (divisor 1). For example, a 210 mm sheet
  // in inches is 210 / 25.4 ≈ 8.27 before it is formatted with one decimal. The label count is
  // rows × columns, so 2 × 8 gives "16".
  const Extended divisor = unit == QLatin1String("Inch") ? kMMPerInch : 1;
  // One pass: the description and codes are user text and may hold "%1".
  return QStringLiteral("%1 (%2 [%3 x %4 %5], Size: %6 x %7 %5,  %8: %9)")
      .arg(s.LabelDescription, s.SheetCode, FormatNumber(s.SheetWidth / divisor, 1),
           FormatNumber(s.SheetHeight / divisor, 1), unit, FormatNumber(s.LabelWidth() / divisor, 2),
           FormatNumber(s.LabelHeight() / divisor, 2), s.LabelGubun, QString::number(s.LabelRows * s.LabelCols));
}

TdzSheetCatalog::TdzSheetCatalog(DataConnection* connPavorin, const QString& imageFolder, QObject* parent)
    : QObject(parent),
      connection_(connPavorin),
      imageFolder_(imageFolder),
      papers_(std::make_unique<DataCursor>(connPavorin)),
      makers_(std::make_unique<DataCursor>(connPavorin)),
      types_(std::make_unique<DataCursor>(connPavorin)),
      products_(std::make_unique<DataCursor>(connPavorin)) {
  // The paper list is not sorted; only DisplayUnit searches it.
  papers_->SetTableName(QStringLiteral("TA100"));
  makers_->SetTableName(QStringLiteral("TA110"));
  makers_->SetIndexFieldNames(QStringLiteral("SORT_ORDR"));
  types_->SetTableName(QStringLiteral("TA120"));
  types_->SetIndexFieldNames(QStringLiteral("SORT_ORDR"));
  products_->SetTableName(QStringLiteral("TA130"));
  products_->SetIndexFieldNames(QStringLiteral("SORT_ORDR"));
  // A parent row without a key shows no children.
  types_->SetMasterSource(makers_.get(), QStringLiteral("COMP_NOXX"), QStringLiteral("COMP_NOXX"));
  // Products follow the current type by TYPE_NOXX, and types follow the current maker, so a maker
  // move reaches down two levels.
  products_->SetMasterSource(types_.get(), QStringLiteral("TYPE_NOXX"), QStringLiteral("TYPE_NOXX"));
  // All three signals lead to ProductChanged, so listeners hear of a new row, a refilled list and
  // a closed list alike.
  connect(products_.get(), &DataCursor::CurrentChanged, this, &TdzSheetCatalog::ProductChanged);
  connect(products_.get(), &DataCursor::DataSetChanged, this, &TdzSheetCatalog::ProductChanged);
  connect(products_.get(), &DataCursor::AfterClose, this, &TdzSheetCatalog::ProductChanged);
}

TdzSheetCatalog::~TdzSheetCatalog() {
  // Details first: they listen to their masters.
  products_.reset();
  types_.reset();
  makers_.reset();
  papers_.reset();
}

// A missing or disconnected connection opens nothing, and Active stays false. Masters open before
// their details. The maker is searched first by its exact name, then by its first four characters
// with LocateOptions{true, false}. If both searches fail, the first maker becomes current.
void TdzSheetCatalog::Open() {
  if (!connection_ || !connection_->Connected()) return;
  papers_->Open();
  makers_->Open();
  types_->Open();
  products_->Open();
  if (!makers_->Locate(QStringLiteral("COMP_NAME"), kOwnMakerName) &&
      !makers_->Locate(QStringLiteral("COMP_NAME"), kOwnMakerName.left(4), LocateOptions{true, false}))
    makers_->First();
}

// Only the maker cursor decides whether the catalogue counts as active.
bool TdzSheetCatalog::Active() const { return makers_->Active(); }

// A row whose first field is null also counts as no product, as does a closed or empty list.
bool TdzSheetCatalog::ProductListEmpty() const {
  if (!products_->Active() || products_->IsEmpty()) return true;
  return products_->Field(0).IsNull();
}

// Returns an empty string on a closed or empty cursor. It is static and takes the cursor
// explicitly, so the const name getters can share it.
QString TdzSheetCatalog::Text(DataCursor& c, const char* field) {
  if (!c.Active() || c.IsEmpty()) return QString();
  return Value(c, field).toString();
}

QString TdzSheetCatalog::CompanyName() const { return Text(*makers_, "COMP_NAME"); }
QString TdzSheetCatalog::TypeName() const { return Text(*types_, "TYPE_NAME"); }
QString TdzSheetCatalog::LabelName() const { return Text(*products_, "LABL_NAME"); }

// A null QVariant when there is no current maker; TypeKey does the same for types.
QVariant TdzSheetCatalog::MakerKey() const {
  return makers_->Active() && !makers_->IsEmpty() ? Value(*makers_, "COMP_NOXX") : QVariant();
}

QVariant TdzSheetCatalog::TypeKey() const {
  return types_->Active() && !types_->IsEmpty() ? Value(*types_, "TYPE_NOXX") : QVariant();
}

// The suspender covers every change below, including both ResetSheet paths. An empty list and a
// row that ReadCatalogueProduct cannot read both give a blank sheet, and result.empty stays true.
TdzSheetCatalog::LoadResult TdzSheetCatalog::LoadProduct(TdzPvSheet& preview) const {
  LoadResult result;
  TdzPvSheet::RepaintSuspender suspend(preview);
  if (ProductListEmpty()) {
    preview.ResetSheet();
    return result;
  }
  const std::optional<CatalogueProduct> product =
      ReadCatalogueProduct(*connection_, Value(*products_, "LABL_NOXX").toLongLong());
  if (!product) {
    preview.ResetSheet();
    return result;
  }
  result.empty = false;
  // The current record is the starting point, so the fields the product does not set keep their
  // values.
  TdzSheetInfo sheet = preview.SheetInfo();
  ApplyProductToSheet(sheet, *product, imageFolder_);
  preview.SetSheetInfo(sheet);
  // A picture-shaped product with a file shows that picture.
  if (!sheet.ImagePath.isEmpty()) {
    // A path that is missing, or that names a folder, clears the picture and reports only the
    // file's name. An empty ImagePath leaves the picture Untouched.
    if (QFileInfo(sheet.ImagePath).isFile()) {
      preview.SetPicture(QImage(sheet.ImagePath));
      result.picture = PictureResult::Loaded;
    } else {
      preview.ClearPicture();
      result.picture = PictureResult::Missing;
      result.missingFileName = QFileInfo(sheet.ImagePath).fileName();
    }
  }
  return result;
}

// The && chain stops at the first level that is not found. Each Locate on a master refilters its
// detail before the next search runs, so a type is looked for only among that maker's types.
bool TdzSheetCatalog::LocateProduct(const QString& maker, const QString& type, const QString& code) {
  if (!Active()) return false;
  return makers_->Locate(QStringLiteral("COMP_NAME"), maker) &&
         types_->Locate(QStringLiteral("TYPE_NAME"), type) &&
         products_->Locate(QStringLiteral("LABL_NAME"), code);
}

// Falls back to "mm" when the paper list is closed or the code is not found. The DISP_UNIT text
// must be exactly "INCH".
QString TdzSheetCatalog::DisplayUnit(const QString& sheetCode) const {
  if (!papers_->Active() || !papers_->Locate(QStringLiteral("SHET_CODE"), sheetCode))
    return QStringLiteral("mm");
  return Value(*papers_, "DISP_UNIT").toString() == QLatin1String("INCH") ? QStringLiteral("Inch")
                                                                          : QStringLiteral("mm");
}

QString TdzSheetCatalog::StatusText(const TdzSheetInfo& sheet) const {
  if (ProductListEmpty()) return QString();
  return SheetSummary(sheet, DisplayUnit(sheet.SheetCode));
}

}  // namespace ornis
