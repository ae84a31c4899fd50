/*
 * Runs postal-code lookups against the TAZIP table of a DataConnection and keeps the found rows, a
 * current row and a status for views and forms. Search resolves the table and column names, tries
 * a begins-with query and falls back to a contains query only when that finds nothing; each read
 * stops at the row limit. Every replacement of the rows is wrapped in AboutToChange and Changed,
 * followed by CurrentChanged, so a model can reset around it. The free functions format codes and
 * addresses and normalize keywords for both display and search.
 */
#include "data/postal/ZipCodeSearch.h"

#include <QRegularExpression>

#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/postal/PostalDatabase.h"

namespace ornis {

namespace {

// Search indexes this list by position (0 for ZIPCODE, 3 to 5 for DONG, BUNJI and HO), and Read
// takes query values 1 to 6 into the row fields in this same order.
const QStringList kZipColumns = {QStringLiteral("ZIPCODE"), QStringLiteral("SI"),    QStringLiteral("GU"),
                                 QStringLiteral("DONG"),    QStringLiteral("BUNJI"), QStringLiteral("HO")};

// U+10FFFF, the highest code point (a noncharacter, never in the data).
const QString kLastCodePoint = QString::fromUcs4(U"\U0010FFFF", 1);

// Only the ten ASCII digits count, so full-width digits fail, and empty text is never all digits.
bool IsAsciiDigits(const QString& s) {
  for (QChar ch : s)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
  return !s.isEmpty();
}

}  // namespace

QString ZipCodeDisplay(const QVariant& zipcode) {
  if (!zipcode.isValid() || zipcode.isNull()) return QString();
  const QString code = zipcode.toString().trimmed();
  // Example: "135080" gives "135-080", while "13508" and an already hyphenated "135-080" come back
  // as stored after trimming.
  if (code.size() == 6 && IsAsciiDigits(code)) return code.left(3) + QLatin1Char('-') + code.mid(3, 3);
  return code;
}

QString JoinAddressParts(const QStringList& parts) {
  QStringList kept;
  for (const QString& p : parts) {
    // simplified() trims the part and collapses inner runs of whitespace to one space, so a part
    // that is only blanks is dropped rather than leaving a double space.
    const QString tidy = p.simplified();
    if (!tidy.isEmpty()) kept << tidy;
  }
  return kept.join(QLatin1Char(' '));
}

QString ZipRowAddress(const TZipRow& row) { return JoinAddressParts({row.SI, row.GU, row.DONG, row.BUNJI, row.HO}); }

QString ZipRowTownAddress(const TZipRow& row) { return JoinAddressParts({row.SI, row.GU, row.DONG}); }

QString NormalizeZipKeyword(int kind, const QString& keyword) {
  const QString trimmed = keyword.trimmed();
  // Address keywords are only trimmed.
  if (kind != zkPostalCode) return trimmed;
  // "135-080" or "135 080" as the grid shows it; codes of other countries
  // that carry their separator in the data ("100-0001") stay as typed.
  static const QRegularExpression kSeparators(QStringLiteral("[-\\s]"));
  QString bare = trimmed;
  bare.remove(kSeparators);
  // Example: "135-080" becomes "135080" (six digits) and is searched bare; "100-0001" becomes
  // seven digits, so the trimmed original is searched instead.
  if (bare.size() <= 6 && IsAsciiDigits(bare)) return bare;
  return trimmed;
}

ZipCodeSearch::ZipCodeSearch(QObject* parent) : QObject(parent) {}

void ZipCodeSearch::SetConnection(DataConnection* connection) {
  connection_ = connection;
  // Closing empties the rows, so results read through a previous connection are never shown.
  Close();
}

bool ZipCodeSearch::HasData() const {
  if (!connection_ || !connection_->Connected()) return false;
  const auto table = connection_->FindTable(kZipTable);
  if (!table) return false;
  const auto code = connection_->FindColumn(*table, kZipColumns.front());
  if (!code) return false;
  // Selects only the code column with no filter and looks only at whether a first row comes back.
  QSqlQuery q = connection_->Select(connection_->Dialect().Select(*table, {*code}, QString(), {}, {}));
  return q.next();
}

// Any kind other than 1 falls back to a postal-code search.
void ZipCodeSearch::SetKind(int kind) { kind_ = kind == zkAddress ? zkAddress : zkPostalCode; }

void ZipCodeSearch::PrepareByPostalCode(const QString& keyword) {
  SetKind(zkPostalCode);
  keyword_ = keyword.trimmed();
  if (keyword_.isEmpty())
    Close();
  else
    Search();
}

void ZipCodeSearch::PrepareByAddress(const QString& keyword) {
  SetKind(zkAddress);
  keyword_ = keyword.trimmed();
  if (keyword_.isEmpty())
    Close();
  else
    Search();
}

// Emits no signals; Close and Search emit them around it.
void ZipCodeSearch::Reset(Status status) {
  rows_.clear();
  current_ = -1;
  hasMore_ = false;
  usedContains_ = false;
  status_ = status;
}

void ZipCodeSearch::Close() {
  emit AboutToChange();
  Reset(Status::Closed);
  emit Changed();
  emit CurrentChanged();
}

// op picks the filter: 0 none (the whole table in order), 1 begins with, 2 contains anywhere. Rows
// are appended to rows_, which Search has already cleared, and the result tells whether any rows
// are held.
bool ZipCodeSearch::Read(const QString& table, const QStringList& columns, const QString& rowKey,
                         const QString& column, int op, const QString& keyword, const QStringList& order) {
  Filter filter;
  if (op == 1) {
    // "Begins with" as a range of the column's own order, so that the
    // column's index finds the rows of a large table at once: every text
    // that begins with the keyword lies between the keyword and the keyword
    // followed by the last code point, and no other text does.
    filter << FilterTerm{column, FilterTerm::Op::GreaterEqual, keyword, true}
           << FilterTerm{column, FilterTerm::Op::Less, keyword + kLastCodePoint, true};
  }
  if (op == 2) filter << FilterTerm::Contains(column, keyword, true);
  const SqlStatement s =
      connection_->Dialect().Select(table, columns, rowKey, connection_->ResolveFilter(table, filter), order);
  QSqlQuery q = connection_->Select(s);
  while (q.next()) {
    // The check runs only after another row was fetched. With a limit of 1000, rows 1 to 1000 are
    // stored and fetching the 1001st sets hasMore_. A limit of 0 or below reads every row.
    if (rowLimit_ > 0 && static_cast<int>(rows_.size()) >= rowLimit_) {
      hasMore_ = true;
      break;
    }
    TZipRow r;
    const QVariant zip = q.value(1);
    // A null code is kept apart from an empty one, so cZIPCODE can show "" for it.
    r.zipNull = !zip.isValid() || zip.isNull();
    r.ZIPCODE = r.zipNull ? QString() : zip.toString();
    r.SI = q.value(2).toString();
    r.GU = q.value(3).toString();
    r.DONG = q.value(4).toString();
    r.BUNJI = q.value(5).toString();
    r.HO = q.value(6).toString();
    rows_.push_back(std::move(r));
  }
  return !rows_.empty();
}

void ZipCodeSearch::Search() {
  emit AboutToChange();
  // Clearing before the query means a failing search never leaves the previous rows on screen.
  Reset(Status::Closed);
  searchedKind_ = kind_;
  try {
    // A missing or empty table is reported as NoData, not thrown.
    if (!HasData()) {
      status_ = Status::NoData;
    } else {
      DataConnection& c = *connection_;
      const QString table = c.ResolveTable(kZipTable);
      QStringList columns;
      for (const QString& name : kZipColumns) columns << c.ResolveColumn(table, name);
      const QString rowKey = c.Dialect().RowKey(c.Columns(table));
      const bool byTown = searchedKind_ == zkAddress;
      const QString column = byTown ? columns[3] : columns[0];
      const QStringList order = byTown ? QStringList{columns[3], columns[4], columns[5]} : QStringList{columns[0]};
      const QString keyword = NormalizeZipKeyword(searchedKind_, keyword_);
      bool found = false;
      // A keyword that is blank after trimming (possible through SetKeyword) lists the table from
      // the start, up to the row limit.
      if (keyword.isEmpty()) {
        found = Read(table, columns, rowKey, column, 0, keyword, order);
      } else {
        found = Read(table, columns, rowKey, column, 1, keyword, order);
        // The contains query runs only when begins-with found nothing, and usedContains_ records
        // that it supplied the rows.
        if (!found) {
          found = Read(table, columns, rowKey, column, 2, keyword, order);
          usedContains_ = found;
        }
      }
      status_ = found ? Status::Found : Status::NotFound;
      current_ = found ? 0 : -1;
    }
  } catch (...) {
    Reset(Status::Closed);
    emit Changed();
    emit CurrentChanged();
    throw;
  }
  emit Changed();
  emit CurrentChanged();
}

QString ZipCodeSearch::cZIPCODE(int row) const {
  const TZipRow& r = Row(row);
  return r.zipNull ? QString() : ZipCodeDisplay(r.ZIPCODE);
}

QString ZipCodeSearch::cADDRESS(int row) const { return ZipRowAddress(Row(row)); }

void ZipCodeSearch::SetCurrentRow(int row) {
  // An out-of-range row keeps the current row while there are rows and gives -1 when there are
  // none. Example: with 5 rows, SetCurrentRow(9) changes nothing.
  const int next = row >= 0 && row < RowCount() ? row : (RowCount() > 0 ? current_ : -1);
  if (next == current_) return;
  current_ = next;
  emit CurrentChanged();
}

QString ZipCodeSearch::PostalCodeText() const { return current_ >= 0 ? cZIPCODE(current_) : QString(); }

QString ZipCodeSearch::AddressText() const {
  if (current_ < 0) return QString();
  // Uses searchedKind_, not kind_, so changing the kind before the next search leaves the text of
  // the rows shown unchanged.
  return searchedKind_ == zkAddress ? ZipRowTownAddress(Row(current_)) : cADDRESS(current_);
}

}  // namespace ornis
