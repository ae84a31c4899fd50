// The record forms: the address-book form's links, postal-code lookups and
// missing columns; the generic form's typed editors; the case folding the
// searches rely on.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "data/MemberQueries.h"
#include "data/TextFolding.h"
#include "ui/datawindow/AddMember.h"
#include "ui/datawindow/AddMember2.h"
#include "ui/datawindow/InputData.h"
#include "ui/datawindow/MemberRecord.h"
#include "ui/datawindow/DataWindowTestSupport.h"

namespace ornis {
namespace {

using test::MakeAddressBook;
using test::TableRows;

// Covers the link builders for home pages and mail addresses, letter-case folding in filters, the
// fixed member form TfmAddMember and the generic TfmAddMember2. The MemberForms fixture opens an
// address book made by MakeAddressBook in a temporary file, then a group cursor and a member
// cursor that follows it as master and detail. Teardown releases them in reverse order. The forms'
// OpenLink and LookupPostalCode hooks are replaced by lambdas, so no browser or lookup dialog
// opens, and messages go to ScriptedPrompts, so they are checked by text rather than shown.
TEST(DataWindowLinks, OnlyWebPagesAndOneLineAddressesBecomeLinks) {
  struct Row {
    const char* text;
    const char* page;  // "" plain text
    const char* mail;
  };
  const Row rows[] = {
      {"www.example.org", "http://www.example.org", ""},
      {"https://example.org/a?b=1", "https://example.org/a?b=1", ""},
      {"HTTP://Example.org", "http://example.org", ""},
      {"javascript:alert(1)", "", ""},
      {"file:///etc/passwd", "", ""},
      {"ftp://example.org", "", ""},
      {"mailto:x@example.org", "", ""},
      {"kim@example.co.kr", "http://kim@example.co.kr", "mailto:kim@example.co.kr"},
      {"kim@example.org\nBcc: all@example.org", "", ""},
      {"kim@example.org?subject=x", "http://kim@example.org?subject=x", ""},
      {"a b@example.org", "", ""},
      {"", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(HomePageLink(QString::fromUtf8(r.text)).toString(), QString::fromUtf8(r.page));
    EXPECT_EQ(MailLink(QString::fromUtf8(r.text)).toString(), QString::fromUtf8(r.mail));
  }
}

TEST(DataWindowFolding, SearchesFoldLetterCaseOfEveryScript) {
  // Upper case is folded to lower case in the Latin, Greek and Cyrillic words alike, and "ß" is
  // kept as it is.
  EXPECT_EQ(FoldText(QStringLiteral("ÄRZTIN ΣΟΦΊΑ ИВАН STRAßE")), QStringLiteral("ärztin σοφία иван straße"));
  QTemporaryDir dir;
  DataConnection c(QStringLiteral("fold"));
  c.Open(MakeAddressBook(dir.filePath(QStringLiteral("f.sqlite")),
                         {{1, "Ärztin", "x", false}, {1, "ΣΟΦΊΑ", "y", false}, {1, "Straße", "z", false},
                          {1, "plain", "w", false}}));
  struct Row {
    FilterTerm term;
    int count;
  };
  // The false flag folds case, so "ärz" finds "Ärztin", while true finds nothing. Equal is not
  // folded. The search for "A" matches two rows, "Straße" and "plain", because "Ä" and the Greek
  // capital alpha do not fold to "a".
  const Row rows[] = {
      {FilterTerm::Contains(QStringLiteral("이름"), QStringLiteral("ärz"), false), 1},
      {FilterTerm::Contains(QStringLiteral("이름"), QStringLiteral("ärz"), true), 0},
      {FilterTerm::Contains(QStringLiteral("이름"), QStringLiteral("σοφ"), false), 1},
      {FilterTerm::Contains(QStringLiteral("이름"), QStringLiteral("STRAßE"), false), 1},
      {FilterTerm::StartsWith(QStringLiteral("이름"), QStringLiteral("σο"), false), 1},
      {FilterTerm::Equal(QStringLiteral("이름"), QStringLiteral("ärztin")), 0},
      {FilterTerm::ContainsAny({QStringLiteral("이름"), QStringLiteral("집주소")}, QStringLiteral("Y"), false), 1},
      {FilterTerm::ContainsAny({QStringLiteral("이름"), QStringLiteral("집주소")}, QStringLiteral("A"), false), 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.term.value.toString());
    EXPECT_EQ(c.CountRows(kMemberTable, {r.term}), r.count);
  }
  // Only an offered column may be searched.
  EXPECT_THROW(SelectMembersContaining(c, QStringLiteral("Group_No"), QStringLiteral("1"), TSelectAction::Select, -1),
               DataError);
}

struct MemberForms : ::testing::Test {
  QTemporaryDir dir;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  DataConnection conn{QStringLiteral("connData1")};
  std::unique_ptr<DataCursor> groups;
  std::unique_ptr<DataCursor> members;

  void SetUp() override { scope = std::make_unique<ScopedPrompts>(&prompts); }
  // The member cursor is released before the group cursor it uses as master, and both are released
  // before the connection closes.
  void TearDown() override {
    members.reset();
    groups.reset();
    conn.Close();
  }
  void OpenBook(const QString& columns = test::AddressBookColumns()) {
    // The book holds a single member in group 1. The columns can be given to build a book that
    // lacks some of the form's columns.
    conn.Open(MakeAddressBook(dir.filePath(QStringLiteral("m.sqlite")), {{1, "김민수", "서울시 종로구", false}}, columns));
    // The members of the first group, as the data window shows them.
    groups = std::make_unique<DataCursor>(&conn);
    groups->SetTableName(kGroupTable);
    groups->Open();
    members = std::make_unique<DataCursor>(&conn);
    members->SetTableName(kMemberTable);
    // Linked on Group_No, so the member cursor holds only the rows of the current group.
    members->SetMasterSource(groups.get(), QStringLiteral("Group_No"), QStringLiteral("Group_No"));
    members->Open();
  }
};

TEST_F(MemberForms, TheLinkLabelsShowOnlySafeLinks) {
  OpenBook();
  TfmAddMember f(*members, true, nullptr);
  QList<QUrl> opened;
  // Records the URLs instead of opening them, so the single activation below can be counted.
  f.OpenLink = [&](const QUrl& u) { opened << u; };
  f.EditFor(QStringLiteral("홈페이지"))->setText(QStringLiteral("example.org"));
  f.EditFor(QStringLiteral("전자우편"))->setText(QStringLiteral("kim@example.org"));
  EXPECT_TRUE(f.HomePageLabel()->text().contains(QStringLiteral("href=\"http://example.org\"")));
  EXPECT_EQ(f.MailLabel()->toolTip(), QStringLiteral("mailto:kim@example.org"));
  emit f.HomePageLabel()->linkActivated(QStringLiteral("http://example.org"));
  ASSERT_EQ(opened.size(), 1);
  f.EditFor(QStringLiteral("홈페이지"))->setText(QStringLiteral("javascript:alert(1)"));
  f.EditFor(QStringLiteral("전자우편"))->setText(QStringLiteral("<b>x</b>@y"));
  // A refused page or mail text is shown as plain text, so markup such as "<b>x</b>@y" is not
  // rendered.
  EXPECT_EQ(f.HomePageLabel()->textFormat(), Qt::PlainText);
  EXPECT_EQ(f.HomePageLabel()->text(), QStringLiteral("javascript:alert(1)"));
  EXPECT_EQ(f.MailLabel()->textFormat(), Qt::PlainText);
}

TEST_F(MemberForms, PostalCodeLookupFillsTheAddressOnlyWithAResult) {
  OpenBook();
  TfmAddMember f(*members, true, nullptr);
  std::optional<TZipChoice> answer;
  QList<bool> byAddress;
  f.LookupPostalCode = [&](bool address) {
    byAddress << address;
    return answer;
  };
  f.show();
  QLineEdit* code = f.EditFor(QStringLiteral("집우편번호"));
  QLineEdit* address = f.EditFor(QStringLiteral("집주소"));
  address->setText(QStringLiteral("typed by hand"));
  // Cancelled or empty: what was typed stays.
  f.LookupAddress(1);
  EXPECT_EQ(address->text(), QStringLiteral("typed by hand"));
  // A result with an empty address fills only the code, keeps the typed address, and leaves
  // LookupKind at 0.
  answer = TZipChoice{QStringLiteral("110-062"), QString(), 0};
  f.LookupAddress(1);
  EXPECT_EQ(code->text(), QStringLiteral("110-062"));
  EXPECT_EQ(address->text(), QStringLiteral("typed by hand"));
  EXPECT_EQ(f.LookupKind, 0);
  answer = TZipChoice{QStringLiteral("302-120"), QStringLiteral("대전 서구 둔산동"), 1};
  // F2 in the company postal-code edit does the same as its button.
  f.PageControl()->setCurrentIndex(1);
  QLineEdit* companyCode = f.EditFor(QStringLiteral("회사우편번호"));
  ASSERT_EQ(companyCode->actions().size(), 1);
  EXPECT_EQ(companyCode->actions()[0]->text(), QStringLiteral("우편번호"));
  EXPECT_EQ(companyCode->actions()[0]->shortcut(), QKeySequence(Qt::Key_F2));
  companyCode->actions()[0]->trigger();
  EXPECT_EQ(f.EditFor(QStringLiteral("회사우편번호"))->text(), QStringLiteral("302-120"));
  EXPECT_EQ(f.EditFor(QStringLiteral("회사주소"))->text(), QStringLiteral("대전 서구 둔산동"));
  // The three lookups received true, true and then false, the last one from the company edit's
  // action.
  EXPECT_EQ(byAddress, (QList<bool>{true, true, false}));  // by address until a code search was used
}

TEST_F(MemberForms, MailingDataFollowsTheRadios) {
  OpenBook();
  TfmAddMember f(*members, true, nullptr);
  f.EditFor(QStringLiteral("이름"))->setText(QStringLiteral("이름1"));
  f.EditFor(QStringLiteral("회사명"))->setText(QStringLiteral("회사1"));
  f.EditFor(QStringLiteral("집주소"))->setText(QStringLiteral("집1"));
  f.EditFor(QStringLiteral("발송부서"))->setText(QStringLiteral("old"));
  // The company radio with an empty company page copies empty values.
  f.EditFor(QStringLiteral("회사명"))->clear();
  // The company radio copies the name and the company-page fields. With the company name cleared,
  // the department's earlier "old" is replaced by an empty value.
  QTest::mouseClick(f.RadioButton42(), Qt::LeftButton);
  EXPECT_EQ(f.EditFor(QStringLiteral("발송이름"))->text(), QStringLiteral("이름1"));
  EXPECT_EQ(f.EditFor(QStringLiteral("발송회사"))->text(), QString());
  EXPECT_EQ(f.EditFor(QStringLiteral("발송부서"))->text(), QString());
  // The home radio copies the home address into the mailing address.
  QTest::mouseClick(f.RadioButton41(), Qt::LeftButton);
  EXPECT_EQ(f.EditFor(QStringLiteral("발송주소"))->text(), QStringLiteral("집1"));
  // Switching to the mailing page fills it once for a new member.
  TfmAddMember g(*members, true, nullptr);
  g.EditFor(QStringLiteral("이름"))->setText(QStringLiteral("둘"));
  // Page 3 is the mailing page. Opening it copies the name once and turns AutoSync off.
  g.PageControl()->setCurrentIndex(3);
  EXPECT_FALSE(g.AutoSync);
  EXPECT_EQ(g.EditFor(QStringLiteral("발송이름"))->text(), QStringLiteral("둘"));
}

// A file that lacks a column of the fixed form (dropped or converted) still
// opens; those editors are disabled and the rest saves.
TEST_F(MemberForms, AnAddressBookMissingColumnsStillSaves) {
  // Only three columns exist. Editors, combos, radios and the lookup button for the missing
  // columns are disabled.
  OpenBook(QStringLiteral("[이름] VARCHAR(30), [집주소] VARCHAR(200), [전자우편] VARCHAR(100)"));
  TfmAddMember f(*members, true, nullptr);
  EXPECT_TRUE(f.EditFor(QStringLiteral("이름"))->isEnabled());
  EXPECT_FALSE(f.EditFor(QStringLiteral("홈페이지"))->isEnabled());
  EXPECT_FALSE(f.Memo31()->isEnabled());
  EXPECT_FALSE(f.ComboBox41()->isEnabled());
  EXPECT_FALSE(f.RadioButton41()->isEnabled());
  EXPECT_FALSE(f.LookupButton(1)->isEnabled());
  f.EditFor(QStringLiteral("이름"))->setText(QStringLiteral("새사람"));
  f.EditFor(QStringLiteral("전자우편"))->setText(QStringLiteral("s@example.org"));
  f.EditFor(QStringLiteral("집주소"))->setText(QStringLiteral("주소"));
  QTest::mouseClick(f.btnOK(), Qt::LeftButton);
  EXPECT_TRUE(prompts.messages.empty()) << prompts.Texts().join(QLatin1Char('\n'));
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // The book's first member plus the new one make two rows. The new row ends with exactly the
  // three columns that exist, in table order.
  const QStringList rows = TableRows(conn, kMemberTable);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[1].endsWith(QStringLiteral("이름=새사람|집주소=주소|전자우편=s@example.org"))) << rows[1];
}

TEST_F(MemberForms, TheGenericFormHasATypedEditorPerColumn) {
  // Seven columns of different stored types in one group, so each kind of editor appears once.
  conn.Open(MakeAddressBook(dir.filePath(QStringLiteral("g.sqlite")), {{1, "A", "", false}},
                            QStringLiteral("[이름] VARCHAR(10), [Count] LONG, [Price] DOUBLE, [Paid] CURRENCY, "
                                           "[Born] DATETIME, [Member] LOGICAL, [Notes] MEMO"),
                            {QStringLiteral("전체")}));
  members = std::make_unique<DataCursor>(&conn);
  members->SetTableName(kMemberTable);
  members->Open();
  // With the second argument false, the continuous-entry box stays hidden. Passing true, as for g
  // below, shows it.
  TfmAddMember2 f(*members, false);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("成员登录情报"));
  EXPECT_FALSE(f.cbContinuous()->isVisibleTo(&f));
  // Checked and Member_No get no editor, so they are not edited on this form.
  EXPECT_EQ(f.EditorFor(QStringLiteral("Checked")), nullptr);
  EXPECT_EQ(f.EditorFor(QStringLiteral("Member_No")), nullptr);
  EXPECT_NE(qobject_cast<QCheckBox*>(f.EditorFor(QStringLiteral("Member"))), nullptr);
  EXPECT_NE(qobject_cast<QDateTimeEdit*>(f.EditorFor(QStringLiteral("Born"))), nullptr);
  EXPECT_NE(qobject_cast<QPlainTextEdit*>(f.EditorFor(QStringLiteral("Notes"))), nullptr);
  auto* count = qobject_cast<QLineEdit*>(f.EditorFor(QStringLiteral("Count")));
  ASSERT_NE(count, nullptr);
  QTest::keyClicks(count, QStringLiteral("12x3"));
  EXPECT_EQ(count->text(), QStringLiteral("123"));  // digits only
  QTest::keyClicks(qobject_cast<QLineEdit*>(f.EditorFor(QStringLiteral("Price"))), QStringLiteral("2.5"));
  f.SetValue(QStringLiteral("Born"), QDateTime(QDate(1990, 5, 17), QTime(8, 30)));
  qobject_cast<QCheckBox*>(f.EditorFor(QStringLiteral("Member")))->setChecked(true);
  qobject_cast<QPlainTextEdit*>(f.EditorFor(QStringLiteral("Notes")))->setPlainText(QStringLiteral("two\nlines"));
  QTest::mouseClick(f.rbHorizontal(), Qt::LeftButton);
  QTest::mouseClick(f.btnOK(), Qt::LeftButton);
  ASSERT_EQ(f.result(), QDialog::Accepted) << prompts.Texts().join(QLatin1Char('\n'));
  members->First();
  EXPECT_EQ(members->FieldByName(QStringLiteral("Count")).Value().toInt(), 123);
  EXPECT_DOUBLE_EQ(members->FieldByName(QStringLiteral("Price")).Value().toDouble(), 2.5);
  // Paid was never touched, so it is saved as null rather than zero.
  EXPECT_TRUE(members->FieldByName(QStringLiteral("Paid")).IsNull());
  EXPECT_EQ(members->FieldByName(QStringLiteral("Born")).Value().toDateTime(), QDateTime(QDate(1990, 5, 17), QTime(8, 30)));
  EXPECT_TRUE(members->FieldByName(QStringLiteral("Member")).Value().toBool());
  EXPECT_EQ(members->FieldByName(QStringLiteral("Notes")).Value().toString(), QStringLiteral("two\nlines"));

  // A text too long for its column: the message names it, nothing is lost.
  TfmAddMember2 g(*members, true);
  EXPECT_TRUE(g.cbContinuous()->isVisibleTo(&g));
  // Eleven characters do not fit the 10 characters of VARCHAR(10). The save is refused with a
  // message naming the column, the text stays in the editor, and the record count stays 1.
  qobject_cast<QLineEdit*>(g.EditorFor(QStringLiteral("이름")))->setText(QStringLiteral("12345678901"));
  QTest::mouseClick(g.btnOK(), Qt::LeftButton);
  EXPECT_EQ(g.result(), 0);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("The field '이름' holds at most 10 characters."));
  EXPECT_EQ(qobject_cast<QLineEdit*>(g.EditorFor(QStringLiteral("이름")))->text(), QStringLiteral("12345678901"));
  EXPECT_EQ(members->RecordCount(), 1);
}

}  // namespace
}  // namespace ornis
