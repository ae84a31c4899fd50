/*
 * Reads and writes the paper, maker, type and product tables of the catalogue through a
 * DataConnection. Each table and column name is first resolved to the spelling the open file uses,
 * and only then does the dialect build the statement. Lists come back ordered by SORT_ORDR and
 * then by key. New makers, types and products take keys from the user range via
 * NextUserCatalogueKey, and a sort order one past the highest among their siblings.
 */
#include "data/CatalogueProducts.h"

#include <QSqlQuery>

#include "data/DataConnection.h"
#include "data/DataError.h"

namespace ornis {

namespace {

const QString kPapers = QStringLiteral("TA100");
const QString kMakers = QStringLiteral("TA110");
const QString kTypes = QStringLiteral("TA120");
const QString kProducts = QStringLiteral("TA130");

// The table name is matched case-insensitively. Any other table, TA100 included, throws, so the
// key-based helpers below cannot be used on paper sizes.
QString KeyColumn(const QString& table) {
  if (table.compare(kMakers, Qt::CaseInsensitive) == 0) return QStringLiteral("COMP_NOXX");
  if (table.compare(kTypes, Qt::CaseInsensitive) == 0) return QStringLiteral("TYPE_NOXX");
  if (table.compare(kProducts, Qt::CaseInsensitive) == 0) return QStringLiteral("LABL_NOXX");
  throw DataError(QStringLiteral("'%1' is not a table of sheet products.").arg(table));
}

// The table is resolved first and each column against that resolved table, so the selected
// columns, the filter and the order all use the file's real names.
QSqlQuery Query(const DataConnection& c, const QString& table, const QStringList& columns, const Filter& filter,
                const QStringList& orderBy) {
  const QString real = c.ResolveTable(table);
  QStringList cols;
  for (const QString& col : columns) cols << c.ResolveColumn(real, col);
  QStringList order;
  for (const QString& col : orderBy) order << c.ResolveColumn(real, col);
  return c.Select(c.Dialect().Select(real, cols, QString(), c.ResolveFilter(real, filter), order));
}

QList<CatalogueEntry> Entries(const DataConnection& c, const QString& table, const QString& nameColumn,
                              const Filter& filter) {
  QList<CatalogueEntry> out;
  // Column 0 is the key and column 1 the name, read back by position. Ties in SORT_ORDR fall back
  // to the key: two rows with order 5 and keys 7 and 3 come out 3, then 7.
  QSqlQuery q = Query(c, table, {KeyColumn(table), nameColumn}, filter, {QStringLiteral("SORT_ORDR"), KeyColumn(table)});
  while (q.next()) out << CatalogueEntry{q.value(0).toLongLong(), q.value(1).toString()};
  return out;
}

// Empty text becomes a null QVariant, so the column stores null rather than an empty string;
// reading it back with toString() gives empty again.
QVariant TextOrNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// The columns of a product in one order, for reading and for inserting.
const QStringList& ProductColumns() {
  // The 37 names must stay index for index with ProductValues and ProductFrom, because
  // InsertUserProduct pairs names with values by position and ProductFrom reads by increasing
  // index.
  static const QStringList columns = {
      QStringLiteral("LABL_NOXX"), QStringLiteral("TYPE_NOXX"), QStringLiteral("SORT_ORDR"),
      QStringLiteral("LABL_NAME"), QStringLiteral("LABL_DESC"), QStringLiteral("LABL_CARD"),
      QStringLiteral("SHET_CODE"), QStringLiteral("SHET_WIDT"), QStringLiteral("SHET_HIGT"),
      QStringLiteral("SHET_COLR"), QStringLiteral("LABL_TYPE"), QStringLiteral("LABL_COLR"),
      QStringLiteral("LABL_ROWS"), QStringLiteral("LABL_COLS"), QStringLiteral("MAGN_LEFT"),
      QStringLiteral("MAGN_RIGT"), QStringLiteral("MAGN_TOPX"), QStringLiteral("MAGN_BOTM"),
      QStringLiteral("DIST_ROWS"), QStringLiteral("DIST_COLS"), QStringLiteral("ROND_WIDT"),
      QStringLiteral("ROND_HIGT"), QStringLiteral("IMAG_GUBN"), QStringLiteral("IMAG_PATH"),
      QStringLiteral("LABL_WIDT"), QStringLiteral("LABL_HIGT"), QStringLiteral("LABL_NUMS"),
      QStringLiteral("HOLE_TYPE"), QStringLiteral("HOLE_LEFT"), QStringLiteral("HOLE_TOPX"),
      QStringLiteral("HOLE_WIDT"), QStringLiteral("HOLE_HIGT"), QStringLiteral("HORO_WIDT"),
      QStringLiteral("HORO_HIGT"), QStringLiteral("CLIP_ADJX"), QStringLiteral("CLIP_ADJY"),
      QStringLiteral("SYNC_CODE")};
  return columns;
}

// The values are built in ProductColumns order. A field added to one list and not the other shifts
// every later value onto the wrong column.
QVariantList ProductValues(const CatalogueProduct& p) {
  return {p.key, p.typeKey, p.sortOrder, p.name, TextOrNull(p.description), p.card, p.sheetCode,
          p.sheetWidth, p.sheetHeight, p.sheetColor, p.labelType, p.labelColor, p.labelRows, p.labelCols,
          p.marginLeft, p.marginRight, p.marginTop, p.marginBottom, p.distRows, p.distCols, p.roundWidth,
          p.roundHeight, p.imageKind, TextOrNull(p.imagePath), p.labelWidth, p.labelHeight, p.labelCount,
          p.holeType, p.holeLeft, p.holeTop, p.holeWidth, p.holeHeight, p.holeRoundWidth, p.holeRoundHeight,
          p.clipAdjustX, p.clipAdjustY, p.syncCode};
}

// Expects a query selected with ProductColumns. A null column converts to 0 or to empty text, so a
// stored null description reads back as empty.
CatalogueProduct ProductFrom(const QSqlQuery& q) {
  CatalogueProduct p;
  int i = 0;
  // Captures i by reference, so each call reads the next column.
  auto next = [&] { return q.value(i++); };
  p.key = next().toLongLong();
  p.typeKey = next().toLongLong();
  p.sortOrder = next().toInt();
  p.name = next().toString();
  p.description = next().toString();
  p.card = next().toInt();
  p.sheetCode = next().toString();
  p.sheetWidth = next().toDouble();
  p.sheetHeight = next().toDouble();
  p.sheetColor = next().toLongLong();
  p.labelType = next().toInt();
  p.labelColor = next().toLongLong();
  p.labelRows = next().toInt();
  p.labelCols = next().toInt();
  p.marginLeft = next().toDouble();
  p.marginRight = next().toDouble();
  p.marginTop = next().toDouble();
  p.marginBottom = next().toDouble();
  p.distRows = next().toDouble();
  p.distCols = next().toDouble();
  p.roundWidth = next().toDouble();
  p.roundHeight = next().toDouble();
  p.imageKind = next().toInt();
  p.imagePath = next().toString();
  p.labelWidth = next().toDouble();
  p.labelHeight = next().toDouble();
  p.labelCount = next().toInt();
  p.holeType = next().toInt();
  p.holeLeft = next().toDouble();
  p.holeTop = next().toDouble();
  p.holeWidth = next().toDouble();
  p.holeHeight = next().toDouble();
  p.holeRoundWidth = next().toDouble();
  p.holeRoundHeight = next().toDouble();
  p.clipAdjustX = next().toDouble();
  p.clipAdjustY = next().toDouble();
  p.syncCode = next().toString();
  return p;
}

// Scans every SORT_ORDR among the siblings (the whole table when parentColumn is empty) and
// returns one past the highest. Orders 2, 5 and 3 give 6; no rows, or only orders of 0 or below,
// give 1.
int NextSortOrder(const DataConnection& c, const QString& table, const QString& parentColumn, qint64 parent) {
  Filter filter;
  if (!parentColumn.isEmpty()) filter << FilterTerm::Equal(parentColumn, parent);
  QSqlQuery q = Query(c, table, {QStringLiteral("SORT_ORDR")}, filter, {});
  int highest = 0;
  while (q.next()) highest = std::max(highest, q.value(0).toInt());
  return highest + 1;
}

// A linear search in display order, so with duplicate names the first by SORT_ORDR and then key
// wins. The comparison is exact and case-sensitive.
std::optional<qint64> FindByName(const DataConnection& c, const QString& table, const QString& nameColumn,
                                 const Filter& filter, const QString& name) {
  for (const CatalogueEntry& e : Entries(c, table, nameColumn, filter))
    if (e.name == name) return e.key;
  return std::nullopt;
}

}  // namespace

QList<CataloguePaper> ReadCataloguePapers(const DataConnection& c) {
  QList<CataloguePaper> out;
  QSqlQuery q = Query(c, kPapers,
                      {QStringLiteral("SHET_CODE"), QStringLiteral("DISP_UNIT"), QStringLiteral("SHET_WIDT"),
                       QStringLiteral("SHET_HIGT")},
                      {}, {QStringLiteral("SHET_CODE")});
  // Columns are read by the position given in the query above: code, unit, width, height.
  while (q.next())
    out << CataloguePaper{q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble()};
  return out;
}

QList<CatalogueEntry> ReadCatalogueMakers(const DataConnection& c) {
  return Entries(c, kMakers, QStringLiteral("COMP_NAME"), {});
}

QList<CatalogueEntry> ReadCatalogueTypes(const DataConnection& c, qint64 makerKey) {
  return Entries(c, kTypes, QStringLiteral("TYPE_NAME"), {FilterTerm::Equal(QStringLiteral("COMP_NOXX"), makerKey)});
}

QList<CatalogueEntry> ReadCatalogueProducts(const DataConnection& c, qint64 typeKey) {
  return Entries(c, kProducts, QStringLiteral("LABL_NAME"), {FilterTerm::Equal(QStringLiteral("TYPE_NOXX"), typeKey)});
}

std::optional<CatalogueProduct> ReadCatalogueProduct(const DataConnection& c, qint64 key) {
  // Filters on the product key. Only the first row is read, and no row at all gives nullopt.
  QSqlQuery q = Query(c, kProducts, ProductColumns(), {FilterTerm::Equal(QStringLiteral("LABL_NOXX"), key)}, {});
  if (!q.next()) return std::nullopt;
  return ProductFrom(q);
}

void UpdateCatalogueProductGeometry(DataConnection& c, const CatalogueProduct& p) {
  // The description and the image path go through TextOrNull, so empty text is stored as null here
  // too.
  const QList<Assignment> set = {
      Assignment::Set(QStringLiteral("LABL_DESC"), TextOrNull(p.description)),
      Assignment::Set(QStringLiteral("SHET_CODE"), p.sheetCode),
      Assignment::Set(QStringLiteral("SHET_COLR"), p.sheetColor),
      Assignment::Set(QStringLiteral("SHET_WIDT"), p.sheetWidth),
      Assignment::Set(QStringLiteral("SHET_HIGT"), p.sheetHeight),
      Assignment::Set(QStringLiteral("LABL_TYPE"), p.labelType),
      Assignment::Set(QStringLiteral("LABL_COLR"), p.labelColor),
      Assignment::Set(QStringLiteral("LABL_ROWS"), p.labelRows),
      Assignment::Set(QStringLiteral("LABL_COLS"), p.labelCols),
      Assignment::Set(QStringLiteral("MAGN_LEFT"), p.marginLeft),
      Assignment::Set(QStringLiteral("MAGN_RIGT"), p.marginRight),
      Assignment::Set(QStringLiteral("MAGN_TOPX"), p.marginTop),
      Assignment::Set(QStringLiteral("MAGN_BOTM"), p.marginBottom),
      Assignment::Set(QStringLiteral("DIST_ROWS"), p.distRows),
      Assignment::Set(QStringLiteral("DIST_COLS"), p.distCols),
      Assignment::Set(QStringLiteral("ROND_WIDT"), p.roundWidth),
      Assignment::Set(QStringLiteral("ROND_HIGT"), p.roundHeight),
      Assignment::Set(QStringLiteral("IMAG_GUBN"), p.imageKind),
      Assignment::Set(QStringLiteral("IMAG_PATH"), TextOrNull(p.imagePath)),
      Assignment::Set(QStringLiteral("LABL_WIDT"), p.labelWidth),
      Assignment::Set(QStringLiteral("LABL_HIGT"), p.labelHeight),
      Assignment::Set(QStringLiteral("LABL_NUMS"), p.labelCount),
      Assignment::Set(QStringLiteral("HOLE_TYPE"), p.holeType),
      Assignment::Set(QStringLiteral("HOLE_LEFT"), p.holeLeft),
      Assignment::Set(QStringLiteral("HOLE_TOPX"), p.holeTop),
      Assignment::Set(QStringLiteral("HOLE_WIDT"), p.holeWidth),
      Assignment::Set(QStringLiteral("HOLE_HIGT"), p.holeHeight),
  };
  // Any count other than one throws; zero means no product has that key.
  if (c.UpdateRows(kProducts, set, {FilterTerm::Equal(QStringLiteral("LABL_NOXX"), p.key)}) != 1)
    throw DataError(QStringLiteral("The product %1 does not exist.").arg(p.key));
}

qint64 NextUserCatalogueKey(const DataConnection& c, const QString& table) {
  const QString key = KeyColumn(table);
  // Only keys at or above kFirstUserCatalogueKey are read, so shipped keys never raise the result.
  // With no user rows, the start value gives kFirstUserCatalogueKey itself. User keys 1000000 and
  // 1000004 give 1000005, and gaps are not reused.
  QSqlQuery q = Query(c, table, {key}, {FilterTerm{key, FilterTerm::Op::GreaterEqual, kFirstUserCatalogueKey}}, {});
  qint64 highest = kFirstUserCatalogueKey - 1;
  while (q.next()) highest = std::max(highest, q.value(0).toLongLong());
  return highest + 1;
}

qint64 InsertUserProduct(DataConnection& c, CatalogueProduct product) {
  // A key below the user range, including the default 0, is replaced, so a product copied from a
  // shipped one never reuses the shipped key.
  if (!IsUserCatalogueKey(product.key)) product.key = NextUserCatalogueKey(c, kProducts);
  // The sort order is counted among the products of the same type only.
  if (product.sortOrder == 0)
    product.sortOrder = NextSortOrder(c, kProducts, QStringLiteral("TYPE_NOXX"), product.typeKey);
  const QVariantList values = ProductValues(product);
  QList<QPair<QString, QVariant>> row;
  // Each column name is paired with the value at the same index.
  for (int i = 0; i < ProductColumns().size(); ++i) row << qMakePair(ProductColumns().at(i), values.at(i));
  c.InsertRow(kProducts, row);
  return product.key;
}

bool DeleteUserProduct(DataConnection& c, qint64 key) {
  // A shipped key is refused before the file is touched. For a user key, the result tells whether
  // any row was deleted.
  if (!IsUserCatalogueKey(key)) return false;
  return c.DeleteRows(kProducts, {FilterTerm::Equal(QStringLiteral("LABL_NOXX"), key)}) > 0;
}

qint64 FindOrAddMaker(DataConnection& c, const QString& name) {
  // An existing maker is returned without writing anything. A new one goes after every maker,
  // since the sort order has no parent filter.
  if (const auto key = FindByName(c, kMakers, QStringLiteral("COMP_NAME"), {}, name)) return *key;
  const qint64 key = NextUserCatalogueKey(c, kMakers);
  c.InsertRow(kMakers, {{QStringLiteral("COMP_NOXX"), key},
                        {QStringLiteral("COMP_NAME"), name},
                        {QStringLiteral("SORT_ORDR"), NextSortOrder(c, kMakers, QString(), 0)}});
  return key;
}

qint64 FindOrAddProductType(DataConnection& c, qint64 makerKey, const QString& name) {
  const Filter ofMaker = {FilterTerm::Equal(QStringLiteral("COMP_NOXX"), makerKey)};
  // The name is matched only among this maker's types, so two makers can each have a type of the
  // same name.
  if (const auto key = FindByName(c, kTypes, QStringLiteral("TYPE_NAME"), ofMaker, name)) return *key;
  const qint64 key = NextUserCatalogueKey(c, kTypes);
  c.InsertRow(kTypes, {{QStringLiteral("TYPE_NOXX"), key},
                       {QStringLiteral("COMP_NOXX"), makerKey},
                       {QStringLiteral("TYPE_NAME"), name},
                       {QStringLiteral("SORT_ORDR"), NextSortOrder(c, kTypes, QStringLiteral("COMP_NOXX"), makerKey)}});
  return key;
}

bool ProductCodeExists(const DataConnection& c, qint64 typeKey, const QString& code) {
  // The code is compared with LABL_NAME, exactly, and only among that type's products.
  return FindByName(c, kProducts, QStringLiteral("LABL_NAME"), {FilterTerm::Equal(QStringLiteral("TYPE_NOXX"), typeKey)},
                    code)
      .has_value();
}

}  // namespace ornis
