// The database maintenance dialogs driven through their controls: composing
// a new table, changing the open one, compacting a file and searching data.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/DataFiles.h"
#include "data/DataModule.h"
#include "data/maintenance/Compaction.h"
#include "data/maintenance/StructureChange.h"
#include "core/Folders.h"
#include "sheets/CatalogCopy.h"
#include "support/TestSupport.h"
#include "ui/database/ChangeField.h"
#include "ui/database/CompactDB.h"
#include "ui/database/CreateDB.h"
#include "ui/database/DataSearch.h"
#include "ui/database/DatabaseCommands.h"
#include "ui/database/FieldEditors.h"
#include "ui/database/ModifyDB.h"

using namespace ornis;
using ornis::test::CatalogCopy;

namespace {

QStringList Items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

void Type(QLineEdit* edit, const QString& text) {
  edit->clear();
  QTest::keyClicks(edit, text);
}

// Types text that no key gives (Hangul, say) as an input method does.
void Compose(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(edit, &event);
}

// A data file of the program with a few members, for the search and compaction.
QString MakeMembers(const QTemporaryDir& dir) {
  const QString path = dir.filePath("members.sqlite");
  CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [](DataConnection& c) {
    c.ExecuteSql(kCreateGroupTable);
    c.ExecuteSql(MemberTableStatement("[Name] VARCHAR(20), [City] VARCHAR(20)"));
    c.ExecuteSql(kCreateMemberIndex);
    const qint64 g = c.InsertRow(kGroupTable, {{"Group_Name", "G"}});
    for (const auto& [name, city] : std::initializer_list<std::pair<const char*, const char*>>{
             {"d", "Seoul"}, {"b", "Busan"}, {"bb", "Seongnam"}, {"a", "seoul"}})
      c.InsertRow(kMemberTable, {{"Group_No", g}, {"Name", name}, {"City", city}});
  });
  return path;
}

// Runs act on the window of type T as soon as it is the modal window (for
// windows that their opener shows with exec()).
template <class T>
void WhenShown(std::function<void(T&)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!w || !w->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(*w);
  });
  timer->start();
}

// The values of a column of the members, in member order.
QStringList Column(DataConnection& c, const QString& field) {
  DataCursor t(&c);
  OpenMemberTable(t, 3, 0, "[Member_No]");
  QStringList out;
  for (t.First(); !t.Eof(); t.Next()) out << t.FieldByName(field).AsString();
  return out;
}

struct DatabaseDialogs : ::testing::Test {
  ScriptedPrompts prompts;
  ScopedPrompts scope{&prompts};
};

