// The postal-code window with real key and mouse events: the kind combo and
// its label, searching from the keyword edit, confirming a row by button,
// double click and Enter, OK without a row, the clipboard texts, the hints,
// the sample caption and closing with the data window.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/Prompts.h"
#include "data/DataConnection.h"
#include "data/postal/PostalDatabase.h"
#include "data/postal/PostalImport.h"
#include "ui/postal/ZipCodeWindow.h"

using namespace ornis;

namespace {

// Builds a TZipRow from its six text parts; the lot number and the house number default to empty,
// so rows without them can be written with four arguments.
TZipRow Z(const QString& zip, const QString& si, const QString& gu, const QString& dong, const QString& bunji = {},
          const QString& ho = {}) {
  TZipRow r;
  r.ZIPCODE = zip;
  r.SI = si;
  r.GU = gu;
  r.DONG = dong;
  r.BUNJI = bunji;
  r.HO = ho;
  return r;
}

// The four rows every fixture database holds. The first row keeps its lot and house numbers, which
// an address found by postal code includes and one found by address leaves out: "135081" gives "서울
// 강남구 역삼1동 660 1~6" while "역삼1" gives "서울 강남구 역삼1동". The last row has an empty GU, which yields
// "세종 조치원읍" with no doubled space.
std::vector<TZipRow> Rows() {
  return {Z("135081", "서울", "강남구", "역삼1동", "660", "1~6"), Z("135080", "서울", "강남구", "역삼동"),
          Z("06236", "서울", "강남구", "역삼동"), Z("339800", "세종", "", "조치원읍")};
}

// Each test gets a fresh temporary postal database written from Rows(), opened on conn and handed
// to fm. Members are built in declaration order and destroyed in reverse, so fm is destroyed
// first, before the connection it reads and before the prompt scope ends.
struct ZipCodeWindowTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("Postal.sqlite"));
    // The file must be written before it is opened and handed to the window, or the window would
    // search an empty connection.
    WritePostalDatabase(path, Rows(), PostalInfo{});
    OpenPostalDatabase(conn, path);
    fm.SetPostalData(&conn, false);
  }
  void Show() {
    // Waiting for exposure matters to the focus checks and to ClickRow, whose visualRect is only
    // meaningful once the grid is laid out; an ASSERT here only returns from the helper, not from
    // the test.
    fm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fm));
  }
  // Renders each grid row as its code column and its address column joined by a space, so the
  // expectations read "code address".
  QStringList Grid() const {
    QStringList out;
    const QAbstractItemModel* m = fm.dgResult()->model();
    for (int r = 0; r < m->rowCount(); ++r)
      out << m->index(r, 0).data().toString() + QLatin1Char(' ') + m->index(r, 1).data().toString();
    return out;
  }
  void ClickRow(int row, bool twice = false) {
    QTableView* g = fm.dgResult();
    // Aims at the centre of the row's address cell; clicks go to the viewport, since that widget
    // receives the view's mouse events.
    const QPoint p = g->visualRect(g->model()->index(row, 1)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    // With twice set, a double click follows the single click, as a user's double click would.
    if (twice) QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
  }

  QTemporaryDir dir;
  QString path;
  DataConnection conn{QStringLiteral("postal")};
  // prompts collects the messages the window would show; scope is initialised from &prompts, which
  // already exists because it is declared first.
  ScriptedPrompts prompts;
  ScopedPrompts scope{&prompts};
  TfmZipCode fm;
};

TEST_F(ZipCodeWindowTest, ControlsAndTheKindCombo) {
  Show();
  EXPECT_EQ(fm.windowTitle(), QStringLiteral("우편번호 검색"));
  ASSERT_EQ(fm.cbKind()->count(), 2);
  EXPECT_EQ(fm.cbKind()->itemText(0), QStringLiteral("우편번호"));
  EXPECT_EQ(fm.cbKind()->itemText(1), QStringLiteral("주소[동]"));
  EXPECT_EQ(fm.lbKeyword()->text(), QStringLiteral("우편번호:"));
  EXPECT_EQ(fm.btnOK()->text(), QStringLiteral("확인"));
  EXPECT_EQ(fm.btnCancel()->text(), QStringLiteral("취소"));
  EXPECT_EQ(fm.btnCopy()->text(), QStringLiteral("클립보드로 복사"));
  EXPECT_TRUE(fm.rbCopyZipCode()->isChecked());
  EXPECT_EQ(fm.rbCopyAddress()->text(), QStringLiteral("주소"));
  EXPECT_EQ(fm.dgResult()->columnWidth(1), 354);
  EXPECT_EQ(fm.dgResult()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("우편번호"));
  EXPECT_EQ(fm.dgResult()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("주소"));
  EXPECT_EQ(fm.dgResult()->selectionBehavior(), QAbstractItemView::SelectRows);
  // Showing the window puts the focus on the keyword edit so typing can start at once.
  EXPECT_TRUE(fm.edKeyword()->hasFocus());
  EXPECT_FALSE(fm.btnOK()->isEnabled());  // no row yet

  // Changing the kind switches the label and focuses the keyword; no search.
  fm.cbKind()->setFocus();
  // Down on the combo moves from item 0 to item 1 without opening its list.
  QTest::keyClick(fm.cbKind(), Qt::Key_Down);
  EXPECT_EQ(fm.cbKind()->currentIndex(), 1);
  EXPECT_EQ(fm.lbKeyword()->text(), QStringLiteral("읍/면/동:"));
  EXPECT_TRUE(fm.edKeyword()->hasFocus());
  // No rows prove that changing the kind did not run a search.
  EXPECT_EQ(fm.dgResult()->model()->rowCount(), 0);
  QTest::keyClick(fm.cbKind(), Qt::Key_Up);
  EXPECT_EQ(fm.lbKeyword()->text(), QStringLiteral("우편번호:"));
}

