// Barcodes and postal barcodes bound to the surface's data table, and
// serial numbers over print runs.
#include <gtest/gtest.h>

#include "BarcodeTestSupport.h"

using namespace ornis;
using namespace ornis::test;

namespace {

struct BarcodeData : BarcodeSurface {
  MemberTable table{{QStringLiteral("ALPHA1"), QStringLiteral("BRAVO2"), QStringLiteral("CHARLIE3")}};
  TCursorDataSource source{&table.cursor};
  TCursorPrintDataSet printData{&table.cursor};
  void SetUp() override {
    BarcodeSurface::SetUp();
    AttachDataSource(&d, &source);
    d.PrintSettings.DataSet = &printData;
  }
  void TearDown() override {
    AttachDataSource(&d, nullptr);
    BarcodeSurface::TearDown();
  }
  TDZBarcode* FieldBarcode(const QString& field = QStringLiteral("Code")) {
    TDZBarcode* b = MakeBarcode();
    b->SetTypBarCode(bcCode128);
    b->SetDataGubun(dgField);
    b->SetDataField(field);
    return b;
  }
};

// A field-bound barcode follows the current record; a closed table shows
// "x" (the engine's red hatch for EAN types); reopening binds again.
TEST_F(BarcodeData, FieldBoundBarcodeFollowsTheCurrentRecord) {
  TDZBarcode* b = FieldBarcode();
  EXPECT_TRUE(b->FieldBound());
  EXPECT_EQ(b->BarCode(), QStringLiteral("ALPHA1"));
  table.cursor.Next();
  EXPECT_EQ(b->BarCode(), QStringLiteral("BRAVO2"));
  EXPECT_EQ(PictureText(*b), QStringLiteral("BRAVO2"));
  table.cursor.Last();
  EXPECT_EQ(b->BarCode(), QStringLiteral("CHARLIE3"));

  table.cursor.Close();
  EXPECT_FALSE(b->FieldBound());
  EXPECT_EQ(b->BarCode(), QStringLiteral("x"));
  table.cursor.Open();
  EXPECT_TRUE(b->FieldBound());
  EXPECT_EQ(b->BarCode(), QStringLiteral("ALPHA1"));

  // A value edited in the current record shows at once.
  table.cursor.Edit();
  table.cursor.FieldByName(QStringLiteral("Code")).SetValue(QStringLiteral("DELTA4"));
  table.cursor.Post();
  EXPECT_EQ(b->BarCode(), QStringLiteral("DELTA4"));
}

TEST_F(BarcodeData, ClosedOrMissingDataSetShowsX) {
  table.cursor.Close();
  TDZBarcode* b = MakeBarcode();  // EAN 13
  b->SetDataGubun(dgField);
  b->SetDataField(QStringLiteral("Code"));
  EXPECT_EQ(b->BarCode(), QStringLiteral("x"));
  EXPECT_TRUE(HasHatch(b->Picture()->Picture()));
  const auto hatchColour = [](const TBarcodePicture& p) {
    for (const TBarcodeItem& item : p.Items())
      if (item.kind == TBarcodeItem::ikHatch) return item.color;
    return clBlack;
  };
  EXPECT_EQ(hatchColour(b->Picture()->Picture()), clRed);
  // No data source at all is a closed table too.
  AttachDataSource(&d, nullptr);
  TDZBarcode* c = MakeBarcode();
  c->SetBarCode(QStringLiteral("123456789012"));
  c->SetDataGubun(dgField);
  c->SetDataField(QStringLiteral("Code"));
  EXPECT_EQ(c->BarCode(), QStringLiteral("x"));
}

// Only the field source follows the table: a fixed barcode that still names
// a field keeps its text, and an unknown field leaves the link unbound.
TEST_F(BarcodeData, OnlyFieldSourceFollowsAndUnknownFieldsStayUnbound) {
  TDZBarcode* fixed = MakeBarcode();
  fixed->SetTypBarCode(bcCode128);
  fixed->SetBarCode(QStringLiteral("FIXED"));
  fixed->SetDataField(QStringLiteral("Code"));
  EXPECT_FALSE(fixed->FieldBound());
  table.cursor.Next();
  table.cursor.Close();
  EXPECT_EQ(fixed->BarCode(), QStringLiteral("FIXED"));
  table.cursor.Open();

  TDZBarcode* unknown = MakeBarcode();
  unknown->SetTypBarCode(bcCode128);
  unknown->SetBarCode(QStringLiteral("KEEP"));
  unknown->SetDataGubun(dgField);
  unknown->SetDataField(QStringLiteral("NoSuchField"));
  EXPECT_FALSE(unknown->FieldBound());
  EXPECT_EQ(unknown->BarCode(), QStringLiteral("KEEP"));
  table.cursor.Next();
  EXPECT_EQ(unknown->BarCode(), QStringLiteral("KEEP"));

  // Switching a bound barcode to the fixed source stops it following.
  TDZBarcode* b = FieldBarcode();
  b->SetDataGubun(dgFixed);
  const QString shown = b->BarCode();
  table.cursor.Next();
  EXPECT_EQ(b->BarCode(), shown);
}

// The dialog is set up from the data set and the field source shows the
// chosen field's text.
TEST_F(BarcodeData, DialogChoosesTheField) {
  TDZBarcode* b = MakeBarcode();
  table.cursor.Next();
  dialogs.onBarcode = [](TBarcodeDialogValues& v) {
    v.Engine.TypBarCode = bcCode128;
    v.DataGubun = dgField;
    v.DataField = QStringLiteral("Code");
  };
  ASSERT_TRUE(b->Edit(2));
  const TBarcodeDialogValues& given = dialogs.given.back();
  EXPECT_TRUE(given.DataSet.Present);
  EXPECT_TRUE(given.DataSet.Open);
  EXPECT_TRUE(given.DataSet.FieldNames.contains(QStringLiteral("Code")));
  EXPECT_EQ(b->DataGubun(), dgField);
  EXPECT_EQ(b->DataField(), QStringLiteral("Code"));
  EXPECT_EQ(b->BarCode(), QStringLiteral("BRAVO2"));
  EXPECT_EQ(PictureText(*b), QStringLiteral("BRAVO2"));

  table.cursor.Close();
  b->Edit(2);
  EXPECT_TRUE(dialogs.given.back().DataSet.Present);
  EXPECT_FALSE(dialogs.given.back().DataSet.Open);
  EXPECT_TRUE(dialogs.given.back().DataSet.FieldNames.isEmpty());
}

TEST_F(BarcodeData, PostalBarcodeFollowsItsField) {
  TDZZipBarcode* z = MakeZip();
  z->SetDataGubun(dgField);
  z->SetDataField(QStringLiteral("Zip"));
  EXPECT_EQ(z->ZipCode(), QStringLiteral("111011"));
  table.cursor.Next();
  EXPECT_EQ(z->ZipCode(), QStringLiteral("122022"));  // "122-022"
  table.cursor.Close();
  EXPECT_EQ(z->ZipCode(), QStringLiteral("000000"));
  EXPECT_EQ(z->InternalCode(), QStringLiteral("0000000"));
  table.cursor.Open();
  EXPECT_EQ(z->ZipCode(), QStringLiteral("111011"));
}

// Serials 1, 3, 5 with step 2 over three labels; the next run starts again.
TEST_F(BarcodeData, SerialsOverLabelRunsRestartEachRun) {
  TDZBarcode* b = MakeBarcode();
  b->SetTypBarCode(bcCode128);
  b->SetDataGubun(dgSerial);
  b->SetStartNo(1);
  b->SetStepNo(2);
  d.PrintSettings.PrintKind = pkLabels;
  d.PrintSettings.PrintLabelCount = 3;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    TdzPreview preview;
    ASSERT_EQ(d.PrintToPreview(preview, false, false, false).LabelsPrinted, 3);
    EXPECT_EQ(BarcodeTextsOnPage(preview, 1), QStringList({"1", "3", "5"}));
  }
}

