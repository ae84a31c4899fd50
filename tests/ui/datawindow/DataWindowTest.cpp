// The data window on real SQLite files with real widgets: members added,
// edited, deleted and selected, the keyword search, the search box, the
// print range handed to the design and the close flows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "data/MemberQueries.h"
#include "data/TextFolding.h"
#include "ui/datawindow/AddGroup.h"
#include "ui/datawindow/AddMember.h"
#include "ui/datawindow/AddMember2.h"
#include "ui/datawindow/DataGrids.h"
#include "ui/datawindow/DataRange.h"
#include "ui/datawindow/FindSelect.h"
#include "ui/datawindow/GroupMerge.h"
#include "ui/datawindow/InputData.h"
#include "ui/datawindow/MemberRecord.h"
#include "ui/datawindow/DataWindowTestSupport.h"

namespace ornis {
namespace {

using test::MakeAddressBook;
using test::TableRows;
using test::TPerson;

// Test data: group, name, address and selected flag. Groups 1 and 2 hold three members each and
// group 3 holds two, so CheckedNames() starts with kPeople[1], [3], [5] and [7]. The names and
// addresses mix Hangul, Latin with umlauts, Greek and Cyrillic so that case folding is tested in
// every script.
const QList<TPerson> kPeople = {
    {1, "김민수", "서울시 종로구", false}, {1, "Ärztin Öz", "Berlin", true},  {1, "O'Brien", "Dublin", false},
    {2, "박지영", "부산시", true},         {2, "Σοφία", "Αθήνα", false},      {2, "Иван", "Москва", true},
    {3, "이철수", "대전시", false},        {3, "Zoe", "Wellington", true},
};

// Each test gets a fresh SQLite file in its own temporary directory. The window is built only in
// Show(), so a test can reopen conn on another file before the window first reads it.
struct DataWindow : ::testing::Test {
  QTemporaryDir dir;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  DataConnection conn{QStringLiteral("connData1")};
  std::unique_ptr<TfmInputData> w;
  // The dialog script: what to do with each modal dialog the window runs.
  std::function<int(QDialog&)> onDialog;
  // Object names of the modal dialogs the window ran, in order. Tests check it to prove that a
  // form did, or did not, open.
  QStringList dialogsRun;

  void SetUp() override {
    scope = std::make_unique<ScopedPrompts>(&prompts);
    conn.Open(MakeAddressBook(dir.filePath(QStringLiteral("book.sqlite")), kPeople));
  }
  // The window is destroyed before conn is closed, because it was built on that connection.
  void TearDown() override {
    w.reset();
    conn.Close();
  }

  void Show(const QString& kind = kDataKindAddress, bool forLinking = false) {
    w = std::make_unique<TfmInputData>(conn, kind);
    w->OpenedForLinking = forLinking;
    // The window runs every modal dialog through ExecDialog, so no test blocks waiting for a
    // person. Each dialog is logged and handed to onDialog; with no script it counts as rejected.
    w->ExecDialog = [this](QDialog& d) {
      dialogsRun << d.objectName();
      return onDialog ? onDialog(d) : int(QDialog::Rejected);
    };
    test::ShowActive(w.get());
    ASSERT_TRUE(w->tbMember()->Active());
  }

