// Groups in the data window: added, renamed in place, deleted with their
// members, and the selected members moved to another group.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/MemberQueries.h"
#include "ui/datawindow/AddGroup.h"
#include "ui/datawindow/DataGrids.h"
#include "ui/datawindow/GroupMerge.h"
#include "ui/datawindow/InputData.h"
#include "ui/datawindow/DataWindowTestSupport.h"

namespace ornis {
namespace {

using test::MakeAddressBook;
using test::TableRows;

// Tests TfmInputData over an address book of groups and members. Groups are deleted along with
// their members, selected members are moved through TfmGroupMerge, groups are added and renamed
// through TfmAddGroup, and a group row still being appended is checked. The fixture builds a fresh
// file and window for each test. It routes each modal dialog through ExecDialog to onDialog, which
// plays the dialog in place and returns its result, or Rejected when onDialog is unset. kPeople
// puts two members in each of groups 1 to 3, one of each pair flagged true.
const QList<test::TPerson> kPeople = {
    {1, "가", "a", true},  {1, "나", "b", false}, {2, "다", "c", true},
    {2, "라", "d", false}, {3, "마", "e", true},  {3, "바", "f", false},
};

struct DataWindowGroups : ::testing::Test {
  QTemporaryDir dir;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  DataConnection conn{QStringLiteral("connData1")};
  std::unique_ptr<TfmInputData> w;
  std::function<int(QDialog&)> onDialog;

  void SetUp() override { scope = std::make_unique<ScopedPrompts>(&prompts); }
  // The window is reset before the connection closes, because it still holds cursors on that
  // connection.
  void TearDown() override {
    w.reset();
    conn.Close();
  }
  void Open(const QStringList& groups = {QStringLiteral("가족"), QStringLiteral("친구"), QStringLiteral("회사")},
            const QList<test::TPerson>& people = kPeople) {
    conn.Open(MakeAddressBook(dir.filePath(QStringLiteral("groups.sqlite")), people, test::AddressBookColumns(), groups));
    w = std::make_unique<TfmInputData>(conn, kDataKindAddress);
    // OpenedForLinking and ExecDialog are set before the window is shown, so every dialog it opens
    // uses the hook.
    w->OpenedForLinking = false;
    w->ExecDialog = [this](QDialog& d) { return onDialog ? onDialog(d) : int(QDialog::Rejected); };
    test::ShowActive(w.get());
  }
  qint64 GroupNo(int row) const {
    // Reads Group_No from the given row of the group cursor, because group numbers do not have to
    // follow the row order.
    return w->tbGroup()->ValueAt(row, w->tbGroup()->FieldByName(QStringLiteral("Group_No")).Index()).toLongLong();
  }
  QStringList MembersOf(qint64 group) {
    return TableRows(conn, kMemberTable, {FilterTerm::Equal(QStringLiteral("Group_No"), group)});
  }
};

TEST_F(DataWindowGroups, TheLastGroupCannotBeDeleted) {
  Open({QStringLiteral("유일")}, {{1, "가", "a", true}, {1, "나", "b", false}});
  const QStringList groups = TableRows(conn, kGroupTable);
  const QStringList members = TableRows(conn, kMemberTable);
  w->dgGroup()->setFocus();
  // With a single group, Delete is refused with one info message, and both tables stay exactly as
  // they were.
  QTest::keyClick(w->dgGroup(), Qt::Key_Delete);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, kTitleInfo);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("'组'必须至少多于一个, 因此它无法删除."));
  EXPECT_EQ(TableRows(conn, kGroupTable), groups);
  EXPECT_EQ(TableRows(conn, kMemberTable), members);
}

