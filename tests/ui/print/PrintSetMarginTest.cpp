// The printer margin dialog with real widgets: the slots as stored, OK
// writing the settings and moving every recorded page object of a printer
// run by exactly the stored corrections, OK refused when the settings cannot
// be written, and the test page.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/AppSettings.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "objects/Label.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"
#include "ui/print/CurrentPrinter.h"
#include "ui/print/SetMargin.h"

using namespace ornis;

namespace {

struct SetMargin : ::testing::Test {
  QTemporaryDir dir;
  ScriptedPrompts prompts;
  ScopedPrompts scope{&prompts};
  AppSettings settings;
  TdzDesigner designer;
  QPrinter printer{QPrinter::HighResolution};

  // Printer2 is the slot in use, so the designer starts with its corrections (0.3, 0.7); slot 1
  // holds a negative top correction (-2), which the dialog must show as stored.
  void SetUp() override {
    settings.activePrinter = QStringLiteral("Printer2");
    settings.printer1Name = QStringLiteral("Office");
    settings.printer1LeftMargin = 1.5L;
    settings.printer1TopMargin = -2;
    settings.printer2Name = QStringLiteral("Labels");
    settings.printer2LeftMargin = 0.3L;
    settings.printer2TopMargin = 0.7L;
    designer.PrinterLeftMargin = settings.printer2LeftMargin;
    designer.PrinterTopMargin = settings.printer2TopMargin;
    designer.ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"));
  }
};

// A click on a radio button's indicator (its middle may lie beyond its text).
void ClickIndicator(QRadioButton* radio) {
  QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2));
}

// (Left, Top) of every object of page 1, in recording order.
std::vector<QPoint> Places(const TdzPreview& preview) {
  std::vector<QPoint> places;
  // Left and Top are as recorded, in 0.01 mm, so a correction of 2 mm shows as a difference of
  // 200.
  for (const auto& object : preview.Page(1).Objects) places.emplace_back(object->Left, object->Top);
  return places;
}

}  // namespace

TEST_F(SetMargin, ShowsTheSlotInUseAndFollowsNameEdits) {
  SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
  TfmSetMargin dialog(settings, store, designer, printer);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("调整打印机页边距"));
  EXPECT_EQ(dialog.size(), QSize(427, 283));
  // Slot 2 is checked because settings.activePrinter is Printer2; only the checked slot's name
  // edit and spin boxes are enabled, as the next lines check for both slots.
  EXPECT_TRUE(dialog.rbPrinter(2)->isChecked());
  EXPECT_EQ(dialog.rbPrinter(1)->text(), QStringLiteral("Office"));
  EXPECT_EQ(dialog.rbPrinter(2)->text(), QStringLiteral("Labels"));
  EXPECT_DOUBLE_EQ(dialog.seLeft(1)->value(), 1.5);
  EXPECT_DOUBLE_EQ(dialog.seTop(1)->value(), -2);
  EXPECT_DOUBLE_EQ(dialog.seLeft(2)->value(), 0.3);
  EXPECT_DOUBLE_EQ(dialog.seTop(2)->value(), 0.7);
  EXPECT_FALSE(dialog.edName(1)->isEnabled());
  EXPECT_FALSE(dialog.seLeft(1)->isEnabled());
  EXPECT_TRUE(dialog.seTop(2)->isEnabled());

  // Choosing slot 1 swaps which slot's fields can be edited.
  ClickIndicator(dialog.rbPrinter(1));
  EXPECT_TRUE(dialog.edName(1)->isEnabled());
  EXPECT_TRUE(dialog.seLeft(1)->isEnabled());
  EXPECT_FALSE(dialog.edName(2)->isEnabled());
  EXPECT_FALSE(dialog.seTop(2)->isEnabled());
  dialog.edName(1)->selectAll();
  // The radio's caption follows the name edit while typing, before any OK.
  QTest::keyClicks(dialog.edName(1), QStringLiteral("Laser"));
  EXPECT_EQ(dialog.rbPrinter(1)->text(), QStringLiteral("Laser"));
  // One decimal, step 0.1, within -500..500.
  dialog.seLeft(1)->setValue(1.26);
  // 1.26 rounds to the one shown decimal, 1.3; 900 is clamped to the 500 maximum.
  EXPECT_DOUBLE_EQ(dialog.seLeft(1)->value(), 1.3);
  dialog.seLeft(1)->setValue(900);
  EXPECT_DOUBLE_EQ(dialog.seLeft(1)->value(), 500);

  // Cancel changes nothing.
  QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(settings.printer1Name, QStringLiteral("Office"));
  EXPECT_EQ(settings.activePrinter, QStringLiteral("Printer2"));
  // Passes when no file was written or the written file has no Printer1 key, so Cancel must leave
  // the store untouched.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("settings.ini"))) &&
               QSettings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat).contains("Printer1"));
}

