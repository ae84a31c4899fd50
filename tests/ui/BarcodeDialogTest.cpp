// The barcode and postal barcode dialogs: the engine they start with, the
// set-up of the source and field list, the serial preview, what OK gives
// back, and the save group's file name rule.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include "ui/dialogs/BarcodeInfoDialog.h"
#include "ui/dialogs/BarcodeQtDialogs.h"
#include "ui/dialogs/BarcodeZipDialog.h"

namespace ornis {
namespace {

TDialogDataSet OpenData() {
  return {true, true, {"Checked", "Member_No", "Group_No", "Name", "Code", "Zip"}};
}

TEST(BarcodeDialog, StartsWithTheEngineItDefines) {
  TfmBarCode d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("条形码属性"));
  EXPECT_EQ(d.Engine().Size(), QSize(264, 125));
  EXPECT_TRUE(d.Engine().Security());
  EXPECT_FALSE(d.Engine().FontAutoSize());
  EXPECT_EQ(d.Engine().Font().pixelSize(), 21);
  ASSERT_EQ(d.TypeList()->count(), 39);  // the 32 linear symbologies, then the matrix kinds
  EXPECT_EQ(d.TypeList()->itemText(11), QStringLiteral("2/5 Matrix "));
  EXPECT_EQ(d.TypeList()->currentText(), QStringLiteral("EAN 13"));
  EXPECT_EQ(d.ContentEdit()->text(), QStringLiteral("9771210107001"));
  EXPECT_TRUE(d.FixedButton()->isChecked());
  // The colours can be chosen; the object takes them on OK.
  EXPECT_TRUE(d.BackgroundList()->isEnabled());
  EXPECT_TRUE(d.LinesList()->isEnabled());
  EXPECT_FALSE(d.EndSpin()->isVisibleTo(&d));
  // What the object takes: the engine's font as 16 points.
  const TBarcodeEngineValues v = d.EngineValues();
  EXPECT_EQ(v, TBarcodeEngineValues{});