  // Returns -1 for a field the grid does not show, as the opening test checks for Group_No and
  // Member_No.
  int Column(const QString& name) const { return w->MemberModel()->ColumnOfField(name); }
  // The grid's members (이름) in grid order.
  QStringList Names() const {
    QStringList out;
    auto* m = w->MemberModel();
    for (int r = 0; r < m->rowCount(); ++r) out << m->data(m->index(r, Column(QStringLiteral("이름")))).toString();
    return out;
  }
  // Reads the table directly rather than the grid, so members of every group are seen, in
  // Member_No order. Extra terms narrow the result, e.g. to one group's Group_No.
  QStringList CheckedNames(const Filter& extra = {}) {
    Filter f{FilterTerm::Equal(QStringLiteral("Checked"), true)};
    f << extra;
    QStringList out;
    QSqlQuery q = conn.Select(conn.Dialect().Select(kMemberTable, {QStringLiteral("이름")}, QString(),
                                                    conn.ResolveFilter(kMemberTable, f), {QStringLiteral("Member_No")}));
    while (q.next()) out << q.value(0).toString();
    return out;
  }
  void GoToGroup(int row) {
    w->dgGroup()->setCurrentIndex(w->GroupModel()->index(row, 0));
    // RecNo is 1-based, so grid row 1 must become group record 2.
    ASSERT_EQ(w->tbGroup()->RecNo(), row + 1);
  }
  qint64 GroupNo(int row) const {
    // Looks up the Group_No of the row-th group record by index.
    return w->tbGroup()->ValueAt(row, w->tbGroup()->FieldByName(QStringLiteral("Group_No")).Index()).toLongLong();
  }
};

// ---------------------------------------------------------------- opening

TEST_F(DataWindow, OpensOnTheFirstGroupWithTheFixedColumnsHidden) {
  // The window opens on the first group, whose three members appear in insertion order.
  Show();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("数据管理"));
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("김민수"), QStringLiteral("Ärztin Öz"), QStringLiteral("O'Brien")}));
  auto* m = w->MemberModel();
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("选择"));
  // Group_No and Member_No are hidden entirely: they have no column in the grid.
  EXPECT_EQ(Column(QStringLiteral("Group_No")), -1);
  EXPECT_EQ(Column(QStringLiteral("Member_No")), -1);
  EXPECT_EQ(w->GroupModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("目录"));
  // Member counts beside the names.
  EXPECT_EQ(w->GroupModel()->data(w->GroupModel()->index(1, 0)).toString(), QStringLiteral("친구 (3)"));
  EXPECT_EQ(w->GroupModel()->data(w->GroupModel()->index(1, 0), Qt::EditRole).toString(), QStringLiteral("친구"));
  // The status reads as the current record out of the group's three.
  EXPECT_EQ(w->lbStatus()->text(), QStringLiteral("当前字段: 1 / 3"));
  EXPECT_EQ(w->dgMember()->FixedColumns(), 1);
  // The toolbar in its order.
  QStringList names;
  // Separators are written as "-" so that the whole layout compares as a single string.
  for (QAction* a : w->ToolBar()->actions()) names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
  EXPECT_EQ(names.join(QLatin1Char(' ')),
            QStringLiteral("AddMemberCmd AddGroupCmd - SelectAllMemberCmd SelectAllGroupCmd - GroupMergeCmd "
                           "FindMemberCmd - DataRangeCmd DataPrintCmd - CloseCmd"));
  EXPECT_EQ(w->Action(QStringLiteral("GroupMergeCmd"))->iconText(), QStringLiteral("组管理"));
}

// Reopens conn on a file with no groups. The window cannot show members without one, so Show()
// must run the add-group dialog, and that dialog must not be cancellable.
TEST_F(DataWindow, AFileWithoutGroupsAsksForTheFirstOneAndCannotCancelIt) {
  w.reset();
  conn.Close();
  conn.Open(MakeAddressBook(dir.filePath(QStringLiteral("empty.sqlite")), {}, test::AddressBookColumns(), {}));
  QString seenCaption;
  bool cancelEnabled = true;
  onDialog = [&](QDialog& d) {
    auto* g = qobject_cast<TfmAddGroup*>(&d);
    seenCaption = g->windowTitle();
    cancelEnabled = g->btnCancel()->isEnabled();
    EXPECT_EQ(g->edGroup()->text(), QStringLiteral("新组"));
    // A name of spaces only does not close the dialog.
    g->edGroup()->setText(QStringLiteral("   "));
    QTest::mouseClick(g->btnOK(), Qt::LeftButton);
    EXPECT_FALSE(g->MayClose());
    // Surrounding spaces are trimmed, so the stored group name has none.
    g->edGroup()->setText(QStringLiteral("  동창  "));
    QTest::mouseClick(g->btnOK(), Qt::LeftButton);
    EXPECT_TRUE(g->MayClose());
    return g->result();
  };
  Show();
  EXPECT_EQ(seenCaption, QStringLiteral("组添加"));
  EXPECT_FALSE(cancelEnabled);
  ASSERT_EQ(w->tbGroup()->RecordCount(), 1);
  EXPECT_EQ(w->tbGroup()->FieldByName(QStringLiteral("Group_Name")).Value().toString(), QStringLiteral("동창"));
  // The new group becomes the window's current group.
  EXPECT_EQ(w->CurrentGroupNumber(), GroupNo(0));
}

// ---------------------------------------------------------------- members

