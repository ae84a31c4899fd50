// The conversion windows: the column mapping window's editors and checks,
// the copy window's bars, messages and self-closing, and the whole way from
// opening a foreign file to the converted data file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/Prompts.h"
#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/DataModule.h"
#include "data/import/ImportSources.h"
#include "ui/convert/ConvertCommands.h"
#include "ui/convert/ConvertDB.h"
#include "ui/convert/ConvertFile.h"

namespace ornis {
namespace {

// Runs the conversion windows against a TableSource held in memory, made of named tables with
// their columns and rows. The TfmConvertFile tests check the mapping editors for name, type and
// size, the refusal messages, which preview columns are hidden, and the sheet combo of a workbook.
// The TfmConvertDB tests run exec on a Job and then read the counters, the scripted messages and
// whether the target file exists. The last test opens a CSV through TfmDM with a converter that
// shows both windows, and drives the modal mapping window from a timer once it becomes active.
class Tables : public TableSource {
 public:
  // One table of the source. The name is kept exactly as the source lists it, so a workbook sheet
  // keeps its trailing "$". Each row holds its values in column order.
  struct Table {
    QString name;
    QList<ColumnInfo> columns;
    QList<QVariantList> rows;
  };
  // Duplicates are not checked: TableNames lists every added table in insertion order, while Find
  // returns only the first table with a given name.
  void Add(const Table& t) { tables_ << t; }
  QStringList TableNames() const override {
    QStringList n;
    for (const Table& t : tables_) n << t.name;
    return n;
  }
  // Goes through Find, so asking for an unknown table throws DataError instead of returning an
  // empty list.
  QList<ColumnInfo> Columns(const QString& table) const override { return Find(table).columns; }
  // Hands each row to the callback in insertion order and stops at the first false it returns. An
  // empty table never calls the callback.
  void ReadRows(const QString& table, const std::function<bool(const QVariantList&)>& row) const override {
    for (const QVariantList& r : Find(table).rows)
      if (!row(r)) return;
  }

