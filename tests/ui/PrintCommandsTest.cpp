// The print command of the main window to a PDF file, its messages, and the
// progress window of a run.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <QAction>

#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "designer/Designer.h"
#include "objects/Label.h"
#include "sheets/DefaultProduct.h"
#include "ui/MainWindow.h"
#include "ui/PrintProgress.h"
#include "ui/PrintDriver.h"

using namespace ornis;

namespace {

// Fixture shared by the three print-command tests: each test gets a fresh temporary home folder,
// recorded prompts and a main window holding an open design.
struct PrintCommands : ::testing::Test {
  QTemporaryDir home;
  ScriptedPrompts prompts;
  std::unique_ptr<ScopedPrompts> scope;
  std::unique_ptr<TfmMain> w;
  void SetUp() override {
    // Removes any stored settings first, so values saved by an earlier run cannot carry into this
    // test's main window.
    QFile::remove(SettingsFilePath());
    // While the scope lives, the messages the program shows are recorded in prompts.messages,
    // which the tests check, instead of appearing on screen.
    scope = std::make_unique<ScopedPrompts>(&prompts);
    w = std::make_unique<TfmMain>(QString(), home.path());
    // A design on the default A4 2 x 8 product (New would ask through the
    // modal sheet selector).
    w->Designer()->ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"),
                                QStringLiteral("A4 Labels"));
  }
};

using test::PrintDriver;

// Extracts the PDF's text with pdftotext, waiting up to 60 s. If the tool is missing or fails, the
// result is empty, so the counts below fail rather than hang.
QString PdfText(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// The design's sheet holds 2 x 8 = 16 labels per page, so 18 labels fill page one and put 2 on
// page two. pdftotext ends each page with a form feed, which gives the two '\f' checked below.
TEST_F(PrintCommands, PrintWritesEveryLabelToTheChosenPdfFile) {
  auto* label = static_cast<TDZLabel*>(w->Designer()->CreateObject(otLabel));
  label->SetCaption(QStringLiteral("Parcel"));
  label->SetObjectBounds(5, 5, 40, 10);
  TdzPrintSettings& ps = w->Designer()->PrintSettings;
  ps.PrintKind = pkLabels;
  ps.PrintLabelCount = 18;
  const QString pdf = home.filePath(QStringLiteral("labels.pdf"));
  int asked = 0;
  // Replaces the target chooser; asked proves FilePrint calls it exactly once.
  w->ChoosePrintTarget = [&](TdzPreview&) {
    ++asked;
    return TPrintTarget{TPrintTarget::PdfFile, pdf};
  };
  // Must exist before FilePrint, because FilePrint blocks in modal dialogs that only the driver's
  // timer clicks through.
  PrintDriver driver;
  w->FilePrint();
  EXPECT_EQ(asked, 1);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  EXPECT_EQ(text.count(QStringLiteral("Parcel")), 18);
  EXPECT_EQ(text.count(QLatin1Char('\f')), 2);  // two pages
  EXPECT_TRUE(prompts.messages.empty());

  // Cancelling the choice records and writes nothing.
  QFile::remove(pdf);
  // A default-constructed target is the cancelled choice.
  w->ChoosePrintTarget = [](TdzPreview&) { return TPrintTarget{}; };
  w->FilePrint();
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintCommands, NothingToPrintAndAClosedTableAreToldToTheUser) {
  const QString pdf = home.filePath(QStringLiteral("none.pdf"));
  w->ChoosePrintTarget = [&](TdzPreview&) { return TPrintTarget{TPrintTarget::PdfFile, pdf}; };
  // The driver is present, so if either call wrongly went on to print, the PDF would appear and
  // the final check would catch it.
  PrintDriver driver;
  TdzPrintSettings& ps = w->Designer()->PrintSettings;
  ps.PrintKind = 0;
  w->FilePrint();
  ps.PrintKind = pkDataRecords;  // no data table is open
  w->FilePrint();
  // Messages are checked in call order: first the empty print kind, then the data-records kind
  // with no table open.
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].title, kTitleInfo);
  EXPECT_EQ(prompts.messages[0].text, QStringLiteral("没有要打印的标签."));
  EXPECT_EQ(prompts.messages[1].title, kTitleError);
  EXPECT_EQ(prompts.messages[1].text, QStringLiteral("数据文件未打开."));
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST(PrintProgressWindow, ShowsPagesAndLabelsStopsOnceAndCannotBeClosed) {
  TfmPrintProg window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("预览..."));
  EXPECT_EQ(window.TextLabel()->text(), QStringLiteral("页码:0, 标签:0/0 作业中"));
  // The arguments are page, labels so far and total. A total of -1 drops the "/total" part, as the
  // next check shows.
  window.ShowProgress(2, 32, 40);
  EXPECT_EQ(window.TextLabel()->text(), QStringLiteral("页码: 2,  标签: 32/40 作业中..."));
  window.ShowProgress(3, 48, -1);
  EXPECT_EQ(window.TextLabel()->text(), QStringLiteral("页码: 3,  标签: 48 作业中..."));

  window.show();
  EXPECT_FALSE(window.StopRequested());
  // A second click is impossible, because the first one disables the button.
  window.StopButton()->click();
  EXPECT_TRUE(window.StopRequested());
  EXPECT_FALSE(window.StopButton()->isEnabled());
  // close() returns false because the window refuses the close event.
  EXPECT_FALSE(window.close());  // the close box is refused
  EXPECT_TRUE(window.isVisible());
}

TEST_F(PrintCommands, ARunOwnsTheProgramUntilItEnds) {
  auto* label = static_cast<TDZLabel*>(w->Designer()->CreateObject(otLabel));
  label->SetCaption(QStringLiteral("Parcel"));
  label->SetObjectBounds(5, 5, 40, 10);
  TdzPrintSettings& ps = w->Designer()->PrintSettings;
  ps.PrintKind = pkLabels;
  ps.PrintLabelCount = 18;
  const QString pdf = home.filePath(QStringLiteral("run.pdf"));
  w->ChoosePrintTarget = [&](TdzPreview&) { return TPrintTarget{TPrintTarget::PdfFile, pdf}; };
  bool progressModal = false;
  bool closeEnabledDuringRun = true;
  // Runs inside the run, when the progress window lets events through.
  PrintDriver driver;
  // The driver starts this once, at the first page boundary of the run. It checks that the
  // progress window is the active modal and that the close command is disabled. Triggering close
  // then must not end the design or cut the 18-label output short.
  driver.onRun = [&] {
    progressModal = qobject_cast<TfmPrintProg*>(QApplication::activeModalWidget()) != nullptr;
    QAction* close = w->Action(QStringLiteral("FileCloseCmd"));
    closeEnabledDuringRun = close->isEnabled();
    close->trigger();
  };
  w->FilePrint();
  EXPECT_TRUE(progressModal);
  EXPECT_FALSE(closeEnabledDuringRun);
  EXPECT_TRUE(w->Designer()->DesignOpen());  // the close did not run
  EXPECT_EQ(PdfText(pdf).count(QStringLiteral("Parcel")), 18);
  // Once the run ends, the close command is enabled again.
  EXPECT_TRUE(w->Action(QStringLiteral("FileCloseCmd"))->isEnabled());
}