TEST_F(DataWindow, AddsEditsAndDeletesAMemberThroughTheAddressBookForm) {
  Show();
  // The second group: three members, of which rows 0 and 2 are selected.
  GoToGroup(1);
  onDialog = [&](QDialog& d) {
    auto* f = qobject_cast<TfmAddMember*>(&d);
    EXPECT_TRUE(f->cbContinuous()->isVisibleTo(f));
    EXPECT_EQ(f->ComboBox41()->currentText(), QStringLiteral("귀하"));
    test::TypeText(f->EditFor(QStringLiteral("이름")), QStringLiteral("최영희"));
    QTest::keyClicks(f->EditFor(QStringLiteral("집우편번호")), QStringLiteral("110-062"));
    test::TypeText(f->EditFor(QStringLiteral("집주소")), QStringLiteral("서울시 중구"));
    QTest::mouseClick(f->btnOK(), Qt::LeftButton);
    return f->result();
  };
  w->Action(QStringLiteral("AddMemberCmd"))->trigger();
  // The new member is added to the current group and appears last.
  ASSERT_EQ(Names().size(), 4);
  EXPECT_EQ(Names().last(), QStringLiteral("최영희"));
  // The mailing page was filled from the home page, which had an address.
  const QStringList rows = TableRows(conn, kMemberTable, {FilterTerm::Equal(QStringLiteral("이름"), QStringLiteral("최영희"))});
  ASSERT_EQ(rows.size(), 1);
  // A new member starts unselected.
  EXPECT_TRUE(rows[0].contains(QStringLiteral("Checked=0"))) << rows[0];
  EXPECT_TRUE(rows[0].contains(QStringLiteral("Group_No=%1").arg(GroupNo(1)))) << rows[0];
  EXPECT_TRUE(rows[0].contains(QStringLiteral("발송이름=최영희|"))) << rows[0];
  EXPECT_TRUE(rows[0].contains(QStringLiteral("발송주소=서울시 중구|"))) << rows[0];
  EXPECT_TRUE(rows[0].contains(QStringLiteral("발송구분=집"))) << rows[0];
  EXPECT_TRUE(rows[0].contains(QStringLiteral("존칭=귀하"))) << rows[0];
  // The count in the group's label follows the insert.
  EXPECT_EQ(w->GroupModel()->data(w->GroupModel()->index(1, 0)).toString(), QStringLiteral("친구 (4)"));

  // Editing: a double click on the name opens the form on that record.
  onDialog = [&](QDialog& d) {
    auto* f = qobject_cast<TfmAddMember*>(&d);
    // When editing an existing record, the continuous-entry box is hidden.
    EXPECT_FALSE(f->cbContinuous()->isVisibleTo(f));
    EXPECT_EQ(f->EditFor(QStringLiteral("이름"))->text(), QStringLiteral("최영희"));
    EXPECT_TRUE(f->RadioButton41()->isChecked());
    f->EditFor(QStringLiteral("이름"))->setText(QStringLiteral("최영희2"));
    QTest::mouseClick(f->btnOK(), Qt::LeftButton);
    return f->result();
  };
  // Row 3 is the member just added. The single click makes the cell current before the double
  // click opens the edit form.
  const QModelIndex cell = w->MemberModel()->index(3, Column(QStringLiteral("이름")));
  w->dgMember()->scrollTo(cell);
  const QPoint at = w->dgMember()->visualRect(cell).center();
  QTest::mouseClick(w->dgMember()->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(w->dgMember()->viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(dialogsRun.last(), QStringLiteral("fmAddMember"));
  EXPECT_EQ(Names().last(), QStringLiteral("최영희2"));

  // Deleting asks first; No keeps the member.
  w->dgMember()->setFocus();
  w->dgMember()->setCurrentIndex(w->MemberModel()->index(3, Column(QStringLiteral("이름"))));
  // Answers are taken in order; false stands for No at the confirmation.
  prompts.yesNoAnswers = {false};
  QTest::keyClick(w->dgMember(), Qt::Key_Delete);
  EXPECT_EQ(prompts.messages.back().text, QStringLiteral("确定要清除其所有成员吗?"));
  EXPECT_EQ(Names().size(), 4);
  prompts.yesNoAnswers = {true};
  QTest::keyClick(w->dgMember(), Qt::Key_Delete);
  // Only the edited member is gone; the group's original three remain.
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("박지영"), QStringLiteral("Σοφία"), QStringLiteral("Иван")}));
}

TEST_F(DataWindow, ContinuousEntryKeepsTheFormOpenEmptyOnTheFirstPage) {
  Show();
  // With continuous entry on, OK saves the member and then clears the form for the next one. Only
  // unchecking the box lets the next OK close the form.
  onDialog = [&](QDialog& d) {
    auto* f = qobject_cast<TfmAddMember*>(&d);
    f->cbContinuous()->setChecked(true);
    f->PageControl()->setCurrentIndex(2);
    f->EditFor(QStringLiteral("이름"))->setText(QStringLiteral("하나"));
    QTest::mouseClick(f->btnOK(), Qt::LeftButton);
    EXPECT_EQ(f->result(), 0);  // still open
    EXPECT_TRUE(f->EditFor(QStringLiteral("이름"))->text().isEmpty());
    EXPECT_EQ(f->PageControl()->currentIndex(), 0);
    EXPECT_TRUE(f->AutoSync);
    f->EditFor(QStringLiteral("이름"))->setText(QStringLiteral("둘"));
    f->cbContinuous()->setChecked(false);
    QTest::mouseClick(f->btnOK(), Qt::LeftButton);
    return f->result();
  };
  w->AddMember(false);
  // Both members are saved, after the group's three original ones.
  EXPECT_EQ(Names().mid(3), (QStringList{QStringLiteral("하나"), QStringLiteral("둘")}));
}

