// Conversion of foreign tables into data files: the three modes, the values
// compared with the source, and the failures that must leave nothing behind.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "ConvertSupport.h"
#include "core/CodePage.h"
#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/MdbFile.h"
#include "data/import/ConvertDataFile.h"
#include "support/TestSupport.h"

namespace ornis {
namespace {

using test::Col;
using test::ConvertedFile;
using test::FileBytes;
using test::MemoryTables;
using test::ReadConvertedFile;

// Written over a target before a conversion that must fail, so ExpectNothingLeft can check
// afterwards that exactly these bytes are still there.
const QString kOldTarget = QStringLiteral("an older file that must survive");

// Compares a source value with what the data file gave back: an invalid or null variant only
// matches another; numbers compare as doubles, so a source Integer 1 equals a stored 1.0;
// date-times and booleans compare by value and anything else by its text.
bool SameValue(const QVariant& source, const QVariant& target) {
  const bool sNull = !source.isValid() || source.isNull();
  const bool tNull = !target.isValid() || target.isNull();
  if (sNull || tNull) return sNull == tNull;
  switch (source.typeId()) {
    case QMetaType::QDateTime: return target.toDateTime() == source.toDateTime();
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int: return target.toDouble() == source.toDouble();
    case QMetaType::Bool: return target.toBool() == source.toBool();
    default: return target.toString() == source.toString();
  }
}

// Every row of a source table equals the members of one group, column by column.
void ExpectSameRows(const TableSource& source, const QString& table, const ConvertedFile& file, qint64 groupNo) {
  const QList<ColumnInfo> cols = source.Columns(table);
  // All source rows are read first, then the members of the given group are taken in file order
  // and paired with them by position.
  QList<QVariantList> rows;
  source.ReadRows(table, [&](const QVariantList& r) {
    rows << r;
    return true;
  });
  QList<const ConvertedFile::Member*> members;
  for (const auto& m : file.members)
    if (m.groupNo == groupNo) members << &m;
  ASSERT_EQ(members.size(), rows.size());
  for (int r = 0; r < rows.size(); ++r) {
    // Every converted member comes out unchecked.
    EXPECT_FALSE(members[r]->checked);
    for (int c = 0; c < cols.size(); ++c) {
      // The target column is looked up under the name UnreservedFieldName gives for the source
      // name, so a source column whose name is reserved is still found.
      const int t = file.ColumnIndex(UnreservedFieldName(cols[c].name));
      ASSERT_GE(t, 0) << cols[c].name.toStdString();
      // value() rather than [] turns a missing entry into an invalid variant, which SameValue
      // treats as null, instead of reading past the end.
      EXPECT_TRUE(SameValue(rows[r].value(c), members[r]->values.value(t)))
          << table.toStdString() << " row " << r + 1 << " column " << cols[c].name.toStdString() << ": "
          << rows[r].value(c).toString().toStdString() << " / " << members[r]->values.value(t).toString().toStdString();
    }
  }
}

// Gives each test a fresh temporary folder; targets are made inside it so ExpectNothingLeft can
// list everything left beside them.
class ConvertTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Writes raw bytes, so the CSV fixtures keep their byte order mark and CRLF line ends exactly.
  void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The target must be as it was before: absent, or the old bytes.
  void ExpectNothingLeft(const QString& target, bool hadOld) {
    // FileBytes gives empty bytes for a missing file, so without an old file this check alone
    // would also pass for an empty file left behind; the exists check tells the two apart.
    EXPECT_EQ(FileBytes(target), hadOld ? kOldTarget.toUtf8() : QByteArray());
    EXPECT_EQ(QFileInfo::exists(target), hadOld);
    // No temporary file beside it either.
    const QStringList left = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : left)
      EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
  }
  QTemporaryDir dir_;
};

