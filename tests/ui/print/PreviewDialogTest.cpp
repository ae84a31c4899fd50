// The preview window of label printing with real widgets: paging by tool
// bar, keys and wheel, the page buttons and status line, zoom, the printer
// list with its PDF entry, printing with no printer installed, and the
// print action's second recording.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/AppSettings.h"
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "designer/PreviewPreparation.h"
#include "objects/Label.h"
#include "sheets/DefaultProduct.h"
#include "ui/print/PrintRange.h"
#include "ui/print/SetMargin.h"
#include "print/TdzPreview.h"
#include "ui/preview/PreviewDialog.h"
#include "ui/preview/TdzPreviewView.h"
#include "ui/print/CurrentPrinter.h"

using namespace ornis;

namespace {

// Every test builds its own TfmPreview on this preview model and printer, so the window's changes
// to the model can be checked on preview directly.
struct PreviewDialog : ::testing::Test {
  ScriptedPrompts prompts;
  ScopedPrompts scope{&prompts};
  TdzPreview preview;
  // A high-resolution printer, as the screenshot test also uses.
  QPrinter printer{QPrinter::HighResolution};

  // pages pages, each with its number as text.
  void Record(int pages) {
    // Clearing first keeps pages from an earlier recording out; NewPage runs only between pages,
    // so n pages are recorded, and FirstPage makes the window open on page 1.
    preview.Clear();
    for (int n = 1; n <= pages; ++n) {
      if (n > 1) preview.NewPage();
      preview.Canvas().TextOut(QStringLiteral("page %1").arg(n), ucMillimetres, 20, 20);
    }
    preview.FirstPage();
  }
  // first, prior, next, last enabled.
  static std::vector<bool> Buttons(const TfmPreview& w) {
    // Read in toolbar order first, prior, next, last, so expectations compare as one vector.
    return {w.FirstAction()->isEnabled(), w.PriorAction()->isEnabled(), w.NextAction()->isEnabled(),
            w.LastAction()->isEnabled()};
  }
};

}  // namespace

TEST_F(PreviewDialog, PagingKeysMoveThroughThePagesAndThePageButtonsFollow) {
  Record(3);
  TfmPreview w(preview, printer);
  // The sheet text is appended in brackets to the page part of the status line.
  w.SheetStatusText = QStringLiteral("A4 Labels -A4 纵向");
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("打印预览"));
  EXPECT_TRUE(w.View()->hasFocus());
  EXPECT_EQ(w.StatusText()->text(), QStringLiteral("页: 1 of 3 [A4 Labels -A4 纵向]"));
  // On page 1 of 3 only next and last can act.
  EXPECT_EQ(Buttons(w), (std::vector<bool>{false, false, true, true}));

  struct Step {
    int key;
    Qt::KeyboardModifiers mods;
    int page;
    std::vector<bool> buttons;
  };
  // The steps run in order on the same window, so each row's page follows from the one before:
  // PageDown from 3 stays at 3, PageUp from 1 stays at 1.
  const Step steps[] = {
      {Qt::Key_PageDown, Qt::NoModifier, 2, {true, true, true, true}},
      {Qt::Key_End, Qt::NoModifier, 3, {true, true, false, false}},
      {Qt::Key_PageDown, Qt::NoModifier, 3, {true, true, false, false}},  // no page after the last
      {Qt::Key_PageUp, Qt::NoModifier, 2, {true, true, true, true}},
      {Qt::Key_Home, Qt::NoModifier, 1, {false, false, true, true}},
      {Qt::Key_PageUp, Qt::NoModifier, 1, {false, false, true, true}},
  };
  for (const Step& s : steps) {
    // Keys are traced in hex, the form Qt's key constants take.
    SCOPED_TRACE(testing::Message() << "key " << std::hex << s.key);
    // Keys go to the view, which has the focus once the window is shown.
    QTest::keyClick(w.View(), static_cast<Qt::Key>(s.key), s.mods);
    EXPECT_EQ(preview.PageNumber(), s.page);
    EXPECT_EQ(w.StatusText()->text(), QStringLiteral("页: %1 of 3 [A4 Labels -A4 纵向]").arg(s.page));
    EXPECT_EQ(Buttons(w), s.buttons);
  }

  // The tool bar does the same.
  w.LastAction()->trigger();
  EXPECT_EQ(preview.PageNumber(), 3);
  w.PriorAction()->trigger();
  EXPECT_EQ(preview.PageNumber(), 2);

  // While the page fits, the wheel turns the pages.
  const QPoint centre = w.View()->viewport()->rect().center();
  // A delta of -120 is one wheel notch downward, taking page 2 to page 3.
  QWheelEvent down(centre, w.View()->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w.View()->viewport(), &down);
  EXPECT_EQ(preview.PageNumber(), 3);
}

