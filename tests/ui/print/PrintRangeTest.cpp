// The print range dialog with real widgets: presets and results of each
// print kind, the start label chosen on the sheet picture or by the row and
// column fields, sheets without rows, columns or labels, and the data
// repetition reaching the print engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "designer/Designer.h"
#include "designer/PrintEngineSupport.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"
#include "ui/print/PrintRange.h"
#include "ui/sheets/PvSheetView.h"

using namespace ornis;

namespace {

// The default product: 2 labels across, 8 down.
TdzSheetInfo Sheet(int across = 2, int down = 8) {
  TdzSheetInfo s = DefaultSheetProduct();
  s.LabelRows = across;
  s.LabelCols = down;
  return s;
}

QPoint LabelCentre(const TfmPrintRange& dialog, int column, int row) {
  const TdzPvSheet& sheet = dialog.PreviewSheet()->Sheet();
  const TdzPvSheet::PixelRect r = sheet.LabelPixelRect(sheet.SheetFit(), column, row);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ClickOk(QDialog& dialog) {
  auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
}

}  // namespace

TEST(PrintRange, PresetsEveryControlAndRunsTheEnablingRuleForEachKind) {
  struct Row {
    int kind;
    bool tableOpen;
    const char* checked;  // the kind radio checked after showing, "" for none
    bool labelsOn, sheetsOn, dataOn;
  };
  // Kind 3 with no table keeps its radio checked though it is disabled;
  // another kind checks none and leaves the controls as they were built.
  const Row rows[] = {
      {pkLabels, true, "rbLabels", true, false, false},
      {pkSheets, true, "rbSheets", false, true, false},
      {pkDataRecords, true, "rbData", false, false, true},
      {pkDataRecords, false, "rbData", false, false, true},
      {0, true, "", true, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.kind << " table " << row.tableOpen);
    TdzPrintSettings ps;
    ps.PrintKind = row.kind;
    ps.PrintLabelCount = 7;
    ps.PrintSheetCount = 3;
    ps.PrintAllData = false;
    ps.PrintStartRecNo = 4;
    ps.PrintRecCount = 6;
    ps.PrintMultiple = true;
    ps.PrintMultipleCount = 5;
    ps.PrintMultiEach = true;
    TfmPrintRange dialog;
    dialog.Fill(Sheet(), QImage(), ps, {false, true, row.tableOpen});
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("打印范围"));
    EXPECT_EQ(dialog.seLabels()->value(), 7);
    EXPECT_EQ(dialog.seSheets()->value(), 3);
    EXPECT_TRUE(dialog.cbRangeData()->isChecked());
    EXPECT_EQ(dialog.seStartRecNo()->value(), 4);
    EXPECT_EQ(dialog.seDataCount()->value(), 9);  // the last record, not a count
    EXPECT_TRUE(dialog.cbMultiple()->isChecked());
    EXPECT_EQ(dialog.seMultiple()->value(), 5);
    EXPECT_TRUE(dialog.cbMultiEach()->isChecked());
    EXPECT_FALSE(dialog.cbSinglePage()->isChecked());
    EXPECT_TRUE(dialog.cbLabelLayout()->isChecked());
    EXPECT_EQ(dialog.rbData()->isEnabled(), row.tableOpen);
    for (QRadioButton* r : {dialog.rbLabels(), dialog.rbSheets(), dialog.rbData()})
      EXPECT_EQ(r->isChecked(), r->objectName() == QLatin1String(row.checked)) << r->objectName().toStdString();
    EXPECT_EQ(dialog.seLabels()->isEnabled(), row.labelsOn);
    EXPECT_EQ(dialog.seSheets()->isEnabled(), row.sheetsOn);
    for (QWidget* w : std::initializer_list<QWidget*>{dialog.cbAllData(), dialog.cbRangeData(), dialog.cbMultiple(),
                                                      dialog.seStartRecNo(), dialog.seDataCount(),
                                                      dialog.seMultiple(), dialog.cbMultiEach()})
      EXPECT_EQ(w->isEnabled(), row.dataOn) << w->objectName().toStdString();
    // Disabled spin edits take the button face, enabled ones the window colour.
    const QPalette pal = dialog.palette();
    EXPECT_EQ(dialog.seLabels()->palette().color(QPalette::Base),
              pal.color(QPalette::Active, row.labelsOn ? QPalette::Base : QPalette::Button));
  }
}