// Mode 3 with options.table set converts just that table; the progress callback keeps every report
// so their order can be checked afterwards.
TEST_F(ConvertTest, NwindCustomersWholeWithProgress) {
  const QString source = test::SharedFixture("mdb/nwind.mdb");
  const QString target = Path("customers.sqlite");
  ConvertOptions o;
  o.table = QStringLiteral("Customers");
  QList<ConvertProgress> seen;
  o.progress = [&](const ConvertProgress& p) { seen << p; };
  const ConvertResult r = ConvertDataFile(source, target, 3, o);
  ASSERT_TRUE(r.ok) << r.reason.toStdString();
  EXPECT_EQ(r.groups, 1);
  // The fixture's Customers table has 91 rows, the same number the first progress report gives as
  // rowsTotal.
  EXPECT_EQ(r.rows, 91);
  const ConvertedFile file = ReadConvertedFile(target);
  ASSERT_EQ(file.groups.size(), 1);
  EXPECT_EQ(file.groups[0].second, "Customers");
  // Jet 3 texts are read in the program's code page, as the conversion reads them.
  MdbFile mdb(source, Jet3Charset(DefaultCodePage()));
  // The target's data columns must match the source columns in name and in order.
  QStringList names;
  for (const ColumnInfo& c : mdb.Columns("Customers")) names << c.name;
  EXPECT_EQ(file.ColumnNames(), names);
  // groups[0].first is the Group_No under which the copied rows were stored.
  ExpectSameRows(mdb, "Customers", file, file.groups[0].first);
  // The file is one of ours.
  DataConnection conn("check");
  conn.Open(target, true);
  // The first file mark must equal kDataFileApplicationId, which is how the file is shown to be
  // one of the program's own.
  EXPECT_EQ(conn.FileMarks().first, kDataFileApplicationId);
  // Progress: first at 0 of 91, last at 91 of 91, counts never going back.
  ASSERT_GE(seen.size(), 2);
  EXPECT_EQ(seen.front().rowsDone, 0);
  EXPECT_EQ(seen.front().rowsTotal, 91);
  EXPECT_EQ(seen.front().table, "Customers");
  EXPECT_EQ(seen.back().tableRowsDone, 91);
  EXPECT_EQ(seen.back().rowsDone, 91);
  // Each pair of neighbouring reports is checked, so any drop in rowsDone fails.
  for (int i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].rowsDone, seen[i - 1].rowsDone);
}

TEST_F(ConvertTest, DateTestDatabaseKeepsFarDatesAndMemos) {
  const QString source = test::SharedFixture("mdb/DateTestDatabase.mdb");
  const QString target = Path("dates.sqlite");
  // Both modes write the same target in turn; finding one group after the second run shows the
  // earlier file was replaced rather than added to.
  for (int mode : {2, 3}) {
    SCOPED_TRACE(mode);
    const ConvertResult r = ConvertDataFile(source, target, mode);
    ASSERT_TRUE(r.ok) << r.reason.toStdString();
    const ConvertedFile file = ReadConvertedFile(target);
    ASSERT_EQ(file.groups.size(), 1);
    EXPECT_EQ(file.groups[0].second, "DateTest");
    MdbFile mdb(source);
    ExpectSameRows(mdb, "DateTest", file, file.groups[0].first);
    // The years that matter are really there.
    const int dt = file.ColumnIndex("DateTimeCol");
    QList<int> years;
    for (const auto& m : file.members)
      if (!m.values[dt].isNull()) years << m.values[dt].toDateTime().date().year();
    EXPECT_TRUE(years.contains(9999));
    EXPECT_TRUE(std::any_of(years.begin(), years.end(), [](int y) { return y < 1900; }));
    const int memo = file.ColumnIndex("LongTextCol");
    // The long text column must stay a Memo column rather than become a sized text.
    EXPECT_EQ(file.columns[memo].type, StoredType::Memo);
  }
}