TEST_F(ZipCodeWindowTest, EnterSearchesThenEnterInTheGridConfirms) {
  Show();
  // The code as the grid shows it, hyphen and all.
  QTest::keyClicks(fm.edKeyword(), QStringLiteral("135-08"));
  QTest::keyClick(fm.edKeyword(), Qt::Key_Return);
  EXPECT_EQ(Grid(), (QStringList{"135-080 서울 강남구 역삼동", "135-081 서울 강남구 역삼1동 660 1~6"}));
  EXPECT_TRUE(fm.dgResult()->hasFocus());
  EXPECT_TRUE(fm.isVisible());  // Enter in the keyword did not close the window
  EXPECT_TRUE(fm.btnOK()->isEnabled());
  // The grid has the focus after the search, so Down moves to the second row, and PostalCodeText
  // follows the current row with its hyphen.
  QTest::keyClick(fm.dgResult(), Qt::Key_Down);
  EXPECT_EQ(fm.PostalCodeText(), QStringLiteral("135-081"));
  QTest::keyClick(fm.dgResult(), Qt::Key_Return);
  EXPECT_FALSE(fm.isVisible());
  EXPECT_EQ(fm.result(), QDialog::Accepted);
  EXPECT_EQ(fm.AddressText(), QStringLiteral("서울 강남구 역삼1동 660 1~6"));
}

TEST_F(ZipCodeWindowTest, TheAddressFollowsTheKindTheRowsWereFoundWith) {
  // Preparing trims the keyword, sets the kind and fills the grid before the window is shown.
  fm.PrepareByAddress(QStringLiteral(" 역삼 "));
  EXPECT_EQ(fm.edKeyword()->text(), QStringLiteral("역삼"));
  EXPECT_EQ(fm.SearchKind(), 1);
  Show();
  ClickRow(2, true);  // double click: OK
  EXPECT_EQ(fm.result(), QDialog::Accepted);
  EXPECT_EQ(fm.PostalCodeText(), QStringLiteral("06236"));
  EXPECT_EQ(fm.AddressText(), QStringLiteral("서울 강남구 역삼동"));
  // The user switching the combo afterwards does not change the rows' texts.
  fm.cbKind()->setCurrentIndex(0);
  EXPECT_EQ(fm.AddressText(), QStringLiteral("서울 강남구 역삼동"));
  EXPECT_EQ(fm.SearchKind(), 0);

  fm.PrepareByPostalCode(QStringLiteral("339"));
  EXPECT_EQ(fm.AddressText(), QStringLiteral("세종 조치원읍"));
  // A keyword only inside names: the contains query.
  fm.PrepareByAddress(QStringLiteral("삼1"));
  EXPECT_EQ(Grid(), QStringList{QStringLiteral("135-081 서울 강남구 역삼1동 660 1~6")});
}

TEST_F(ZipCodeWindowTest, NoRowMeansNoOkAndNothingHandedBack) {
  fm.PrepareByAddress(QStringLiteral("없는동"));
  Show();
  EXPECT_FALSE(fm.btnOK()->isEnabled());
  EXPECT_FALSE(fm.btnCopy()->isEnabled());
  // Confirm on an empty grid neither closes the window nor hands back texts.
  fm.Confirm();  // as Enter or a double click on an empty grid would
  EXPECT_TRUE(fm.isVisible());
  EXPECT_EQ(fm.PostalCodeText(), QString());
  EXPECT_EQ(fm.AddressText(), QString());
  // Run() on an empty result hands nothing back even when closed with OK.
  QTimer::singleShot(0, &fm, [this] { fm.accept(); });
  EXPECT_EQ(fm.Run(), std::nullopt);
  QTimer::singleShot(0, &fm, [this] {
    // Filling the grid inside the loop enables OK, so the click hands back the 06236 row found by
    // code, kind 0.
    fm.PrepareByPostalCode(QStringLiteral("06"));
    fm.btnOK()->click();
  });
  const auto choice = fm.Run();
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->postalCode, QStringLiteral("06236"));
  EXPECT_EQ(choice->address, QStringLiteral("서울 강남구 역삼동"));
  EXPECT_EQ(choice->kind, 0);
  // Cancel hands nothing back.
  QTimer::singleShot(0, &fm, [this] { fm.btnCancel()->click(); });
  EXPECT_EQ(fm.Run(), std::nullopt);
}

