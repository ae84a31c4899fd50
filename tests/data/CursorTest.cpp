// Cursors: navigation, record numbers, bookmarks, locating, editing,
// master-detail, and the grid model over a cursor.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>

#include "DataTestSupport.h"
#include "core/Prompts.h"
#include "data/CursorTableModel.h"
#include "data/DataError.h"
#include "data/DataFiles.h"

namespace ornis {
namespace {

// Runs each cursor test once per storage engine, over a fresh source holding five members in two
// groups, with a cursor on the member table that each test opens itself. Names walks the open
// cursor from First to Eof, so it leaves the cursor past the last row and re-reads the data after
// every filter, order or master change. The tests cover moves and the flags they set, bookmarks
// across refresh and reordering, Locate options, inserting and editing with their errors, a detail
// cursor tied to a master, closing the connection, and the grid model.
class CursorTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A skipped engine or a failed base set-up leaves nothing to build.
    if (IsSkipped() || HasFatalFailure()) return;
    const QString path = NewSource(QStringLiteral("c"));
    test::MakeDataFile(path, QStringLiteral("[Name] VARCHAR(20), [City] VARCHAR(20), [Age] LONG"));
    conn.Open(path);
    g1 = test::AddGroup(conn, QStringLiteral("One"));
    g2 = test::AddGroup(conn, QStringLiteral("Two"));
    // Names in insertion order: d, b, e (group 2), a, c.
    test::AddMember(conn, g1, {{"Name", "d"}, {"City", "Seoul"}, {"Age", 40}});
    test::AddMember(conn, g1, {{"Name", "b"}, {"City", "Busan"}, {"Age", 20}});
    test::AddMember(conn, g2, {{"Name", "e"}, {"City", "Seongnam"}, {"Age", 50}});
    test::AddMember(conn, g1, {{"Name", "a"}, {"City", "seoul"}, {"Age", 10}});
    test::AddMember(conn, g1, {{"Name", "c"}, {"City", "Daegu"}, {"Age", 30}});
    cur.SetTableName(kMemberTable);
  }
  QStringList Names() {
    QStringList out;
    // Leaves the cursor at Eof, so a RecNo read afterwards gives the last row's number.
    for (cur.First(); !cur.Eof(); cur.Next()) out << cur.FieldByName("Name").AsString();
    return out;
  }
  DataConnection conn{QStringLiteral("c")};
  DataCursor cur{&conn};
  qint64 g1 = 0, g2 = 0;
};

TEST_P(CursorTest, WalksInIndexOrderWithRecordNumbers) {
  cur.SetIndexFieldNames(QStringLiteral("[Name]"));
  cur.Open();
  EXPECT_EQ(Names(), QStringList({"a", "b", "c", "d", "e"}));
  EXPECT_TRUE(cur.Eof());
  // Eof keeps the number of the last row, 5, not 6.
  EXPECT_EQ(cur.RecNo(), 5);
  cur.First();
  EXPECT_TRUE(cur.Bof());
  EXPECT_EQ(cur.RecNo(), 1);
  // MoveBy returns the steps actually taken: from row 1, 3 steps reach row 4 (d); from there,
  // asking 10 moves only 1 to row 5 and sets Eof; from row 4, asking -10 moves -3 to row 1 and
  // sets Bof.
  EXPECT_EQ(cur.MoveBy(3), 3);
  EXPECT_EQ(cur.FieldByName("Name").AsString(), "d");
  EXPECT_EQ(cur.MoveBy(10), 1);
  EXPECT_TRUE(cur.Eof());
  // Prior from Eof on row 5 lands on row 4.
  cur.Prior();
  EXPECT_EQ(cur.RecNo(), 4);
  EXPECT_EQ(cur.MoveBy(-10), -3);
  EXPECT_TRUE(cur.Bof());
  cur.SetRecNo(3);
  EXPECT_EQ(cur.FieldByName("Name").AsString(), "c");

  // Typed filters: the data ranges of the member table.
  cur.SetFilter(MemberRangeFilter(2, static_cast<int>(g2)));
  EXPECT_EQ(Names(), QStringList({"e"}));
  // A range with no row makes the cursor empty, with Bof and Eof both true.
  cur.SetFilter(MemberRangeFilter(1, 0));
  EXPECT_EQ(cur.RecordCount(), 0);
  EXPECT_TRUE(cur.Bof() && cur.Eof());
  cur.SetFilter(MemberRangeFilter(3, 0));
  EXPECT_EQ(cur.RecordCount(), 5);
  // Group 1 by age gives a(10), b(20), c(30), d(40), then group 2 gives e(50).
  cur.SetIndexFieldNames(QStringLiteral("Group_No;[Age]"));
  EXPECT_EQ(Names(), QStringList({"a", "b", "c", "d", "e"}));
}

