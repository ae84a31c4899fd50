// The three list editors of the catalogue: adding, renaming and deleting
// makers, types and product codes, with deletes cascading to what belongs
// to a maker or a type.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "sheets/CatalogCopy.h"
#include "ui/sheets/ModifyLists.h"

using namespace ornis;
using ornis::test::CatalogCopy;

namespace {

struct ModifyListsTest : ::testing::Test {
  CatalogCopy c;
  ScriptedPrompts prompts;
  ScopedPrompts scope{&prompts};

  qint64 Count(const char* table, const char* column, const QVariant& value) {
    return c.conn.CountRows(table, {FilterTerm::Equal(column, value)});
  }
  // Products of the types of a maker.
  qint64 ProductsOfMaker(int maker) {
    DataCursor types(&c.conn);
    types.SetTableName("TA120");
    types.SetFilter({FilterTerm::Equal("COMP_NOXX", maker)});
    types.Open();
    qint64 n = 0;
    for (types.First(); !types.Eof(); types.Next()) n += Count("TA130", "TYPE_NOXX", types.FieldByName("TYPE_NOXX").Value());
    return n;
  }
};

QStringList Names(QTableView* grid) {
  QStringList out;
  for (int r = 0; r < grid->model()->rowCount(); ++r) out << grid->model()->index(r, 0).data().toString();
  return out;
}

}  // namespace

TEST_F(ModifyListsTest, MakersAreAddedRenamedAndDeletedWithEverythingOfThem) {
  TfmModifyTA110 w(&c.conn, "Halvik");
  EXPECT_EQ(w.windowTitle(), QStringLiteral("제조회사 등록/수정/삭제"));
  EXPECT_EQ(w.Grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("제조 회사"));
  EXPECT_EQ(Names(w.Grid()), QStringList({"Pavorin", "Feronde", "Halvik", "Ostrea Print"}));
  EXPECT_EQ(w.Table().FieldByName("COMP_NAME").AsString(), "Halvik");  // the selector's maker
  EXPECT_EQ(w.btnAppend()->text(), QStringLiteral("등록"));
  EXPECT_EQ(w.btnEdit()->text(), QStringLiteral("수정"));
  EXPECT_EQ(w.btnDelete()->text(), QStringLiteral("삭제"));
  EXPECT_EQ(w.btnClose()->text(), QStringLiteral("닫기"));
  EXPECT_TRUE(w.btnClose()->isDefault());
  w.show();

  // Add: a new row, named in the name box, posted by Enter.
  w.btnAppend()->click();
  EXPECT_EQ(w.Table().GetState(), DataCursor::State::Insert);
  QTest::keyClicks(w.NameEdit(), "Nordlicht");
  QTest::keyClick(w.NameEdit(), Qt::Key_Return);
  EXPECT_EQ(w.Table().GetState(), DataCursor::State::Browse);
  EXPECT_TRUE(w.isVisible());  // Enter posted the row, it did not close
  EXPECT_EQ(Count("TA110", "COMP_NAME", "Nordlicht"), 1);
  EXPECT_TRUE(Names(w.Grid()).contains("Nordlicht"));

  // Rename the current row.
  w.btnEdit()->click();
  w.NameEdit()->setText("Nordlicht Papers");
  w.PostRow();
  EXPECT_EQ(Count("TA110", "COMP_NAME", "Nordlicht Papers"), 1);
  EXPECT_EQ(Count("TA110", "COMP_NAME", "Nordlicht"), 0);

  // Delete Feronde: No keeps it, Yes deletes it with its types and products.
  ASSERT_TRUE(w.Table().Locate("COMP_NAME", "Feronde"));
  ASSERT_GT(ProductsOfMaker(2), 0);
  prompts.yesNoAnswers = {false, true};
  w.btnDelete()->click();
  EXPECT_EQ(Count("TA110", "COMP_NAME", "Feronde"), 1);
  w.btnDelete()->click();
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("'Feronde' 确定要清除项及其所有数据吗?"));
  EXPECT_EQ(Count("TA110", "COMP_NAME", "Feronde"), 0);
  EXPECT_EQ(Count("TA120", "COMP_NOXX", 2), 0);
  EXPECT_EQ(ProductsOfMaker(2), 0);
  EXPECT_EQ(c.conn.CountRows("TA130"), 79 - 22);
  EXPECT_FALSE(Names(w.Grid()).contains("Feronde"));
}