TEST_F(ConvertTest, CsvWithQuotesAndLineBreaks) {
  const QString source = Path("people.list.csv");
  // The content starts with a UTF-8 byte order mark and uses CRLF; the first data row has a comma
  // inside quotes and doubled quotes, the second a non-ASCII name and a quoted line break that
  // must stay inside one value.
  WriteFile(source,
            "\xEF\xBB\xBFName,Note,Checked\r\n"
            "\"Kim, Minsu\",\"He said \"\"hi\"\"\",1\r\n"
            "\xEC\x9D\xB4\xEB\xA6\x84,\"two\r\nlines\",0\r\n");
  // Another file of the same first name in the folder must not be taken.
  WriteFile(Path("people.csv"), "Other\r\nwrong\r\n");
  const QString target = Path("people.sqlite");
  const ConvertResult r = ConvertDataFile(source, target, 3);
  ASSERT_TRUE(r.ok) << r.reason.toStdString();
  const ConvertedFile file = ReadConvertedFile(target);
  // "Checked" is a fixed column's name: left out unless chosen under another name.
  EXPECT_EQ(file.ColumnNames(), QStringList({"Name", "Note"}));
  ASSERT_EQ(file.members.size(), 2);
  EXPECT_EQ(file.members[0].values[0].toString(), "Kim, Minsu");
  // Doubled quotes inside a quoted field come back as one quote each.
  EXPECT_EQ(file.members[0].values[1].toString(), "He said \"hi\"");
  EXPECT_EQ(file.members[1].values[0].toString(), QString::fromUtf8("\xEC\x9D\xB4\xEB\xA6\x84"));
  // The quoted line break is kept as CRLF inside the value and starts no new row, which is why
  // there are exactly two members.
  EXPECT_EQ(file.members[1].values[1].toString(), "two\r\nlines");
  ASSERT_EQ(file.groups.size(), 1);
  // The group is 'people' although a separate people.csv lies in the folder; the member values
  // above show that the chosen file was read.
  EXPECT_EQ(file.groups[0].second, "people");
}

// Mode 2 takes the first table's layout: a later table matches by column name whatever the case
// and order, and each column widens to fit, so Name grows from 10 to 40 and N from Integer to
// Float.
TEST_F(ConvertTest, LikeFirstTableCopiesByNameAndWidens) {
  MemoryTables src;
  src.Add({"A", {Col("Name", StoredType::Text, 10), Col("N", StoredType::Integer), Col("Group_No", StoredType::Integer)},
           {{"ann", 1, 7}, {"bob", 2, 8}}});
  src.Add({"B", {Col("group_no", StoredType::Integer), Col("N", StoredType::Float), Col("NAME", StoredType::Text, 40)},
           {{9, 2.5, "a name longer than ten"}}});
  const QString target = Path("two.sqlite");
  const ConvertResult r = ConvertDataFile(src, DataFileKind::Access, target, 2);
  ASSERT_TRUE(r.ok) << r.reason.toStdString();
  const ConvertedFile file = ReadConvertedFile(target);
  // Group_No is a fixed column's name, so the source column is stored as Group_No_.
  EXPECT_EQ(file.ColumnNames(), QStringList({"Name", "N", "Group_No_"}));
  EXPECT_EQ(file.columns[0].size, 40);
  EXPECT_EQ(file.columns[1].type, StoredType::Float);
  ASSERT_EQ(file.groups.size(), 2);
  EXPECT_EQ(file.groups[1].second, "B");
  ASSERT_EQ(file.members.size(), 3);
  EXPECT_EQ(file.members[2].groupNo, file.groups[1].first);
  // B's values come out in the first table's column order rather than B's own: NAME, then N, then
  // group_no.
  EXPECT_EQ(file.members[2].values, QVariantList({"a name longer than ten", 2.5, 9}));
  // ann's integer 1 comes back as 1.0 because the column widened to Float.
  EXPECT_EQ(file.members[0].values, QVariantList({"ann", 1.0, 7}));
}

