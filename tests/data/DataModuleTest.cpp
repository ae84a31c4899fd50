// The data module: the catalogue, new and opened address books and data
// files, the foreign-layout test, changes of the member table, and the
// column-definition builders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <sys/stat.h>
#include <tuple>

#include "DataTestSupport.h"
#include "data/Catalogue.h"
#include "data/CatalogueRefresh.h"
#include "data/DataError.h"
#include "data/DataFiles.h"
#include "data/DataTexts.h"
#include "data/FieldInfo.h"

namespace ornis {
namespace {

using test::DataModuleFixture;

// Tests the data module against SQLite files in temporary folders: the installed catalogue and its
// refresh into a per-user copy, start-up without a catalogue, making, copying and connecting data
// files, telling foreign layouts apart and converting them, changing the member table's columns,
// and the text builders for column definitions. Most tests build a DataModuleFixture, whose host
// and prompts record what the module opened and asked. ColumnNames and Lookup read results back
// through a connection or a cursor, and CreateDataFileAtomically prepares the sources several
// tests start from.
QStringList ColumnNames(DataConnection& c, const QString& table) {
  QStringList out;
  for (const ColumnInfo& col : c.Columns(table)) out << col.name;
  return out;
}

// The 26 address columns, in table order, that follow Checked, Member_No and Group_No in a new
// address book and in the sample file.
const QStringList kAddressColumns = {
    "이름", "집우편번호", "집주소", "집전화번호", "집팩스", "휴대폰", "홈페이지", "전자우편", "회사명",
    "부서", "직위", "회사전화", "회사팩스", "회사우편번호", "회사주소", "생일", "결혼기념일", "메모",
    "발송이름", "발송회사", "발송부서", "발송직위", "발송우편번호", "발송주소", "존칭", "발송구분"};

TEST(CatalogueTest, HoldsEveryTableTheProgramReads) {
  DataModuleFixture f;
  DataConnection& cat = f.dm.connPavorin;
  // The module works on a copy in the user folder, not on the installed file.
  EXPECT_EQ(QFileInfo(cat.FilePath()).dir().path(), f.dir.filePath("user"));  // the per-user copy
  EXPECT_EQ(cat.FileMarks().first, kCatalogueApplicationId);
  // Each list is compared in order, so a reordered or missing column fails for that table alone.
  const QHash<QString, QStringList> expected = {
      {"TA100", {"SHET_CODE", "DISP_UNIT", "SHET_WIDT", "SHET_HIGT"}},
      {"TA110", {"COMP_NOXX", "COMP_NAME", "SORT_ORDR"}},
      {"TA120", {"TYPE_NOXX", "COMP_NOXX", "TYPE_NAME", "SORT_ORDR"}},
      {"TA130", {"LABL_NOXX", "TYPE_NOXX", "SORT_ORDR", "LABL_NAME", "LABL_DESC", "LABL_CARD", "SHET_CODE",
                 "SHET_WIDT", "SHET_HIGT", "SHET_COLR", "LABL_TYPE", "LABL_COLR", "LABL_ROWS", "LABL_COLS",
                 "MAGN_LEFT", "MAGN_RIGT", "MAGN_TOPX", "MAGN_BOTM", "DIST_ROWS", "DIST_COLS", "ROND_WIDT",
                 "ROND_HIGT", "IMAG_GUBN", "IMAG_PATH", "LABL_WIDT", "LABL_HIGT", "LABL_NUMS", "HOLE_TYPE",
                 "HOLE_LEFT", "HOLE_TOPX", "HOLE_WIDT", "HOLE_HIGT", "HORO_WIDT", "HORO_HIGT", "CLIP_ADJX",
                 "CLIP_ADJY", "SYNC_CODE"}},
      {"TA210", {"TABL_NOXX", "TABL_NAME", "TYPE_CODE", "SORT_ORDR"}},
      {"TA220", {"TABL_NOXX", "FILD_NAME", "DATA_TYPE", "FILD_SIZE", "PINT_NUMB", "FILD_REQD", "FILD_INDX"}},
      {"TA310", {"POOM_NOXX", "POOM_NAME", "wizd_gubn", "SORT_ORDR"}},
      {"TA320", {"POOM_NOXX", "TYPE_CODE", "TYPE_NAME", "TIPX_IMGX", "TIPX_TEXT", "SORT_ORDR"}},
      {"TA330", {"TYPE_CODE", "SORT_ORDR", "TMPL_IMGX", "TMPL_FILE", "TMPL_DESC"}},
      {"TA340", {"TMPL_NAME", "TMPL_DESC", "TMPL_IMGX", "TMPL_FILE", "SORT_ORDR"}},
      {"TAZIP", {"ZIPCODE", "SI", "GU", "DONG", "BUNJI", "HO"}},
  };
  for (auto it = expected.begin(); it != expected.end(); ++it) EXPECT_EQ(ColumnNames(cat, it.key()), it.value()) << it.key();

  // The program's own default product: Pavorin, A4, two across and eight down.
  DataCursor p(&cat);
  p.SetTableName(QStringLiteral("ta130"));  // names are found whatever their letter case
  p.Open();
  ASSERT_TRUE(p.Locate(QStringLiteral("LABL_NAME"), QStringLiteral("A4 2 x 8")));
  const QList<QPair<const char*, double>> numbers = {
      {"SHET_WIDT", 210}, {"SHET_HIGT", 297}, {"LABL_ROWS", 2},   {"LABL_COLS", 8},   {"MAGN_LEFT", 5},
      {"MAGN_TOPX", 14},  {"MAGN_RIGT", 5},   {"MAGN_BOTM", 10},  {"DIST_ROWS", 2.5}, {"DIST_COLS", 0},
      {"ROND_WIDT", 2.5}, {"ROND_HIGT", 2.5}, {"LABL_TYPE", 1},   {"HOLE_TYPE", 0}};
  for (const auto& [name, value] : numbers) EXPECT_EQ(p.FieldByName(name).Value().toDouble(), value) << name;
  EXPECT_EQ(p.FieldByName("SHET_CODE").AsString(), "A4");
  DataCursor maker(&cat);
  maker.SetTableName(QStringLiteral("TA110"));
  maker.Open();
  // The product's maker is present in the makers table.
  EXPECT_TRUE(maker.Locate(QStringLiteral("COMP_NAME"), QStringLiteral("Pavorin")));

  // At least three sample tables besides the address book.
  EXPECT_GE(cat.CountRows(QStringLiteral("TA210")), 3);
}

// Opens a cursor on table, locates the first row whose where column equals value and returns
// column from it. A miss returns the text (none), which shows plainly in a failed comparison and
// reads as 0 through toLongLong.
QVariant Lookup(DataConnection& c, const QString& table, const QString& column, const QString& where,
                const QVariant& value) {
  DataCursor cur(&c);
  cur.SetTableName(table);
  cur.Open();
  if (!cur.Locate(where, value)) return QString("(none)");
  return cur.FieldByName(column).Value();
}

// A newer installed catalogue reaches the user's copy: the program's own
// tables come whole from the installation; the makers, types and products
// keep what the user did to them and gain what the installation added.
TEST(CatalogueTest, NewerInstalledCatalogueRefreshesTheUserCopy) {
  QTemporaryDir dir;
  const QString v1 = dir.filePath("v1.sqlite"), v2 = dir.filePath("v2.sqlite"), user = dir.filePath("user");
  // Two writable copies of the installed catalogue: v1 is what the user's copy starts from, and v2
  // is changed below into a newer installation.
  for (const QString& v : {v1, v2}) {
    ASSERT_TRUE(QFile::copy(ORNIS_CATALOGUE, v));
    QFile(v).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  // The installed version, at least 1; v2 is marked version + 1 below.
  const int version = CatalogueVersion(v1);
  ASSERT_GE(version, 1);
  // The type key of A4 2 x 8, reused by the product v2 adds.
  const QVariant a4Type = [&] {
    DataConnection c("v1");
    c.Open(v1, true);
    return Lookup(c, "TA130", "TYPE_NOXX", "LABL_NAME", "A4 2 x 8");
  }();

  // Version 2 of the installation: a postal code, a paper size changed, a
  // new maker with a type, a new product, two products described anew.
  qint64 shippedMaker = 0, shippedType = 0, shippedProduct = 0;
  {
    DataConnection c("v2");
    c.Open(v2);
    // One change per kind of table: a postal code and a paper width in tables the program owns,
    // and new rows and new descriptions in the maker, type and product tables the user may also
    // change.
    c.InsertRow("TAZIP", {{"ZIPCODE", "999999"}, {"DONG", "新洞"}});
    c.UpdateRows("TA100", {Assignment::Set("SHET_WIDT", 211)}, {FilterTerm::Equal("SHET_CODE", "A4")});
    shippedMaker = c.InsertRow("TA110", {{"COMP_NAME", "New maker"}});
    shippedType = c.InsertRow("TA120", {{"COMP_NOXX", shippedMaker}, {"TYPE_NAME", "New type"}});
    shippedProduct = c.InsertRow("TA130", {{"TYPE_NOXX", a4Type}, {"LABL_NAME", "A4 new"}});
    for (const char* name : {"A4 2 x 8", "A4 1 x 1"})
      c.UpdateRows("TA130", {Assignment::Set("LABL_DESC", "shipped v2")}, {FilterTerm::Equal("LABL_NAME", name)});
    // The raised version mark makes EnsureUserCatalogue treat v2 as newer; v1's mark changes
    // nothing, as checked below.
    c.WriteFileMarks(kCatalogueApplicationId, version + 1);
  }

  // The user's copy of version 1, with the user's own changes; the new rows
  // take the keys version 2 gave its own new rows.
  const QString copy = EnsureUserCatalogue(v1, user);
  {
    DataConnection c("user");
    c.Open(copy);
    const qint64 maker = c.InsertRow("TA110", {{"COMP_NAME", "My maker"}});
    const qint64 type = c.InsertRow("TA120", {{"COMP_NOXX", maker}, {"TYPE_NAME", "My type"}});
    const qint64 product = c.InsertRow("TA130", {{"TYPE_NOXX", type}, {"LABL_NAME", "Mine"}});
    // The user's new maker, type and product take the very keys v2 gave its own, so the refresh
    // must give one side new keys to keep both.
    ASSERT_EQ(std::make_tuple(maker, type, product), std::make_tuple(shippedMaker, shippedType, shippedProduct));
    // The user rewrites one shipped description and deletes another shipped product; both choices
    // must survive the refresh.
    c.UpdateRows("TA130", {Assignment::Set("LABL_DESC", "my words")}, {FilterTerm::Equal("LABL_NAME", "A4 1 x 1")});
    c.DeleteRows("TA130", {FilterTerm::Equal("LABL_NAME", "A4 1 x 2")});
  }
  EXPECT_EQ(EnsureUserCatalogue(v1, user), copy);  // the same version changes nothing
  {
    DataConnection c("same");
    c.Open(copy, true);
    EXPECT_EQ(c.CountRows("TAZIP", {FilterTerm::Equal("ZIPCODE", "999999")}), 0);
  }

  QString error;
  // The refresh happens in place: the same path comes back, with no error text.
  EXPECT_EQ(EnsureUserCatalogue(v2, user, &error), copy);
  EXPECT_EQ(error, QString());
  EXPECT_EQ(CatalogueVersion(copy), version + 1);
  DataConnection c("after");
  c.Open(copy, true);
  EXPECT_EQ(c.CountRows("TAZIP", {FilterTerm::Equal("ZIPCODE", "999999")}), 1);
  // The paper table comes whole from v2, so A4 is now 211 wide.
  EXPECT_EQ(Lookup(c, "TA100", "SHET_WIDT", "SHET_CODE", "A4").toDouble(), 211.0);
  // Shipped rows: new, described anew, changed by the user, deleted by the user.
  EXPECT_EQ(Lookup(c, "TA130", "LABL_NOXX", "LABL_NAME", "A4 new").toLongLong(), shippedProduct);
  EXPECT_EQ(Lookup(c, "TA130", "LABL_DESC", "LABL_NAME", "A4 2 x 8").toString(), "shipped v2");
  // The user's words beat v2's, while A4 2 x 8, untouched by the user, takes v2's.
  EXPECT_EQ(Lookup(c, "TA130", "LABL_DESC", "LABL_NAME", "A4 1 x 1").toString(), "my words");
  EXPECT_EQ(c.CountRows("TA130", {FilterTerm::Equal("LABL_NAME", "A4 1 x 2")}), 0);
  // The new shipped type still points at the new shipped maker.
  EXPECT_EQ(Lookup(c, "TA120", "COMP_NOXX", "TYPE_NAME", "New type").toLongLong(), shippedMaker);
  // The user's rows, under new keys and still linked to one another.
  const qint64 myMaker = Lookup(c, "TA110", "COMP_NOXX", "COMP_NAME", "My maker").toLongLong();
  const qint64 myType = Lookup(c, "TA120", "TYPE_NOXX", "TYPE_NAME", "My type").toLongLong();
  EXPECT_NE(myMaker, shippedMaker);
  EXPECT_NE(myType, shippedType);
  // The user's type is linked to the user's maker under its new key, and the user's product to
  // that type.
  EXPECT_EQ(Lookup(c, "TA120", "COMP_NOXX", "TYPE_NAME", "My type").toLongLong(), myMaker);
  EXPECT_EQ(Lookup(c, "TA130", "TYPE_NOXX", "LABL_NAME", "Mine").toLongLong(), myType);
  // Exactly one Mine: moved, not copied twice.
  EXPECT_EQ(c.CountRows("TA130", {FilterTerm::Equal("LABL_NAME", "Mine")}), 1);
  c.Close();

  // A copy made before the installed catalogue was kept beside it: every
  // row of the copy counts as the user's, and the new rows still arrive.
  const QString legacy = dir.filePath("legacy");
  const QString legacyCopy = EnsureUserCatalogue(v1, legacy);
  ASSERT_TRUE(QFile::remove(QDir(legacy).filePath(kCatalogueBaseFileName)));
  {
    DataConnection l("legacy");
    l.Open(legacyCopy);
    l.UpdateRows("TA130", {Assignment::Set("LABL_DESC", "old words")}, {FilterTerm::Equal("LABL_NAME", "A4 1 x 1")});
  }
  EnsureUserCatalogue(v2, legacy);
  DataConnection l("legacy after");
  l.Open(legacyCopy, true);
  // Though v2 describes A4 1 x 1 anew, the legacy copy keeps its own text, while the new product
  // and postal code still arrive.
  EXPECT_EQ(Lookup(l, "TA130", "LABL_DESC", "LABL_NAME", "A4 1 x 1").toString(), "old words");
  EXPECT_EQ(Lookup(l, "TA130", "LABL_NOXX", "LABL_NAME", "A4 new").toLongLong(), shippedProduct);
  EXPECT_EQ(l.CountRows("TAZIP", {FilterTerm::Equal("ZIPCODE", "999999")}), 1);
}

TEST(CatalogueTest, MissingCatalogueEndsStartUpWithTheMessage) {
  test::RecordingPrompts prompts;
  ScopedPrompts scoped(&prompts);
  QTemporaryDir dir;
  Folders folders;
  // A home folder that does not exist, so there is no installed catalogue.
  folders.HomeFolder = WithSeparator(dir.filePath("nowhere"));
  TfmDM dm(folders);
  dm.SetUserFolder(dir.filePath("user"));
  // Start-up fails, shows one message naming the expected file, and makes no user copy.
  EXPECT_FALSE(dm.DataModuleCreate());
  EXPECT_EQ(prompts.Texts(), QStringList({"'" + folders.HomeFolder + "Pavorin.sqlite' 文件不存在. 检查后再执行一次."}));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("user/Pavorin.sqlite")));