// Members are built in declaration order, so the prompts exist before scope installs them and
// outlive it on teardown, and settings, designer and printer are ready before a test builds a
// dialog over them.
TEST_F(SetMargin, OkStoresTheCorrectionsAndTheyMoveEveryPrintedObjectByExactlyThatMuch) {
  // A captioned label printed with a count of 3 gives page 1 objects to compare; the assert below
  // keeps the loop from passing on an empty page.
  auto* label = static_cast<TDZLabel*>(designer.CreateObject(otLabel));
  label->SetCaption(QStringLiteral("Parcel"));
  label->SetObjectBounds(5, 5, 40, 10);
  designer.PrintSettings.PrintLabelCount = 3;
  TdzPreview plain;
  // The fourth argument false is a screen run, which the end of this test shows is never moved, so
  // these places are unmoved and the later difference is the whole new correction, not its change
  // from 0.3 and 0.7.
  designer.PrintToPreview(plain, true, false, false);
  const std::vector<QPoint> before = Places(plain);
  ASSERT_FALSE(before.empty());

  const QString path = dir.filePath(QStringLiteral("settings.ini"));
  SettingsStore store(path);
  TfmSetMargin dialog(settings, store, designer, printer);
  dialog.show();
  ClickIndicator(dialog.rbPrinter(1));
  dialog.seLeft(1)->setValue(2.0);
  dialog.seTop(1)->setValue(-1.5);
  dialog.edName(1)->setText(QStringLiteral("Laser"));
  QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // No prompt was shown, so the settings were written.
  EXPECT_TRUE(prompts.messages.empty());

  // Written with the stored names and kinds, and in force.
  QSettings written(path, QSettings::IniFormat);
  EXPECT_EQ(written.value("ActivePrinter").toString(), QStringLiteral("Printer1"));
  EXPECT_EQ(written.value("Printer1").toString(), QStringLiteral("Laser"));
  // 2.0 and -1.5 are exact in binary and compare equal; 0.3 and 0.7 pass through long double and
  // are compared within 1e-12.
  EXPECT_EQ(written.value("Printer1_LeftMargin").toDouble(), 2.0);
  EXPECT_EQ(written.value("Printer1_TopMargin").toDouble(), -1.5);
  EXPECT_EQ(written.value("Printer2").toString(), QStringLiteral("Labels"));
  EXPECT_NEAR(written.value("Printer2_LeftMargin").toDouble(), 0.3, 1e-12);
  EXPECT_NEAR(written.value("Printer2_TopMargin").toDouble(), 0.7, 1e-12);
  // OK also updates the in-memory settings and the designer's margins, so later runs use the new
  // slot without rereading the file.
  EXPECT_EQ(settings.activePrinter, QStringLiteral("Printer1"));
  EXPECT_EQ(settings.printer1Name, QStringLiteral("Laser"));
  EXPECT_EQ(settings.ActiveLeftMargin(), 2.0L);
  EXPECT_EQ(settings.ActiveTopMargin(), -1.5L);
  EXPECT_EQ(designer.PrinterLeftMargin, 2.0L);
  EXPECT_EQ(designer.PrinterTopMargin, -1.5L);

  // A printer run (the preview's print action) moves every object, label
  // outlines included, by 2 mm across and -1.5 mm down.
  TdzPreview corrected;
  designer.PrintToPreview(corrected, true, false, true);
  const std::vector<QPoint> after = Places(corrected);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    // 2 mm and -1.5 mm in 0.01 mm units are 200 and -150.
    EXPECT_EQ(after[i] - before[i], QPoint(200, -150));
  }
  // The screen run is not moved.
  TdzPreview screen;
  designer.PrintToPreview(screen, true, false, false);
  EXPECT_EQ(Places(screen), before);
}