// Each case adds a third table that does not fit the first table's layout, while the middle one
// differs only in column order and a SmallInt for Integer; the reason must name 'Odd table'.
TEST_F(ConvertTest, LikeFirstTableRefusesAMismatchBeforeMakingAnything) {
  struct Case {
    const char* what;
    QList<ColumnInfo> second;
  } const cases[] = {
      {"more columns", {Col("Name", StoredType::Text, 10), Col("N", StoredType::Integer), Col("X", StoredType::Text)}},
      {"another name", {Col("Name", StoredType::Text, 10), Col("M", StoredType::Integer)}},
      {"another kind", {Col("Name", StoredType::Text, 10), Col("N", StoredType::DateTime)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryTables src;
    src.Add({"First", {Col("Name", StoredType::Text, 10), Col("N", StoredType::Integer)}, {{"a", 1}}});
    src.Add({"Same", {Col("N", StoredType::SmallInt), Col("Name", StoredType::Text, 10)}, {{2, "b"}}});
    // Odd table has no rows, so the refusal can come from its columns alone.
    src.Add({"Odd table", c.second, {}});
    const QString target = Path("refused.sqlite");
    WriteFile(target, kOldTarget.toUtf8());
    const ConvertResult r = ConvertDataFile(src, DataFileKind::Access, target, 2);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.reason.contains("'Odd table'")) << r.reason.toStdString();
    // The old bytes survive, showing the layout is checked before the target is touched.
    ExpectNothingLeft(target, true);
  }
}

TEST_F(ConvertTest, NwindTablesOfDifferentLayoutsAreRefused) {
  const QString target = Path("nwind.sqlite");
  // Mode 2 over the whole nwind file fails because its tables differ in layout; the reason must
  // name the table at index 1 of TableNames.
  const ConvertResult r = ConvertDataFile(test::SharedFixture("mdb/nwind.mdb"), target, 2);
  EXPECT_FALSE(r.ok);
  MdbFile mdb(test::SharedFixture("mdb/nwind.mdb"));
  EXPECT_TRUE(r.reason.contains("'" + mdb.TableNames().value(1) + "'")) << r.reason.toStdString();
  ExpectNothingLeft(target, false);
  // ConvertFailureText puts a fixed heading line in front of the reason; only that start is
  // checked.
  EXPECT_TRUE(ConvertFailureText(r.reason).startsWith(QStringLiteral("数据转换失败, 原因未知.\n")));
}

// Mode 1 builds an address book with the catalogue's help; source columns in reversed order plus
// an extra one must still convert.
TEST_F(ConvertTest, OlderAddressBookBecomesOneGroupPerTable) {
  DataConnection catalogue("catalogue");
  catalogue.Open(QStringLiteral(ORNIS_CATALOGUE), true);
  QList<ColumnInfo> cols;
  // Reversed order and one column the address book does not have.
  QStringList names = AddressBookColumnNames();
  std::reverse(names.begin(), names.end());
  for (const QString& n : names)
    cols << Col(n, n == QStringLiteral("생일") ? StoredType::DateTime : StoredType::Text, 100);
  cols << Col("Extra", StoredType::Text, 10);
  // Builds a row in the reversed column order: a date for '생일', the given name for '이름', nulls
  // elsewhere, and 'x' for Extra at the end.
  auto row = [&](const QString& name) {
    QVariantList r;
    for (const QString& n : names) {
      if (n == QStringLiteral("생일"))
        r << QDateTime(QDate(1970, 3, 1), QTime(0, 0));
      else if (n == QStringLiteral("이름"))
        r << name;
      else
        r << QVariant();
    }
    r << "x";
    return r;
  };
  MemoryTables src;
  src.Add({"Friends", cols, {row("Kim"), row("Lee")}});
  src.Add({"Work", cols, {row("Park")}});
  ConvertOptions o;
  o.catalogue = &catalogue;
  const QString target = Path("book.sqlite");
  const ConvertResult r = ConvertDataFile(src, DataFileKind::Access, target, 1, o);
  ASSERT_TRUE(r.ok) << r.reason.toStdString();
  const ConvertedFile file = ReadConvertedFile(target);
  ASSERT_EQ(file.groups.size(), 2);
  EXPECT_EQ(file.groups[0].second, "Friends");
  EXPECT_EQ(file.groups[1].second, "Work");
  // Every address book column exists in the target, whatever order the source had.
  for (const QString& n : AddressBookColumnNames()) EXPECT_GE(file.ColumnIndex(n), 0) << n.toStdString();
  ASSERT_EQ(file.members.size(), 3);
  EXPECT_EQ(file.members[2].groupNo, file.groups[1].first);
  EXPECT_EQ(file.members[2].values[file.ColumnIndex("이름")].toString(), "Park");
  // The midnight date-time 1970-03-01 00:00 comes back as just '1970-03-01', its time dropped.
  EXPECT_EQ(file.members[0].values[file.ColumnIndex("생일")].toString(), "1970-03-01");

  // No table at all: an empty address book. A table without the address
  // columns is refused, naming it.
  MemoryTables none;
  // With no table, mode 1 still succeeds and gives a book without groups, while mode 2 on the same
  // empty source fails.
  EXPECT_TRUE(ConvertDataFile(none, DataFileKind::Access, Path("empty.sqlite"), 1, o).ok);
  EXPECT_TRUE(ReadConvertedFile(Path("empty.sqlite")).groups.isEmpty());
  EXPECT_FALSE(ConvertDataFile(none, DataFileKind::Access, Path("empty2.sqlite"), 2, o).ok);
  MemoryTables other;
  other.Add({"Orders", {Col("OrderID", StoredType::Integer)}, {}});
  // Orders lacks the address book columns, so mode 1 refuses and names it.
  const ConvertResult refused = ConvertDataFile(other, DataFileKind::Access, Path("orders.sqlite"), 1, o);
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.reason.contains("'Orders'")) << refused.reason.toStdString();
}