  // A file that is not a database cannot be connected.
  QDir().mkpath(folders.HomeFolder);
  // A text file in the catalogue's place cannot be connected and gives a message of its own.
  QFile bad(folders.HomeFolder + "Pavorin.sqlite");
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a database at all, just text");
  bad.close();
  prompts.Clear();
  EXPECT_FALSE(dm.DataModuleCreate());
  EXPECT_EQ(prompts.Texts(), QStringList({"'" + folders.HomeFolder + "Pavorin.sqlite'文件. 无法连接到. 检查后再执行一次."}));
}

TEST(DataModuleTest, NewAddressBookHasTheFixedLayout) {
  DataModuleFixture f;
  f.host.outcome = {true, 2, QStringLiteral("[이름]"), 1};
  const QString path = f.Path("book.sqlite");
  f.dm.NewAddressBook(path);
  DataConnection& c = f.dm.connData1;
  ASSERT_TRUE(c.Connected());
  EXPECT_EQ(f.host.activeFile, QFileInfo(path).absoluteFilePath());
  EXPECT_EQ(f.host.activeKind, "DM_ADDRESS");
  EXPECT_EQ(f.host.reopened, QStringList({"2/1/[이름]"}));
  EXPECT_EQ(c.FileMarks(), qMakePair(kDataFileApplicationId, kDataFileVersion));
  EXPECT_EQ(c.TableNames(), QStringList({"TB_GROUP", "TB_MEMBER"}));
  // With both fixed tables present the new file is not foreign.
  EXPECT_FALSE(f.dm.IsForeignDataFile(c));

  const QList<ColumnInfo> group = c.Columns(kGroupTable);
  ASSERT_EQ(group.size(), 2);
  // Groups: an auto-numbered key and a 30-character name.
  EXPECT_EQ(group[0].type, StoredType::AutoInc);
  EXPECT_EQ(group[1].type, StoredType::Text);
  EXPECT_EQ(group[1].size, 30);

  const QList<ColumnInfo> member = c.Columns(kMemberTable);
  EXPECT_EQ(ColumnNames(c, kMemberTable), QStringList({"Checked", "Member_No", "Group_No"}) + kAddressColumns);
  EXPECT_EQ(member[0].type, StoredType::Boolean);
  EXPECT_EQ(member[1].type, StoredType::AutoInc);
  EXPECT_EQ(member[2].type, StoredType::Integer);
  EXPECT_TRUE(member[2].notNull);
  // Every column after the fixed three is text except 메모, which is memo; those whose names end in
  // 우편번호 are at least 7 wide.
  for (int i = 3; i < member.size(); ++i) {
    const bool memo = member[i].name == QStringLiteral("메모");
    EXPECT_EQ(member[i].type, memo ? StoredType::Memo : StoredType::Text) << member[i].name;
    if (member[i].name.endsWith(QStringLiteral("우편번호"))) EXPECT_GE(member[i].size, 7);
  }
  // The index on Group_No and the reference to TB_GROUP.
  QSqlQuery q(c.Database());
  ASSERT_TRUE(q.exec("SELECT name FROM pragma_index_info('TB_MEMBER.A')"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "Group_No");
  ASSERT_TRUE(q.exec("SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list('TB_MEMBER')"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString() + "." + q.value(1).toString() + "=" + q.value(2).toString(),
            "TB_GROUP.Group_No=Group_No");
}

TEST(DataModuleTest, NewDataFileFromAFieldList) {
  DataModuleFixture f;
  TdzFieldList fields;
  fields.Add({"Code", "VARCHAR", 12});
  fields.Add({"Price", "CURRENCY", 0});
  fields.Add({"When", "DATETIME", 0});
  fields.Add({"Note", "MEMO", 0});
  fields.Add({"Done", "LOGICAL", 0});
  fields.Add({"Count", "LONG", 0});
  fields.Add({"Weight", "DOUBLE", 0});
  ASSERT_TRUE(f.dm.NewDataFile(f.Path("d.sqlite"), fields)) << f.dm.LastError();
  EXPECT_EQ(f.host.activeKind, "DM_DATA");
  DataConnection& c = f.dm.connData1;
  QStringList words;
  // The three fixed columns come first, then the listed fields in order, each with the type word
  // it was given.
  for (const ColumnInfo& col : c.Columns(kMemberTable)) words << col.name + " " + TypeWordForStoredType(col.type, col.size);
  EXPECT_EQ(words, QStringList({"Checked LOGICAL", "Member_No LONG", "Group_No LONG", "Code VARCHAR(12)",
                                "Price CURRENCY", "When DATETIME", "Note MEMO", "Done LOGICAL", "Count LONG",
                                "Weight DOUBLE"}));

  // A user column named like a fixed one (in any letter case) fails, silently,
  // and leaves no file behind.
  for (const char* reserved : {"Checked", "group_no"}) {
    TdzFieldList bad;
    bad.Add({reserved, "LONG", 0});
    const QString path = f.Path(QStringLiteral("bad-%1.sqlite").arg(QLatin1String(reserved)));
    f.prompts.Clear();
    EXPECT_FALSE(f.dm.NewDataFile(path, bad));
    EXPECT_TRUE(f.prompts.Texts().isEmpty());
    // No half-made file may stay at the path after the failure.
    EXPECT_FALSE(QFileInfo::exists(path));
  }
  EXPECT_EQ(c.FilePath(), QFileInfo(f.Path("d.sqlite")).absoluteFilePath());  // still the good file
}

TEST(DataModuleTest, CopyEmptyDatabaseIsAllOrNothing) {
  DataModuleFixture f;
  const QString target = f.Path("e.sqlite");
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("previous");
  old.close();
  // A folder that does not exist makes the copy fail; the existing e.sqlite is then replaced
  // whole.
  EXPECT_FALSE(f.dm.CopyEmptyDatabase(f.Path("missing-folder/e.sqlite")));
  EXPECT_TRUE(f.dm.CopyEmptyDatabase(target));
  DataConnection c(QStringLiteral("e"));
  c.Open(target);
  EXPECT_TRUE(c.TableNames().isEmpty());
  EXPECT_EQ(c.FileMarks().first, kDataFileApplicationId);
  // Only e.sqlite is in the folder, hidden files included: no stage file survives.
  EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"e.sqlite"}));
}

