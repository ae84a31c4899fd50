#pragma once
// Typed reads and writes of the sheet products of the catalogue: paper
// sizes (TA100), makers (TA110), product types (TA120) and products (TA130).
// Every value is bound; nothing here takes SQL text.
//
// Keys: the rows shipped with the program have keys below
// kFirstUserCatalogueKey and keep them for good; rows the user adds (new,
// copied or imported makers, types and products) take keys from
// kFirstUserCatalogueKey up, so that a later catalogue of the program never
// meets them, and only those rows can be deleted as the user's own.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace ornis {

class DataConnection;

inline constexpr qint64 kFirstUserCatalogueKey = 1000000;
inline bool IsUserCatalogueKey(qint64 key) { return key >= kFirstUserCatalogueKey; }

// One row of a list: its key and its name.
struct CatalogueEntry {
  qint64 key = 0;
  QString name;
};

// One paper size of TA100.
struct CataloguePaper {
  QString code;
  QString unit;  // "MM" or "INCH"
  double width = 0;
  double height = 0;
};

// One product of TA130, every column as stored (lengths in millimetres;
// colours as their 32-bit values, system colours negative).
struct CatalogueProduct {
  qint64 key = 0;
  qint64 typeKey = 0;
  int sortOrder = 0;
  QString name;                // LABL_NAME
  QString description;         // LABL_DESC (empty is stored as null)
  int card = 1;                // LABL_CARD: 1 labels, 2 cards
  QString sheetCode;           // SHET_CODE
  double sheetWidth = 0, sheetHeight = 0;
  qint64 sheetColor = 0;
  int labelType = 1;           // 1 rectangle, 2 ellipse, 3 picture
  qint64 labelColor = 0;
  int labelRows = 0, labelCols = 0;
  double marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  double distRows = 0, distCols = 0;
  double roundWidth = 0, roundHeight = 0;
  int imageKind = 2;           // IMAG_GUBN: 1 a file, 2 none
  QString imagePath;           // IMAG_PATH (empty is stored as null)
  double labelWidth = 0, labelHeight = 0;
  int labelCount = 0;
  int holeType = 0;            // 0 none, 1 rectangle, 2 ellipse
  double holeLeft = 0, holeTop = 0, holeWidth = 0, holeHeight = 0;
  double holeRoundWidth = 0, holeRoundHeight = 0;
  double clipAdjustX = 0, clipAdjustY = 0;
  QString syncCode = QStringLiteral("0000000000");
};

// The paper sizes in code order.
QList<CataloguePaper> ReadCataloguePapers(const DataConnection& c);
// Makers, the types of a maker and the products of a type, in display order.
QList<CatalogueEntry> ReadCatalogueMakers(const DataConnection& c);
QList<CatalogueEntry> ReadCatalogueTypes(const DataConnection& c, qint64 makerKey);
QList<CatalogueEntry> ReadCatalogueProducts(const DataConnection& c, qint64 typeKey);
std::optional<CatalogueProduct> ReadCatalogueProduct(const DataConnection& c, qint64 key);

// Writes the geometry of a product (the columns the product editor
// changes): description, paper code and size, colours, shape, counts,
// margins, gaps, corners, picture, label size and count, hole. Name, kind of
// stock, hole corners, clipping tolerances and product code stay. Throws
// DataError.
void UpdateCatalogueProductGeometry(DataConnection& c, const CatalogueProduct& product);

// The next free key of the user's range in TA110, TA120 or TA130.
qint64 NextUserCatalogueKey(const DataConnection& c, const QString& table);

// Adds a product with every column under product.typeKey; product.key is
// used when it is a user key, else the next user key is taken. A sort order
// of 0 puts it after the type's other products. Returns its key.
qint64 InsertUserProduct(DataConnection& c, CatalogueProduct product);
// Deletes a product the user added; false (and nothing deleted) for a
// shipped product or a key that does not exist.
bool DeleteUserProduct(DataConnection& c, qint64 key);

// The maker of that exact name (the first in display order), else a new
// user maker at the end of the list. Returns its key.
qint64 FindOrAddMaker(DataConnection& c, const QString& name);
// The type of that exact name of a maker, else a new user type.
qint64 FindOrAddProductType(DataConnection& c, qint64 makerKey, const QString& name);
// True when the type has a product of that exact code.
bool ProductCodeExists(const DataConnection& c, qint64 typeKey, const QString& code);

}  // namespace ornis
