// The barcode dialog's controls for the matrix kinds, GS1 data and rotation,
// driven with key and mouse events: what each kind offers, what the controls
// give the engine and the object, and why a text cannot be drawn.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTest>

#include "barcode/BarcodeTypes.h"
#include "ui/dialogs/BarcodeInfoDialog.h"

namespace ornis {
namespace {

// Chooses an item of a closed combo box as a user does with the keyboard:
// from the item next to it with an arrow key.
void Choose(QComboBox* box, int index) {
  ASSERT_GT(box->count(), 1);
  {
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index > 0 ? index - 1 : 1);
  }
  box->setFocus();
  QTest::keyClick(box, index > 0 ? Qt::Key_Down : Qt::Key_Up);
  ASSERT_EQ(box->currentIndex(), index);
}

// Clicks a check box on its indicator (a box stretched across a form row is
// not hit in its middle).
void Tick(QCheckBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void Retype(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

TEST(BarcodeMatrixDialog, EachKindOffersItsOwnOptions) {
  TfmBarCode d;
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // Counts include "自动": QR versions 1-40, Micro QR M1-M4, Data Matrix 24
  // square and 6 rectangular sizes, PDF417 1-30 and Micro PDF417 1-4
  // columns, Aztec 4 compact and 32 full sizes.
  struct Row {
    TTypBarCode type;
    int ecc, sizes;  // items; 1 means the list is disabled
    bool shape, gs1, gs1Checked, eci, quiet;
  } const rows[] = {
      {bcQRCode, 5, 41, false, true, false, true, true},
      {bcMicroQR, 4, 5, false, false, false, false, true},
      {bcDataMatrix, 1, 31, true, true, false, true, true},
      {bcPDF417, 10, 31, false, false, false, true, true},
      {bcMicroPDF417, 1, 5, false, false, false, true, true},
      {bcAztec, 5, 37, false, true, false, true, true},
      {bcGS1_128, 1, 1, false, false, true, false, true},
      {bcEan13, 1, 1, false, false, false, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(BarcodeDisplayName(r.type).toStdString());
    Choose(d.TypeList(), r.type);
    EXPECT_EQ(d.Engine().TypBarCode(), r.type);
    EXPECT_EQ(d.ContentEdit()->text(), BarcodeSample(r.type));
    EXPECT_TRUE(d.ErrorLabel()->text().isEmpty()) << d.ErrorLabel()->text().toStdString();
    EXPECT_EQ(d.EccList()->count(), r.ecc);
    EXPECT_EQ(d.EccList()->isEnabled(), r.ecc > 1);
    EXPECT_EQ(d.EccList()->currentText(), QStringLiteral("自动"));
    EXPECT_EQ(d.SizeList()->count(), r.sizes);
    EXPECT_EQ(d.SizeList()->isEnabled(), r.sizes > 1);
    EXPECT_EQ(d.ShapeList()->isEnabled(), r.shape);
    EXPECT_EQ(d.Gs1Box()->isEnabled(), r.gs1);
    EXPECT_EQ(d.Gs1Box()->isChecked(), r.gs1Checked);
    EXPECT_EQ(d.EciBox()->isEnabled(), r.eci);
    EXPECT_EQ(d.QuietZoneSpin()->isEnabled(), r.quiet);
  }
}

TEST(BarcodeMatrixDialog, OptionsAndRotationReachTheEngineAndTheObject) {
  TfmBarCode d;
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  Choose(d.TypeList(), bcQRCode);
  Choose(d.EccList(), 4);   // "H (30%)": level 3
  Choose(d.SizeList(), 2);  // version 2
  Tick(d.EciBox());
  d.QuietZoneSpin()->setFocus();
  QTest::keyClick(d.QuietZoneSpin(), Qt::Key_Up);  // from "标准" (-1) to 0 modules
  QTest::keyClick(d.QuietZoneSpin(), Qt::Key_Up);  // 1 module
  Choose(d.RotationList(), 1);
  EXPECT_EQ(d.EccList()->currentText(), QStringLiteral("H (30%)"));
  EXPECT_EQ(d.RotationList()->currentText(), QStringLiteral("90°"));
  // ORNIS_SCREENSHOT_DIR=folder saves a picture of the dialog to look at.
  if (const QByteArray shots = qgetenv("ORNIS_SCREENSHOT_DIR"); !shots.isEmpty())
    d.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/barcode-qr-options.png"));
  TBarcodeEngineValues v = d.EngineValues();
  EXPECT_EQ(v.TypBarCode, bcQRCode);
  EXPECT_EQ(v.Symbol.EccLevel, 3);
  EXPECT_EQ(v.Symbol.SymbolSize, 2);
  EXPECT_FALSE(v.Symbol.Eci);
  EXPECT_EQ(v.Symbol.QuietZone, 1);
  EXPECT_EQ(v.Angle, 90);

  // Data Matrix: rectangular; Aztec counts its levels from 1.
  Choose(d.TypeList(), bcDataMatrix);
  Choose(d.ShapeList(), 1);
  EXPECT_EQ(d.EngineValues().Symbol.Shape, 1);
  Choose(d.TypeList(), bcAztec);
  Choose(d.EccList(), 1);
  EXPECT_EQ(d.EngineValues().Symbol.EccLevel, 1);

  // An object's settings shown again: every control follows them.
  v.TypBarCode = bcQRCode;
  v.Symbol = TSymbolOptions{};
  v.Symbol.EccLevel = 1;
  v.Symbol.Gs1 = true;
  v.Angle = 270;
  d.PushEngine(v);
  d.ShowEngine();
  EXPECT_EQ(d.TypeList()->currentIndex(), bcQRCode);
  EXPECT_EQ(d.EccList()->currentText(), QStringLiteral("M (15%)"));
  EXPECT_TRUE(d.Gs1Box()->isChecked());
  EXPECT_EQ(d.RotationList()->currentText(), QStringLiteral("270°"));
  EXPECT_EQ(d.EngineValues().Angle, 270);
}

TEST(BarcodeMatrixDialog, Gs1DataIsCheckedAndTheBadIdentifierNamed) {
  TfmBarCode d;
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  struct Case {
    TTypBarCode type;
    bool tickGs1;
    const char* text;
    const char* says;  // in the error label; empty: drawn
  } const cases[] = {
      {bcGS1_128, false, "(01)09501101530003(17)261231(10)ABC", ""},
      {bcGS1_128, false, "(01)09501101530004", "GS1 (01): the check digit of \"09501101530004\" is wrong; it must be 3."},
      {bcGS1_128, false, "(17)261231(99", "An application identifier is not closed"},
      {bcQRCode, true, "(01)09501101530003(17)261231(10)ABC", ""},
      {bcQRCode, true, "(17)261331", "GS1 (17): \"261331\" is not a date"},
      {bcDataMatrix, true, "(10)ABC(01)0950110153000", "GS1 (01): \"0950110153000\" must be 14"},
      {bcQRCode, false, "(01)09501101530004", ""},  // GS1 off: plain text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    Choose(d.TypeList(), c.type);
    if (c.tickGs1) Tick(d.Gs1Box());
    EXPECT_EQ(d.Engine().SymbolOptions().Gs1, c.tickGs1);
    Retype(d.ContentEdit(), QString::fromLatin1(c.text));
    EXPECT_EQ(d.Engine().BarCode(), QString::fromLatin1(c.text));
    const QString said = d.ErrorLabel()->text();
    if (*c.says == '\0')
      EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    else
      EXPECT_TRUE(said.contains(QString::fromUtf8(c.says))) << said.toStdString();
    if (c.tickGs1) Tick(d.Gs1Box());  // back off for the next row
  }
}

}  // namespace
}  // namespace ornis