TEST_F(ZipCodeWindowTest, ClipboardTexts) {
  QClipboard* clip = QGuiApplication::clipboard();
  fm.PrepareByAddress(QStringLiteral("역삼1"));
  Show();
  struct Case {
    QRadioButton* radio;
    const char* text;
  } const cases[] = {{fm.rbCopyZipCode(), "135-081"}, {fm.rbCopyAddress(), "서울 강남구 역삼1동"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Resetting the clipboard to a known text before each copy exposes a copy that did nothing.
    clip->setText(QStringLiteral("before"));
    QTest::mouseClick(c.radio, Qt::LeftButton);
    QTest::mouseClick(fm.btnCopy(), Qt::LeftButton);
    EXPECT_EQ(clip->text(), QString::fromUtf8(c.text));
  }
  // After the loop the address radio is still checked, so this copy is the address in its
  // postal-code form with the lot and house numbers.
  fm.PrepareByPostalCode(QStringLiteral("135081"));
  QTest::mouseClick(fm.btnCopy(), Qt::LeftButton);
  EXPECT_EQ(clip->text(), QStringLiteral("서울 강남구 역삼1동 660 1~6"));
  // An empty result leaves the clipboard alone.
  clip->setText(QStringLiteral("before"));
  fm.PrepareByPostalCode(QStringLiteral("999"));
  fm.CopyToClipboard();
  EXPECT_EQ(clip->text(), QStringLiteral("before"));
}

TEST_F(ZipCodeWindowTest, HintsForMoreRowsAndForNoData) {
  // With a limit of one, "1" matches both 135 codes by prefix, more than the limit, so only the
  // first is shown and the hint appears; "0" matches only 06236 and the hint hides.
  fm.Search().SetRowLimit(1);
  fm.PrepareByPostalCode(QStringLiteral("1"));
  Show();
  EXPECT_EQ(fm.dgResult()->model()->rowCount(), 1);
  EXPECT_TRUE(fm.lbHint()->isVisible());
  EXPECT_EQ(fm.lbHint()->text(), QStringLiteral("처음 1건만 표시합니다. 검색어를 더 입력하십시오."));
  fm.PrepareByPostalCode(QStringLiteral("0"));
  EXPECT_FALSE(fm.lbHint()->isVisible());

  // Without data the search still runs from the button and reports through the hint.
  fm.SetPostalData(nullptr, false);
  QTest::keyClicks(fm.edKeyword(), QStringLiteral("1"));
  QTest::mouseClick(fm.btnSearch(), Qt::LeftButton);
  EXPECT_EQ(fm.lbHint()->text(), QStringLiteral("설치된 우편번호 자료가 없습니다."));
  EXPECT_TRUE(prompts.messages.empty());  // said in the window, not as an engine error
  EXPECT_FALSE(fm.btnOK()->isEnabled());
}

TEST_F(ZipCodeWindowTest, SampleCaptionAndTheUsersData) {
  QTemporaryDir d;
  const QString home = d.filePath(QStringLiteral("home"));
  const QString user = d.filePath(QStringLiteral("user/Postal.sqlite"));
  WritePostalDatabase(InstalledPostalDatabase(home), {Z("135080", "서울", "강남구", "역삼동")},
                      PostalInfo{true, QStringLiteral("sample")});
  // The user file does not exist yet, so the installed sample is opened and the title gets its
  // sample suffix.
  EXPECT_TRUE(fm.OpenPostalData(home, user));
  EXPECT_EQ(fm.windowTitle(), QStringLiteral("우편번호 검색 - 示例"));
  fm.PrepareByPostalCode(QStringLiteral("135"));
  EXPECT_EQ(Grid(), QStringList{QStringLiteral("135-080 서울 강남구 역삼동")});
  // Once the user file exists it is opened instead: the title loses the suffix and "0" finds
  // 06236, which only the user file holds.
  WritePostalDatabase(user, {Z("06236", "서울", "강남구", "역삼동")}, PostalInfo{});
  EXPECT_TRUE(fm.OpenPostalData(home, user));
  EXPECT_EQ(fm.windowTitle(), QStringLiteral("우편번호 검색"));
  fm.PrepareByPostalCode(QStringLiteral("0"));
  EXPECT_EQ(Grid(), QStringList{QStringLiteral("06236 서울 강남구 역삼동")});
  // With neither file present opening fails, and a later search shows the no-data hint.
  EXPECT_FALSE(fm.OpenPostalData(d.filePath(QStringLiteral("none")), d.filePath(QStringLiteral("none.sqlite"))));
  fm.PrepareByPostalCode(QStringLiteral("0"));
  EXPECT_EQ(fm.lbHint()->text(), QStringLiteral("설치된 우편번호 자료가 없습니다."));
}

TEST_F(ZipCodeWindowTest, ClosesWithTheDataWindow) {
  QDialog dataWindow;
  fm.FollowWindow(&dataWindow);
  dataWindow.show();
  Show();
  // Rejecting the followed dialog hides this window with a Rejected result.
  dataWindow.reject();
  EXPECT_FALSE(fm.isVisible());
  EXPECT_EQ(fm.result(), QDialog::Rejected);
}

}  // namespace
