// The postal-code barcode: normalisation and its reversed internal form,
// the fixed size, painting, the postal barcode page object and its dialog.
#include <gtest/gtest.h>

#include <QPainter>

#include "BarcodeTestSupport.h"

using namespace ornis;
using namespace ornis::test;

namespace {

using ZipBarcode = BarcodeSurface;

TEST(ZipBarcodeCode, NormalisationAndInternalForm) {
  struct Case {
    const char* text;
    const char* zip;       // read back
    const char* internal;  // check digit and six digits, reversed
  };
  const Case cases[] = {
      {"135-080", "135080", "0805313"},  // digit sum 17: check digit 3
      {"12", "120000", "0000217"},       // padded with zeros; sum 3: check 7
      {"1234567", "123456", "6543219"},  // the first six kept; sum 21: check 9
      {"", "000000", "0000000"},
      {"a9b8-7 6x5y4z", "987654", "4567891"},  // sum 39: check 1
      {"999999", "999999", "9999996"},         // sum 54: check 6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString internal = ZipInternalCode(QString::fromLatin1(c.text));
    EXPECT_EQ(internal, QString::fromLatin1(c.internal));
    EXPECT_EQ(ZipCodeOfInternal(internal), QString::fromLatin1(c.zip));
  }
}

TEST_F(ZipBarcode, ZipCodePropertyKeepsTheInternalForm) {
  TDZZipBarcode* z = MakeZip();
  EXPECT_EQ(z->ZipCode(), QStringLiteral("000000"));
  z->SetZipCode(QStringLiteral("135-080"));
  EXPECT_EQ(z->InternalCode(), QStringLiteral("0805313"));
  EXPECT_EQ(z->ZipCode(), QStringLiteral("135080"));
}

// A 10 x 10 mm drag makes a 69.22 x 4.2 mm postal barcode at the drag's
// top-left; handles, keys and fitting do not change its size.
TEST_F(ZipBarcode, FixedSize) {
  const int tenMM = d.px(10);
  auto* z = dynamic_cast<TDZZipBarcode*>(d.CreateObjectInRect(otZipBarcode, QRect(d.px(3), d.px(2), tenMM, tenMM)));
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->WidthMM(), 69.22L);
  EXPECT_EQ(z->HeightMM(), 4.2L);
  EXPECT_NEAR(double(z->LeftMM()), 3.0, 0.2);
  EXPECT_NEAR(double(z->TopMM()), 2.0, 0.2);
  // A drag up and to the left (from 20, 20 to 5, 8) starts at its top-left
  // corner all the same.
  z->SetBoundsRect(QRect(d.px(20), d.px(20), d.px(5) - d.px(20), d.px(8) - d.px(20)));
  EXPECT_NEAR(double(z->LeftMM()), 5.0, 0.2);
  EXPECT_NEAR(double(z->TopMM()), 8.0, 0.2);
  EXPECT_EQ(z->WidthMM(), 69.22L);

  const QRect before = z->GetBoundsRect();
  EXPECT_FALSE(z->ResizeBy(10, 10));
  z->BeginResize(before.right(), before.bottom(), 8);
  z->DragResize(before.right() + 30, before.bottom() + 30);
  z->EndResize(before.right() + 30, before.bottom() + 30);
  EXPECT_EQ(z->GetBoundsRect(), before);
  EXPECT_TRUE(d.FeedbackOutlines().empty());
  EXPECT_EQ(z->HeightMM(), 4.2L);

  // Fitting centres it on the label instead.
  z->FitToLabel();
  EXPECT_EQ(z->WidthMM(), 69.22L);
  EXPECT_EQ(z->LeftMM(), (d.Sheet().WidthMM() - 69.22L) / 2);
  EXPECT_EQ(z->TopMM(), (d.Sheet().HeightMM() - 4.2L) / 2);
}