TEST_F(DatabaseDialogs, CreateDBComposesUniqueColumns) {
  CatalogCopy c;
  TfmCreateDB w(c.conn, -1);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("创建用户定义数据库"));
  EXPECT_EQ(Items(w.lbTables()), QStringList({"Address Book", "Products", "Assets", "Library Books"}));
  EXPECT_EQ(w.lbSampleFields()->item(0)->text(), QStringLiteral("이름"));
  EXPECT_FALSE(w.btnCreate()->isEnabled());
  EXPECT_FALSE(w.btnRemove()->isEnabled());

  // The same sample column three times: 이름, 이름1, 이름2; ">" moves on.
  for (int i = 0; i < 3; ++i) {
    w.lbSampleFields()->setCurrentRow(0);
    Click(w.btnAddSample());
  }
  EXPECT_EQ(w.lbSampleFields()->currentRow(), 1);
  EXPECT_EQ(Items(w.lbNewTable()), QStringList({"이름", "이름1", "이름2"}));
  EXPECT_EQ(w.Fields().Get(1).DataType, "VARCHAR");
  EXPECT_EQ(w.Fields().Get(1).Size, 30);
  EXPECT_TRUE(w.Fields().Get(1).Required);
  EXPECT_TRUE(w.btnCreate()->isEnabled());

  // User-defined columns: the type decides the size and whether it can be typed.
  TFieldEditors& e = w.Editors();
  EXPECT_FALSE(w.btnAddUser()->isEnabled());
  Type(e.edName(), "Name");
  e.cbType()->setCurrentIndex(1);  // 整数
  EXPECT_EQ(e.seSize()->value(), 0);
  EXPECT_FALSE(e.seSize()->isEnabled());
  e.cbType()->setCurrentIndex(0);  // 文字列
  EXPECT_EQ(e.seSize()->value(), 50);
  EXPECT_TRUE(e.seSize()->isEnabled());
  Click(w.btnAddUser());
  Type(e.edName(), "NAME");
  e.cbType()->setCurrentIndex(5);  // 留言
  Click(w.btnAddUser());
  EXPECT_EQ(Items(w.lbNewTable()).mid(3), QStringList({"Name", "NAME1"}));
  EXPECT_EQ(w.Fields().Get(4).DataType, "MEMO");

  // Reserved and invalid names are refused with the message.
  for (const char* name : {"checked", "a.b"}) {
    Type(e.edName(), name);
    Click(w.btnAddUser());
  }
  EXPECT_EQ(prompts.Texts(), QStringList({"此为系统保留的字段名. 请更改名称.", "字段名无效. 请更改名称."}));
  EXPECT_EQ(w.Fields().Count(), 5);

  // "<" copies a definition back into the editors.
  w.lbNewTable()->setCurrentRow(0);
  Click(w.btnCopyBack());
  EXPECT_EQ(e.edName()->text(), QStringLiteral("이름"));
  EXPECT_EQ(e.seSize()->value(), 30);
  EXPECT_TRUE(e.seSize()->isEnabled());

  // Renaming: as typed, unless it is another column's name or reserved.
  prompts.Clear();
  QStringList answers = {"NAME1", "Checked", "성명"};
  w.askNewName = [&](const QString& current) {
    EXPECT_EQ(current, QStringLiteral("이름"));
    return answers.takeFirst();
  };
  for (int i = 0; i < 3; ++i) Click(w.btnRename());
  EXPECT_EQ(prompts.Texts(), QStringList({"同名字段已添加. 请更改名称.", "此为系统保留的字段名. 请更改名称."}));
  EXPECT_EQ(Items(w.lbNewTable()).first(), QStringLiteral("성명"));

  // Removing selects the next column; "<<" removes all.
  w.lbNewTable()->setCurrentRow(1);
  Click(w.btnRemove());
  EXPECT_EQ(Items(w.lbNewTable()), QStringList({"성명", "이름2", "Name", "NAME1"}));
  EXPECT_EQ(w.lbNewTable()->currentRow(), 1);
  w.lbNewTable()->setCurrentRow(3);
  Click(w.btnRemove());
  EXPECT_EQ(w.lbNewTable()->currentRow(), 2);  // the new last one
  Click(w.btnRemoveAll());
  EXPECT_EQ(w.Fields().Count(), 0);
  EXPECT_FALSE(w.btnCreate()->isEnabled());
}

TEST_F(DatabaseDialogs, CreateDBFromTheWizardAsksBeforeCancelling) {
  CatalogCopy c;
  TfmCreateDB w(c.conn, 3);
  EXPECT_EQ(Items(w.lbTables()), QStringList({"Assets"}));
  w.show();
  prompts.yesNoAnswers = {false, true};
  Click(w.btnCancel());
  EXPECT_TRUE(w.isVisible());
  Click(w.btnCancel());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(prompts.Texts(), QStringList({"尚未创建字段. 是否要退出'向导'?", "尚未创建字段. 是否要退出'向导'?"}));

  TfmCreateDB plain(c.conn, -1);
  plain.show();
  Click(plain.btnCancel());
  EXPECT_FALSE(plain.isVisible());
  EXPECT_EQ(prompts.Texts().size(), 2);  // no question without a type code
}