TEST(PrintRange, StoresWhatTheUserChoseForEachKind) {
  TfmPrintRange dialog;
  TdzPrintSettings ps;  // labels, all data, no repetition
  dialog.Fill(Sheet(), QImage(), ps, {true, false, true});
  dialog.show();

  // Labels: the count only.
  dialog.seLabels()->setValue(12);
  TPrintRangeOptions options;
  dialog.Store(ps, options);
  EXPECT_EQ(ps.PrintKind, pkLabels);
  EXPECT_EQ(ps.PrintLabelCount, 12);
  EXPECT_TRUE(options.PreviewFirstPageOnly);
  EXPECT_FALSE(options.PrintCutLines);

  // Sheets: clicking the radio switches the groups.
  QTest::mouseClick(dialog.rbSheets(), Qt::LeftButton);
  EXPECT_FALSE(dialog.seLabels()->isEnabled());
  EXPECT_TRUE(dialog.seSheets()->isEnabled());
  dialog.seSheets()->setValue(4);
  QTest::mouseClick(dialog.cbLabelLayout(), Qt::LeftButton);
  QTest::mouseClick(dialog.cbSinglePage(), Qt::LeftButton);
  dialog.Store(ps, options);
  EXPECT_EQ(ps.PrintKind, pkSheets);
  EXPECT_EQ(ps.PrintSheetCount, 4);
  EXPECT_FALSE(options.PreviewFirstPageOnly);
  EXPECT_TRUE(options.PrintCutLines);

  // Data: a range whose first record lies after its last, printed three
  // times in sets.
  QTest::mouseClick(dialog.rbData(), Qt::LeftButton);
  EXPECT_FALSE(dialog.seStartRecNo()->isEnabled());  // "全部" is checked
  QTest::mouseClick(dialog.cbRangeData(), Qt::LeftButton);
  EXPECT_TRUE(dialog.seStartRecNo()->isEnabled());
  EXPECT_FALSE(dialog.seMultiple()->isEnabled());
  QTest::mouseClick(dialog.cbMultiple(), Qt::LeftButton);
  EXPECT_TRUE(dialog.seMultiple()->isEnabled());
  EXPECT_TRUE(dialog.cbMultiEach()->isEnabled());
  const QImage setsApart = dialog.MultiEachPicture()->pixmap().toImage();
  QTest::mouseClick(dialog.cbMultiEach(), Qt::LeftButton);
  EXPECT_NE(dialog.MultiEachPicture()->pixmap().toImage(), setsApart);  // the order picture follows
  dialog.seStartRecNo()->setValue(5);
  dialog.seDataCount()->setValue(3);
  dialog.seMultiple()->setValue(3);
  dialog.Store(ps, options);
  EXPECT_EQ(ps.PrintKind, pkDataRecords);
  EXPECT_FALSE(ps.PrintAllData);
  EXPECT_EQ(ps.PrintStartRecNo, 5);
  EXPECT_EQ(ps.PrintRecCount, 1);
  EXPECT_TRUE(ps.PrintMultiple);
  EXPECT_EQ(ps.PrintMultipleCount, 3);
  EXPECT_TRUE(ps.PrintMultiEach);
  EXPECT_EQ(ps.PrintLabelCount, 12);  // the other counts are stored as they stand
  EXPECT_EQ(ps.PrintSheetCount, 4);

  // Spin edits keep to their ranges.
  dialog.seMultiple()->setValue(1);
  EXPECT_EQ(dialog.seMultiple()->value(), 2);
  dialog.seLabels()->setValue(123456);
  EXPECT_EQ(dialog.seLabels()->value(), 99999);
}