// Each case forces the one column's target type and size through options.fields and renames it to
// Kode; rows are good, null, bad, good, so the error must give row 3 and the source name 'Code'.
TEST_F(ConvertTest, AValueTheTargetCannotHoldStopsWithRowAndColumn) {
  struct Case {
    const char* what;
    const char* type;
    int size;
    QVariant good;
    QVariant bad;
    const char* expected;
  } const cases[] = {
      {"too long", "VARCHAR", 5, "1", "longer", "row 3, column 'Code'"},
      {"not a number", "LONG", 0, "1", "abc", "row 3, column 'Code'"},
      {"not a date", "DATETIME", 0, "2001-02-03", "yesterday", "row 3, column 'Code'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryTables src;
    // The null in row 2 must pass every target type, so only row 3 can stop the conversion.
    src.Add({"T", {Col("Code", StoredType::Text, 50)}, {{c.good}, {QVariant()}, {c.bad}, {c.good}}});
    TdzFieldList fields = ConvertFieldsFor(src.Columns("T"));
    fields.Get(0).DataType = c.type;
    fields.Get(0).Size = c.size;
    fields.Get(0).TargetName = "Kode";
    ConvertOptions o;
    o.fields = &fields;
    const QString target = Path("bad.sqlite");
    WriteFile(target, kOldTarget.toUtf8());
    const ConvertResult r = ConvertDataFile(src, DataFileKind::Csv, target, 3, o);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.reason.contains(c.expected)) << r.reason.toStdString();
    EXPECT_TRUE(r.reason.contains("'T'")) << r.reason.toStdString();
    // r.rows stays 0 on failure even though row 1 went through before the bad value.
    EXPECT_EQ(r.rows, 0);
    ExpectNothingLeft(target, true);
  }
}

TEST_F(ConvertTest, ReaderFailureAndStopLeaveNothing) {
  MemoryTables src;
  // The last field is failAtRow: 0 for T never fails, 7 makes U's reader throw at its 7th row,
  // after all 600 rows of T have been copied.
  src.Add({"T", {Col("A", StoredType::Text, 10)}, QList<QVariantList>(600, QVariantList{"v"}), 0});
  src.Add({"U", {Col("A", StoredType::Text, 10)}, QList<QVariantList>(10, QVariantList{"w"}), 7});
  // The second table's reader fails at its 7th row.
  const QString target = Path("half.sqlite");
  ConvertResult r = ConvertDataFile(src, DataFileKind::Access, target, 2);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.reason.contains("'U', row 7")) << r.reason.toStdString();
  ExpectNothingLeft(target, false);

  // Stopped while the first table is copied.
  MemoryTables good;
  good.Add({"T", {Col("A", StoredType::Text, 10)}, QList<QVariantList>(600, QVariantList{"v"}), 0});
  ConvertOptions o;
  int reports = 0;
  o.progress = [&](const ConvertProgress&) { ++reports; };
  // Cancelling is asked for once two progress reports have come in, which happens while T's 600
  // rows are copied; r.cancelled must be set and the old target left intact.
  o.cancelRequested = [&] { return reports >= 2; };
  WriteFile(target, kOldTarget.toUtf8());
  r = ConvertDataFile(good, DataFileKind::Access, target, 2, o);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.cancelled);
  ExpectNothingLeft(target, true);
}