TEST_F(DatabaseDialogs, ModifyDBRefusesWithTheFourMessages) {
  TfmModifyDB w({"Checked", "Member_No", "Group_No", "Name", "City"});
  EXPECT_EQ(w.windowTitle(), QStringLiteral("数据结构修改"));
  EXPECT_EQ(Items(w.lbAllFields()), QStringList({"Name", "City"}));
  EXPECT_FALSE(w.btnOk()->isEnabled());
  TFieldEditors& e = w.Editors();
  for (const char* name : {"checked", "city", "Phone", "PHONE"}) {
    Type(e.edName(), name);
    Click(w.btnAdd());
  }
  w.lbAllFields()->setCurrentRow(1);
  Click(w.btnDrop());
  Click(w.btnDrop());
  EXPECT_EQ(prompts.Texts(), QStringList({"此为系统保留的字段名. 请更改名称.", "在'当前字段'列表中存在同名文件. 请更改名称.",
                                          "同名字段已添加. 请更改名称.", "此字段已删除. 检查'要删除的字段'列表."}));
  EXPECT_EQ(Items(w.lbAddFields()), QStringList({"Phone"}));
  EXPECT_EQ(Items(w.lbDropFields()), QStringList({"City"}));
  EXPECT_EQ(w.AddList().Get(0).DataType, "VARCHAR");
  EXPECT_EQ(w.AddList().Get(0).Size, 50);

  // Cancelling entries.
  w.lbDropFields()->setCurrentRow(0);
  Click(w.btnCancelDrop());
  EXPECT_EQ(w.DropList().Count(), 0);

  // "确定": Cancel stays, No closes with Cancel, Yes with OK.
  prompts.Clear();
  w.show();
  prompts.yesNoCancelAnswers = {YesNoCancel::Cancel, YesNoCancel::Yes};
  Click(w.btnOk());
  EXPECT_TRUE(w.isVisible());
  Click(w.btnOk());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(prompts.Texts().first(), "是否现在就修改数据结构?\r\n如果删除现有字段, 将无法恢复它.");
  TfmModifyDB no({"Name"});
  no.lbAllFields()->setCurrentRow(0);
  Click(no.btnDrop());
  no.show();
  prompts.yesNoCancelAnswers = {YesNoCancel::No};
  Click(no.btnOk());
  EXPECT_EQ(no.result(), QDialog::Rejected);
}

// "修改字段..." in "数据结构修改", as the main window's command opens it: the
// new name is checked with the same messages, a change of type is asked
// for, and the change is made at once keeping every value.
TEST_F(DatabaseDialogs, ModifyDBChangesAColumnKeepingItsValues) {
  QTemporaryDir dir;
  const QString path = MakeMembers(dir);
  Folders folders;
  TfmDM dm(folders);
  dm.connData1.Open(path);
  DataCursor table(&dm.connData1);
  OpenMemberTable(table, 3, 0, "[Name]");
  const QStringList cities = Column(dm.connData1, "City");

  prompts.yesNoAnswers = {false, true};
  WhenShown<TfmModifyDB>([&](TfmModifyDB& w) {
    ASSERT_TRUE(w.btnChange()->isVisible());
    w.lbAllFields()->setCurrentRow(-1);
    EXPECT_FALSE(w.btnChange()->isEnabled());  // nothing selected
    w.lbAllFields()->setCurrentRow(1);
    ASSERT_TRUE(w.btnChange()->isEnabled());
    WhenShown<TfmChangeField>([&](TfmChangeField& c) {
      EXPECT_EQ(c.windowTitle(), QStringLiteral("修改字段"));
      // ORNIS_SCREENSHOT_DIR=folder saves pictures of both windows to look at.
      if (const QByteArray shots = qgetenv("ORNIS_SCREENSHOT_DIR"); !shots.isEmpty()) {
        w.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/modify-db.png"));
        c.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/change-field.png"));
      }
      EXPECT_EQ(c.lbField()->text(), QStringLiteral("字段: City"));
      TFieldEditors& e = c.Editors();
      EXPECT_EQ(e.edName()->text(), "City");
      EXPECT_EQ(e.cbType()->currentIndex(), 0);  // "文字列"
      EXPECT_EQ(e.seSize()->value(), 20);
      EXPECT_TRUE(e.seSize()->isEnabled());
      for (const char* refused : {"name", "Checked", "a.b"}) {
        Type(e.edName(), refused);
        Click(c.btnOk());
        EXPECT_TRUE(c.isVisible()) << refused;
      }
      Compose(e.edName(), "도시");
      e.seSize()->setValue(30);
      Click(c.btnOk());  // the question answered No: still open
      EXPECT_TRUE(c.isVisible());
      Click(c.btnOk());  // Yes
      EXPECT_FALSE(c.isVisible());
    });
    Click(w.btnChange());
    EXPECT_EQ(Items(w.lbAllFields()), QStringList({"Name", "도시"}));
    EXPECT_EQ(w.lbAllFields()->currentRow(), 1);

    // A type the values do not fit changes nothing and says why.
    w.lbAllFields()->setCurrentRow(0);
    prompts.yesNoAnswers = {true};
    WhenShown<TfmChangeField>([&](TfmChangeField& c) {
      c.Editors().cbType()->setCurrentIndex(1);  // "整数"
      EXPECT_FALSE(c.Editors().seSize()->isEnabled());
      Click(c.btnOk());
    });
    Click(w.btnChange());
    EXPECT_EQ(Items(w.lbAllFields()), QStringList({"Name", "도시"}));

    // Nothing changed: closes without a change; a column to be dropped
    // cannot be changed.
    WhenShown<TfmChangeField>([&](TfmChangeField& c) { Click(c.btnOk()); });
    Click(w.btnChange());
    Click(w.btnDrop());
    EXPECT_FALSE(w.btnChange()->isEnabled());
    Click(w.btnCancel());
  });
  EXPECT_FALSE(RunModifyDataStructure(dm, &table, nullptr));

  const QStringList texts = prompts.Texts();
  ASSERT_EQ(texts.size(), 7) << texts.join(" | ").toStdString();
  EXPECT_EQ(texts.mid(0, 3), QStringList({"在'当前字段'列表中存在同名文件. 请更改名称.", "此为系统保留的字段名. 请更改名称.",
                                          "字段名无效. 请更改名称."}));
  EXPECT_EQ(texts.at(3), texts.at(4));  // the type question, twice
  EXPECT_TRUE(texts.at(3).startsWith("是否现在就修改字段类型?"));
  EXPECT_TRUE(texts.at(6).startsWith("无法修改字段.\nMember ")) << texts.at(6).toStdString();
  EXPECT_EQ(Column(dm.connData1, "도시"), cities);
  const TdzFieldList columns = MemberColumnDefinitions(dm.connData1);
  ASSERT_EQ(columns.Count(), 2);
  EXPECT_EQ(columns.Get(0).DataType, "VARCHAR");
  EXPECT_EQ(columns.Get(1).Size, 30);
  // A copy before each step: the type, the name, the refused type.
  EXPECT_EQ(BackupCopies(path).size(), 3);
}