// Listeners of a move see the flags of the new position.
TEST_P(CursorTest, MovesTellListenersAfterTheFlagsAreSet) {
  // Last sets Eof and First sets Bof, as MoveBy(10) and MoveBy(-10) do at the ends, and a move to
  // a middle row clears both. Each pair is read inside the signal, so flags set after listeners
  // run would fail.
  cur.Open();
  std::vector<std::pair<bool, bool>> seen;  // Bof, Eof when told
  QObject::connect(&cur, &DataCursor::CurrentChanged, [&] { seen.emplace_back(cur.Bof(), cur.Eof()); });
  cur.Last();
  cur.First();
  cur.MoveBy(10);
  cur.MoveBy(-10);
  cur.SetRecNo(2);
  const std::vector<std::pair<bool, bool>> expected = {
      {false, true}, {true, false}, {false, true}, {true, false}, {false, false}};
  EXPECT_EQ(seen, expected);
}

TEST_P(CursorTest, BookmarksSurviveRefreshAndReordering) {
  cur.SetIndexFieldNames(QStringLiteral("Name"));
  cur.Open();
  ASSERT_TRUE(cur.Locate(QStringLiteral("Name"), QStringLiteral("c")));
  const Bookmark mark = cur.GetBookmark();
  cur.SetIndexFieldNames(QStringLiteral("Age"));
  // A new member and a new order before Refresh show that the bookmark holds the record, not its
  // row number.
  test::AddMember(conn, g1, {{"Name", "0"}, {"Age", 1}});
  cur.Refresh();
  EXPECT_EQ(cur.FieldByName("Name").AsString(), "c");  // Refresh keeps the record
  cur.First();
  EXPECT_TRUE(cur.GotoBookmark(mark));
  EXPECT_EQ(cur.FieldByName("Name").AsString(), "c");
  EXPECT_EQ(cur.RecNo(), 4);  // 0, a, b, c by age
  cur.Delete();
  // After the delete the bookmark is invalid, GotoBookmark refuses it, and the cursor stays on the
  // row that took c's place.
  EXPECT_FALSE(cur.BookmarkValid(mark));
  EXPECT_FALSE(cur.GotoBookmark(mark));
  EXPECT_EQ(cur.FieldByName("Name").AsString(), "d");  // the next record takes its place
}

TEST_P(CursorTest, LocatesWholeAndPartialValuesInCursorOrder) {
  // U+20000 (CJK Extension B) is one character but two UTF-16 units.
  test::AddMember(conn, g1, {{"Name", "f"}, {"City", QString::fromUtf8("\xF0\xA0\x80\x80\xE5\xB8\x82")}, {"Age", 5}});
  // In age order the rows are f(5), a(10), b(20), c(30), d(40), e(50), so the first match in
  // cursor order is the youngest.
  cur.SetIndexFieldNames(QStringLiteral("[Age]"));
  cur.Open();
  // As the cases show, the first LocateOptions flag accepts a leading part of the value and the
  // second ignores letter case; both off means a whole, case-exact match.
  struct Case {
    const char* value;
    LocateOptions options;
    const char* found;  // nullptr: not found
  } const cases[] = {
      {"Seoul", {}, "d"},
      {"seoul", {}, "a"},
      {"Seo", {}, nullptr},
      {"Seo", {true, false}, "d"},         // Seoul (40) and Seongnam (50): first in cursor order
      {"seo", {true, false}, "a"},         // letter case must match
      {"seo", {true, true}, "a"},          // a (10, "seoul") comes first by age
      {"SEOUL", {false, true}, "a"},
      {"x", {true, false}, nullptr},
      {"\xF0\xA0\x80\x80", {true, false}, "f"},  // a prefix outside the Basic Multilingual Plane
      {"\xF0\xA0\x80\x80", {true, true}, "f"},
      {"\xF0\xA0\x80\x80\xE5\xB8\x82", {true, false}, "f"},
      {"\xF0\xA0\x80\x80", {}, nullptr},
  };
  for (const Case& c : cases) {
    // Each case starts on the last row, e, so a failed Locate shows as the cursor staying on e.
    cur.Last();
    // The field is named in lower case and still found: field names match whatever their letter
    // case.
    const bool ok = cur.Locate(QStringLiteral("city"), QString::fromUtf8(c.value), c.options);
    EXPECT_EQ(ok, c.found != nullptr) << c.value;
    EXPECT_EQ(cur.FieldByName("Name").AsString(), c.found ? QString::fromUtf8(c.found) : QStringLiteral("e")) << c.value;
  }
  EXPECT_TRUE(cur.Locate(QStringLiteral("Age"), 30));
  EXPECT_EQ(cur.FieldByName("Name").AsString(), "c");
  // An unknown field throws instead of returning false.
  EXPECT_THROW(cur.Locate(QStringLiteral("Nope"), 1), DataError);
}