// A value the column cannot hold is reported with the column and its limit,
// and nothing typed is lost: neither in the form nor in the grid.
TEST_F(DataWindow, AnEditThatCannotBeSavedKeepsEverythingTyped) {
  Show();
  // One character over the 30 that the error message reports for 이름.
  const QString tooLong(31, QLatin1Char('x'));
  onDialog = [&](QDialog& d) {
    auto* f = qobject_cast<TfmAddMember*>(&d);
    f->EditFor(QStringLiteral("이름"))->setText(tooLong);
    f->EditFor(QStringLiteral("회사명"))->setText(QStringLiteral("ACME"));
    QTest::mouseClick(f->btnOK(), Qt::LeftButton);
    EXPECT_EQ(f->result(), 0);
    EXPECT_EQ(f->EditFor(QStringLiteral("이름"))->text(), tooLong);
    EXPECT_EQ(f->EditFor(QStringLiteral("회사명"))->text(), QStringLiteral("ACME"));
    return f->result();
  };
  w->AddMember(false);
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages.back().text, QStringLiteral("The field '이름' holds at most 30 characters."));
  EXPECT_EQ(Names().size(), 3);
  // The failed insert does not leave the cursor in insert state.
  EXPECT_EQ(w->tbMember()->GetState(), DataCursor::State::Browse);

  // In the grid: the cell editor stays open with the text, and closing the
  // window is refused.
  prompts.Clear();
  const QModelIndex cell = w->MemberModel()->index(0, Column(QStringLiteral("이름")));
  w->dgMember()->setFocus();
  w->dgMember()->setCurrentIndex(cell);
  w->dgMember()->edit(cell);
  // OpenEditor() yields the delegate's live cell editor, which is compared again after the close
  // attempt.
  auto* editor = qobject_cast<QLineEdit*>(w->dgMember()->CellDelegate()->OpenEditor());
  ASSERT_NE(editor, nullptr);
  editor->setText(tooLong);
  // Closing first tries to post the open edit. That fails on the same limit, so the close is
  // refused and nothing is handed to the design.
  w->Action(QStringLiteral("CloseCmd"))->trigger();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->LinkToDesign);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("The field '이름' holds at most 30 characters."));
  EXPECT_EQ(w->dgMember()->CellDelegate()->OpenEditor(), editor);
  EXPECT_EQ(editor->text(), tooLong);
  // The stored name is unchanged.
  EXPECT_EQ(Names().first(), QStringLiteral("김민수"));
}

TEST_F(DataWindow, SpaceTogglesTheSelectionOfTheCurrentMemberAndSavesIt) {
  Show();
  w->dgMember()->setFocus();
  w->dgMember()->setCurrentIndex(w->MemberModel()->index(0, Column(QStringLiteral("이름"))));
  // kPeople[0] starts unselected, so one Space adds it to the four members that start selected.
  QTest::keyClick(w->dgMember(), Qt::Key_Space);
  EXPECT_EQ(CheckedNames(), (QStringList{QStringLiteral("김민수"), QStringLiteral("Ärztin Öz"), QStringLiteral("박지영"),
                                         QStringLiteral("Иван"), QStringLiteral("Zoe")}));
  QTest::keyClick(w->dgMember(), Qt::Key_Space);
  EXPECT_FALSE(CheckedNames().contains(QStringLiteral("김민수")));
  // A click in another column's cell changes nothing.
  const QModelIndex name = w->MemberModel()->index(2, Column(QStringLiteral("이름")));
  QTest::mouseClick(w->dgMember()->viewport(), Qt::LeftButton, {}, w->dgMember()->visualRect(name).center());
  EXPECT_FALSE(CheckedNames().contains(QStringLiteral("O'Brien")));
}

