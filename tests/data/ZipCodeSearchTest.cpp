// The postal-code search: computed columns, the query rules (prefix, then
// contains anywhere, in the kind's order), keywords that look like SQL,
// the texts handed back, the row limit, missing data, and which postal
// database is used.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/postal/PostalDatabase.h"
#include "data/postal/PostalImport.h"
#include "data/postal/ZipCodeSearch.h"

namespace ornis {
namespace {

// Builds a row from UTF-8 literals; BUNJI and HO default to empty.
TZipRow Z(const char* zip, const char* si, const char* gu, const char* dong, const char* bunji = "",
          const char* ho = "") {
  TZipRow r;
  r.ZIPCODE = QString::fromUtf8(zip);
  r.SI = QString::fromUtf8(si);
  r.GU = QString::fromUtf8(gu);
  r.DONG = QString::fromUtf8(dong);
  r.BUNJI = QString::fromUtf8(bunji);
  r.HO = QString::fromUtf8(ho);
  return r;
}

// Each test writes its own database into a fresh directory, then points the search at it through
// Open.
class ZipCodeSearchTest : public ::testing::Test {
 protected:
  // PostalInfo{} marks the written database as not a sample; the search keeps a pointer to conn,
  // which lives as long as the fixture.
  void Open(const std::vector<TZipRow>& rows) {
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Postal.sqlite"));
    WritePostalDatabase(path, rows, PostalInfo{});
    OpenPostalDatabase(conn, path);
    search.SetConnection(&conn);
  }
  // Codes uses cZIPCODE, the displayed form ("135-080"), while Towns reads the raw DONG and BUNJI.
  QStringList Codes() const {
    QStringList out;
    for (int i = 0; i < search.RowCount(); ++i) out << search.cZIPCODE(i);
    return out;
  }
  QStringList Towns() const {
    QStringList out;
    for (int i = 0; i < search.RowCount(); ++i) out << search.Row(i).DONG + QLatin1Char('/') + search.Row(i).BUNJI;
    return out;
  }
  // Members are destroyed in reverse order, so search goes before the conn it points to, and conn
  // before the directory holding its file is removed.
  QTemporaryDir dir;
  DataConnection conn{QStringLiteral("postal")};
  ZipCodeSearch search;
};

// Rows stored out of order, so that every order below is the query's.
std::vector<TZipRow> Rows() {
  return {
      Z("135081", "서울", "강남구", "역삼1동", "660", "1~6"),
      Z("135080", "서울", "강남구", "역삼동"),
      Z("135082", "서울", "강남구", "역삼1동", "635"),
      Z("06236", "서울", "강남구", "역삼동"),
      Z("612020", "부산", "해운대구", "우동"),
      Z("339800", "세종", "", "조치원읍", "", ""),
      Z("135090", "서울", "강남구", "삼성동"),
      Z("463400", "경기", "성남시 분당구", "삼평동"),
  };
}

// ZipCodeDisplay trims the value and adds a hyphen only to six-character, all-digit codes: "
// 135080 " becomes "135" + "-" + "080". A null value gives an empty string.
TEST(ZipCodeTexts, ComputedZipCodeAndAddress) {
  struct Case {
    QVariant stored;
    const char* shown;
  } const codes[] = {
      {QStringLiteral("135080"), "135-080"},  // six digits: 3 + "-" + 3
      {QStringLiteral("06236"), "06236"},     // five-digit codes have no hyphen
      {QVariant(), ""},                       // null
      {QStringLiteral(" 135080 "), "135-080"},
      {QStringLiteral("1350801"), "1350801"},  // seven: left alone
      {QStringLiteral("AD100"), "AD100"},
      {QStringLiteral("13508A"), "13508A"},    // six, not all digits
  };
  for (const Case& c : codes) {
    SCOPED_TRACE(c.stored.toString().toStdString());
    EXPECT_EQ(ZipCodeDisplay(c.stored), QString::fromUtf8(c.shown));
  }
  // Only the parts that are there, one space apart: Sejong has no gu and
  // many rows no building range.
  EXPECT_EQ(ZipRowAddress(Z("339800", "세종", "", "조치원읍", "", "")), QStringLiteral("세종 조치원읍"));
  // Each part is trimmed, inner runs of spaces are cut to one ("역삼  1동" becomes "역삼 1동"), and a
  // blank BUNJI such as "  " is left out along with its space.
  EXPECT_EQ(ZipRowAddress(Z("135081", "서울", "강남구 ", " 역삼1동", "660", "")), QStringLiteral("서울 강남구 역삼1동 660"));
  EXPECT_EQ(ZipRowAddress(Z("1", "서울", "강남구", "역삼  1동", "  ", "1~6")), QStringLiteral("서울 강남구 역삼 1동 1~6"));
  // The town address stops at DONG, dropping BUNJI "660" and HO "1~6".
  EXPECT_EQ(ZipRowTownAddress(Z("135081", "서울", "강남구", "역삼1동", "660", "1~6")), QStringLiteral("서울 강남구 역삼1동"));
}

// For kind 0, the expected results show spaces and hyphens removed from "135-080" and "135 080",
// but "100-0001" and "AD 100" kept as typed. Kind 1 only trims.
TEST(ZipCodeTexts, KeywordAsTheGridShowsIt) {
  struct Case {
    int kind;
    const char* typed;
    const char* searched;
  } const cases[] = {
      {0, " 135-080 ", "135080"}, {0, "135 080", "135080"}, {0, "135-", "135"},
      {0, "100-0001", "100-0001"},  // a foreign code keeps its own hyphen
      {0, "AD 100", "AD 100"},      {1, " 역삼-1 ", "역삼-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(NormalizeZipKeyword(c.kind, QString::fromUtf8(c.typed)), QString::fromUtf8(c.searched));
  }
}

// The contains query is used only when the prefix query finds nothing: no DONG begins with "동", so
// all seven names containing it are listed, which leaves out 조치원읍. "역삼1동" sorts before "역삼동"
// because '1' comes before '동'. "135-08" is searched as "13508", and "0" matches only "06236" as a
// prefix.
TEST_F(ZipCodeSearchTest, PrefixThenContainsInTheKindsOrder) {
  Open(Rows());
  struct Case {
    int kind;
    const char* keyword;
    QStringList expected;  // codes (kind 0) or DONG/BUNJI (kind 1)
    bool contains;
  } const cases[] = {
      // Kind 1: DONG begins with the keyword, ordered by DONG, BUNJI, HO.
      {1, "역삼", {"역삼1동/635", "역삼1동/660", "역삼동/", "역삼동/"}, false},
      // Only inside names: the contains query, same order.
      {1, "삼동", {"역삼동/", "역삼동/"}, true},
      {1, "동", {"삼성동/", "삼평동/", "역삼1동/635", "역삼1동/660", "역삼동/", "역삼동/", "우동/"}, true},
      // Kind 0: ZIPCODE begins with it, in code order.
      {0, "135", {"135-080", "135-081", "135-082", "135-090"}, false},
      {0, "135-08", {"135-080", "135-081", "135-082"}, false},
      {0, "0", {"06236"}, false},
      {0, "20", {"612-020"}, true},
      {0, "236", {"06236"}, true},
      {1, "없는동", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    search.SetKind(c.kind);
    search.SetKeyword(QString::fromUtf8(c.keyword));
    search.Search();
    EXPECT_EQ(c.kind == 0 ? Codes() : Towns(), c.expected);
    EXPECT_EQ(search.UsedContains(), c.contains);
    EXPECT_EQ(search.GetStatus(), c.expected.isEmpty() ? ZipCodeSearch::Status::NotFound : ZipCodeSearch::Status::Found);
    // After a search the first row is current, or -1 when there are none.
    EXPECT_EQ(search.CurrentRow(), c.expected.isEmpty() ? -1 : 0);
  }
}

// A blank keyword is searched again after only the kind changes, so both kinds list every row,
// each in its own order.
TEST_F(ZipCodeSearchTest, EmptyOrBlankKeywordListsTheWholeTable) {
  Open(Rows());
  for (const char* blank : {"", "   ", "\t"}) {
    SCOPED_TRACE(blank);
    search.SetKind(zkAddress);
    search.SetKeyword(QString::fromUtf8(blank));
    search.Search();
    EXPECT_EQ(Towns(), (QStringList{"삼성동/", "삼평동/", "역삼1동/635", "역삼1동/660", "역삼동/", "역삼동/", "우동/",
                                    "조치원읍/"}));
    search.SetKind(zkPostalCode);
    search.Search();
    EXPECT_EQ(Codes(), (QStringList{"06236", "135-080", "135-081", "135-082", "135-090", "339-800", "463-400",
                                    "612-020"}));
  }
}

// Characters that mean something to SQL or to pattern matching are only
// themselves; a character outside the BMP is one character.
TEST_F(ZipCodeSearchTest, KeywordsThatLookLikeSql) {
  Open({Z("100001", "서울", "중구", "50%동"), Z("100002", "서울", "중구", "A_B동"), Z("100003", "서울", "중구", "O'Neil"),
        Z("100004", "서울", "중구", "[가]동"), Z("100005", "서울", "중구", "가나동"), Z("100006", "서울", "중구", "AxB동"),
        Z("100007", "서울", "중구", "𠀋동"), Z("100008", "서울", "중구", "𠀋𠀋리"), Z("100009", "서울", "중구", "%시작")});
  // The rows show each character taken literally. "%" as a prefix matches only "%시작". "_" finds
  // "A_B동" but not "AxB동". "[가]" does not match "가나동". "𠀋", a surrogate pair, matches both names
  // that begin with it.
  struct Case {
    const char* keyword;
    QStringList expected;
    bool contains;
  } const cases[] = {
      {"%", {"%시작/"}, false},
      {"50%", {"50%동/"}, false},
      {"_", {"A_B동/"}, true},
      {"A_", {"A_B동/"}, false},
      {"'", {"O'Neil/"}, true},
      {"O'", {"O'Neil/"}, false},
      {"[", {"[가]동/"}, false},
      {"[가]", {"[가]동/"}, false},
      {"가]", {"[가]동/"}, true},
      {"𠀋", {"𠀋동/", "𠀋𠀋리/"}, false},
      {"𠀋동", {"𠀋동/"}, false},
      {"𠀋리", {"𠀋𠀋리/"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    search.SetKind(zkAddress);
    search.SetKeyword(QString::fromUtf8(c.keyword));
    // A quote in the keyword must not break the query.
    ASSERT_NO_THROW(search.Search());
    EXPECT_EQ(Towns(), c.expected);
    EXPECT_EQ(search.UsedContains(), c.contains);
  }
}

// The texts depend on the kind the rows were found with. The address kind gives the town address
// ending at the dong, and the postal-code kind gives the full address.
TEST_F(ZipCodeSearchTest, TextsHandedBackFollowTheKindTheRowsWereFoundWith) {
  Open(Rows());
  search.PrepareByAddress(QStringLiteral("  역삼1  "));
  EXPECT_EQ(search.Keyword(), QStringLiteral("역삼1"));
  ASSERT_EQ(search.RowCount(), 2);
  // The two "역삼1" rows are ordered by BUNJI: row 0 is 635 (135-082), and row 1 is 660 (135-081).
  search.SetCurrentRow(1);
  EXPECT_EQ(search.PostalCodeText(), QStringLiteral("135-081"));
  EXPECT_EQ(search.AddressText(), QStringLiteral("서울 강남구 역삼1동"));  // stops at the dong
  // Switching the kind afterwards changes nothing about these rows.
  search.SetKind(zkPostalCode);
  EXPECT_EQ(search.AddressText(), QStringLiteral("서울 강남구 역삼1동"));

  search.PrepareByPostalCode(QStringLiteral("135-081"));
  ASSERT_EQ(search.RowCount(), 1);
  EXPECT_EQ(search.PostalCodeText(), QStringLiteral("135-081"));
  EXPECT_EQ(search.AddressText(), QStringLiteral("서울 강남구 역삼1동 660 1~6"));  // the full row
  search.SetKind(zkAddress);
  EXPECT_EQ(search.AddressText(), QStringLiteral("서울 강남구 역삼1동 660 1~6"));

  search.PrepareByPostalCode(QStringLiteral("339"));
  // A single Sejong row has an empty GU, and the address leaves no gap for it.
  EXPECT_EQ(search.AddressText(), QStringLiteral("세종 조치원읍"));

  // Nothing found, and an empty keyword closes the result: empty texts.
  search.PrepareByPostalCode(QStringLiteral("999"));
  EXPECT_EQ(search.GetStatus(), ZipCodeSearch::Status::NotFound);
  EXPECT_EQ(search.PostalCodeText(), QString());
  EXPECT_EQ(search.AddressText(), QString());
  search.PrepareByAddress(QStringLiteral("역삼"));
  // Preparing with a blank keyword closes the earlier result, unlike Search with a blank keyword,
  // which lists the whole table.
  search.PrepareByAddress(QStringLiteral("  "));
  EXPECT_EQ(search.GetStatus(), ZipCodeSearch::Status::Closed);
  EXPECT_EQ(search.RowCount(), 0);
  EXPECT_EQ(search.PostalCodeText(), QString());
  EXPECT_EQ(search.AddressText(), QString());
  // A current row outside the result is not taken.
  search.PrepareByAddress(QStringLiteral("역삼"));
  // An out-of-range row is ignored, and the current row stays 0.
  search.SetCurrentRow(99);
  EXPECT_EQ(search.CurrentRow(), 0);
}

TEST_F(ZipCodeSearchTest, ALargeResultStopsAtTheLimitAndSaysThereIsMore) {
  std::vector<TZipRow> rows;
  for (int i = 0; i < 25; ++i)
    rows.push_back(Z(QStringLiteral("1%1").arg(i, 5, 10, QLatin1Char('0')).toUtf8().constData(), "서울", "중구", "동"));
  Open(rows);
  search.SetRowLimit(10);
  search.PrepareByPostalCode(QStringLiteral("1"));
  EXPECT_EQ(search.RowCount(), 10);
  EXPECT_TRUE(search.HasMore());
  // The first 10 in code order end at "100009", shown as "100-009".
  EXPECT_EQ(search.cZIPCODE(9), QStringLiteral("100-009"));
  search.PrepareByPostalCode(QStringLiteral("10002"));
  EXPECT_EQ(search.RowCount(), 5);
  // Five rows fit under the limit, so HasMore is false.
  EXPECT_FALSE(search.HasMore());
  search.SetRowLimit(25);
  search.PrepareByPostalCode(QStringLiteral("1"));
  EXPECT_EQ(search.RowCount(), 25);
  // A limit exactly equal to the count gives no HasMore: it reports only rows beyond the limit.
  EXPECT_FALSE(search.HasMore());
}

// No table, an empty table or no connection: "no data", not an engine error.
TEST_F(ZipCodeSearchTest, MissingOrEmptyTableIsNoData) {
  // An empty table gives NoData for both kinds rather than NotFound.
  Open({});
  for (int kind : {0, 1}) {
    search.SetKind(kind);
    search.SetKeyword(QStringLiteral("1"));
    ASSERT_NO_THROW(search.Search());
    EXPECT_EQ(search.GetStatus(), ZipCodeSearch::Status::NoData);
    EXPECT_FALSE(search.HasData());
  }
  const QString other = dir.filePath(QStringLiteral("other.sqlite"));
  // A valid data file holding no postal table.
  CreateDataFileAtomically(other, kDataFileApplicationId, kDataFileVersion, nullptr);
  DataConnection noTable(QStringLiteral("no-table"));
  noTable.Open(other, true);
  search.SetConnection(&noTable);
  ASSERT_NO_THROW(search.Search());
  EXPECT_EQ(search.GetStatus(), ZipCodeSearch::Status::NoData);
  // A null connection is accepted and also reports NoData.
  search.SetConnection(nullptr);
  ASSERT_NO_THROW(search.Search());
  EXPECT_EQ(search.GetStatus(), ZipCodeSearch::Status::NoData);
  EXPECT_EQ(search.PostalCodeText(), QString());
}

TEST(PostalDatabases, InstalledSampleIsMarkedAndSearchable) {
  DataConnection conn(QStringLiteral("installed"));
  // ORNIS_POSTAL_DATABASE is a path supplied to the build; the database there opens read-only and
  // is marked as a sample.
  const PostalInfo info = OpenPostalDatabase(conn, QStringLiteral(ORNIS_POSTAL_DATABASE));
  EXPECT_TRUE(info.sample);
  EXPECT_TRUE(conn.ReadOnly());
  ZipCodeSearch search;
  search.SetConnection(&conn);
  EXPECT_TRUE(search.HasData());
  search.PrepareByAddress(QStringLiteral("역삼"));
  ASSERT_GT(search.RowCount(), 0);
  EXPECT_EQ(search.Row(0).DONG.left(2), QStringLiteral("역삼"));
}

TEST(PostalDatabases, TheUsersDatabaseTakesPrecedence) {
  QTemporaryDir dir;
  const QString home = dir.filePath(QStringLiteral("home"));
  const QString installed = InstalledPostalDatabase(home);
  const QString user = dir.filePath(QStringLiteral("user/Postal.sqlite"));
  // With neither file present, the path chosen is empty.
  EXPECT_EQ(ChoosePostalDatabase(home, user).path, QString());
  WritePostalDatabase(installed, {Z("135080", "서울", "강남구", "역삼동")}, PostalInfo{true, QStringLiteral("sample")});
  EXPECT_EQ(ChoosePostalDatabase(home, user).path, installed);
  EXPECT_FALSE(ChoosePostalDatabase(home, user).userLevel);
  // A user's file that is not a database does not hide the installed one.
  QDir().mkpath(dir.filePath(QStringLiteral("user")));
  QFile junk(user);
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a database");
  junk.close();
  // A user file that is not a database is skipped, and the installed one is still chosen.
  EXPECT_EQ(ChoosePostalDatabase(home, user).path, installed);
  WritePostalDatabase(user, {Z("06236", "서울", "강남구", "역삼동")}, PostalInfo{});
  const PostalChoice choice = ChoosePostalDatabase(home, user);
  EXPECT_EQ(choice.path, user);
  // A valid user database wins, and it is flagged as user-level.
  EXPECT_TRUE(choice.userLevel);
}

}  // namespace
}  // namespace ornis