TEST_P(CursorTest, AppendNumbersAreNeverReused) {
  cur.Open();
  cur.Last();
  // Deleting the last member and then appending shows its number is not handed out again: the new
  // one gets last + 1.
  const qlonglong last = cur.FieldByName("Member_No").Value().toLongLong();
  cur.Delete();
  cur.Append();
  cur.FieldByName("Group_No").SetValue(g1);
  cur.FieldByName("Name").SetValue("new");
  EXPECT_EQ(cur.GetState(), DataCursor::State::Insert);
  cur.Post();
  EXPECT_EQ(cur.FieldByName("Member_No").Value().toLongLong(), last + 1);
  EXPECT_EQ(cur.FieldByName("Checked").Value(), QVariant(false));  // the column's default
  // 5 rows again (one deleted, one added), and the new row sorts last.
  EXPECT_EQ(cur.RecordCount(), 5);
  EXPECT_EQ(cur.RecNo(), 5);

  cur.Edit();
  cur.FieldByName("Age").SetValue("77");
  // Cancel drops the unsaved 77; Age was never set on this row, so it is null again.
  cur.Cancel();
  EXPECT_TRUE(cur.FieldByName("Age").IsNull());
  cur.Edit();
  // Name is VARCHAR(20): 21 characters throw at once, as does writing the auto-numbered key.
  EXPECT_THROW(cur.FieldByName("Name").SetValue(QString(21, u'x')), DataError);
  EXPECT_THROW(cur.FieldByName("Member_No").SetValue(1), DataError);
  cur.FieldByName("Age").SetValue(77);
  cur.Next();  // moving posts the edit
  cur.Refresh();
  ASSERT_TRUE(cur.Locate(QStringLiteral("Name"), QStringLiteral("new")));
  // Posted as a number, the value comes back as a 64-bit integer.
  EXPECT_EQ(cur.FieldByName("Age").Value(), QVariant(qlonglong(77)));

  // A member must belong to an existing group.
  cur.Append();
  cur.FieldByName("Group_No").SetValue(999);
  // Group 999 does not exist, so posting fails; after Cancel the cursor is browsing, where setting
  // a value throws.
  EXPECT_THROW(cur.Post(), DataError);
  cur.Cancel();
  EXPECT_THROW(cur.FieldByName("Name").SetValue("x"), DataError);  // not editing
}

TEST_P(CursorTest, DetailFollowsItsMaster) {
  DataCursor groups(&conn);
  groups.SetTableName(kGroupTable);
  groups.Open();
  cur.SetIndexFieldNames(QStringLiteral("Name"));
  // The detail holds only members whose Group_No matches the master's current row and re-reads
  // when the master moves.
  cur.SetMasterSource(&groups, QStringLiteral("Group_No"), QStringLiteral("Group_No"));
  cur.Open();
  EXPECT_EQ(Names(), QStringList({"a", "b", "c", "d"}));
  groups.Next();
  EXPECT_EQ(Names(), QStringList({"e"}));
  cur.Append();  // the new record belongs to the master's group
  cur.FieldByName("Name").SetValue("f");
  cur.Post();
  // Group 2 now has e and the new f.
  EXPECT_EQ(conn.CountRows(kMemberTable, {FilterTerm::Equal("Group_No", g2)}), 2);

  groups.DisableControls();
  groups.First();
  EXPECT_EQ(cur.RecordCount(), 2);  // frozen while the master's controls are off
  groups.EnableControls();
  // Enabling controls catches up: group 1 has four members.
  EXPECT_EQ(cur.RecordCount(), 4);
  groups.Close();
  // A closed master leaves the detail with no rows.
  EXPECT_TRUE(cur.IsEmpty());
}