 private:
  // A linear search that returns the first match. An unknown name throws a DataError that includes
  // the name, so the code under test sees a missing table as an error.
  const Table& Find(const QString& name) const {
    for (const Table& t : tables_)
      if (t.name == name) return t;
    throw DataError("no table " + name);
  }
  QList<Table> tables_;
};

// The size defaults to 0. The tests use that default for Integer and Float columns, which carry no
// size.
ColumnInfo Col(const QString& name, StoredType type, int size = 0) {
  ColumnInfo c;
  c.name = name;
  c.type = type;
  c.size = size;
  return c;
}

// Collects the texts of the scripted messages that have the given title, in the order they were
// shown. Comparing the result with a one-element list therefore asserts exactly one such message.
QStringList Infos(const ScriptedPrompts& p, const QString& title) {
  QStringList out;
  for (const auto& m : p.messages)
    if (m.title == title) out << m.text;
  return out;
}

// Selects an entry of the check list with a click.
void ClickEntry(TfmConvertFile& w, int row) {
  // Clicks the centre of the item's visual rectangle, so the list's own selection handling runs.
  // This needs the row to exist and to be on screen.
  QListWidget* list = w.lbFields();
  const QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Types a new target name and leaves the editor with Return.
void TypeName(TfmConvertFile& w, const QString& name) {
  w.edName()->setFocus();
  w.edName()->selectAll();
  // Key events carry Latin-1 only; other scripts arrive as an input method commits them.
  bool latin = true;
  // Any code unit at 0x80 or above makes the name go through insert(). For example, "Full name" is
  // typed key by key, while "이름" is inserted without key events.
  for (const QChar c : name) latin = latin && c.unicode() < 0x80;
  if (latin)
    QTest::keyClicks(w.edName(), name);
  else
    w.edName()->insert(name);
  // The name is checked and committed on Return, so any refusal prompt appears during this key
  // press.
  QTest::keyClick(w.edName(), Qt::Key_Return);
}

// The table name "T" is given and the kind is Csv, so the table combo is disabled. The four source
// columns become four list entries and two preview rows.
TEST(ConvertFileWindow, EditorsChecksAndPreview) {
  ScriptedPrompts prompts;
  ScopedPrompts scoped(&prompts);
  Tables src;
  src.Add({"T",
           {Col("Name", StoredType::Text, 10), Col("Member_No", StoredType::Integer),
            Col(QStringLiteral("发送地址"), StoredType::Text, 100), Col("Code", StoredType::Integer)},
           {{"kim", 1, "Seoul", 5}, {"lee", 2, "Busan", 6}}});
  TfmConvertFile w(src, DataFileKind::Csv, "T");
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("转换 表格"));
  EXPECT_FALSE(w.cbTable()->isEnabled());
  ASSERT_EQ(w.lbFields()->count(), 4);
  // The fixed column's name: renamed, unchecked and not previewed.
  EXPECT_EQ(w.lbFields()->item(1)->text(), "Member_No_");
  EXPECT_EQ(w.lbFields()->item(1)->checkState(), Qt::Unchecked);
  EXPECT_TRUE(w.Preview()->isColumnHidden(1));
  EXPECT_EQ(w.Preview()->rowCount(), 2);
  EXPECT_EQ(w.Preview()->item(1, 2)->text(), "Busan");
  // An address column gets a wide column, other wide ones a narrow one.
  EXPECT_GT(w.Preview()->columnWidth(2), 2 * w.Preview()->columnWidth(0));
  EXPECT_FALSE(w.edName()->isEnabled());

  // edName stays disabled until an entry is selected. Clicking row 0 loads that entry into the
  // editors: name "Name", type index 0 and size 10, taken from its Col.
  ClickEntry(w, 0);
  EXPECT_TRUE(w.edName()->isEnabled());
  EXPECT_EQ(w.edName()->text(), "Name");
  EXPECT_EQ(w.cbType()->currentIndex(), 0);
  EXPECT_TRUE(w.edSize()->isEnabled());
  EXPECT_EQ(w.edSize()->value(), 10);

  // Another type: no size for it.
  w.cbType()->setFocus();
  // Key_Down moves the type from index 0 to index 1. The entry's DataType then reads "LONG" and
  // the size editor turns off.
  QTest::keyClick(w.cbType(), Qt::Key_Down);
  EXPECT_EQ(w.cbType()->currentIndex(), 1);
  EXPECT_FALSE(w.edSize()->isEnabled());
  EXPECT_EQ(w.Fields().Get(0).DataType, "LONG");

  // Names that are refused: the editor shows the entry's name again, the type stays.
  struct Refusal {
    const char* name;
    QString message;
  } const refusals[] = {
      {"CODE", QStringLiteral("在'当前字段'列表中存在同名文件. 请更改名称")},
      {"member_no", QStringLiteral("此为系统保留的字段名. 请更改名称.")},
      {"a.b", QStringLiteral("字段名无效. 请更改名称.")},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    // Cleared on every pass, so Infos sees only the message of the current name.
    prompts.Clear();
    TypeName(w, r.name);
    EXPECT_EQ(Infos(prompts, kTitleInfo), QStringList({r.message}));
    // After a refusal the editor shows "Name" again, and the LONG type chosen earlier is kept.
    EXPECT_EQ(w.edName()->text(), "Name");
    EXPECT_EQ(w.Fields().Get(0).TargetName, "Name");
    EXPECT_EQ(w.Fields().Get(0).DataType, "LONG");
  }
  // An accepted name is the entry's text and the preview column's title.
  prompts.Clear();
  // Once accepted, the new name becomes the list text and the header, but Name still reads "Name".
  // The mapping therefore keeps track of the source column.
  TypeName(w, "Full name");
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(w.lbFields()->item(0)->text(), "Full name");
  EXPECT_EQ(w.Preview()->horizontalHeaderItem(0)->text(), "Full name");
  EXPECT_EQ(w.Fields().Get(0).TargetName, "Full name");
  EXPECT_EQ(w.Fields().Get(0).Name, "Name");

  // Back to text: the size starts at 50.
  w.cbType()->setFocus();
  // Key_Up goes back to index 0, the text type. Its size restarts at 50 and does not return to the
  // earlier 10.
  QTest::keyClick(w.cbType(), Qt::Key_Up);
  EXPECT_EQ(w.edSize()->value(), 50);
  EXPECT_TRUE(w.edSize()->isEnabled());
  EXPECT_EQ(w.Fields().Get(0).DataType, "VARCHAR");
  EXPECT_EQ(w.Fields().Get(0).Size, 50);

  // Unchecking with the keyboard hides the preview column.
  for (int row : {0, 2, 3}) {
    ClickEntry(w, row);
    QTest::keyClick(w.lbFields(), Qt::Key_Space);
    EXPECT_EQ(w.lbFields()->item(row)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(w.Preview()->isColumnHidden(row));
    EXPECT_FALSE(w.Fields().Get(row).Included);
  }
  // Nothing to convert: refused, the window stays.
  prompts.Clear();
  QTest::mouseClick(w.btnConvert(), Qt::LeftButton);
  EXPECT_EQ(Infos(prompts, kTitleInfo), QStringList({QStringLiteral("尚未选择要转换的字段.")}));
  EXPECT_TRUE(w.isVisible());
  // The list still has the focus, and its current item is row 3 from the last ClickEntry, so Space
  // checks that entry again.
  QTest::keyClick(w.lbFields(), Qt::Key_Space);  // row 3 again
  EXPECT_FALSE(w.Preview()->isColumnHidden(3));
  // With one column included, the click accepts the dialog, and TableText is still the name passed
  // in.
  QTest::mouseClick(w.btnConvert(), Qt::LeftButton);
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(w.TableText(), "T");
}

// The kind is Excel and no table name is given, so the combo is enabled. It shows the sheet names
// without their trailing "$", sorted, so "Bob's list" comes first although it was added second.
TEST(ConvertFileWindow, WorkbookSheetsSortedAndSwitched) {
  ScriptedPrompts prompts;
  ScopedPrompts scoped(&prompts);
  Tables src;
  src.Add({"Zeta$", {Col("Z", StoredType::Text, 5)}, {{"z"}}});
  src.Add({"Bob's list$", {Col("A", StoredType::Text, 5), Col("B", StoredType::Float)}, {{"a", 1.5}}});
  TfmConvertFile w(src, DataFileKind::Excel, QString());
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_TRUE(w.cbTable()->isEnabled());
  ASSERT_EQ(w.cbTable()->count(), 2);
  EXPECT_EQ(w.cbTable()->itemText(0), "Bob's list");
  EXPECT_EQ(w.cbTable()->itemText(1), "Zeta");
  // The table text is the one the source lists, never rebuilt from the shown name.
  EXPECT_EQ(w.TableText(), "Bob's list$");
  EXPECT_EQ(w.lbFields()->count(), 2);
  // An entry is selected first, so the later switch must load the single column of "Zeta$" and
  // disable edName again, since no entry is selected any more.
  ClickEntry(w, 0);
  EXPECT_TRUE(w.edName()->isEnabled());
  w.cbTable()->setFocus();
  QTest::keyClick(w.cbTable(), Qt::Key_Down);
  EXPECT_EQ(w.TableText(), "Zeta$");
  ASSERT_EQ(w.lbFields()->count(), 1);
  EXPECT_EQ(w.lbFields()->item(0)->text(), "Z");
  EXPECT_FALSE(w.edName()->isEnabled());
  EXPECT_EQ(w.Preview()->item(0, 0)->text(), "z");
}

// Members are built in declaration order and destroyed in reverse. scoped_ therefore installs
// prompts_ after it exists and is removed before prompts_ goes away.
class ConvertDBWindow : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
  ScriptedPrompts prompts_;
  ScopedPrompts scoped_{&prompts_};
};

TEST_F(ConvertDBWindow, CopiesShowsCountsAndClosesItself) {
  Tables src;
  src.Add({"A", {Col("Name", StoredType::Text, 10)}, {{"kim"}, {"lee"}}});
  src.Add({"B", {Col("Name", StoredType::Text, 10)}, {{"park"}}});
  TfmConvertDB::Job job;
  job.source = &src;
  job.kind = DataFileKind::Access;
  job.sourcePath = Path("old.mdb");
  job.targetPath = Path("new.sqlite");
  job.mode = 2;
  TfmConvertDB* window = nullptr;
  // closed starts as true, so EXPECT_FALSE(closed) passes only if the probe really ran and close()
  // returned false.
  bool probed = false, closed = true, visible = false;
  // While rows are copied, neither closing nor Escape ends the window.
  job.options.cancelRequested = [&] {
    if (!probed && window) {
      probed = true;
      closed = window->close();
      QTest::keyClick(window, Qt::Key_Escape);
      visible = window->isVisible();
    }
    return false;
  };
  TfmConvertDB w(job);
  window = &w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("数据转换"));
  EXPECT_EQ(w.lbSource()->text(), "old.mdb");
  EXPECT_EQ(w.lbTarget()->text(), "new.sqlite");
  // exec performs the copy and returns Accepted on its own once the copy is finished.
  EXPECT_EQ(w.exec(), QDialog::Accepted);
  EXPECT_TRUE(probed);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(visible);
  EXPECT_TRUE(w.Finished());
  // After tables A, with two rows, and B, with one row, the group label names the last table, and
  // the second bar reads 2 + 1 = 3 rows out of 3.
  EXPECT_EQ(w.lbGroup()->text(), "Group[B]");
  EXPECT_EQ(w.lbPb1()->text(), "1/1");
  EXPECT_EQ(w.lbPb2()->text(), "3/3");
  EXPECT_EQ(w.pb2()->value(), w.pb2()->maximum());
  EXPECT_EQ(Infos(prompts_, kTitleInfo), QStringList({QStringLiteral("数据转换成功完成.")}));
  EXPECT_TRUE(QFileInfo::exists(Path("new.sqlite")));
}

// Two failing sources: in "mismatched", table "Other" has two columns while "A" has one, and
// "none" has no tables at all.
TEST_F(ConvertDBWindow, FailuresSayWhyAndLeaveNoTarget) {
  Tables mismatched;
  mismatched.Add({"A", {Col("Name", StoredType::Text, 10)}, {{"kim"}}});
  mismatched.Add({"Other", {Col("Name", StoredType::Text, 10), Col("More", StoredType::Text, 5)}, {}});
  Tables none;
  struct Case {
    const char* what;
    const Tables* source;
    QStringList warnings;
    const char* reasonPart;
  } const cases[] = {
      {"another layout", &mismatched, {}, "'Other'"},
      {"no tables", &none, {QStringLiteral("要转换的表格不存在.")}, "no tables"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompts_.Clear();
    TfmConvertDB::Job job;
    job.source = c.source;
    job.kind = DataFileKind::Access;
    job.sourcePath = Path("old.mdb");
    job.targetPath = Path("failed.sqlite");
    job.mode = 2;
    TfmConvertDB w(job);
    // A failure rejects the dialog and leaves Finished false. Only the empty source adds a
    // warning, each case gives exactly one error, and no target file is left behind.
    EXPECT_EQ(w.exec(), QDialog::Rejected);
    EXPECT_FALSE(w.Finished());
    EXPECT_EQ(Infos(prompts_, kTitleWarning), c.warnings);
    const QStringList errors = Infos(prompts_, kTitleError);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("数据转换失败, 原因未知.\n"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(c.reasonPart)) << errors[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("failed.sqlite")));
  }
}

TEST_F(ConvertDBWindow, OpeningATextFileConvertsItThroughBothWindows) {
  // Registers the import sources before OpenDataFile, so that it can read the CSV.
  RegisterImportSources();
  const QString csv = Path("friends.2024.csv");
  {
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first data row has a quoted field with a comma inside it, the second has an empty Note,
    // and the Member_No header is what leads to the renamed "Member_No_" entry.
    f.write("Name,Note,Member_No\r\nkim,\"a, b\",7\r\nlee,,8\r\n");
  }
  Folders folders;
  folders.DataFolder = dir_.path() + QLatin1Char('/');
  TfmDM dm(folders);
  // With this converter set, opening a file that is not a data file runs the mapping window and
  // then the copy window.
  dm.SetConverter(ConvertWithWindows(dm, nullptr));
  const QString target = Path("friends.sqlite");
  // The scripted answers are used in order: the yes agrees to convert, and the file answer becomes
  // the target path.
  prompts_.yesNoAnswers = {true};
  prompts_.fileAnswers = {target};
  bool mapped = false;
  // The mapping window: rename "Name", leave out "Note", keep "Member_No" under its new name.
  std::function<void()> drive = [&] {
    auto* w = qobject_cast<TfmConvertFile*>(QApplication::activeModalWidget());
    if (!w) {
      QTimer::singleShot(10, drive);
      return;
    }
    mapped = true;
    ClickEntry(*w, 0);
    TypeName(*w, QStringLiteral("이름"));
    ClickEntry(*w, 1);
    // Space toggles the entry: row 1, "Note", goes from checked to unchecked, while row 2,
    // "Member_No_", starts unchecked and becomes checked.
    QTest::keyClick(w->lbFields(), Qt::Key_Space);
    ClickEntry(*w, 2);
    QTest::keyClick(w->lbFields(), Qt::Key_Space);
    QTest::mouseClick(w->btnConvert(), Qt::LeftButton);
  };
  QTimer::singleShot(0, drive);
  // Returns only after both windows have closed, so the converted file can be checked right away.
  dm.OpenDataFile(csv);
  EXPECT_TRUE(mapped);
  EXPECT_EQ(Infos(prompts_, kTitleInfo), QStringList({QStringLiteral("数据转换成功完成.")}));
  ASSERT_TRUE(dm.connData1.Connected());
  EXPECT_EQ(QFileInfo(dm.connData1.FilePath()).fileName(), "friends.sqlite");
  QStringList columns;
  for (const ColumnInfo& c : dm.connData1.Columns("TB_MEMBER")) columns << c.name;
  // The table's own Checked, Member_No and Group_No columns come first. The mapped columns follow
  // in list order, and the unchecked "Note" is missing.
  EXPECT_EQ(columns, QStringList({"Checked", "Member_No", "Group_No", QStringLiteral("이름"), "Member_No_"}));
  EXPECT_EQ(dm.connData1.CountRows("TB_MEMBER"), 2);
  EXPECT_EQ(dm.connData1.CountRows("TB_GROUP"), 1);
}

}  // namespace
}  // namespace ornis
