// The maze window driven through its controls: defaults, redrawing with the
// same seed, the digit-only edits, resizing, saving and printing.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "MazeTestSupport.h"
#include "core/Prompts.h"
#include "maze/MazeGenerator.h"
#include "print/PdfSupport.h"
#include "ui/maze/MazeMaker.h"

namespace ornis {
namespace {

// Member order matters: `prompts` and `scope` are built before the form and destroyed after it, so
// the prompts the form raises, even while it is being constructed, always have somewhere to go.
class MazeMakerTest : public ::testing::Test {
 protected:
  // SetSeed writes the seed into the hidden edit and calls Redraw directly, so the picture comes
  // from that exact seed; clicking the new-maze button would take a fresh seed instead.
  void SetSeed(std::uint32_t seed) {
    form.EditRandSeed->setText(QString::number(seed));
    form.Redraw();
  }
  // LengthFor builds the expected label on its own by generating the same maze, for example 50 x
  // 30 cells with seed 19937. It matches the form only if the form generates with the same cells
  // and seed.
  QString LengthFor(int cols, int rows, std::uint32_t seed) {
    return QStringLiteral("길이 = ") + QString::number(GenerateMaze(cols, rows, seed).Length());
  }
  ScriptedPrompts prompts;
  ScopedPrompts scope{&prompts};
  TFormMazeMaker form;
};

TEST_F(MazeMakerTest, ControlsStartAsGiven) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("미로게임"));
  EXPECT_EQ(form.width(), 742);
  struct Row {
    QSpinBox* spin;
    int min, max, step, value;
  };
  // Each row is a spin box, its minimum, maximum, step and starting value; SCOPED_TRACE names the
  // failing box by its object name.
  for (const Row& r : {Row{form.SpinEditXCells, 10, 2000, 10, 50}, Row{form.SpinEditYCells, 10, 2000, 10, 30},
                       Row{form.SpinEditXPixels, 100, 3000, 50, 500}, Row{form.SpinEditYPixels, 100, 3000, 50, 300}}) {
    SCOPED_TRACE(r.spin->objectName().toStdString());
    EXPECT_EQ(r.spin->minimum(), r.min);
    EXPECT_EQ(r.spin->maximum(), r.max);
    EXPECT_EQ(r.spin->singleStep(), r.step);
    EXPECT_EQ(r.spin->value(), r.value);
  }
  // The checked buttons are the defaults; button(1) of each group is the other choice, which the
  // redraw test clicks.
  EXPECT_EQ(form.RadioGroupPathStyle->checkedButton()->text(), QStringLiteral("선"));
  EXPECT_EQ(form.RadioGroupPathColor->checkedButton()->text(), QStringLiteral("무지개"));
  EXPECT_EQ(form.RadioGroupPathStyle->button(1)->text(), QStringLiteral("블록"));
  EXPECT_EQ(form.RadioGroupPathColor->button(1)->text(), QStringLiteral("같은색"));
  EXPECT_TRUE(form.CheckBoxShowPath->isChecked());
  EXPECT_EQ(form.CheckBoxShowPath->text(), QStringLiteral("경로보이기"));
  EXPECT_TRUE(form.EditRandSeed->isHidden());
  EXPECT_TRUE(form.ShapeColor->isHidden());
  for (QPushButton* b : {form.ButtonNewMaze, form.ButtonPrint, form.ButtonSave}) EXPECT_FALSE(b->isHidden());
  EXPECT_EQ(form.ButtonNewMaze->text(), QStringLiteral("새 미로 만들기"));
  EXPECT_EQ(form.ButtonPrint->text(), QStringLiteral("인쇄"));
  EXPECT_EQ(form.ButtonSave->text(), QStringLiteral("파일로 저장..."));
  // A new maze was made on creation: 50 x 30 cells in 501 x 301 pixels.
  bool ok = false;
  // The seed is read back from the hidden edit, and `ok` stops the test before a non-numeric text
  // is used for the expected label.
  const std::uint32_t seed = form.EditRandSeed->text().toUInt(&ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(form.LabelLength->text(), LengthFor(50, 30, seed));
  // The picture is one pixel larger than the 500 x 300 spin values because the frame's right and
  // bottom lines lie at x = 500 and y = 300 inclusive.
  EXPECT_EQ(form.Picture().size(), QSize(501, 301));
}

// Every control redraws the same maze (same seed) in its new size or style.
TEST_F(MazeMakerTest, ChangesRedrawWithTheSameSeed) {
  // The window is shown and exposed so the mouse and key events below reach visible widgets.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  SetSeed(19937);
  const TMaze maze = GenerateMaze(50, 30, 19937);
  // sameGrid reads the passages back from the painted pixels with the form's current geometry, so
  // it checks the drawing rather than the stored maze; it also checks the length label.
  auto sameGrid = [&](int cols, int rows) {
    const TMazePicture& p = form.MazePicture();
    EXPECT_EQ(test::GridFromImage(form.Picture(), p.geometry, cols, rows), GenerateMaze(cols, rows, 19937).cells);
    EXPECT_EQ(form.LabelLength->text(), LengthFor(cols, rows, 19937));
  };
  sameGrid(50, 30);
  // Each click changes only the style; the sameGrid call after it confirms the seed and the cells
  // were kept.
  QTest::mouseClick(form.RadioGroupPathStyle->button(1), Qt::LeftButton);
  EXPECT_EQ(form.MazePicture().style.pathStyle, psBlock);
  sameGrid(50, 30);
  QTest::mouseClick(form.RadioGroupPathColor->button(1), Qt::LeftButton);
  EXPECT_EQ(form.MazePicture().style.pathColor, pcOneColor);
  sameGrid(50, 30);
  QTest::mouseClick(form.CheckBoxShowPath, Qt::LeftButton);
  EXPECT_FALSE(form.MazePicture().style.showPath);
  sameGrid(50, 30);
  // A width of 1000 gives a picture 1001 pixels wide, and the cells still equal the maze of seed
  // 19937.
  form.SpinEditXPixels->setValue(1000);
  EXPECT_EQ(form.Picture().width(), 1001);
  EXPECT_EQ(form.MazePicture().maze.cells, maze.cells);
  // Typed into the cell count: digits only, other keys do nothing.
  QLineEdit* edit = form.SpinEditXCells->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  // selectAll makes the first key replace "50"; of "4x-0." only the digits 4 and 0 are taken,
  // leaving "40".
  edit->selectAll();
  QTest::keyClicks(edit, "4x-0.");
  EXPECT_EQ(edit->text(), QStringLiteral("40"));
  EXPECT_EQ(form.SpinEditXCells->value(), 40);
  // Changing the column count keeps the seed: the grid read back equals GenerateMaze(40, 30,
  // 19937).
  sameGrid(40, 30);
  // Only the text is checked here: "4" stays in the edit even though it is under the minimum of
  // 10.
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), QStringLiteral("4"));
}

