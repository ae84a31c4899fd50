#pragma once
// The postal-code search without a window: the rows of TAZIP that a kind and
// a keyword select, with the computed columns cZIPCODE and cADDRESS, a
// current row and the two texts handed back to the record forms.
//
// Search kind 0 looks in ZIPCODE (in code order), kind 1 in DONG (ordered by
// DONG, BUNJI, HO). An empty keyword lists the table; otherwise the rows
// whose column begins with the keyword, and when there are none, those that
// contain it anywhere. The keyword is always a bound value.
//
// At most RowLimit() rows are read (1,000 by default); HasMore() tells that
// the search found more, so that a large table never loads whole.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <vector>

#include "data/DataConnection.h"

namespace ornis {


enum TZipSearchKind { zkPostalCode = 0, zkAddress = 1 };

// One row of TAZIP (null columns read as empty texts; zipNull tells a null code).
struct TZipRow {
  QString ZIPCODE;
  QString SI;
  QString GU;
  QString DONG;
  QString BUNJI;
  QString HO;
  bool zipNull = false;
};

// cZIPCODE: a six-digit code as "123-456"; any other code as stored
// (five-digit codes have no hyphen); null gives "".
QString ZipCodeDisplay(const QVariant& zipcode);
// The non-empty parts, each with its spaces tidied, joined by single spaces.
QString JoinAddressParts(const QStringList& parts);
// cADDRESS: SI GU DONG BUNJI HO.
QString ZipRowAddress(const TZipRow& row);
// The address up to the town: SI GU DONG.
QString ZipRowTownAddress(const TZipRow& row);
// The keyword as it is searched: trimmed; for kind 0, a code typed as the
// grid shows it ("135-080", "135 080") loses its separators.
QString NormalizeZipKeyword(int kind, const QString& keyword);

class ZipCodeSearch : public QObject {
  Q_OBJECT

 public:
  enum class Status {
    Closed,     // no search run since the result was closed
    Found,      // rows found
    NotFound,   // the search found nothing
    NoData,     // there is no postal-code table, or it is empty
  };
  static constexpr int kDefaultRowLimit = 1000;

  explicit ZipCodeSearch(QObject* parent = nullptr);

  // The connection whose TAZIP is searched (null: no data). Closes the result.
  void SetConnection(DataConnection* connection);
  DataConnection* Connection() const { return connection_; }
  // True when the connection has a TAZIP with at least one row.
  bool HasData() const;

  // Rows read at most per search (0: no limit).
  void SetRowLimit(int limit) { rowLimit_ = limit; }
  int RowLimit() const { return rowLimit_; }

  // The kind and keyword the next Search uses.
  void SetKind(int kind);
  int Kind() const { return kind_; }
  void SetKeyword(const QString& keyword) { keyword_ = keyword; }
  const QString& Keyword() const { return keyword_; }

  // Kind 0 / 1 and the trimmed keyword; searches at once when the keyword is
  // not empty, otherwise closes the result.
  void PrepareByPostalCode(const QString& keyword);
  void PrepareByAddress(const QString& keyword);

  // Runs the search with Kind() and Keyword(). Engine errors other than a
  // missing or empty table propagate as DataError (the result is then closed).
  void Search();
  void Close();

  Status GetStatus() const { return status_; }
  // The kind the current rows were found with.
  int SearchedKind() const { return searchedKind_; }
  // True when the result stopped at RowLimit() rows with more to come.
  bool HasMore() const { return hasMore_; }
  // True when the rows came from the contains-anywhere query.
  bool UsedContains() const { return usedContains_; }

  int RowCount() const { return static_cast<int>(rows_.size()); }
  const TZipRow& Row(int row) const { return rows_.at(static_cast<size_t>(row)); }
  QString cZIPCODE(int row) const;
  QString cADDRESS(int row) const;

  // The current row (-1 when there is no result).
  int CurrentRow() const { return current_; }
  void SetCurrentRow(int row);

  // cZIPCODE of the current row, or "" without one.
  QString PostalCodeText() const;
  // With the kind the rows were found with: kind 1 SI GU DONG, kind 0
  // cADDRESS; "" without a current row.
  QString AddressText() const;

 signals:
  void AboutToChange();   // the rows are about to be replaced
  void Changed();         // new rows (or none)
  void CurrentChanged();  // the current row moved

 private:
  bool Read(const QString& table, const QStringList& columns, const QString& rowKey, const QString& column,
            int op, const QString& keyword, const QStringList& order);
  void Reset(Status status);

  QPointer<DataConnection> connection_;
  int rowLimit_ = kDefaultRowLimit;
  int kind_ = zkPostalCode;
  QString keyword_;
  Status status_ = Status::Closed;
  int searchedKind_ = zkPostalCode;
  bool hasMore_ = false;
  bool usedContains_ = false;
  std::vector<TZipRow> rows_;
  int current_ = -1;
};

}  // namespace ornis
