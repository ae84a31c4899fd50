// Barcodes and postal barcodes to and from their stored records: every
// field kept, the steps after reading (a field-bound barcode shows its field
// or "x", the postal code normalised) and out-of-range values from a file.
#include <gtest/gtest.h>

#include "BarcodeTestSupport.h"
#include "designer/DesignFile.h"
#include "designfile/ObjectConversion.h"

using namespace ornis;
using namespace ornis::test;

namespace {

using BarcodeFile = BarcodeSurface;

TEST_F(BarcodeFile, BarcodeRecordRoundTrip) {
  TDZBarcode* b = MakeBarcode(3, 4, 50, 20);
  TBarcodeEngineValues e;
  e.TypBarCode = bcCode39Standard;
  e.BarCode = QStringLiteral("ABC123");
  e.ShowLabels = false;
  e.Transparent = true;
  e.BackgroundColor = clYellow;
  e.LinesColor = clBlue;
  e.Font = TFont{QStringLiteral("Arial"), 12, clRed, fsBold | fsItalic};
  b->SetEngineValues(e);
  b->SetDataGubun(dgSerial);
  b->SetDataField(QStringLiteral("Code"));
  b->SetStartNo(999999999999999999.0L);
  b->SetEndNo(2);
  b->SetStepNo(3);
  b->SetPrefix(QStringLiteral("P"));
  b->SetSuffix(QStringLiteral("S"));
  b->SetNumberWidth(5);
  b->SetZeroFill(true);

  const ObjectRecord r = DesignFile::RecordOf(*b);
  EXPECT_EQ(r.Type, 7);
  const auto* body = std::get_if<BarcodeBody>(&r.Body);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->DataGubun, 2);
  EXPECT_EQ(body->TypBarCode, 3);
  EXPECT_EQ(body->BarCode, QStringLiteral("ABC123"));
  EXPECT_EQ(body->StartNo, 999999999999999999.0L);
  EXPECT_EQ(body->NumberWidth, 5);

  const std::unique_ptr<TDZGraphic> o = DesignFile::ObjectFrom(r, d);
  auto* c = dynamic_cast<TDZBarcode*>(o.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->EngineValues(), e);
  EXPECT_EQ(c->DataGubun(), dgSerial);
  EXPECT_EQ(c->DataField(), QStringLiteral("Code"));
  EXPECT_EQ(c->StartNo(), 999999999999999999.0L);
  EXPECT_EQ(c->EndNo(), 2);
  EXPECT_EQ(c->StepNo(), 3);
  EXPECT_EQ(c->Prefix(), QStringLiteral("P"));
  EXPECT_EQ(c->Suffix(), QStringLiteral("S"));
  EXPECT_EQ(c->NumberWidth(), 5);
  EXPECT_TRUE(c->ZeroFill());
  EXPECT_EQ(c->WidthMM(), 50);
  EXPECT_EQ(std::get<BarcodeBody>(DesignFile::RecordOf(*c).Body), *body);
}

// Values a file may hold that the dialog never gives: the width is clamped,
// an unknown source is the fixed one, an unknown type draws as EAN 13.
TEST_F(BarcodeFile, OutOfRangeValuesFromAFile) {
  struct Case {
    std::int32_t width;
    std::int32_t kept;
  };
  for (const Case c : {Case{0, 1}, Case{-7, 1}, Case{9, 8}, Case{2147483647, 8}, Case{8, 8}}) {
    SCOPED_TRACE(c.width);
    ObjectRecord r;
    r.Type = 7;
    BarcodeBody body;
    body.NumberWidth = c.width;
    body.DataGubun = 9;
    body.TypBarCode = 200;
    body.BarCode = QStringLiteral("9771210107001");
    r.Body = body;
    const std::unique_ptr<TDZGraphic> o = DesignFile::ObjectFrom(r, d);
    auto* b = dynamic_cast<TDZBarcode*>(o.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->NumberWidth(), c.kept);
    EXPECT_EQ(b->DataGubun(), dgFixed);
    EXPECT_EQ(b->TypBarCode(), bcEan13);
    EXPECT_FALSE(HasHatch(b->Picture()->Picture()));
  }
}

// After reading, a field-bound barcode shows its bound field's text, or "x"
// when no field is bound (closed table, or no such field).
TEST_F(BarcodeFile, FieldBoundBarcodeAfterReading) {
  MemberTable table({QStringLiteral("ROW-1"), QStringLiteral("ROW-2")});
  TCursorDataSource source(&table.cursor);
  AttachDataSource(&d, &source);
  ObjectRecord r;
  r.Type = 7;
  BarcodeBody body;
  body.DataGubun = dgField;
  body.DataField = QStringLiteral("Code");
  body.TypBarCode = bcCode128;
  body.BarCode = QStringLiteral("STORED");
  r.Body = body;
  {
    const std::unique_ptr<TDZGraphic> o = DesignFile::ObjectFrom(r, d);
    EXPECT_EQ(static_cast<TDZBarcode*>(o.get())->BarCode(), QStringLiteral("ROW-1"));
  }
  std::get<BarcodeBody>(r.Body).DataField = QStringLiteral("Missing");
  {
    const std::unique_ptr<TDZGraphic> o = DesignFile::ObjectFrom(r, d);
    EXPECT_EQ(static_cast<TDZBarcode*>(o.get())->BarCode(), QStringLiteral("x"));
  }
  table.cursor.Close();
  std::get<BarcodeBody>(r.Body).DataField = QStringLiteral("Code");
  {
    const std::unique_ptr<TDZGraphic> o = DesignFile::ObjectFrom(r, d);
    EXPECT_EQ(static_cast<TDZBarcode*>(o.get())->BarCode(), QStringLiteral("x"));
  }
  AttachDataSource(&d, nullptr);
}

TEST_F(BarcodeFile, ZipBarcodeRecords) {
  MemberTable table({QStringLiteral("A")});
  TCursorDataSource source(&table.cursor);
  AttachDataSource(&d, &source);
  ObjectRecord r;
  r.Type = 8;
  r.Common.ObjectWidth = 69.22L;
  r.Common.ObjectHeight = 4.2L;
  r.Body = ZipBarcodeBody{dgFixed, QStringLiteral("Zip"), QStringLiteral("135-080"), 1, clYellow, clBlue};
  std::unique_ptr<TDZGraphic> o = DesignFile::ObjectFrom(r, d);
  auto* z = dynamic_cast<TDZZipBarcode*>(o.get());
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->InternalCode(), QStringLiteral("0805313"));
  EXPECT_TRUE(z->Transparent());
  EXPECT_EQ(z->BackColor(), clYellow);
  EXPECT_EQ(z->BarColor(), clBlue);
  // Written back as the six digits.
  EXPECT_EQ(std::get<ZipBarcodeBody>(DesignFile::RecordOf(*z).Body),
            (ZipBarcodeBody{dgFixed, QStringLiteral("Zip"), QStringLiteral("135080"), 1, clYellow, clBlue}));

  // A field-bound postal barcode shows its record's code, not the stored one.
  std::get<ZipBarcodeBody>(r.Body).DataGubun = dgField;
  o = DesignFile::ObjectFrom(r, d);
  EXPECT_EQ(static_cast<TDZZipBarcode*>(o.get())->ZipCode(), QStringLiteral("111011"));
  table.cursor.Close();
  o = DesignFile::ObjectFrom(r, d);
  EXPECT_EQ(static_cast<TDZZipBarcode*>(o.get())->ZipCode(), QStringLiteral("000000"));
  o.reset();
  AttachDataSource(&d, nullptr);
}

}  // namespace