TEST_F(MazeMakerTest, NewMazeTakesASeedFromTheClock) {
  SetSeed(1);
  QTest::mouseClick(form.ButtonNewMaze, Qt::LeftButton);
  bool ok = false;
  // The seed the button picked is read back from the hidden edit, and both the stored picture and
  // the label must come from that value.
  const std::uint32_t seed = form.EditRandSeed->text().toUInt(&ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(form.MazePicture().seed, seed);
  EXPECT_EQ(form.LabelLength->text(), LengthFor(50, 30, seed));
}

// Values that cannot be read fall back: seed 19937.
TEST_F(MazeMakerTest, UnreadableSeedFallsBack) {
  // "x" does not parse as a number, so Redraw falls back to 19937.
  form.EditRandSeed->setText(QStringLiteral("x"));
  form.Redraw();
  EXPECT_EQ(form.MazePicture().seed, 19937u);
}

// More cells than pixels: the picture grows to 2 pixels a cell.
TEST_F(MazeMakerTest, ManyCellsWidenThePicture) {
  // With 100 pixels for 2000 columns, a cell would get less than one pixel. Instead each cell gets
  // 2 pixels, so the width is 2000 * 2 + 1 = 4001, while the height stays at 300 + 1. The image
  // widget takes the same size.
  form.SpinEditXPixels->setValue(100);
  form.SpinEditXCells->setValue(2000);
  EXPECT_EQ(form.Picture().size(), QSize(4001, 301));
  EXPECT_EQ(form.ImageMaze->size(), QSize(4001, 301));
}

TEST_F(MazeMakerTest, ResizingFitsThePixelsToTheScrollBox) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (const QSize size : {QSize(742, 560), QSize(900, 700), QSize(760, 480)}) {
    form.resize(size);
    QCoreApplication::processEvents();
    // maximumViewportSize is the room the scroll area offers when no scroll bars are shown.
    const QSize inner = form.ScrollBoxMaze->maximumViewportSize();
    SCOPED_TRACE(testing::Message() << inner.width() << " x " << inner.height());
    // The expected value is the room minus one pixel for the closing frame line, rounded down to
    // the step of 50 and kept at least 100. For example, an inner width of 720 gives 719 / 50 * 50
    // = 700.
    EXPECT_EQ(form.SpinEditXPixels->value(), std::max(100, (inner.width() - 1) / 50 * 50));
    EXPECT_EQ(form.SpinEditYPixels->value(), std::max(100, (inner.height() - 1) / 50 * 50));
    // The picture follows the new spin value: one pixel more than it.
    EXPECT_EQ(form.Picture().width(), form.SpinEditXPixels->value() + 1);
  }
}