// A detail record that cannot be saved stops its master from moving: the
// error reaches whoever moved the master, and the edit stays as typed.
TEST_P(CursorTest, DetailEditThatCannotBeSavedKeepsTheMasterWhereItWas) {
  ScriptedPrompts prompts;
  ScopedPrompts scoped(&prompts);
  DataCursor groups(&conn);
  groups.SetTableName(kGroupTable);
  groups.SetIndexFieldNames(QStringLiteral("Group_No"));
  groups.Open();
  cur.SetIndexFieldNames(QStringLiteral("Name"));
  cur.SetMasterSource(&groups, QStringLiteral("Group_No"), QStringLiteral("Group_No"));
  cur.Open();
  ASSERT_TRUE(cur.Locate(QStringLiteral("Name"), QStringLiteral("b")));
  cur.Edit();
  cur.FieldByName("Name").SetValue("bb");
  cur.FieldByName("Group_No").SetValue(999);  // no such group: the save fails

  // Every way the master can move, including posting an edit of its own, first tries to save the
  // pending detail edit and must throw when that fails.
  const struct {
    const char* what;
    std::function<void()> move;
  } moves[] = {
      {"Next", [&] { groups.Next(); }},
      {"Last", [&] { groups.Last(); }},
      {"SetRecNo", [&] { groups.SetRecNo(2); }},
      {"Locate", [&] { groups.Locate(QStringLiteral("Group_Name"), QStringLiteral("Two")); }},
      {"Refresh", [&] { groups.Refresh(); }},
      {"SetFilter", [&] { groups.SetFilter({FilterTerm::Equal("Group_No", g2)}); }},
      {"Edit and post", [&] {
         groups.Edit();
         groups.FieldByName("Group_Name").SetValue("Uno");
         groups.Post();
       }},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.what);
    EXPECT_THROW(m.move(), DataError);
    // Drops the master edit left open by the edit-and-post case before the master is checked.
    groups.Cancel();
    EXPECT_EQ(groups.RecNo(), 1);
    EXPECT_EQ(groups.FieldByName("Group_Name").AsString(), "One");
    EXPECT_EQ(cur.GetState(), DataCursor::State::Edit);
    EXPECT_EQ(cur.FieldByName("Name").AsString(), "bb");
  }
  // The error reaches the caller as an exception and is never shown as a message.
  EXPECT_TRUE(prompts.messages.empty());

  // Once the record can be saved, the master moves and the edit is kept.
  cur.FieldByName("Group_No").SetValue(g1);
  // With a valid group the pending edit posts and the master reaches group 2.
  groups.Next();
  EXPECT_EQ(groups.RecNo(), 2);
  EXPECT_EQ(Names(), QStringList({"e"}));
  // The typed name bb was saved, once.
  EXPECT_EQ(conn.CountRows(kMemberTable, {FilterTerm::Equal("Name", "bb")}), 1);
}

TEST_P(CursorTest, ClosingTheConnectionClosesItsCursors) {
  cur.Open();
  QSignalSpy closed(&cur, &DataCursor::AfterClose);
  // Closing the connection closes the open cursor on it and sends AfterClose once.
  conn.Close();
  EXPECT_FALSE(cur.Active());
  EXPECT_EQ(closed.count(), 1);
}

TEST_P(CursorTest, GridModelShowsVisibleFieldsAndPostsEdits) {
  OpenMemberTable(cur, 3, 0, QStringLiteral("[Name]"));
  CursorTableModel model(&cur);
  ASSERT_EQ(model.columnCount(), 3);  // Checked, Member_No and Group_No hidden
  EXPECT_EQ(model.rowCount(), 5);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Name");
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), "a");
  // Row 4 is e in name order and column 2 is Age.
  EXPECT_EQ(model.data(model.index(4, 2)).toString(), "50");

  // Writing through the model moves the cursor to that row and posts the change.
  EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("Ulsan")));
  EXPECT_EQ(cur.RecNo(), 2);
  EXPECT_EQ(cur.FieldByName("City").AsString(), "Ulsan");
  // A non-number into Age fails: the error is kept on the model and the cursor returns to browsing
  // instead of staying in edit.
  EXPECT_FALSE(model.setData(model.index(1, 2), QStringLiteral("many")));
  EXPECT_FALSE(model.LastError().isEmpty());
  EXPECT_EQ(cur.GetState(), DataCursor::State::Browse);

  // Making Checked visible puts it first in the model, with its new label and a check box.
  cur.FieldByName("Checked").SetVisible(true);
  cur.FieldByName("Checked").SetDisplayLabel(QStringLiteral("选择"));
  ASSERT_EQ(model.columnCount(), 4);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("选择"));
  EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);

  // A posted insert reaches the model as one rowsInserted.
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  cur.Append();
  cur.FieldByName("Group_No").SetValue(g1);
  cur.Post();
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_EQ(model.rowCount(), 6);
}

// Creates one instance of every test per engine in test::kEngines, named by test::EngineName.
INSTANTIATE_TEST_SUITE_P(Engines, CursorTest, test::kEngines, test::EngineName);

}  // namespace
}  // namespace ornis
