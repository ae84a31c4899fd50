// The postal-code importer: the korea-post layouts (tab or "|", with or
// without column names, UTF-8 or CP949) and the GeoNames dump; a bad line
// is named and nothing is imported; appending keeps what was there.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/CodePage.h"
#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/postal/PostalDatabase.h"
#include "data/postal/PostalImport.h"
#include "data/postal/ZipCodeSearch.h"

namespace ornis {
namespace {

// Every test gets a fresh temporary directory, and every import in a test goes to the same target,
// so later imports in one test find what earlier ones left there; the target's folder
// "user/postal" is never made by the test itself.
class ZipCodeImportTest : public ::testing::Test {
 protected:
  // The QFile is closed when it goes out of scope at the end of this method, so the bytes are
  // flushed before Import hands the returned path to ImportPostalFile; a failed open is recorded
  // as a test failure, but the path is still returned.
  QString Write(const QByteArray& bytes, const QString& name = QStringLiteral("in.txt")) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // Every row of the target as "ZIPCODE|SI|GU|DONG|BUNJI|HO", in code order.
  QStringList Stored() {
    // A new connection on each call, so each reading sees what the latest import left on disk.
    DataConnection c(QStringLiteral("read"));
    OpenPostalDatabase(c, target);
    ZipCodeSearch s;
    s.SetRowLimit(0);
    s.SetConnection(&c);
    // A blank postal-code keyword selects the whole table, ordered by code.
    s.PrepareByPostalCode(QString());
    s.Search();
    QStringList out;
    for (int i = 0; i < s.RowCount(); ++i) {
      const TZipRow& r = s.Row(i);
      // ZIPCODE is read raw, so an imported "135-513" comes back as "135513", while cZIPCODE would
      // show it with its hyphen.
      out << QStringList{r.ZIPCODE, r.SI, r.GU, r.DONG, r.BUNJI, r.HO}.join(QLatin1Char('|'));
    }
    return out;
  }
  // Returns the importer's message for a DataError, or an empty string on success; any other
  // exception is left to fail the test. Each progress report is kept as "rows/total".
  QString Import(const QByteArray& bytes, PostalFormat format, bool append = false) {
    PostalImportOptions o;
    o.format = format;
    o.append = append;
    o.progress = [this](qint64 rows, qint64 total) { progress << QStringLiteral("%1/%2").arg(rows).arg(total); };
    try {
      ImportPostalFile(Write(bytes), target, o);
    } catch (const DataError& e) {
      return e.Message();
    }
    return QString();
  }
  // dir is declared before target, so it is built first and target's initializer can call
  // dir.filePath on it.
  QTemporaryDir dir;
  QString target = dir.filePath(QStringLiteral("user/postal/Postal.sqlite"));
  QStringList progress;
};

TEST_F(ZipCodeImportTest, KoreaPostLayouts) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList stored;
  };
  const QByteArray cp949 = CodePage(CodePageId::CP949).Encode(
      QStringLiteral("135-080|서울|강남구|역삼동|||\r\n472-800|경기|남양주시|화도읍|가곡리|산 1~50||\r\n"));
  // First case traced: the BOM and the blank line are skipped, and SEQ is dropped. ST_BUNJI 635
  // and ED_BUNJI 659 become BUNJI "635~659", and an equal pair such as 12 and 12 becomes just
  // "12". BLDG with ST_DONG..ED_DONG becomes HO "개나리아파트 1~6", and RI is joined to DONG with a
  // space ("조치원읍 원리"). Rows come back in code order, not file order.
  const Case cases[] = {
      {"tabs, column names, ranges",
       QByteArrayLiteral("\xEF\xBB\xBFZIPCODE\tSIDO\tGUGUN\tDONG\tRI\tST_BUNJI\tED_BUNJI\tBLDG\tST_DONG\tED_DONG\tSEQ\n"
                         "135-513\t서울\t강남구\t역삼2동\t\t\t\t개나리아파트\t1\t6\t7\n"
                         "\n"
                         "135081\t서울\t강남구\t역삼1동\t\t635\t659\t\t\t\t8\n"
                         "339-801\t세종\t\t조치원읍\t원리\t12\t12\t\t\t\t9\n"),
       {"135081|서울|강남구|역삼1동|635~659|", "135513|서울|강남구|역삼2동||개나리아파트 1~6",
        "339801|세종||조치원읍 원리|12|"}},
      {"Korean column names, pipes",
       QByteArray("우편번호|시도|시군구|읍면동|리|번지|아파트/건물명\n06236|서울|강남구|역삼동|||\n"),
       {"06236|서울|강남구|역삼동||"}},
      {"no column names, CP949, CR LF, a trailing separator", cp949,
       {"135080|서울|강남구|역삼동||", "472800|경기|남양주시|화도읍 가곡리|산 1~50|"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No append flag, so each case replaces the rows of the case before it.
    EXPECT_EQ(Import(c.bytes, PostalFormat::KoreaPost), QString());
    EXPECT_EQ(Stored(), c.stored);
  }
  DataConnection c(QStringLiteral("info"));
  const PostalInfo info = OpenPostalDatabase(c, target);
  EXPECT_FALSE(info.sample);
  // An imported database is not a sample, and it records the input file's name with the format
  // name.
  EXPECT_EQ(info.source, QStringLiteral("in.txt (korea-post)"));
}

// GeoNames fields traced on the German line: field 2 (Berlin) becomes DONG and field 3 becomes SI.
// Fields 5 and 7 are joined with a space into GU. The country code and the coordinates are not
// among the six columns shown, and an empty last field (the Japanese line) is accepted.
TEST_F(ZipCodeImportTest, GeoNamesLayout) {
  const QByteArray bytes =
      "KR\t03051\tJongno-gu\tSeoul\t11\tJongno-gu\t110\t\t\t37.5800\t126.9830\t4\n"
      "DE\t10115\tBerlin\tBerlin\tBE\tKreisfreie Stadt Berlin\t00\tBerlin, Stadt\t11000\t52.5323\t13.3846\t6\n"
      "JP\t100-0001\tChiyoda\tTokyo To\t40\tChiyoda Ku\t1864529\t\t\t35.6895\t139.6917\t\n";
  EXPECT_EQ(Import(bytes, PostalFormat::GeoNames), QString());
  // The order is text order: "100-0001" sorts before "10115" because '-' sorts before '1'.
  EXPECT_EQ(Stored(), (QStringList{"03051|Seoul|Jongno-gu|Jongno-gu||", "100-0001|Tokyo To|Chiyoda Ku|Chiyoda||",
                                   "10115|Berlin|Kreisfreie Stadt Berlin Berlin, Stadt|Berlin||"}));
  // The foreign code is found as typed, hyphen and all.
  DataConnection c(QStringLiteral("geo"));
  OpenPostalDatabase(c, target);
  ZipCodeSearch s;
  s.SetConnection(&c);
  // The eight-character foreign code is searched as typed, hyphen included, and
  // PrepareByPostalCode runs the search itself.
  s.PrepareByPostalCode(QStringLiteral("100-0001"));
  ASSERT_EQ(s.RowCount(), 1);
  EXPECT_EQ(s.AddressText(), QStringLiteral("Tokyo To Chiyoda Ku Chiyoda"));
}

// A bad line anywhere: the message names it and the previous data stays.
TEST_F(ZipCodeImportTest, BadLineImportsNothingAndIsNamed) {
  // One row is stored first, so each failing case can be compared with it afterwards.
  ASSERT_EQ(Import("135080\t서울\t강남구\t역삼동\n", PostalFormat::KoreaPost), QString());
  const QStringList before = Stored();
  struct Case {
    PostalFormat format;
    QByteArray bytes;
    const char* message;
  } const cases[] = {
      {PostalFormat::KoreaPost, "135080\t서울\t강남구\t삼성동\n1350\t서울\t강남구\t대치동\n",
       "line 2: the postal code '1350' is not five or six digits"},
      {PostalFormat::KoreaPost, "135080\t서울\t강남구\t삼성동\n\n135090\t서울\t강남구\n",
       "line 3: 3 fields where 4 are expected"},
      {PostalFormat::KoreaPost, "135080|서울|강남구||\n", "line 1: the town (DONG) is empty"},
      {PostalFormat::KoreaPost, "ZIPCODE|SIDO|DONG\n135-080|서울|역삼동\n135-0800|서울|역삼동\n",
       "line 3: the postal code '135-0800' is not five or six digits"},
      {PostalFormat::KoreaPost, "SIDO|GUGUN|DONG\n서울|강남구|역삼동\n", "line 1: the column names have no ZIPCODE"},
      {PostalFormat::KoreaPost, "135080|서울\n", "line 1: 2 fields; a list without column names has 4 to 7 "
                                                 "(ZIPCODE, SIDO, GUGUN, DONG, RI, BUNJI, BLDG)"},
      {PostalFormat::KoreaPost, "135080|서울|강남구|" + QByteArray(181, 'x') + "\n",
       "line 1: the DONG text is longer than 180 characters"},
      {PostalFormat::KoreaPost, "\n \n", "the file holds no postal codes"},
      {PostalFormat::GeoNames, "KR\t03051\tJongno-gu\tSeoul\t11\tJongno-gu\t110\t\t\t37.58\t126.98\t4\nKR\t03052\n",
       "line 2: 2 fields where 12 are expected"},
      {PostalFormat::GeoNames, "kr\t03051\tJongno-gu\tSeoul\t11\tJongno-gu\t110\t\t\t37.58\t126.98\t4\n",
       "line 1: the country code 'kr' is not two capital letters"},
      {PostalFormat::GeoNames, "KR\t03051\tJongno-gu\tSeoul\t11\tJongno-gu\t110\t\t\tnorth\t126.98\t4\n",
       "line 1: the coordinate 'north' is not a number"},
      {PostalFormat::GeoNames, "KR\t\tJongno-gu\tSeoul\t11\tJongno-gu\t110\t\t\t37.58\t126.98\t4\n",
       "line 1: the postal code is empty"},
      {PostalFormat::GeoNames, "KR\t03051\t\xB1\xE2\tSeoul\t11\tJongno-gu\t110\t\t\t37.58\t126.98\t4\n",
       "line 1: the text is not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Progress is cleared before each case, so a report made before the failure would show up.
    progress.clear();
    EXPECT_EQ(Import(c.bytes, c.format), QString::fromUtf8(c.message));
    // A failed import leaves the earlier rows exactly as they were: it is all or nothing.
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(progress.isEmpty());
  }
  // Nothing is left beside the target either.
  EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("Postal.sqlite")});
}

TEST_F(ZipCodeImportTest, AppendKeepsTheRowsAndTellsProgress) {
  ASSERT_EQ(Import("135080\t서울\t강남구\t역삼동\n", PostalFormat::KoreaPost), QString());
  progress.clear();
  // Appending takes another format into the same target; the rows kept from the earlier import
  // stay.
  ASSERT_EQ(Import("KR\t03051\tJongno-gu\tSeoul\t11\tJongno-gu\t110\t\t\t37.58\t126.98\t4\n", PostalFormat::GeoNames,
                   true),
            QString());
  EXPECT_EQ(Stored(), (QStringList{"03051|Seoul|Jongno-gu|Jongno-gu||", "135080|서울|강남구|역삼동||"}));
  // There is exactly one report, and its 2 matches the kept row plus the new one.
  EXPECT_EQ(progress, QStringList{QStringLiteral("2/2")});
  DataConnection c(QStringLiteral("info"));
  // Appending adds the new source to the recorded one, in import order, separated by "; ".
  EXPECT_EQ(OpenPostalDatabase(c, target).source, QStringLiteral("in.txt (korea-post); in.txt (geonames)"));
  // Without --append the file replaces the data.
  ASSERT_EQ(Import("06236|서울|강남구|역삼동\n", PostalFormat::KoreaPost), QString());
  EXPECT_EQ(Stored(), QStringList{QStringLiteral("06236|서울|강남구|역삼동||")});
}

TEST(PostalFormats, Names) {
  EXPECT_EQ(PostalFormatFromName(QStringLiteral("korea-post")), PostalFormat::KoreaPost);
  EXPECT_EQ(PostalFormatFromName(QStringLiteral("GeoNames")), PostalFormat::GeoNames);
  // An unknown name yields nullopt rather than throwing; "GeoNames" is accepted in mixed case.
  EXPECT_EQ(PostalFormatFromName(QStringLiteral("csv")), std::nullopt);
}

}  // namespace
}  // namespace ornis