TEST(DataModuleTest, ConnectingRefusesMissingFilesAndKeepsThePreviousFile) {
  DataModuleFixture f;
  test::MakeDataFile(f.Path("a.sqlite"), "[Name] VARCHAR(10)");
  ASSERT_TRUE(f.dm.ConnectDataFile(f.dm.connData1, f.Path("a.sqlite")));
  const QString missing = f.Path("none.sqlite");
  EXPECT_FALSE(f.dm.ConnectDataFile(f.dm.connData1, missing));
  // One message names the missing file, and nothing is created at that path.
  EXPECT_EQ(f.prompts.Texts(), QStringList({"'" + missing + "' 文件不存在."}));
  EXPECT_FALSE(QFileInfo::exists(missing));
  EXPECT_EQ(f.dm.connData1.FilePath(), QFileInfo(f.Path("a.sqlite")).absoluteFilePath());

  // A ".txt" file has no source kind: connecting fails and the previous file stays.
  QFile txt(f.Path("notes.txt"));
  ASSERT_TRUE(txt.open(QIODevice::WriteOnly));
  txt.write("a,b\n1,2\n");
  txt.close();
  // These failures throw DataError instead of returning false as a missing file does.
  EXPECT_THROW(f.dm.ConnectDataFile(f.dm.connData1, f.Path("notes.txt")), DataError);
  // So does a file with our extension that is not a database.
  QFile::copy(f.Path("notes.txt"), f.Path("fake.sqlite"));
  EXPECT_THROW(f.dm.ConnectDataFile(f.dm.connData1, f.Path("fake.sqlite")), DataError);
  // After both throws the connection is still open on a.sqlite with its two fixed tables.
  EXPECT_TRUE(f.dm.connData1.Connected());
  EXPECT_EQ(f.dm.connData1.FilePath(), QFileInfo(f.Path("a.sqlite")).absoluteFilePath());
  EXPECT_EQ(f.dm.connData1.TableNames(), QStringList({"TB_GROUP", "TB_MEMBER"}));
}