TEST_F(DataWindow, SeveralSelectedRowsAreSelectedDeselectedAndDeletedTogether) {
  Show();
  GoToGroup(1);
  auto* sel = w->dgMember()->selectionModel();
  sel->clearSelection();
  // Rows 0 and 2 of group 2 are kPeople[3] and [5], both selected at the start. Column 1 is used
  // because column 0 is the selection column.
  for (int r : {0, 2}) sel->select(w->MemberModel()->index(r, 1), QItemSelectionModel::Select);
  w->CheckSelectedRows(false);
  EXPECT_EQ(CheckedNames({FilterTerm::Equal(QStringLiteral("Group_No"), GroupNo(1))}), QStringList());
  // The rows are selected again before each call, so every call acts on the same two rows.
  for (int r : {0, 2}) sel->select(w->MemberModel()->index(r, 1), QItemSelectionModel::Select);
  w->CheckSelectedRows(true);
  EXPECT_EQ(CheckedNames({FilterTerm::Equal(QStringLiteral("Group_No"), GroupNo(1))}),
            (QStringList{QStringLiteral("박지영"), QStringLiteral("Иван")}));
  prompts.yesNoAnswers = {true};
  for (int r : {0, 2}) sel->select(w->MemberModel()->index(r, 1), QItemSelectionModel::Select);
  w->DeleteSelectedMembers();
  EXPECT_EQ(Names(), QStringList{QStringLiteral("Σοφία")});
  // Deleting both rows asks only one question.
  EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(DataWindow, GridPostalLookupFillsTheCodeAndTheAddressBeside) {
  conn.Close();
  // A data-kind file with its own columns: a zip code and an address beside it.
  conn.Open(MakeAddressBook(dir.filePath(QStringLiteral("zip.sqlite")), {{1, "A", "", false}},
                            QStringLiteral("[이름] VARCHAR(30), [HOME ZIP CODE] VARCHAR(10), [HOME ADDRESS] VARCHAR(100)"),
                            {QStringLiteral("g")}));
  Show(kDataKindData);
  std::optional<TZipChoice> answer;
  // The lookup is scripted. An empty optional means that nothing was found.
  w->LookupPostalCode = [&](bool byAddress) {
    EXPECT_TRUE(byAddress);
    return answer;
  };
  auto value = [this](const char* column) {
    return w->tbMember()->FieldByName(QString::fromUtf8(column)).Value();
  };
  const QModelIndex cell = w->MemberModel()->index(0, Column(QStringLiteral("HOME ZIP CODE")));
  auto doubleClick = [&] {
    const QPoint at = w->dgMember()->visualRect(cell).center();
    QTest::mouseDClick(w->dgMember()->viewport(), Qt::LeftButton, {}, at);
  };
  doubleClick();  // nothing found: nothing changes, no form opens
  EXPECT_TRUE(value("HOME ZIP CODE").isNull());
  EXPECT_TRUE(dialogsRun.isEmpty());
  // A found entry writes the code and replaces the address beside it. The record is posted, so the
  // cursor is back in Browse.
  answer = TZipChoice{QStringLiteral("110-062"), QStringLiteral("서울 중구 태평로1가"), 1};
  doubleClick();
  EXPECT_EQ(value("HOME ZIP CODE").toString(), QStringLiteral("110-062"));
  EXPECT_EQ(value("HOME ADDRESS").toString(), QStringLiteral("서울 중구 태평로1가"));
  EXPECT_EQ(w->tbMember()->GetState(), DataCursor::State::Browse);
  // An address that already begins with the text keeps its rest.
  w->MemberModel()->setData(w->MemberModel()->index(0, Column(QStringLiteral("HOME ADDRESS"))),
                            QStringLiteral("서울 중구 태평로1가 31번지"));
  answer = TZipChoice{QStringLiteral("110-063"), QStringLiteral("서울 중구 태평로1가"), 1};
  doubleClick();
  EXPECT_EQ(value("HOME ZIP CODE").toString(), QStringLiteral("110-063"));
  EXPECT_EQ(value("HOME ADDRESS").toString(), QStringLiteral("서울 중구 태평로1가 31번지"));
  // The lookup edits the row in place and never inserts one.
  EXPECT_EQ(TableRows(conn, kMemberTable).size(), 1);
  EXPECT_TRUE(dialogsRun.isEmpty());
}

// ---------------------------------------------------------------- selecting

// The new value is the opposite of the current member's; only the current
// group changes, or every group.
TEST_F(DataWindow, SelectsAndDeselectsAllMembersOfTheGroupOrOfAllGroups) {
  Show();
  GoToGroup(1);
  const QStringList before = TableRows(conn, kMemberTable);
  // The command bases the new value on the current member. kPeople[3] is selected, so group 2 is
  // cleared, leaving kPeople[1] and [7].
  w->tbMember()->First();  // 박지영, selected: everything of the group is cleared
  w->Action(QStringLiteral("SelectAllMemberCmd"))->trigger();
  EXPECT_EQ(CheckedNames(), (QStringList{QStringLiteral("Ärztin Öz"), QStringLiteral("Zoe")}));
  EXPECT_EQ(w->tbMember()->RecNo(), 1);
  w->Action(QStringLiteral("SelectAllMemberCmd"))->trigger();
  // Now the current member is unselected, so all three of group 2 are selected: 2 + 3 = 5.
  EXPECT_EQ(CheckedNames().size(), 5);
  // The other groups' rows are untouched.
  const QStringList after = TableRows(conn, kMemberTable);
  // Rows 0–2 and 6–7 belong to groups 1 and 3, which must stay untouched.
  for (int i : {0, 1, 2, 6, 7}) EXPECT_EQ(after[i], before[i]);

  // Record 2 is kPeople[4], which is selected now, so every group is cleared. Both cursors keep
  // their position.
  w->tbMember()->SetRecNo(2);  // selected now: all groups are cleared
  w->Action(QStringLiteral("SelectAllGroupCmd"))->trigger();
  EXPECT_EQ(CheckedNames(), QStringList());
  EXPECT_EQ(w->tbGroup()->RecNo(), 2);
  EXPECT_EQ(w->tbMember()->RecNo(), 2);
  w->Action(QStringLiteral("SelectAllGroupCmd"))->trigger();
  EXPECT_EQ(CheckedNames().size(), kPeople.size());
}

// The rows run in sequence over the same data, starting with kPeople[1], [3], [5] and [7]
// selected. In turn: [2] is added; [1] is dropped; [4] is added; "ив" in the current group changes
// nothing because [5] is in group 2; everywhere it unselects [5]. An empty keyword matches every
// member of group 1 and inverts them, giving [0], [1], [3], [4] and [7].
TEST_F(DataWindow, KeywordSearchSelectsDeselectsOrInvertsInTheGroupOrEverywhere) {
  Show();
  struct Row {
    const char* keyword;
    bool allGroups;
    TSelectAction action;
    QStringList checked;
  };
  const QList<Row> rows = {
      // An apostrophe is a character like any other.
      {"'b", false, TSelectAction::Select, {"Ärztin Öz", "O'Brien", "박지영", "Иван", "Zoe"}},
      // Letter case of every script: Ä/ä, Σ/σ, И/и.
      {"ärz", true, TSelectAction::Deselect, {"O'Brien", "박지영", "Иван", "Zoe"}},
      {"σοφ", true, TSelectAction::Select, {"O'Brien", "박지영", "Σοφία", "Иван", "Zoe"}},
      {"ив", false, TSelectAction::Invert, {"O'Brien", "박지영", "Σοφία", "Иван", "Zoe"}},  // not in group 1
      {"ив", true, TSelectAction::Invert, {"O'Brien", "박지영", "Σοφία", "Zoe"}},
      {"", false, TSelectAction::Invert, {"김민수", "Ärztin Öz", "박지영", "Σοφία", "Zoe"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.keyword);
    onDialog = [&](QDialog& d) {
      auto* f = qobject_cast<TfmFindSelect*>(&d);
      // The field list defaults to 이름 and does not offer the Checked column.
      EXPECT_EQ(f->cbField()->currentText(), QStringLiteral("이름"));
      EXPECT_EQ(f->cbField()->findText(QStringLiteral("Checked")), -1);
      f->edKeyword()->setText(QString::fromUtf8(r.keyword));
      (r.allGroups ? f->rbAllGroups() : f->rbCurrentGroup())->setChecked(true);
      (r.action == TSelectAction::Select     ? f->rbSelect()
       : r.action == TSelectAction::Deselect ? f->rbDeselect()
                                             : f->rbInvert())
          ->setChecked(true);
      // Find applies the action, and Close then ends the dialog.
      QTest::mouseClick(f->btnFind(), Qt::LeftButton);
      QTest::mouseClick(f->btnClose(), Qt::LeftButton);
      return f->result();
    };
    w->Action(QStringLiteral("FindMemberCmd"))->trigger();
    EXPECT_EQ(CheckedNames(), r.checked);
  }
  // The grid shows the new values.
  EXPECT_EQ(w->MemberModel()->data(w->MemberModel()->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(DataWindow, TheSearchBoxNarrowsTheGridInAnyScriptAndCase) {
  Show();
  // The capitals match the stored lowercase text.
  test::TypeText(w->edSearch(), QStringLiteral("ÄRZ"));
  EXPECT_EQ(Names(), QStringList{QStringLiteral("Ärztin Öz")});
  w->edSearch()->clear();
  // The search also covers the address column: this matches kPeople[0]'s address.
  test::TypeText(w->edSearch(), QStringLiteral("종로"));  // the address column
  EXPECT_EQ(Names(), QStringList{QStringLiteral("김민수")});
  GoToGroup(1);
  // The uppercase Greek matches kPeople[4]'s lowercase address, accent included. The status then
  // counts only the one visible row.
  w->edSearch()->setText(QStringLiteral("ΑΘΉΝΑ"));
  EXPECT_EQ(Names(), QStringList{QStringLiteral("Σοφία")});
  EXPECT_EQ(w->lbStatus()->text(), QStringLiteral("当前字段: 1 / 1"));
  // Selecting all members selects what the grid shows.
  w->tbMember()->First();
  w->SelectAllMembers();
  EXPECT_TRUE(CheckedNames().contains(QStringLiteral("Σοφία")));
  EXPECT_EQ(CheckedNames().size(), 5);
  w->edSearch()->clear();
  // Clearing the search shows the whole group again.
  EXPECT_EQ(Names().size(), 3);
}

TEST_F(DataWindow, TitleClicksSortThroughTheCursorAndTheSelectionTitleSortsByGroup) {
  Show();
  const int name = Column(QStringLiteral("이름"));
  QHeaderView* h = w->dgMember()->horizontalHeader();
  // A click on the header sorts through the cursor's order. The result puts 'O' (U+004F) before
  // 'Ä' (U+00C4) and Hangul last, which is code-point order.
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(name) + 5, 5));
  EXPECT_EQ(w->SortOrder(), QStringLiteral("[이름]"));
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("O'Brien"), QStringLiteral("Ärztin Öz"), QStringLiteral("김민수")}));
  EXPECT_EQ(h->sortIndicatorSection(), name);
  // The selection column does not sort on Checked; its click maps to the group order.
  w->SortByColumn(Column(QStringLiteral("Checked")));
  EXPECT_EQ(w->SortOrder(), QStringLiteral("Group_No"));
}