// Bars of the internal string drawn in its order: character c, position i
// at px(1.67 x (6c + i)) + 1, from y 1 to px(4.0) + 1, px(0.55) wide.
TEST_F(ZipBarcode, PaintsTheBarsOfTheInternalString) {
  // Patterns of the digits 0..9, most significant position first.
  const char* patterns[10] = {"111001", "001111", "010111", "100111", "011011",
                              "101011", "110011", "011101", "101101", "110101"};
  for (const int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    d.SetZoom(zoom);
    TDZZipBarcode* z = MakeZip();
    z->SetObjectBounds(1, 1, 69.22L, 4.2L);
    z->SetZipCode(QStringLiteral("135-080"));
    z->SetBackColor(clYellow);
    z->SetBarColor(clBlue);
    const QRect b = z->GetBoundsRect();
    QImage image(b.right() + 20, b.bottom() + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      z->Paint(p);
    }
    const auto px = [&](Extended mm) { return z->Px(mm); };
    const QString code = z->InternalCode();
    for (int c = 0; c < code.size(); ++c) {
      const char* pattern = patterns[code[c].unicode() - '0'];
      for (int i = 0; i < 6; ++i) {
        const int left = b.x() + px(1.67L * (6 * c + i)) + 1;
        const int mid = left + px(0.55L) / 2;
        const QRgb expected = pattern[i] == '1' ? qRgb(0, 0, 255) : qRgb(255, 255, 0);
        EXPECT_EQ(image.pixel(mid, b.y() + 1), expected) << c << " " << i;
        EXPECT_EQ(image.pixel(mid, b.y() + px(4.0L)), expected) << c << " " << i;
        if (pattern[i] == '1') {
          EXPECT_EQ(image.pixel(left, b.y() + 1), qRgb(0, 0, 255));
          EXPECT_EQ(image.pixel(left + px(0.55L) - 1, b.y() + 1), qRgb(0, 0, 255));
          EXPECT_NE(image.pixel(left + px(0.55L), b.y() + 1), qRgb(0, 0, 255));
        }
      }
    }
    // The top row is background; transparency leaves it white.
    EXPECT_EQ(image.pixel(b.x() + px(1.67L * 2) + 1, b.y()), qRgb(255, 255, 0));
    z->SetTransparent(true);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      z->Paint(p);
    }
    EXPECT_EQ(image.pixel(b.x() + px(1.67L * 2) + 1, b.y()), qRgb(255, 255, 255));
  }
}

TEST_F(ZipBarcode, PrintsThePostalBarcodePageObject) {
  TDZZipBarcode* z = MakeZip();
  z->SetObjectBounds(2, 3, 69.22L, 4.2L);
  z->SetZipCode(QStringLiteral("135080"));
  z->SetBarColor(clBlue);
  z->SetBackColor(clYellow);
  z->SetTransparent(true);
  TdzPreview preview;
  z->PrintTo(preview, 10, 20, 0.5L, 0.5L);
  const auto& objects = preview.Page(1).Objects;
  ASSERT_EQ(objects.size(), 1u);
  const auto* p = dynamic_cast<const TdzZipBarcode*>(objects.front().get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Digits, QStringLiteral("0805313"));
  EXPECT_EQ(p->BarColor, clBlue);
  EXPECT_EQ(p->BackColor, clYellow);
  EXPECT_TRUE(p->Transparent);
  EXPECT_EQ(p->Left, 1200);
  EXPECT_EQ(p->Top, 2300);
  EXPECT_EQ(p->Right, 8122);
  EXPECT_EQ(p->Bottom, 2720);
  const PrintClips clips = BuildPrintClips(d, 10, 20, 0.5L, 0.5L);
  EXPECT_EQ(p->OuterClip, clips.Outer);
  EXPECT_EQ(p->InnerClip, clips.Inner);
}

TEST_F(ZipBarcode, DialogSetsCodeOrFieldAndColours) {
  TDZZipBarcode* z = MakeZip();
  z->SetZipCode(QStringLiteral("111111"));
  d.SetModified(false);
  dialogs.ok = false;
  EXPECT_FALSE(z->Edit(2));
  EXPECT_EQ(z->ZipCode(), QStringLiteral("111111"));
  EXPECT_FALSE(d.Modified());
  ASSERT_EQ(dialogs.zipGiven.size(), 1u);
  EXPECT_EQ(dialogs.zipGiven[0].ZipCode, QStringLiteral("111111"));
  EXPECT_FALSE(dialogs.zipGiven[0].DataSet.Present);

  dialogs.ok = true;
  dialogs.onZip = [](TZipBarcodeDialogValues& v) {
    v.ZipCode = QStringLiteral("135080");
    v.BarColor = clRed;
    v.BackColor = clSilver;
    v.Transparent = true;
  };
  EXPECT_TRUE(z->Edit(2));
  EXPECT_TRUE(d.Modified());
  EXPECT_EQ(z->InternalCode(), QStringLiteral("0805313"));
  EXPECT_EQ(z->BarColor(), clRed);
  EXPECT_EQ(z->BackColor(), clSilver);
  EXPECT_TRUE(z->Transparent());
  EXPECT_EQ(z->DataGubun(), dgFixed);

  // The field source with no data set open shows "000000".
  dialogs.onZip = [](TZipBarcodeDialogValues& v) {
    v.DataGubun = dgField;
    v.DataField = QStringLiteral("Zip");
  };
  EXPECT_TRUE(z->Edit(2));
  EXPECT_EQ(z->DataGubun(), dgField);
  EXPECT_EQ(z->DataField(), QStringLiteral("Zip"));
  EXPECT_EQ(z->ZipCode(), QStringLiteral("000000"));
}

}  // namespace