TEST_F(SetMargin, OkWhenTheSettingsCannotBeWrittenSaysSoAndChangesNothing) {
  // A folder where the settings file should be cannot be written, by root
  // neither.
  const QString path = dir.filePath(QStringLiteral("settings.ini"));
  ASSERT_TRUE(QDir().mkpath(path));
  SettingsStore store(path);
  TfmSetMargin dialog(settings, store, designer, printer);
  dialog.show();
  ClickIndicator(dialog.rbPrinter(1));
  dialog.seLeft(1)->setValue(4.0);
  dialog.edName(1)->setText(QStringLiteral("Laser"));
  QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  // Exactly one prompt: the error title and a text starting with the fixed prefix, followed by the
  // store's reason.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, kTitleError);
  EXPECT_TRUE(prompts.messages[0].text.startsWith(QStringLiteral("无法保存打印机设置: "))) << prompts.messages[0].text;
  EXPECT_TRUE(dialog.isVisible());  // still open to correct or cancel
  // The result stays 0, its value before any accept or reject.
  EXPECT_EQ(dialog.result(), 0);
  // Nothing is applied when the write fails: settings and designer keep the slot-2 values from
  // SetUp.
  EXPECT_EQ(settings.activePrinter, QStringLiteral("Printer2"));
  EXPECT_EQ(settings.printer1Name, QStringLiteral("Office"));
  EXPECT_EQ(settings.printer1LeftMargin, 1.5L);
  EXPECT_EQ(designer.PrinterLeftMargin, 0.3L);
  EXPECT_EQ(designer.PrinterTopMargin, 0.7L);
}

TEST(MarginTestPage, RecordsTheTextFromFortyAndTheLinesThirtyMillimetresFromTheCorner) {
  struct Row {
    double left, top;
    QPoint firstText;  // 0.01 mm
    QPoint corner;
  };
  // Margins in mm, points in 0.01 mm: the text starts 40 mm and the lines' corner 30 mm from the
  // page corner, each moved by the corrections. Row 2: left 2 gives 4200; top -1.5 becomes -2 for
  // the text (3800) but stays -150 for the corner (2850). Row 3: top 2.5 becomes 2 (4200), while
  // left -0.5 is kept (3950).
  const Row rows[] = {
      {0, 0, {4000, 4000}, {3000, 3000}},
      {2, -1.5, {4200, 3800}, {3200, 2850}},  // the text's top is rounded to a whole mm, halves to even
      {-0.5, 2.5, {3950, 4200}, {2950, 3250}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.left << ", " << r.top);
    TdzPreview preview;
    // The last argument is the pen width of the two lines, checked at the end.
    RecordMarginTestPage(preview, r.left, r.top, 0.2L);
    const auto& objects = preview.Page(1).Objects;
    // Eighteen objects, the last two being the lines; object 15 lies 141 mm below object 0
    // whatever the corrections.
    ASSERT_EQ(objects.size(), 18u);
    auto* first = dynamic_cast<const TdzTextObject*>(objects[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text, QStringLiteral("设置打印机页边距."));
    EXPECT_EQ(QPoint(first->Left, first->Top), r.firstText);
    EXPECT_EQ(objects[15]->Top - objects[0]->Top, 14100);
    auto* across = dynamic_cast<const TdzLineObject*>(objects[16].get());
    auto* down = dynamic_cast<const TdzLineObject*>(objects[17].get());
    ASSERT_NE(across, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(QPoint(across->Left, across->Top), r.corner);
    EXPECT_EQ(QPoint(across->X2, across->Y2), r.corner + QPoint(16000, 0));
    EXPECT_EQ(QPoint(down->X2, down->Y2), r.corner + QPoint(0, 17000));
    EXPECT_EQ(across->PenWidthMM, 0.2L);
  }
}

TEST_F(SetMargin, TestPageWithNoPrinterSaysSoInsteadOfClaimingItPrinted) {
  // The dialog sees the machine's real printers, so the no-printer message can only be checked
  // where none is installed.
  if (!InstalledPrinterNames().isEmpty()) GTEST_SKIP() << "this machine has printers installed";
  SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
  TfmSetMargin dialog(settings, store, designer, printer);
  dialog.show();
  // The test button shows exactly one message and leaves the dialog open.
  QTest::mouseClick(dialog.TestButton(), Qt::LeftButton);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("未安装打印机."));
  EXPECT_TRUE(dialog.isVisible());
}