TEST_F(PreviewDialog, OnePageDisablesEveryPageButtonAndZoomKeysReleaseTheFitButton) {
  Record(1);
  TfmPreview w(preview, printer);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // With a single page all four page buttons are off.
  EXPECT_EQ(Buttons(w), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(w.StatusText()->text(), QStringLiteral("页: 1 of 1"));
  // These zoom limits, margins, shadow, header and footer are what the window sets on the model
  // when it is built.
  EXPECT_EQ(preview.MaxZoom, 400);
  EXPECT_EQ(preview.MinZoom, 20);
  EXPECT_FALSE(preview.Margins().Visible);
  EXPECT_EQ(preview.Shadow().Width, 2);
  EXPECT_FALSE(preview.Header().Visible());
  EXPECT_EQ(preview.Footer().Caption(), QStringLiteral("Page {PAGE} of {NUMPAGES} - {DATE}  {TIME}"));

  EXPECT_TRUE(w.FitAction()->isChecked());
  // The fitted zoom is kept to check the steps: with a fitted zoom of 60, Ctrl+Plus gives 80, two
  // Ctrl+Minus give 40, and Ctrl with a wheel notch up gives 60; any zoom key leaves fit mode.
  const int fitted = preview.Zoom();
  QTest::keyClick(w.View(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(preview.Zoom(), std::min(fitted + 20, 400));
  EXPECT_FALSE(w.FitAction()->isChecked());
  QTest::keyClick(w.View(), Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(w.View(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(preview.Zoom(), std::max(fitted - 20, 20));
  // Ctrl with the wheel zooms too.
  const QPoint centre = w.View()->viewport()->rect().center();
  QWheelEvent up(centre, w.View()->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                 Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w.View()->viewport(), &up);
  EXPECT_EQ(preview.Zoom(), std::max(fitted - 20, 20) + 20);
  // Fit again; a resize keeps the page fitted.
  w.FitAction()->trigger();
  EXPECT_TRUE(w.FitAction()->isChecked());
  EXPECT_EQ(preview.Zoom(), fitted);
  // The window is made normal so the resizes apply; the short waits let the resize events reach
  // the view before the zoom is read.
  w.showNormal();
  w.resize(700, 900);
  QTest::qWait(20);
  const int before = preview.Zoom();
  // A lower window in fit mode must refit the page to a smaller zoom.
  w.resize(700, 650);
  QTest::qWait(20);
  EXPECT_LT(preview.Zoom(), before);
}

TEST_F(PreviewDialog, CutLineSwitchSetsThePreviewAndTellsTheOwner) {
  Record(1);
  TfmPreview w(preview, printer);
  bool told = false;
  // The owner's callback gets the new state on every switch; told keeps only the last one.
  w.OnPrintCutLinesChange = [&](bool on) { told = on; };
  // Starting with cut lines off makes the first trigger turn them on.
  w.SetPrintCutLines(false);
  EXPECT_EQ(w.CutLinesAction()->toolTip(), QStringLiteral("切割线印刷"));
  w.CutLinesAction()->trigger();
  EXPECT_TRUE(preview.PrintLabelLayout);
  EXPECT_TRUE(told);
  w.CutLinesAction()->trigger();
  EXPECT_FALSE(preview.PrintLabelLayout);
  EXPECT_FALSE(told);
}

TEST_F(PreviewDialog, PrinterListEndsWithThePdfEntryAndPrintingWithoutAPrinterSaysSo) {
  Record(2);
  TfmPreview w(preview, printer);
  int recorded = 0;
  // Counts the second recordings the print action asks for and reports success.
  w.RecordForPrinter = [&](TdzPreview&) {
    ++recorded;
    return true;
  };
  w.show();
  const QStringList installed = InstalledPrinterNames();
  QComboBox* list = w.PrinterList();
  // The list holds each installed printer plus one PDF entry, whose index the window reports.
  ASSERT_EQ(list->count(), installed.size() + 1);
  EXPECT_EQ(list->itemText(w.PdfEntryIndex()), QStringLiteral("PDF 文件"));
  EXPECT_EQ(list->width(), 200);
  // The rest needs a machine with no printer installed.
  if (!installed.isEmpty()) GTEST_SKIP() << "this machine has printers installed";

  // No printer: nothing is selected, printing says so and the window stays.
  EXPECT_EQ(list->currentIndex(), -1);
  // Printing with nothing selected shows one message, records nothing and keeps the window open
  // and unprinted.
  w.PrintAction()->trigger();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("未安装打印机."));
  EXPECT_EQ(recorded, 0);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.Printed());
  // The same for a print on the printer itself.
  prompts.Clear();
  EXPECT_FALSE(PrintPreviewOn(preview, printer));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("未安装打印机."));
}

TEST_F(PreviewDialog, ThePdfEntryRecordsAgainAndWritesTheChosenFile) {
  Record(1);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
  TfmPreview w(preview, printer);
  int recorded = 0;
  // The second recording appends a second page, so the file gets two pages though the preview held
  // one.
  w.RecordForPrinter = [&](TdzPreview& p) {
    ++recorded;
    // The second recording has every page.
    p.NewPage();
    p.Canvas().TextOut(QStringLiteral("page 2"), ucMillimetres, 20, 20);
    return true;
  };
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Cancelling the file choice prints nothing and keeps the window.
  w.PrinterList()->setCurrentIndex(w.PdfEntryIndex());
  // With no file answer queued the file choice comes back empty, which cancels the print before
  // any recording.
  w.PrintAction()->trigger();
  EXPECT_EQ(recorded, 0);
  EXPECT_TRUE(w.isVisible());

  // Queuing the path answers the next file choice, so this print records again, writes the file
  // and accepts the window.
  prompts.fileAnswers.push_back(pdf);
  w.PrintAction()->trigger();
  EXPECT_EQ(recorded, 1);
  EXPECT_TRUE(w.Printed());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  QProcess info;
  // The pdfinfo tool reads the page count and size of the written file; 595.276 x 841.89 points is
  // the A4 page size.
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished(30000));
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << text;
  EXPECT_TRUE(text.contains(QStringLiteral("595.276 x 841.89 pts"))) << text;
  // Only the two file choices may have prompted, so any error message fails here with its text.
  for (const auto& m : prompts.messages)  // the two file choices only
    EXPECT_EQ(m.title, QStringLiteral("PDF 文件")) << m.text.toStdString();
}

// Pictures of the windows for a look by eye: set ORNIS_SCREENSHOTS to a
// folder and run this test alone.
TEST(PrintWindowsPictures, Save) {
  const QString folder = qEnvironmentVariable("ORNIS_SCREENSHOTS");
  // Skipped unless a folder is given, so normal runs write no pictures.
  if (folder.isEmpty()) GTEST_SKIP() << "ORNIS_SCREENSHOTS not set";
  ScriptedPrompts prompts;
  ScopedPrompts scope(&prompts);
  TdzDesigner designer;
  designer.ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"));
  auto* label = static_cast<TDZLabel*>(designer.CreateObject(otLabel));
  label->SetCaption(QStringLiteral("Parcel 包裹"));
  label->SetObjectBounds(5, 5, 60, 12);
  // Two sheets starting at row 2, column 1 give the range dialog's sheet picture some used labels
  // to show.
  designer.PrintSettings.PrintKind = pkSheets;
  designer.PrintSettings.PrintSheetCount = 2;
  designer.PrintSettings.StartRow = 2;
  designer.PrintSettings.StartCol = 1;

  TfmPrintRange range;
  range.Fill(designer.SheetInfo(), QImage(), designer.PrintSettings, {true, false, true});
  range.show();
  // The waits let the windows paint before they are grabbed.
  QTest::qWait(300);
  range.grab().save(folder + QStringLiteral("/print-range.png"));
  range.close();

  AppSettings settings;
  TdzPreview preview;
  // The preview is prepared from the designer first, then the design is recorded into it.
  PreparePreview(designer, preview, settings, false, QStringLiteral("labels.dgn"));
  designer.PrintToPreview(preview, true, false, false);
  QPrinter printer(QPrinter::HighResolution);
  TfmPreview window(preview, printer);
  window.SheetStatusText = SheetStatusText(designer);
  window.show();
  QTest::qWait(600);
  window.grab().save(folder + QStringLiteral("/preview.png"));
  window.close();

  // The margin window's settings file is kept in the picture folder.
  SettingsStore store(folder + QStringLiteral("/settings.ini"));
  TfmSetMargin margins(settings, store, designer, printer);
  margins.show();
  QTest::qWait(300);
  margins.grab().save(folder + QStringLiteral("/set-margin.png"));
  // With ORNIS_SCREENSHOTS_WAIT set, the margin window stays on screen for four more seconds.
  if (qEnvironmentVariableIsSet("ORNIS_SCREENSHOTS_WAIT")) QTest::qWait(4000);
}