// One foreign layout after another: what counts as foreign, what is asked,
// and that declining leaves the current data file connected and linked.
TEST(DataModuleTest, ForeignFilesAreDetectedAndDecliningKeepsTheCurrentFile) {
  DataModuleFixture f;
  // Files f0, f1 and f2 in order: a lone TB_GROUP and an unrelated table count as foreign, while
  // both fixed tables count as the module's own even beside an extra table.
  struct Case {
    QStringList statements;
    bool foreign;
  } const cases[] = {
      {{kCreateGroupTable}, true},  // TB_GROUP without TB_MEMBER
      {{"CREATE TABLE Friends ([Name] VARCHAR(20))"}, true},
      {{kCreateGroupTable, MemberTableStatement("[N] LONG"), "CREATE TABLE Extra (X LONG)"}, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    const QString path = f.Path(QStringLiteral("f%1.sqlite").arg(n++));
    // Every source gets the data-file application id and version, so only the layout decides.
    CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [&](DataConnection& conn) {
      for (const QString& s : c.statements) conn.ExecuteSql(s);
    });
    DataConnection probe(QStringLiteral("p"));
    probe.Open(path);
    EXPECT_EQ(f.dm.IsForeignDataFile(probe), c.foreign) << path;
  }

  test::MakeDataFile(f.Path("current.sqlite"), "[Name] VARCHAR(10)");
  f.dm.OpenAddressBook(f.Path("current.sqlite"));
  const QString current = QFileInfo(f.Path("current.sqlite")).absoluteFilePath();
  ASSERT_EQ(f.host.activeFile, current);
  f.prompts.Clear();
  // Declining the upgrade question for f0 leaves connData1 and the host on current.sqlite.
  f.prompts.yesNoAnswers = {false};
  f.dm.OpenAddressBook(f.Path("f0.sqlite"));
  EXPECT_EQ(f.prompts.Texts(), QStringList({"此数据文件来自以前的版本. 是否要升级到最新版本?"}));
  EXPECT_EQ(f.dm.connData1.FilePath(), current);
  EXPECT_EQ(f.host.activeFile, current);

  // Yes, then the proposed target; the conversion is handed the probe and connData2.
  f.prompts.Clear();
  f.prompts.yesNoAnswers = {true};
  f.prompts.fileAnswers = {f.Path("f1.sqlite")};  // the source itself
  f.dm.OpenDataFile(f.Path("f1.sqlite"));
  EXPECT_EQ(f.prompts.saveTitles.last(), "Save As Database");
  EXPECT_EQ(f.prompts.saveProposals.last(), QFileInfo(f.Path("new_f1.sqlite")).absoluteFilePath());
  // The save dialog proposed new_f1.sqlite beside the source; choosing the source itself is
  // refused, ending with the last message.
  EXPECT_EQ(f.prompts.Texts(), QStringList({"此文件不是 Ornis Flex 文件. 是否要转换它?", "", "原文件与附属文件相同. 请重试!"}));
  int mode = 0;
  // Records the mode it was called with, then makes an empty target, connects it and copies the
  // source's table layout into it.
  f.dm.SetConverter([&](DataConnection& source, DataConnection& target, int m, const QString& targetPath,
                        const QString&) {
    mode = m;
    if (!f.dm.CopyEmptyDatabase(targetPath) || !f.dm.ConnectDataFile(target, targetPath)) return false;
    f.dm.CreateTablesLike(source, target);
    return true;
  });
  f.prompts.Clear();
  f.prompts.yesNoAnswers = {true, false};
  f.prompts.fileAnswers = {f.Path("f2.sqlite")};  // exists: not replaced
  f.dm.OpenDataFile(f.Path("f1.sqlite"));
  EXPECT_EQ(f.prompts.Texts().last(), "'" + f.Path("f2.sqlite") + "' 文件已存在.  是否要替换现有文件?");
  // Declining the replace question stops before the converter, so mode stays 0 and the current
  // file stays active.
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(f.host.activeFile, current);

  f.prompts.yesNoAnswers = {true};
  f.prompts.fileAnswers = {f.Path("converted.sqlite")};
  f.dm.OpenDataFile(f.Path("f1.sqlite"));
  // After the conversion connData2 is no longer connected, connData1 is on the new file, and its
  // member table is the fixed three plus Friends' Name.
  EXPECT_EQ(mode, 2);
  EXPECT_FALSE(f.dm.connData2.Connected());
  EXPECT_EQ(f.host.activeFile, QFileInfo(f.Path("converted.sqlite")).absoluteFilePath());
  EXPECT_EQ(f.dm.connData1.FilePath(), f.host.activeFile);
  EXPECT_EQ(ColumnNames(f.dm.connData1, kMemberTable), QStringList({"Checked", "Member_No", "Group_No", "Name"}));
}