  // The type list loads the type's sample into the engine and the text box.
  d.TypeList()->setCurrentIndex(bcCode39Standard);
  emit d.TypeList()->activated(bcCode39Standard);
  EXPECT_EQ(d.Engine().TypBarCode(), bcCode39Standard);
  EXPECT_EQ(d.ContentEdit()->text(), d.Engine().BarCode());
  d.ContentEdit()->setText(QStringLiteral("HELLO"));
  EXPECT_EQ(d.Engine().BarCode(), QStringLiteral("HELLO"));
}

// With the serial source: prefix A-, start 7, zero fill and width 3 give
// A-007; width 1 and start 12 give A-1. The hidden end follows the start.
TEST(BarcodeDialog, SerialPreview) {
  TfmBarCode d;
  d.SetUp(TDialogDataSet{}, QString(), dgSerial);
  ASSERT_TRUE(d.SerialButton()->isChecked());
  EXPECT_FALSE(d.ContentEdit()->isEnabled());
  EXPECT_TRUE(d.StartSpin()->isEnabled());
  EXPECT_FALSE(d.WidthSpin()->isEnabled());  // until zero fill is ticked
  d.PrefixEdit()->setText(QStringLiteral("A-"));
  d.StartSpin()->SetValue(7);
  d.ZeroFillBox()->click();
  EXPECT_TRUE(d.WidthSpin()->isEnabled());
  d.WidthSpin()->setValue(3);
  EXPECT_EQ(d.Engine().BarCode(), QStringLiteral("A-007"));
  d.WidthSpin()->setValue(1);
  d.StartSpin()->SetValue(12);
  EXPECT_EQ(d.Engine().BarCode(), QStringLiteral("A-1"));
  EXPECT_EQ(d.EndSpin()->Value(), 12);
  // The step does not touch the preview.
  d.StepSpin()->SetValue(5);
  EXPECT_EQ(d.Engine().BarCode(), QStringLiteral("A-1"));
  // Start and step reach 10^18 exactly.
  d.ZeroFillBox()->click();
  d.StartSpin()->SetValue(1000000000000000000LL);
  EXPECT_EQ(d.Engine().BarCode(), QStringLiteral("A-1000000000000000000"));
  d.StartSpin()->stepBy(1);
  EXPECT_EQ(d.StartSpin()->Value(), 1000000000000000000LL);
}

TEST(BarcodeDialog, SetUpOfSourceAndFields) {
  TfmBarCode d;
  // An open table: its fields without the bookkeeping ones, the given one chosen.
  d.SetUp(OpenData(), QStringLiteral("Code"), dgField);
  EXPECT_EQ(d.FieldList()->count(), 3);
  EXPECT_EQ(d.FieldList()->itemText(0), QStringLiteral("Name"));
  EXPECT_EQ(d.ChosenField(), QStringLiteral("Code"));
  EXPECT_TRUE(d.FieldButton()->isChecked());
  EXPECT_TRUE(d.FieldList()->isEnabled());
  EXPECT_FALSE(d.ContentEdit()->isEnabled());
  // An unknown field: the first entry.
  d.SetUp(OpenData(), QStringLiteral("Gone"), dgFixed);
  EXPECT_EQ(d.ChosenField(), QStringLiteral("Name"));
  EXPECT_TRUE(d.FixedButton()->isChecked());
  EXPECT_FALSE(d.FieldList()->isEnabled());
  // A closed table and the field source: only the named field, disabled.
  d.SetUp(TDialogDataSet{true, false, {}}, QStringLiteral("Code"), dgField);
  EXPECT_TRUE(d.FieldButton()->isChecked());
  EXPECT_EQ(d.FieldList()->count(), 1);
  EXPECT_EQ(d.ChosenField(), QStringLiteral("Code"));
  EXPECT_FALSE(d.FieldList()->isEnabled());
  // A closed table and the fixed source: the field source cannot be chosen.
  d.SetUp(TDialogDataSet{true, false, {}}, QStringLiteral("Code"), dgFixed);
  EXPECT_TRUE(d.FixedButton()->isChecked());
  EXPECT_FALSE(d.FieldButton()->isEnabled());
  // No data set: fixed text, and a serial barcode stays serial.
  d.SetUp(TDialogDataSet{}, QString(), dgField);
  EXPECT_TRUE(d.FixedButton()->isChecked());
  EXPECT_FALSE(d.FieldButton()->isEnabled());
  d.SetUp(TDialogDataSet{}, QString(), dgSerial);
  EXPECT_TRUE(d.SerialButton()->isChecked());
}

// The shared dialog: a property edit pushes the object's engine settings, a
// new barcode keeps the engine as the last edit left it.
TEST(BarcodeDialog, SharedEngineBetweenEdits) {
  QWidget parent;
  TQtBarcodeDialogs dialogs(&parent);
  TBarcodeDialogValues v;
  v.Engine.TypBarCode = bcCode128;
  v.Engine.BarCode = QStringLiteral("PUSHED");
  v.Engine.ShowLabels = false;
  v.Prefix = QStringLiteral("P");
  v.StartNo = 3;
  v.StepNo = 2;
  v.NumberWidth = 4;
  v.DataGubun = dgFixed;
  dialogs.PrepareBarcode(true, v);
  TfmBarCode& d = dialogs.BarcodeDialog();
  EXPECT_EQ(d.TypeList()->currentIndex(), int(bcCode128));
  EXPECT_EQ(d.ContentEdit()->text(), QStringLiteral("PUSHED"));
  EXPECT_FALSE(d.ShowLabelsBox()->isChecked());
  EXPECT_EQ(d.StartSpin()->Value(), 3);
  d.SerialButton()->click();
  EXPECT_EQ(d.Engine().BarCode(), QStringLiteral("P3"));
  TBarcodeDialogValues out;
  dialogs.TakeBarcode(out);
  EXPECT_EQ(out.DataGubun, dgSerial);
  EXPECT_EQ(out.Engine.TypBarCode, bcCode128);
  EXPECT_EQ(out.Engine.BarCode, QStringLiteral("P3"));
  EXPECT_EQ(out.StartNo, 3);
  EXPECT_EQ(out.StepNo, 2);
  EXPECT_EQ(out.NumberWidth, 4);

  // A new barcode: the engine keeps Code 128 and gets the sample text.
  TBarcodeDialogValues fresh;
  dialogs.PrepareBarcode(false, fresh);
  EXPECT_EQ(&dialogs.BarcodeDialog(), &d);
  EXPECT_EQ(d.Engine().TypBarCode(), bcCode128);
  EXPECT_EQ(d.Engine().BarCode(), QStringLiteral("9771210107001"));
  EXPECT_TRUE(d.FixedButton()->isChecked());
}

TEST(BarcodeDialog, SaveGroupFileNames) {
  TfmBarCode d;
  EXPECT_TRUE(d.MetafileButton()->isChecked());
  EXPECT_TRUE(d.ToClipboardButton()->isChecked());
  EXPECT_FALSE(d.FileNameEdit()->isEnabled());
  d.ToFileButton()->click();
  EXPECT_TRUE(d.FileNameEdit()->isEnabled());
  QTemporaryDir dir;
  d.FileNameEdit()->setText(QStringLiteral("\"") + dir.filePath(QStringLiteral("my code.wmf")) + QStringLiteral("\""));
  d.BitmapButton()->click();
  EXPECT_EQ(d.FileNameEdit()->text(), dir.filePath(QStringLiteral("my code.bmp")));
  ASSERT_TRUE(d.SaveDrawing());
  EXPECT_EQ(QImage(dir.filePath(QStringLiteral("my code.bmp"))).size(), QSize(264, 125));
  d.MetafileButton()->click();
  EXPECT_EQ(d.FileNameEdit()->text(), dir.filePath(QStringLiteral("my code.wmf")));
}

TEST(ZipBarcodeDialog, FillAndValues) {
  TfmZipBarCode d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("우편번호 바코드 등록정보"));
  TZipBarcodeDialogValues v;
  v.ZipCode = QStringLiteral("135080");
  v.DataSet = TDialogDataSet{true, true, {"선택", "구성원일련번호", "그룹일련번호", "이름", "우편번호"}};
  v.DataField = QStringLiteral("우편번호");
  v.DataGubun = dgFixed;
  d.Fill(v);
  EXPECT_EQ(d.CodeEdit()->text(), QStringLiteral("135-080"));
  EXPECT_EQ(d.FieldList()->count(), 2);
  EXPECT_TRUE(d.FixedButton()->isChecked());
  EXPECT_TRUE(d.CodeEdit()->isEnabled());
  EXPECT_FALSE(d.FieldList()->isEnabled());
  EXPECT_FALSE(d.BackgroundList()->isEnabled());
  EXPECT_EQ(d.Values().ZipCode, QStringLiteral("135080"));
  d.FieldButton()->click();
  EXPECT_FALSE(d.CodeEdit()->isEnabled());
  EXPECT_TRUE(d.FieldList()->isEnabled());
  d.TransparentBox()->setChecked(true);
  const TZipBarcodeDialogValues out = d.Values();
  EXPECT_EQ(out.DataGubun, dgField);
  EXPECT_EQ(out.DataField, QStringLiteral("우편번호"));
  EXPECT_TRUE(out.Transparent);
  EXPECT_EQ(out.BarColor, clBlack);
  EXPECT_EQ(out.BackColor, clWhite);
}

}  // namespace
}  // namespace ornis