TEST(PrintRange, AClickOnTheSheetPictureChoosesTheStartLabelAndTheFieldsFollow) {
  TfmPrintRange dialog;
  TdzPrintSettings ps;
  ps.StartCol = 0;
  ps.StartRow = 2;
  dialog.Fill(Sheet(), QImage(), ps, {});
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.seRow()->value(), 3);
  EXPECT_EQ(dialog.seCol()->value(), 1);
  EXPECT_EQ(dialog.seRow()->maximum(), 8);  // rows run down the sheet
  EXPECT_EQ(dialog.seCol()->maximum(), 2);

  // Column 1 of row 2: the first five labels are used.
  QTest::mouseClick(dialog.PreviewSheet(), Qt::LeftButton, Qt::NoModifier, LabelCentre(dialog, 1, 2));
  EXPECT_EQ(dialog.PreviewSheet()->Sheet().PrintPosition(), QPoint(1, 2));
  EXPECT_EQ(dialog.seRow()->value(), 3);
  EXPECT_EQ(dialog.seCol()->value(), 2);
  const QImage shown = dialog.PreviewSheet()->grab().toImage();
  const QPoint used = LabelCentre(dialog, 0, 2);
  const QPoint start = LabelCentre(dialog, 1, 2);
  EXPECT_EQ(shown.pixelColor(used), QColor(192, 192, 192));
  EXPECT_EQ(shown.pixelColor(start), QColor(Qt::white));

  // A click in the margin changes nothing.
  QTest::mouseClick(dialog.PreviewSheet(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(dialog.PreviewSheet()->Sheet().PrintPosition(), QPoint(1, 2));

  // The arrows of the fields move the picture's start label.
  dialog.seRow()->setFocus();
  QTest::keyClick(dialog.seRow(), Qt::Key_Up);
  EXPECT_EQ(dialog.PreviewSheet()->Sheet().PrintPosition(), QPoint(1, 3));
  QTest::keyClick(dialog.seCol(), Qt::Key_Down);
  EXPECT_EQ(dialog.PreviewSheet()->Sheet().PrintPosition(), QPoint(0, 3));
  // Typing is refused: arrows only.
  QTest::keyClicks(dialog.seRow(), QStringLiteral("7"));
  EXPECT_EQ(dialog.seRow()->value(), 4);

  QTest::mouseClick(dialog.PreviewSheet(), Qt::LeftButton, Qt::NoModifier, LabelCentre(dialog, 1, 6));
  TPrintRangeOptions options;
  dialog.Store(ps, options);
  EXPECT_EQ(ps.StartRow, 6);
  EXPECT_EQ(ps.StartCol, 1);
}

TEST(PrintRange, StartLabelFieldsOnSheetsWithOneRowOneColumnOrNoLabels) {
  struct Row {
    int across, down;  // LabelRows, LabelCols
    int startCol, startRow;
    int row, col;      // fields shown
    bool rowOn, colOn;
    QPoint position;   // the picture's start label
  };
  const Row rows[] = {
      {1, 8, 0, 3, 4, 1, true, false, {0, 3}},   // one column: its field is off at 1
      {3, 1, 2, 0, 1, 3, false, true, {2, 0}},   // one row
      {2, 8, 5, 20, 8, 2, true, true, {1, 7}},   // a stored label beyond the sheet is clamped
      {2, 8, -3, -1, 1, 1, true, true, {0, 0}},  // and one before it
      {0, 0, 1, 1, 1, 1, false, false, {0, 0}},  // no labels: never -1
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.across << " x " << r.down << " start " << r.startCol << "," << r.startRow);
    TdzPrintSettings ps;
    ps.StartCol = r.startCol;
    ps.StartRow = r.startRow;
    TfmPrintRange dialog;
    dialog.Fill(Sheet(r.across, r.down), QImage(), ps, {});
    dialog.show();
    EXPECT_EQ(dialog.seRow()->value(), r.row);
    EXPECT_EQ(dialog.seCol()->value(), r.col);
    EXPECT_EQ(dialog.seRow()->isEnabled(), r.rowOn);
    EXPECT_EQ(dialog.seCol()->isEnabled(), r.colOn);
    EXPECT_EQ(dialog.PreviewSheet()->Sheet().PrintPosition(), r.position);
    // Stepping down at the first label keeps it there.
    dialog.seRow()->stepDown();
    dialog.seCol()->stepDown();
    EXPECT_GE(dialog.PreviewSheet()->Sheet().PrintPosition().x(), 0);
    EXPECT_GE(dialog.PreviewSheet()->Sheet().PrintPosition().y(), 0);
    TPrintRangeOptions options;
    dialog.Store(ps, options);
    EXPECT_GE(ps.StartRow, 0);
    EXPECT_GE(ps.StartCol, 0);
  }
}