// Each case breaks one field choice; CheckConvertFields must report it with the expected phrase,
// and ConvertDataFile with the same fields must fail without creating the target.
TEST_F(ConvertTest, ColumnChoicesAreCheckedBeforeAnythingIsWritten) {
  const QList<ColumnInfo> cols = {Col("A", StoredType::Text, 10), Col("B", StoredType::Integer)};
  struct Case {
    const char* what;
    std::function<void(TdzFieldList&)> change;
    const char* expected;
  } const cases[] = {
      {"nothing included", [](TdzFieldList& f) { f.Get(0).Included = f.Get(1).Included = false; }, "No column"},
      {"reserved name", [](TdzFieldList& f) { f.Get(1).TargetName = "member_no"; }, "reserved"},
      {"same name twice", [](TdzFieldList& f) { f.Get(1).TargetName = "a"; }, "twice"},
      {"invalid name", [](TdzFieldList& f) { f.Get(0).TargetName = "a.b"; }, "not a valid"},
      {"empty name", [](TdzFieldList& f) { f.Get(0).TargetName = ""; }, "not a valid"},
      {"no type", [](TdzFieldList& f) { f.Get(0).DataType = ""; }, "no type"},
      {"text too long", [](TdzFieldList& f) { f.Get(0).Size = 300; }, "255"},
      {"unknown source", [](TdzFieldList& f) { f.Get(0).Name = "Z"; }, "'Z'"},
  };
  // In 'same name twice', B becomes 'a' and clashes with A, so names clash regardless of case; in
  // 'text too long', 300 is refused with a message naming 255.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryTables src;
    src.Add({"T", cols, {{"x", 1}}});
    // Fields start from what ConvertFieldsFor proposes, so each case changes exactly one thing.
    TdzFieldList fields = ConvertFieldsFor(cols);
    c.change(fields);
    EXPECT_TRUE(CheckConvertFields(fields, cols).contains(c.expected)) << CheckConvertFields(fields, cols).toStdString();
    ConvertOptions o;
    o.fields = &fields;
    const QString target = Path("checked.sqlite");
    const ConvertResult r = ConvertDataFile(src, DataFileKind::Csv, target, 3, o);
    EXPECT_FALSE(r.ok);
    ExpectNothingLeft(target, false);
  }
  // Excluded entries are not checked at all.
  TdzFieldList fields = ConvertFieldsFor(cols);
  // 'Checked' is a fixed column's name, yet the excluded entry passes: an empty string from
  // CheckConvertFields means nothing is wrong.
  fields.Get(1).TargetName = "Checked";
  fields.Get(1).Included = false;
  EXPECT_EQ(CheckConvertFields(fields, cols), QString());
}