TEST(DataModuleTest, CreateTablesLikeRenamesTheFixedNames) {
  DataModuleFixture f;
  const QString src = f.Path("src.sqlite");
  CreateDataFileAtomically(src, 0, 0, [](DataConnection& c) {
    c.ExecuteSql("CREATE TABLE People ([Name] VARCHAR(20), [group_no] LONG, [Checked] LOGICAL, [Born] DATETIME, [Notes] MEMO)");
    c.ExecuteSql("CREATE TABLE Later (X LONG)");
  });
  DataConnection source(QStringLiteral("s"));
  source.Open(src);
  // Columns named like fixed ones, in any letter case, get a trailing underscore; only People's
  // columns appear, not Later's X.
  EXPECT_EQ(ExistingTableDefinitionText(source),
            "[Name] VARCHAR(20), [group_no_] LONG, [Checked_] LOGICAL, [Born] DATETIME, [Notes] MEMO");
  const QString target = f.Path("target.sqlite");
  ASSERT_TRUE(f.dm.CopyEmptyDatabase(target));
  DataConnection t(QStringLiteral("t"));
  t.Open(target);
  f.dm.CreateTablesLike(source, t);
  // The target's member table is the fixed three followed by the renamed source columns in source
  // order.
  EXPECT_EQ(ColumnNames(t, kMemberTable),
            QStringList({"Checked", "Member_No", "Group_No", "Name", "group_no_", "Checked_", "Born", "Notes"}));
}