TEST(PrintRange, OkStoresIntoTheDesignAndMarksItModifiedOnlyWhenSomethingChanged) {
  TdzDesigner designer;
  designer.ApplyProduct(Sheet(), false, QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"));
  designer.SetModified(false);
  TPrintRangeOptions options{true, false, false};

  // OK without a change.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TfmPrintRange*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    ClickOk(*d);
  });
  EXPECT_TRUE(RunPrintRange(designer, options, nullptr));
  EXPECT_FALSE(designer.Modified());

  // Cancel after changes stores nothing.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TfmPrintRange*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->seLabels()->setValue(40);
    QTest::mouseClick(d->cbSinglePage(), Qt::LeftButton);
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
  });
  EXPECT_FALSE(RunPrintRange(designer, options, nullptr));
  EXPECT_EQ(designer.PrintSettings.PrintLabelCount, 1);
  EXPECT_TRUE(options.PreviewFirstPageOnly);
  EXPECT_FALSE(designer.Modified());

  // OK after a click on the picture and a new count.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TfmPrintRange*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->seLabels()->setValue(40);
    QTest::mouseClick(d->PreviewSheet(), Qt::LeftButton, Qt::NoModifier, LabelCentre(*d, 1, 1));
    QTest::mouseClick(d->cbLabelLayout(), Qt::LeftButton);
    ClickOk(*d);
  });
  EXPECT_TRUE(RunPrintRange(designer, options, nullptr));
  EXPECT_EQ(designer.PrintSettings.PrintLabelCount, 40);
  EXPECT_EQ(designer.PrintSettings.StartRow, 1);
  EXPECT_EQ(designer.PrintSettings.StartCol, 1);
  EXPECT_TRUE(options.PrintCutLines);
  EXPECT_TRUE(designer.Modified());
}

TEST(PrintRange, DataRepetitionChosenInTheDialogReachesTheEngine) {
  // Five records, each printed twice: one after the other, or in sets.
  struct Row {
    bool each;
    QStringList order;
  };
  const QStringList recs{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4"),
                         QStringLiteral("r5")};
  const Row rows[] = {
      {false, {"r1", "r1", "r2", "r2", "r3", "r3", "r4", "r4", "r5", "r5"}},
      {true, {"r1", "r2", "r3", "r4", "r5", "r1", "r2", "r3", "r4", "r5"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.each ? "in sets" : "copies together");
    TdzDesigner designer;
    designer.ApplyProduct(Sheet(), false, QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"));
    test::FakeDataSet data(recs);
    test::ProbeLog log;
    designer.AdoptObject(std::make_unique<test::Probe>(&designer, log, 1, &data))->SetObjectBounds(1, 1, 10, 5);
    designer.PrintSettings.DataSet = &data;
    TPrintRangeOptions options{true, false, true};
    QTimer::singleShot(0, [&row] {
      auto* d = qobject_cast<TfmPrintRange*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      QTest::mouseClick(d->rbData(), Qt::LeftButton);
      QTest::mouseClick(d->cbMultiple(), Qt::LeftButton);
      if (row.each) QTest::mouseClick(d->cbMultiEach(), Qt::LeftButton);
      ClickOk(*d);
    });
    ASSERT_TRUE(RunPrintRange(designer, options, nullptr));
    TdzPreview preview;
    designer.PrintToPreview(preview, true, false, false);
    QStringList printed;
    for (const test::ProbeHit& hit : log.hits) printed << hit.record;
    EXPECT_EQ(printed, row.order);
  }
}