TEST_F(ModifyListsTest, TypesOfTheSelectorsMakerAndProductCodesOfItsType) {
  TfmModifyTA120 types(&c.conn, 3, "Name Badges");  // Halvik
  EXPECT_EQ(types.windowTitle(), QStringLiteral("제품유형 등록/수정/삭제"));
  EXPECT_EQ(types.Grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("제품 유형"));
  EXPECT_EQ(Names(types.Grid()), QStringList({"Office Labels", "Name Badges", "Round Labels"}));
  EXPECT_EQ(types.Table().FieldByName("TYPE_NAME").AsString(), "Name Badges");
  // A new type belongs to the maker; closing posts it when it has a name.
  types.AppendRow();
  types.NameEdit()->setText("Tags");
  types.btnClose()->click();
  EXPECT_EQ(c.conn.CountRows("TA120", {FilterTerm::Equal("COMP_NOXX", 3), FilterTerm::Equal("TYPE_NAME", "Tags")}), 1);

  // Deleting a type deletes its products.
  const qint64 before = c.conn.CountRows("TA130");
  TfmModifyTA120 again(&c.conn, 3, "Round Labels");
  prompts.yesNoAnswers = {true};
  again.DeleteRow();
  EXPECT_EQ(prompts.messages.back().text, QStringLiteral("'Round Labels' 确定要清除项及其所有数据吗?"));
  EXPECT_EQ(c.conn.CountRows("TA130"), before - 2);
  // Closing with an unnamed new row drops it.
  again.AppendRow();
  again.reject();
  EXPECT_EQ(c.conn.CountRows("TA120", {FilterTerm::Equal("COMP_NOXX", 3)}), 3);

  // Product codes of Halvik's "Name Badges" (type 18).
  TfmModifyTA130 codes(&c.conn, 18, "HV-2510");
  EXPECT_EQ(codes.windowTitle(), QStringLiteral("제품코드 등록/수정/삭제"));
  EXPECT_EQ(codes.Grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("제품 코드"));
  EXPECT_EQ(Names(codes.Grid()), QStringList({"HV-2408", "HV-2510"}));
  codes.AppendRow();
  codes.NameEdit()->setText("HV-2612");
  codes.PostRow();
  EXPECT_EQ(c.conn.CountRows("TA130", {FilterTerm::Equal("TYPE_NOXX", 18), FilterTerm::Equal("LABL_NAME", "HV-2612")}), 1);
  prompts.yesNoAnswers = {true};
  ASSERT_TRUE(codes.Table().Locate("LABL_NAME", "HV-2408"));
  codes.DeleteRow();
  EXPECT_EQ(prompts.messages.back().text, QStringLiteral("'HV-2408' 确定要清除项吗?"));
  EXPECT_EQ(Names(codes.Grid()), QStringList({"HV-2510", "HV-2612"}));
}

TEST_F(ModifyListsTest, WithoutAnOwnerNothingIsListedOrAdded) {
  TfmModifyTA120 w(&c.conn, QVariant(), QString());
  EXPECT_EQ(w.Grid()->model()->rowCount(), 0);
  EXPECT_FALSE(w.btnAppend()->isEnabled());
  EXPECT_FALSE(w.btnDelete()->isEnabled());
  w.AppendRow();
  EXPECT_EQ(w.Table().GetState(), DataCursor::State::Browse);
}