TEST_F(DatabaseDialogs, CompactDBRunsWhenShownAndClosesItself) {
  QTemporaryDir dir;
  const QString path = MakeMembers(dir);
  TfmCompactDB w(path, [](const QString& p, const CompactProgress& progress) { return CompactDataFile(p, progress); });
  EXPECT_EQ(w.windowTitle(), QStringLiteral("恢复并压缩文件..."));
  EXPECT_EQ(w.lbFile()->text(), QStringLiteral("文件: members.sqlite"));
  w.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 5000));
  EXPECT_TRUE(w.Succeeded());
  EXPECT_EQ(w.Bar()->value(), 100);
  EXPECT_EQ(w.lbPercent()->text(), "100%");
  EXPECT_EQ(prompts.Texts(), QStringList({"数据库压缩成功完成"}));

  // An Access file is refused, the file as it was.
  const QString mdb = dir.filePath("old.mdb");
  ASSERT_TRUE(QFile::copy(test::SharedFixture("mdb/DateTestDatabase.mdb"), mdb));
  prompts.Clear();
  TfmCompactDB refused(mdb, [](const QString& p, const CompactProgress& progress) { return CompactDataFile(p, progress); });
  refused.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !refused.isVisible(); }, 5000));
  EXPECT_FALSE(refused.Succeeded());
  ASSERT_EQ(prompts.Texts().size(), 1);
  EXPECT_TRUE(prompts.Texts().first().startsWith("压缩数据库时出错.\n")) << prompts.Texts().first().toStdString();
}

TEST_F(DatabaseDialogs, DataSearchFindsTheFirstRecordBeginningWithTheKeyword) {
  QTemporaryDir dir;
  DataConnection conn("search");
  conn.Open(MakeMembers(dir));
  DataCursor table(&conn);
  OpenMemberTable(table, 3, 0, "[Name]");  // a, b, bb, d
  table.Last();
  struct Case {
    const char* field;
    const char* keyword;
    const char* name;  // where the record is afterwards
  } const cases[] = {
      {"Name", "b", "b"}, {"City", "Seo", "bb"}, {"City", "seo", "a"}, {"Name", "B", "a"}, {"Name", "x", "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.keyword);
    TfmDataSearch w(&table);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("数据搜索"));
    QStringList fields;
    for (int i = 0; i < w.cbField()->count(); ++i) fields << w.cbField()->itemText(i);
    EXPECT_EQ(fields, QStringList({"Name", "City"}));
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.cbField()->setCurrentText(c.field);
    EXPECT_EQ(w.focusWidget(), w.edKeyword());
    QTest::keyClicks(w.edKeyword(), c.keyword);
    Click(w.btnFind());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(table.FieldByName("Name").AsString(), QString::fromUtf8(c.name));
  }
}

}  // namespace