TEST(DataModuleTest, ModifyMemberTableAddsAndDropsTogether) {
  DataModuleFixture f;
  test::MakeDataFile(f.Path("m.sqlite"), "[Name] VARCHAR(10), [Old] LONG");
  ASSERT_TRUE(f.dm.ConnectDataFile(f.dm.connData1, f.Path("m.sqlite")));
  DataConnection& c = f.dm.connData1;
  const qint64 g = test::AddGroup(c, "G");
  test::AddMember(c, g, {{"Name", "n"}, {"Old", 5}});
  DataCursor members(&c);
  OpenMemberTable(members, 3, 0, QString());
  // The host gets the open cursor so that the change can reopen it.
  f.host.memberTable = &members;

  TdzFieldList add, drop;
  add.Add({"New", "VARCHAR", 50});
  add.Add({"Memo", "MEMO", 0});
  drop.Add({"Old"});
  // One call adds New and Memo and drops Old.
  ASSERT_TRUE(f.dm.ModifyMemberTable(add, drop));
  EXPECT_EQ(ColumnNames(c, kMemberTable), QStringList({"Checked", "Member_No", "Group_No", "Name", "New", "Memo"}));
  // The host records one reopen, for group g.
  EXPECT_EQ(f.host.reopened, QStringList({QStringLiteral("group %1").arg(g)}));
  EXPECT_EQ(members.FieldNames(), ColumnNames(c, kMemberTable));  // the open cursor follows
  EXPECT_EQ(members.FieldByName("Name").AsString(), "n");

  // A failing addition undoes the removal made with it.
  TdzFieldList dup, drop2;
  // name clashes with the existing Name column in another letter case.
  dup.Add({"name", "LONG", 0});
  drop2.Add({"New"});
  EXPECT_THROW(f.dm.ModifyMemberTable(dup, drop2), DataError);
  EXPECT_EQ(ColumnNames(c, kMemberTable), QStringList({"Checked", "Member_No", "Group_No", "Name", "New", "Memo"}));
  TdzFieldList fixed;
  fixed.Add({"checked"});
  // A fixed column cannot be dropped, whatever its letter case.
  EXPECT_THROW(f.dm.ModifyMemberTable({}, fixed), DataError);
}