// ---------------------------------------------------------------- closing

// The range chosen in the window reaches the design, and the records a print
// run walks (the main window's table reopened with range, group and order)
// are the selected records in grid order.
TEST_F(DataWindow, TheChosenRangeIsHandedToTheDesignAndPrintsTheGridsRecords) {
  struct Row {
    int range;
    bool sortByName;
  };
  // For print ranges 1 (selected), 2 (group) and 3 (all), with and without a name sort. The window
  // is rebuilt on each pass because the close hides it.
  for (const Row& r : {Row{1, false}, Row{2, true}, Row{3, false}, Row{1, true}}) {
    SCOPED_TRACE(r.range);
    Show(kDataKindAddress, true);
    GoToGroup(1);
    if (r.sortByName) w->SortByColumn(Column(QStringLiteral("이름")));
    // What the grid shows, group by group.
    QList<QPair<QString, QString>> expected;  // (sort key, name)
    for (int g = 0; g < 3; ++g) {
      if (r.range == 2 && g != 1) continue;
      GoToGroup(g);
      auto* m = w->MemberModel();
      for (int row = 0; row < m->rowCount(); ++row) {
        const bool checked = m->data(m->index(row, 0), Qt::CheckStateRole).toInt() == Qt::Checked;
        if (r.range == 1 && !checked) continue;
        const QString n = m->data(m->index(row, Column(QStringLiteral("이름")))).toString();
        expected << qMakePair(r.sortByName ? n : QString::number(g), n);
      }
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    GoToGroup(1);
    int placed = -1;
    // The design already has a sheet, so the fields are placed without choosing one, and placed
    // becomes 0.
    w->Links.DesignHasSheet = [] { return true; };
    w->Links.PlaceDataFields = [&](bool sheetNow) { placed = sheetNow; };
    onDialog = [&](QDialog& d) {
      auto* range = qobject_cast<TfmDataRange*>(&d);
      EXPECT_EQ(range->windowTitle(), QStringLiteral("设置打印范围"));
      (r.range == 1 ? range->rbSelected() : r.range == 2 ? range->rbGroup() : range->rbAll())->setChecked(true);
      QTest::mouseClick(range->btnOK(), Qt::LeftButton);
      return range->result();
    };
    w->Action(QStringLiteral("CloseCmd"))->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(placed, 0);
    const DataWindowOutcome o = w->Outcome();
    EXPECT_TRUE(o.linkToDesign);
    EXPECT_EQ(o.printRange, r.range);
    EXPECT_EQ(o.groupNo, GroupNo(1));
    EXPECT_EQ(o.sortOrder, r.sortByName ? QStringLiteral("[이름]") : QStringLiteral("Group_No"));

    DataCursor printed(&conn);
    // Reopens the member table the way a print run does, from the outcome alone.
    OpenMemberTable(printed, o.printRange, o.groupNo, o.sortOrder);
    QStringList walked;
    for (printed.First(); !printed.Eof(); printed.Next()) {
      walked << printed.FieldByName(QStringLiteral("이름")).Value().toString();
      // The cap ends the loop if Eof() were never reached.
      if (walked.size() > 20) break;
    }
    QStringList want;
    for (const auto& e : expected) want << e.second;
    EXPECT_EQ(walked, want);
    w.reset();
  }
}

TEST_F(DataWindow, ClosingAWindowOpenedForLinking) {
  struct Row {
    const char* what;
    YesNoCancel answer;
    bool designHasSheet;
    bool sheetOk;
    bool visibleAfter;
    bool linked;
    QStringList dialogs;
    int placed;  // -1 not run, else sheetNow
  };
  // The close box asks whether to leave without linking. Yes closes unlinked; Cancel keeps the
  // window open; No runs the range dialog and links. Without a sheet, one is chosen first and the
  // fields are placed at once (1); if that choice fails, the link stays but nothing is placed.
  const QList<Row> rows = {
      {"yes: nothing linked", YesNoCancel::Yes, true, true, false, false, {}, -1},
      {"cancel: stays open", YesNoCancel::Cancel, true, true, true, false, {}, -1},
      {"no: range and placement", YesNoCancel::No, true, true, false, true, {"fmDataRange"}, 0},
      {"no sheet yet: chosen", YesNoCancel::No, false, true, false, true, {"fmDataRange"}, 1},
      {"sheet cancelled: no placement", YesNoCancel::No, false, false, false, true, {"fmDataRange"}, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    prompts.Clear();
    dialogsRun.clear();
    Show(kDataKindAddress, true);
    int placed = -1;
    bool sheetAsked = false;
    w->Links.DesignHasSheet = [&] { return r.designHasSheet; };
    w->Links.ChooseSheet = [&] {
      sheetAsked = true;
      return r.sheetOk;
    };
    w->Links.PlaceDataFields = [&](bool now) { placed = now; };
    onDialog = [&](QDialog& d) {
      auto* range = qobject_cast<TfmDataRange*>(&d);
      EXPECT_TRUE(range->rbGroup()->isChecked());  // range 0 presets the group
      QTest::mouseClick(range->btnOK(), Qt::LeftButton);
      return range->result();
    };
    prompts.yesNoCancelAnswers = {r.answer};
    w->close();  // the close box
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("是否不加标签就退出数据输入窗口?"));
    EXPECT_EQ(w->isVisible(), r.visibleAfter);
    EXPECT_EQ(w->Outcome().linkToDesign, r.linked);
    EXPECT_EQ(dialogsRun, r.dialogs);
    EXPECT_EQ(sheetAsked, r.linked && !r.designHasSheet);
    EXPECT_EQ(placed, r.placed);
    if (r.linked) {
      // The dialog was accepted with its preset group range, hence 2.
      EXPECT_EQ(w->Outcome().printRange, 2);
    }
    w.reset();
  }
}

TEST_F(DataWindow, TheCurrentDataCommandsWindowClosesWithoutQuestions) {
  // Built without Show(): the caller's range, group and sort order are preset before the first
  // show, as a window that is not opened for linking.
  w = std::make_unique<TfmInputData>(conn, kDataKindAddress);
  w->OpenedForLinking = false;
  w->PrintRange = 1;
  w->CurrentGroupNo = 0;
  w->SetSortOrder(QStringLiteral("[이름]"));
  w->ExecDialog = [this](QDialog& d) {
    dialogsRun << d.objectName();
    return 0;
  };
  // Takes the value of the first field in the third group row of TableRows as the group number.
  w->CurrentGroupNo = TableRows(conn, kGroupTable)[2].section(QLatin1Char('|'), 0, 0).section(QLatin1Char('='), 1).toLongLong();
  const qint64 third = w->CurrentGroupNo;
  w->show();
  EXPECT_EQ(w->CurrentGroupNumber(), third);  // opens on the caller's group
  // Group 3 sorted by name, where the Latin name precedes the Hangul one.
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("Zoe"), QStringLiteral("이철수")}));
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(prompts.messages.empty());
  // Not opened for linking, the window closes without any question or dialog, and the outcome
  // keeps the preset values.
  EXPECT_TRUE(dialogsRun.isEmpty());
  const DataWindowOutcome o = w->Outcome();
  EXPECT_EQ(o.printRange, 1);
  EXPECT_EQ(o.groupNo, third);
  EXPECT_EQ(o.sortOrder, QStringLiteral("[이름]"));
}