TEST_F(DataWindowGroups, DeletingAGroupDeletesItsMembersAndNothingElse) {
  Open();
  const qint64 first = GroupNo(0), second = GroupNo(1), third = GroupNo(2);
  const QStringList keptFirst = MembersOf(first), keptThird = MembersOf(third);
  w->dgGroup()->setFocus();
  w->dgGroup()->setCurrentIndex(w->GroupModel()->index(1, 0));
  // The navigator works on the grid that had the focus last.
  prompts.yesNoAnswers = {false};
  QTest::mouseClick(w->NavigatorButton(QStringLiteral("nvDelete")), Qt::LeftButton);
  EXPECT_EQ(prompts.messages.back().text, QStringLiteral("确定要清除此'组'及其所有成员吗?"));
  EXPECT_EQ(MembersOf(second).size(), 2);
  prompts.yesNoAnswers = {true};
  QTest::mouseClick(w->NavigatorButton(QStringLiteral("nvDelete")), Qt::LeftButton);
  EXPECT_TRUE(MembersOf(second).isEmpty());
  EXPECT_EQ(TableRows(conn, kGroupTable).size(), 2);
  EXPECT_EQ(MembersOf(first), keptFirst);
  EXPECT_EQ(MembersOf(third), keptThird);
  EXPECT_EQ(w->tbGroup()->RecordCount(), 2);
  // No member remains that points to the deleted group.
  EXPECT_TRUE(conn.IntegrityProblems().isEmpty());
}

TEST_F(DataWindowGroups, SelectedMembersOfAllGroupsMoveToTheChosenGroup) {
  // Runs once keeping the selection flag and once clearing it. Each pass reopens the book and
  // removes the file at the end, so the next pass starts again from kPeople.
  for (bool unselect : {false, true}) {
    SCOPED_TRACE(unselect);
    Open();
    const qint64 third = GroupNo(2);
    QStringList offered;
    onDialog = [&](QDialog& d) {
      auto* m = qobject_cast<TfmGroupMerge*>(&d);
      EXPECT_EQ(m->windowTitle(), QStringLiteral("组管理"));
      for (int i = 0; i < m->cbGroupName()->count(); ++i) offered << m->cbGroupName()->itemText(i);
      EXPECT_EQ(m->cbGroupName()->currentIndex(), 0);
      m->cbGroupName()->setCurrentIndex(2);
      m->cbUnselect()->setChecked(unselect);
      QTest::mouseClick(m->btnOK(), Qt::LeftButton);
      return m->result();
    };
    // The current member is one of the selected ones, so after the move the first group's cursor
    // keeps one record, and it is current.
    w->tbMember()->First();  // 가, selected: it moves away
    w->Action(QStringLiteral("GroupMergeCmd"))->trigger();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("가족"), QStringLiteral("친구"), QStringLiteral("회사")}));
    const QStringList moved = MembersOf(third);
    // Four members: the third group's own two, plus the selected member of groups 1 and 2. Three
    // of them stay flagged unless the box clears them.
    ASSERT_EQ(moved.size(), 4);
    int checked = 0;
    for (const QString& row : moved) checked += row.startsWith(QStringLiteral("Checked=1"));
    EXPECT_EQ(checked, unselect ? 0 : 3);
    EXPECT_EQ(MembersOf(GroupNo(0)).size(), 1);
    EXPECT_EQ(MembersOf(GroupNo(1)).size(), 1);
    EXPECT_EQ(w->tbMember()->RecordCount(), 1);
    EXPECT_EQ(w->tbMember()->RecNo(), 1);
    // The group row shows its member count after the move, read from the model.
    EXPECT_EQ(w->GroupModel()->data(w->GroupModel()->index(2, 0)).toString(), QStringLiteral("회사 (4)"));
    w.reset();
    conn.Close();
    QFile::remove(dir.filePath(QStringLiteral("groups.sqlite")));
  }
}

TEST_F(DataWindowGroups, MovingWithNothingSelectedChangesNothing) {
  Open({QStringLiteral("가족"), QStringLiteral("친구")}, {{1, "가", "a", false}, {2, "나", "b", false}});
  const QStringList before = TableRows(conn, kMemberTable);
  // accept() is called directly, so nothing at all is selected when the move runs.
  onDialog = [](QDialog& d) {
    auto* m = qobject_cast<TfmGroupMerge*>(&d);
    m->cbGroupName()->setCurrentIndex(1);
    m->accept();
    return m->result();
  };
  w->GroupMerge();
  EXPECT_EQ(TableRows(conn, kMemberTable), before);
}