TEST(FieldInfoTest, TypeTableAndBuilders) {
  // The seven type names offered to the user, in order.
  EXPECT_EQ(OfferedTypeNames(),
            QStringList({"文字列", "整数", "实数", "通话", "日期/时间", "留言", "是/否"}));
  EXPECT_EQ(TypeWordToIndex("MEMO"), 5);
  EXPECT_EQ(TypeWordToIndex("NUMBER"), 255);
  EXPECT_EQ(TypeNameToTypeWord("系列号码"), "AUTOINCREMENT");
  EXPECT_EQ(TypeNameToTypeWord("OLE 个体"), "OLEOBJECT");
  // A name must match whole: 文字 is only the start of 文字列 and gives an empty word.
  EXPECT_EQ(TypeNameToTypeWord("文字"), "");

  TdzFieldList list;
  // Add returns the new field's index.
  EXPECT_EQ(list.Add({"A b", "VARCHAR", 20}), 0);
  EXPECT_EQ(list.Add({"N", "LONG", 7}), 1);
  // Names are bracketed; VARCHAR carries its size, and LONG drops the 7 it was given.
  EXPECT_EQ(ColumnDefinitionText(list), "[A b] VARCHAR(20), [N] LONG");
  EXPECT_EQ(ColumnNameText(list), "[A b] , [N] ");
  list.SetName(1, "M");
  EXPECT_EQ(list.Name(1), "M");
  list.Delete(0);
  EXPECT_EQ(list.Count(), 1);
  // One field is left, so index 3 is out of range and throws.
  EXPECT_THROW(list.Delete(3), DataError);

  EXPECT_TRUE(IsReservedFieldName("member_no"));
  // The underscore is added only to a reserved name itself, whatever its case; Checkedx is left
  // alone.
  EXPECT_EQ(UnreservedFieldName("CHECKED"), "CHECKED_");
  EXPECT_EQ(UnreservedFieldName("Checkedx"), "Checkedx");
}

