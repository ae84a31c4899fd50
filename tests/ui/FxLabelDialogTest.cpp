// The UDF text dialog: the picker and its example line, "添加", the serial
// spin boxes, the alignment rules, and what OK gives back.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <climits>

#include "ui/dialogs/FxLabelDialog.h"

namespace ornis {
namespace {

// A clock frozen at one moment and a Chinese locale make the picker's example texts the same on
// every run and machine.
TTokenClock Fixed() {
  const QDateTime moment(QDate(2026, 12, 16), QTime(9, 5, 7));
  return TTokenClock{[moment] { return moment; }, QLocale(QLocale::Chinese, QLocale::China)};
}

TFxLabelDialogValues Values() {
  TFxLabelDialogValues v;
  v.TokenStr = QStringLiteral("No.");
  v.StartNo = 7;
  v.StepNo = 2;
  // EndNo 0 is below the spin boxes' minimum of 1, which the end-number test relies on.
  v.EndNo = 0;
  v.Alignment = 0;
  v.Layout = 1;
  v.Color = 0x00FFEEDD;
  return v;
}

TEST(FxLabelDialog, PickerExamplesAndAdd) {
  TfmFxLabelInfo d(nullptr, Fixed());
  d.Fill(QStringLiteral("UDF 文字列 属性"), Values());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("UDF 文字列 属性"));
  EXPECT_EQ(d.Pages()->count(), 2);
  EXPECT_EQ(d.Pages()->tabText(0), QStringLiteral("常规"));
  EXPECT_EQ(d.Pages()->tabText(1), QStringLiteral("对齐方式"));
  // Seven entries, with the serial number chosen first after Fill.
  ASSERT_EQ(d.Picker()->count(), 7);
  EXPECT_EQ(d.Picker()->currentIndex(), 0);
  EXPECT_EQ(d.ExampleLine()->text(), QStringLiteral("序列号, ex) 1, 2, 3, ..."));

  // Each row picks an entry, checks its example line and adds its token; entry 5 adds {TIME:2}, so
  // a token's number is not its picker index.
  const struct {
    int entry;
    const char* example;
    const char* token;
  } rows[] = {
      {1, "日期, ex) 26-12-16", "{DATE:1}"},
      {3, "日期, ex) 2026年12月16日星期三", "{DATE:3}"},
      {5, "时间, ex) 上午 09:05", "{TIME:2}"},
      {6, "时间, ex) 09:05:07", "{TIME:3}"},
      {0, "序列号, ex) 1, 2, 3, ...", "{SERIALNO}"},
  };
  QString expected = QStringLiteral("No.");
  for (const auto& r : rows) {
    d.Picker()->setCurrentIndex(r.entry);
    EXPECT_EQ(d.ExampleLine()->text(), QString::fromUtf8(r.example));
    // The add button appends the chosen token to the end of the token text, which starts as "No."
    // from Values.
    d.AddButton()->click();
    expected += QString::fromUtf8(r.token);
    EXPECT_EQ(d.TokenEdit()->text(), expected);
  }
  // ORNIS_SCREENSHOT_DIR=folder saves a picture of both pages to look at.
  if (const QByteArray dir = qgetenv("ORNIS_SCREENSHOT_DIR"); !dir.isEmpty()) {
    d.show();
    for (int page = 0; page < 2; ++page) {
      d.Pages()->setCurrentIndex(page);
      d.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/fxlabel-dialog-%1.png").arg(page));
    }
    d.hide();
  }
  // Filled again, the first entry is chosen.
  d.Fill(QStringLiteral("t"), Values());
  EXPECT_EQ(d.Picker()->currentIndex(), 0);
  EXPECT_EQ(d.ExampleLine()->text(), QStringLiteral("序列号, ex) 1, 2, 3, ..."));
}

TEST(FxLabelDialog, SerialSpinsAndTheEndNumber) {
  TfmFxLabelInfo d(nullptr, Fixed());
  d.Fill(QStringLiteral("t"), Values());
  EXPECT_EQ(d.StartSpin()->value(), 7);
  EXPECT_EQ(d.StepSpin()->value(), 2);
  for (QSpinBox* spin : {d.StartSpin(), d.StepSpin(), d.EndSpin()}) {
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), INT_MAX);
  }
  // The hidden end number keeps a stored value the spin box cannot show.
  EXPECT_EQ(d.EndSpin()->value(), 1);
  EXPECT_EQ(d.Values().EndNo, 0);
  // Visibility can only be checked once the dialog is shown.
  d.show();
  EXPECT_FALSE(d.EndSpin()->isVisible());
  EXPECT_TRUE(d.StartSpin()->isVisible());
  d.hide();
}

TEST(FxLabelDialog, AlignmentRulesAndValues) {
  TfmFxLabelInfo d(nullptr, Fixed());
  d.Fill(QStringLiteral("t"), Values());
  // A click in either group with a non-left horizontal choice unticks auto size.
  d.LayoutGroup()->button(2)->click();
  EXPECT_TRUE(d.AutoSizeBox()->isChecked());
  d.AlignmentGroup()->button(2)->click();
  EXPECT_FALSE(d.AutoSizeBox()->isChecked());
  d.AutoSizeBox()->setChecked(true);
  // With auto size ticked again and the alignment still 2, a click in the layout group unticks it
  // too, since both groups test the horizontal choice.
  d.LayoutGroup()->button(0)->click();
  EXPECT_FALSE(d.AutoSizeBox()->isChecked());

  EXPECT_EQ(d.Values().Color, 0x00FFEEDDu);
  // Choosing a colour also unticks the transparent box.
  d.ChooseColor(0x00123456);
  EXPECT_FALSE(d.TransparentBox()->isChecked());
  d.TokenEdit()->setText(QStringLiteral("{SERIALNO}"));
  d.StartSpin()->setValue(10);
  d.StepSpin()->setValue(5);
  // Values reads everything back from the widgets: the typed token, both spins, the buttons
  // clicked above and the chosen colour.
  const TFxLabelDialogValues v = d.Values();
  EXPECT_EQ(v.TokenStr, QStringLiteral("{SERIALNO}"));
  EXPECT_EQ(v.StartNo, 10);
  EXPECT_EQ(v.StepNo, 5);
  EXPECT_EQ(v.Alignment, 2);
  EXPECT_EQ(v.Layout, 0);
  EXPECT_EQ(v.Color, 0x00123456u);
  EXPECT_FALSE(v.Transparent);
  EXPECT_FALSE(v.AutoSize);
}

}  // namespace
}  // namespace ornis