TEST_F(DataWindowGroups, AddingAndRenamingRefuseBlankAndOverlongNames) {
  Open();
  // A new group: typing stops at 30 characters; spaces only add nothing.
  onDialog = [](QDialog& d) {
    auto* g = qobject_cast<TfmAddGroup*>(&d);
    EXPECT_TRUE(g->btnCancel()->isEnabled());
    g->edGroup()->clear();
    // Typing 35 characters keeps 30, so the limit is applied during input, not on OK.
    QTest::keyClicks(g->edGroup(), QString(35, QLatin1Char('g')));
    EXPECT_EQ(g->edGroup()->text().size(), 30);
    QTest::mouseClick(g->btnOK(), Qt::LeftButton);
    return g->result();
  };
  w->Action(QStringLiteral("AddGroupCmd"))->trigger();
  ASSERT_EQ(w->tbGroup()->RecordCount(), 4);
  EXPECT_EQ(w->tbGroup()->RecNo(), 4);  // the new group is current
  EXPECT_EQ(w->tbGroup()->FieldByName(QStringLiteral("Group_Name")).Value().toString(), QString(30, QLatin1Char('g')));
  EXPECT_EQ(w->tbMember()->RecordCount(), 0);
  onDialog = [](QDialog& d) {
    auto* g = qobject_cast<TfmAddGroup*>(&d);
    // A name made only of spaces is refused, so no group is added and the count stays 4.
    g->edGroup()->setText(QStringLiteral("   "));
    QTest::mouseClick(g->btnOK(), Qt::LeftButton);
    return g->result();
  };
  w->AddGroup();
  EXPECT_EQ(w->tbGroup()->RecordCount(), 4);
  // Empty OK and the close box leave the dialog open; Escape cancels.
  {
    TfmAddGroup g;
    g.show();
    g.edGroup()->clear();
    QTest::mouseClick(g.btnOK(), Qt::LeftButton);
    EXPECT_TRUE(g.isVisible());
    g.close();
    EXPECT_TRUE(g.isVisible());
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_FALSE(g.isVisible());
    EXPECT_TRUE(g.MayClose());
  }

  // Renaming in place: an empty name keeps the old one, a long one stops at 30.
  const QModelIndex first = w->GroupModel()->index(0, 0);
  w->dgGroup()->setFocus();
  w->dgGroup()->setCurrentIndex(first);
  // A blank or empty name keeps the old one, "동호회" is accepted, and the 40-character name is cut
  // to 30. The group therefore ends with 30 "r"s.
  for (const QString& typed : {QStringLiteral("  "), QString(), QStringLiteral("동호회"), QString(40, QLatin1Char('r'))}) {
    SCOPED_TRACE(typed);
    w->dgGroup()->edit(first);
    auto* editor = qobject_cast<QLineEdit*>(w->dgGroup()->CellDelegate()->OpenEditor());
    ASSERT_NE(editor, nullptr);
    editor->clear();
    test::TypeText(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits and closes
  }
  const QStringList groups = TableRows(conn, kGroupTable);
  EXPECT_TRUE(groups[0].endsWith(QStringLiteral("Group_Name=") + QString(30, QLatin1Char('r')))) << groups[0];
  prompts.Clear();
  w->dgGroup()->edit(first);
  auto* editor = qobject_cast<QLineEdit*>(w->dgGroup()->CellDelegate()->OpenEditor());
  // Spaces set directly are refused as well, so the name stays at 30 "r"s.
  editor->setText(QStringLiteral("   "));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_TRUE(TableRows(conn, kGroupTable)[0].endsWith(QString(30, QLatin1Char('r'))));
}

// A group row being added has no number yet: it shows no members (not every
// member of every group) and takes none.
TEST_F(DataWindowGroups, AGroupRowWithoutANumberShowsAndTakesNoMembers) {
  Open();
  // The appended row has no number yet, so the member cursor is empty, CurrentGroupNumber is -1,
  // and adding a member is refused with a message.
  w->tbGroup()->Append();
  EXPECT_EQ(w->tbMember()->RecordCount(), 0);
  EXPECT_EQ(w->MemberModel()->rowCount(), 0);
  EXPECT_EQ(w->CurrentGroupNumber(), -1);
  const QStringList before = TableRows(conn, kMemberTable);
  w->AddMember(false);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("请先保存当前组."));
  EXPECT_EQ(TableRows(conn, kMemberTable), before);
  // Cancelling the append brings back the first group, with its two members.
  w->tbGroup()->Cancel();
  EXPECT_EQ(w->tbMember()->RecordCount(), 2);
}

}  // namespace
}  // namespace ornis