TEST(FieldInfoTest, SampleTableTextComesFromTheCatalogue) {
  DataModuleFixture f;
  const QString text = SampleTableDefinitionText(f.dm.connPavorin, "Address Book");
  // Unlike ColumnDefinitionText, the sample text gives bare names, not bracketed ones.
  EXPECT_TRUE(text.startsWith("이름 VARCHAR(30), 집우편번호 VARCHAR(10), ")) << text;
  EXPECT_TRUE(text.contains(", 메모 MEMO, ")) << text;
  // 26 columns: one more than the separators between them.
  EXPECT_EQ(text.count(", ") + 1, 26);
  EXPECT_EQ(SampleTableDefinitionText(f.dm.connPavorin, "No Such Table"), "");
  const TdzFieldList fields = SampleTableFields(f.dm.connPavorin, "Address Book");
  ASSERT_EQ(fields.Count(), 26);
  EXPECT_TRUE(fields.Get(0).Required);
  EXPECT_TRUE(fields.Get(0).Indexed);
}

TEST(SampleDataTest, TheFirstRunAddressBookIsOneOfOurs) {
  DataModuleFixture f;
  // Returns the files copied into the Address folder.
  const QStringList copied = InstallSampleFiles(f.folders.HomeFolder + kSamplesFolderName, f.Path("Address"));
  ASSERT_EQ(copied.size(), 1);
  // A second run copies nothing, so the copied sample is not overwritten.
  EXPECT_TRUE(InstallSampleFiles(f.folders.HomeFolder + kSamplesFolderName, f.Path("Address")).isEmpty());
  f.dm.OpenAddressBook(copied.front());
  DataConnection& c = f.dm.connData1;
  ASSERT_EQ(c.FilePath(), copied.front());
  EXPECT_EQ(f.host.activeKind, "DM_ADDRESS");
  // The sample book holds three groups and at least 24 members, with the standard address columns
  // after the fixed three.
  EXPECT_EQ(c.CountRows(kGroupTable), 3);
  EXPECT_GE(c.CountRows(kMemberTable), 24);
  EXPECT_EQ(c.FileMarks(), qMakePair(kDataFileApplicationId, kDataFileVersion));
  EXPECT_EQ(ColumnNames(c, kMemberTable).mid(3), kAddressColumns);
}

// A data file is created through a link into the link's target, keeps the
// permissions of the file it replaces, and is never made over a pipe or a
// device (a database needs a file of its own).
TEST(DataModuleTest, DataFilesAreWrittenThroughLinksAndNeverOverPipes) {
  DataModuleFixture f;
  const QString real = f.Path("real.sqlite");
  CreateDataFileAtomically(real, 0, 0, nullptr);
  // Mode 0640 on the target shows whether replacing the file keeps its permissions.
  ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
  ASSERT_TRUE(QFile::link(real, f.Path("link.sqlite")));
  // Writing through the link must leave the link in place and put the new file at its target.
  CreateDataFileAtomically(f.Path("link.sqlite"), 0, 0, [](DataConnection& c) { c.ExecuteSql("CREATE TABLE T (X LONG)"); });
  EXPECT_TRUE(QFileInfo(f.Path("link.sqlite")).isSymLink());
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
  // 07777 keeps the permission, set-id and sticky bits; the replacement still has 0640.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  {
    DataConnection c(QStringLiteral("through-link"));
    // The new table T arrived in the link's target.
    c.Open(real, true);
    EXPECT_TRUE(c.FindTable(QStringLiteral("T")));
  }
  const QString fifo = f.Path("pipe.sqlite");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  try {
    // A named pipe at the path must make creation throw.
    CreateDataFileAtomically(fifo, 0, 0, nullptr);
    ADD_FAILURE() << "a data file was made over a named pipe";
  } catch (const DataError& e) {
    EXPECT_TRUE(e.Message().contains("is not a regular file")) << e.Message().toStdString();
  }
  // The pipe stays a pipe: no regular file replaced it.
  EXPECT_FALSE(QFileInfo(fifo).isFile());
  // No stage files are left.
  EXPECT_EQ(QDir(QFileInfo(real).absolutePath()).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System),
            QStringList());
}

}  // namespace
}  // namespace ornis