// A data run: every label shows its own record; copies of one record that
// follow each other share their serial value.
TEST_F(BarcodeData, DataRunShowsEachRecordAndSharesSerialsOfCopies) {
  TDZBarcode* field = FieldBarcode();
  TDZBarcode* serial = MakeBarcode(50, 3, 40, 20);
  serial->SetTypBarCode(bcCode128);
  serial->SetDataGubun(dgSerial);
  serial->SetStartNo(1);
  serial->SetStepNo(2);
  table.cursor.Last();  // the record current before the run
  d.PrintSettings.PrintKind = pkDataRecords;
  d.PrintSettings.PrintAllData = true;

  TdzPreview preview;
  ASSERT_EQ(d.PrintToPreview(preview, false, false, false).LabelsPrinted, 3);
  EXPECT_EQ(BarcodeTextsOnPage(preview, 1), QStringList({"ALPHA1", "1", "BRAVO2", "3", "CHARLIE3", "5"}));

  d.PrintSettings.PrintMultiple = true;
  d.PrintSettings.PrintMultipleCount = 2;
  d.PrintSettings.PrintMultiEach = false;
  TdzPreview copies;
  ASSERT_EQ(d.PrintToPreview(copies, false, false, false).LabelsPrinted, 6);
  EXPECT_EQ(BarcodeTextsOnPage(copies, 1), QStringList({"ALPHA1", "1", "ALPHA1", "1", "BRAVO2", "3", "BRAVO2", "3",
                                                        "CHARLIE3", "5", "CHARLIE3", "5"}));
  // After the run the surface shows the record that was current before it.
  EXPECT_EQ(field->BarCode(), QStringLiteral("CHARLIE3"));
}

// A source that goes away reads as a closed table.
TEST_F(BarcodeData, DestroyedSourceReadsAsClosed) {
  TDZBarcode* b = FieldBarcode();
  {
    TCursorDataSource other(&table.cursor);
    AttachDataSource(&d, &other);
    table.cursor.Next();
    EXPECT_EQ(b->BarCode(), QStringLiteral("BRAVO2"));
  }
  EXPECT_EQ(DataSourceOf(&d), nullptr);
  EXPECT_EQ(b->BarCode(), QStringLiteral("x"));
  AttachDataSource(&d, &source);
  EXPECT_EQ(b->BarCode(), QStringLiteral("BRAVO2"));
}

}  // namespace