// What a script installs instead of a person: the window runs, closes
// towards the design and hands over its range.
TEST_F(DataWindow, AnInstalledRunnerTakesThePersonsPlace) {
  test::ScopedDataWindowRunner runner(1);
  TfmInputData window(conn, kDataKindAddress);
  window.OpenedForLinking = true;
  // Execute() returns with the window already hidden; the runner chose range 1 and the order is
  // the default Group_No.
  window.Execute();
  EXPECT_FALSE(window.isVisible());
  const DataWindowOutcome o = window.Outcome();
  EXPECT_TRUE(o.linkToDesign);
  EXPECT_EQ(o.printRange, 1);
  EXPECT_EQ(o.sortOrder, QStringLiteral("Group_No"));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(DataWindow, ColumnWidthsAndOrderAreRememberedPerFile) {
  Show();
  QHeaderView* h = w->dgMember()->horizontalHeader();
  const int address = Column(QStringLiteral("집주소"));
  h->resizeSection(address, 333);
  // Widens the address column and moves it to visual position 1, right after the selection column.
  h->moveSection(h->visualIndex(address), 1);
  w->close();
  w.reset();
  Show();
  h = w->dgMember()->horizontalHeader();
  EXPECT_EQ(h->sectionSize(Column(QStringLiteral("집주소"))), 333);
  EXPECT_EQ(h->visualIndex(Column(QStringLiteral("집주소"))), 1);
  w.reset();
  // Another file keeps its own.
  DataConnection other(QStringLiteral("other"));
  other.Open(MakeAddressBook(dir.filePath(QStringLiteral("other.sqlite")), kPeople));
  TfmInputData second(other, kDataKindAddress);
  second.OpenedForLinking = false;
  second.show();
  const int secondAddress = second.MemberModel()->ColumnOfField(QStringLiteral("집주소"));
  // The second file was never adjusted, so its address column does not take the first file's
  // width.
  EXPECT_NE(second.dgMember()->horizontalHeader()->sectionSize(secondAddress), 333);
  second.close();
}

}  // namespace
}  // namespace ornis