// A Boolean named Checked becomes an excluded Checked_; a sized text keeps its size; an unsized
// one gets 255; a text over 255 becomes MEMO; a Blob becomes OLEOBJECT; Unknown becomes an
// excluded MEMO; a Date becomes DATETIME.
TEST_F(ConvertTest, ProposedColumnsNeverLackAType) {
  QStringList notes;
  const TdzFieldList f = ConvertFieldsFor({Col("Checked", StoredType::Boolean), Col("Short", StoredType::Text, 20),
                                           Col("Unsized", StoredType::WideText, 0), Col("Long", StoredType::Text, 300),
                                           Col("Picture", StoredType::Blob), Col("Odd", StoredType::Unknown),
                                           Col("When", StoredType::Date)},
                                          &notes);
  struct Expect {
    const char* target;
    const char* type;
    int size;
    bool included;
  } const expected[] = {
      {"Checked_", "LOGICAL", 0, false}, {"Short", "VARCHAR", 20, true}, {"Unsized", "VARCHAR", 255, true},
      {"Long", "MEMO", 0, true},         {"Picture", "OLEOBJECT", 0, true}, {"Odd", "MEMO", 0, false},
      {"When", "DATETIME", 0, true},
  };
  ASSERT_EQ(f.Count(), 7);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.Get(i).TargetName, expected[i].target);
    EXPECT_EQ(f.Get(i).DataType, expected[i].type);
    EXPECT_EQ(f.Get(i).Size, expected[i].size);
    EXPECT_EQ(f.Get(i).Included, expected[i].included);
  }
  ASSERT_EQ(notes.size(), 1);
  // Only the unknown type adds a note, so exactly one is expected and it names 'Odd'.
  EXPECT_TRUE(notes[0].contains("'Odd'"));
}

TEST_F(ConvertTest, GroupNames) {
  // Excel names lose only their trailing '$', not an inner one; CSV names lose their '#csv'
  // ending; a dBase name keeps its '#'.
  EXPECT_EQ(ConvertGroupName("Sheet1$", DataFileKind::Excel), "Sheet1");
  EXPECT_EQ(ConvertGroupName("Bob's $ list$", DataFileKind::Excel), "Bob's $ list");
  EXPECT_EQ(ConvertGroupName("people#csv", DataFileKind::Csv), "people");
  EXPECT_EQ(ConvertGroupName("a#b", DataFileKind::DBase), "a#b");
  // A group name holds 30 characters; a longer table name is cut, with a note.
  MemoryTables src;
  // A 40-character table name gives a 30-character group name and exactly one note.
  const QString longName = QString(40, QLatin1Char('n'));
  src.Add({longName, {Col("A", StoredType::Text, 10)}, {{"v"}}});
  const ConvertResult r = ConvertDataFile(src, DataFileKind::Access, Path("long.sqlite"), 2);
  ASSERT_TRUE(r.ok) << r.reason.toStdString();
  EXPECT_EQ(ReadConvertedFile(Path("long.sqlite")).groups.value(0).second, longName.left(30));
  EXPECT_EQ(r.notes.size(), 1);
}

TEST_F(ConvertTest, ForeignDataFileOfOurOwnEngine) {
  // A database file without the member table (for example one made by
  // another program) is read through a connection of its own.
  const QString source = Path("foreign.sqlite");
  // The source is made with the program's own engine but holds only an Items table, with a
  // CURRENCY and a LOGICAL column.
  CreateDataFileAtomically(source, 0, 1, [](DataConnection& c) {
    c.ExecuteSql("CREATE TABLE Items (Title VARCHAR(20), Price CURRENCY, Seen LOGICAL)");
    c.InsertRow("Items", {{"Title", "pen"}, {"Price", 1.25}, {"Seen", true}});
    c.InsertRow("Items", {{"Title", "ink"}, {"Price", QVariant()}, {"Seen", false}});
  });
  const ConvertResult r = ConvertDataFile(source, Path("items.sqlite"), 2);
  ASSERT_TRUE(r.ok) << r.reason.toStdString();
  const ConvertedFile file = ReadConvertedFile(Path("items.sqlite"));
  EXPECT_EQ(file.ColumnNames(), QStringList({"Title", "Price", "Seen"}));
  ASSERT_EQ(file.members.size(), 2);
  // The price 1.25 and the LOGICAL true come back as the same values, and the null price stays
  // null.
  EXPECT_EQ(file.members[0].values, QVariantList({"pen", 1.25, true}));
  EXPECT_TRUE(file.members[1].values[1].isNull());
  // Converting a file onto itself is refused and leaves it alone.
  const QByteArray before = FileBytes(source);
  // Source and target at the same path must fail, and the bytes compared before and after show the
  // file was not rewritten.
  EXPECT_FALSE(ConvertDataFile(source, source, 2).ok);
  EXPECT_EQ(FileBytes(source), before);
}

}  // namespace
}  // namespace ornis