TEST_F(MazeMakerTest, SaveWritesTheShownPicture) {
  QTemporaryDir dir;
  SetSeed(5);
  // The next file dialog answers with this path, and the click saves there.
  prompts.fileAnswers = {dir.filePath("maze.bmp")};
  QTest::mouseClick(form.ButtonSave, Qt::LeftButton);
  QImage saved(dir.filePath("maze.bmp"));
  // The loaded BMP is converted to RGB32 before comparing, so equality means the saved pixels are
  // the shown ones whatever format the file loads in.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), form.Picture());
  // Only the file choice was asked (the scripted prompts log it by its title).
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("파일로 저장"));
  // Cancelled: nothing else happens.
  prompts.Clear();
  // An empty answer is a cancel: SaveToFile returns false and only the file prompt is logged.
  prompts.fileAnswers = {QString()};
  EXPECT_FALSE(form.SaveToFile());
  EXPECT_EQ(prompts.messages.size(), 1u);
  // A failure is shown.
  prompts.Clear();
  // A path in a directory that does not exist cannot be written, so a second message follows: an
  // error whose text starts with the fixed prefix.
  prompts.fileAnswers = {dir.filePath("missing/maze.png")};
  EXPECT_FALSE(form.SaveToFile());
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].title, kTitleError);
  EXPECT_TRUE(prompts.messages[1].text.startsWith(QStringLiteral("파일을 저장할 수 없습니다: ")));
}

TEST_F(MazeMakerTest, PrintsOneLandscapePage) {
  QTemporaryDir dir;
  SetSeed(123);
  const QString pdf = dir.filePath("maze.pdf");
  bool landscape = false;
  // ChoosePrinter takes the place of the print dialog. It records the orientation the form set
  // before asking, then sends the output to a PDF file and accepts.
  form.ChoosePrinter = [&](QPrinter& printer) {
    landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  };
  QTest::mouseClick(form.ButtonPrint, Qt::LeftButton);
  EXPECT_TRUE(landscape);
  // Success is exactly one information message.
  ASSERT_EQ(prompts.Texts(), QStringList{QStringLiteral("미로게임판이 인쇄되었습니다.")});
  EXPECT_EQ(prompts.messages[0].title, kTitleInfo);
  test::PdfInfo info;
  QString error;
  // The PDF is read back: a single page that is wider than it is tall, as a landscape page is.
  ASSERT_TRUE(test::ReadPdfInfo(pdf, info, error)) << error.toStdString();
  EXPECT_EQ(info.Pages, 1);
  EXPECT_GT(info.WidthMM, info.HeightMM);
  std::vector<test::PdfWord> words;
  ASSERT_TRUE(test::ReadPdfWords(pdf, words, error)) << error.toStdString();
  const QString text = test::PdfPageTexts(words, 1).value(0);
  // The page text carries the cell counts and the seed, plus the publisher name and address.
  EXPECT_TRUE(text.contains(QStringLiteral("Cells = 50 by 30 Seed = 123"))) << text.toStdString();
  EXPECT_TRUE(text.contains(form.PublisherName)) << text.toStdString();
  EXPECT_TRUE(text.contains(form.PublisherAddress)) << text.toStdString();
}

// "Printed" only when it was: a cancelled dialog says nothing, a failure
// shows the error and no success.
TEST_F(MazeMakerTest, PrintFailuresAreShown) {
  QTemporaryDir dir;
  struct Row {
    const char* name;
    std::function<bool(QPrinter&)> choose;
    QString title;
  };
  const QString missing = dir.filePath("missing/maze.pdf");
  // There are three failure cases: the chooser refuses, the PDF path lies in a missing directory,
  // or a native printer that does not exist is named. An empty title means no message is expected.
  const Row rows[] = {
      {"cancelled", [](QPrinter&) { return false; }, QString()},
      {"unwritable output",
       [missing](QPrinter& p) {
         p.setOutputFormat(QPrinter::PdfFormat);
         p.setOutputFileName(missing);
         return true;
       },
       kTitleError},
      {"no such printer",
       [](QPrinter& p) {
         p.setOutputFormat(QPrinter::NativeFormat);
         p.setPrinterName(QStringLiteral("no-such-printer-here"));
         return true;
       },
       kTitleError},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    prompts.Clear();
    form.ChoosePrinter = row.choose;
    // PrintMaze returns false every time; each error case shows exactly one message, and it is
    // never the success text.
    EXPECT_FALSE(form.PrintMaze());
    if (row.title.isEmpty()) {
      EXPECT_TRUE(prompts.messages.empty());
    } else {
      ASSERT_EQ(prompts.messages.size(), 1u);
      EXPECT_EQ(prompts.messages[0].title, row.title);
      EXPECT_NE(prompts.messages[0].text, QStringLiteral("미로게임판이 인쇄되었습니다."));
    }
  }
  // The failed PDF run leaves no file behind.
  EXPECT_FALSE(QFile::exists(missing));
}

}  // namespace
}  // namespace ornis
