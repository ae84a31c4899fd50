// Printing through QPrinter, checked on PDF output read back with poppler.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "PdfSupport.h"
#include "core/Prompts.h"
#include "print/TdzPreview.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// One expected text: its page, its words and its top-left corner in millimetres.
struct Placed {
  int page;
  QString text;
  double x, y;  // millimetres
};

// Returns the first word on that page with exactly that text, or null; the pointer is valid only
// while words is unchanged.
const PdfWord* FindWord(const std::vector<PdfWord>& words, int page, const QString& text) {
  for (const PdfWord& w : words)
    if (w.Page == page && w.Text == text) return &w;
  return nullptr;
}

// Renders page 1 of a PDF at 254 dpi (0.1 mm per pixel).
QImage Rasterise(const QString& pdf, const QString& stem) {
  // At 254 dpi one millimetre is 10 pixels, so pixel (500, 100) lies at 50 mm across and 10 mm
  // down; -singlefile writes stem.png with no page suffix.
  QProcess p;
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), pdf, stem});
  // Any failure gives a null image, which the caller checks with isNull.
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  // Converting to RGB32 makes pixel() return opaque colours whose channels the checks compare
  // directly.
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The A5 landscape case expects 210 x 148, the portrait dimensions swapped.
TEST(PreviewPrint, PdfKeepsPageSizeCountAndTextPositions) {
  const struct {
    TdzPaperSize paper;
    TdzOrientation orientation;
    double width, height;
    std::vector<Placed> texts;
  } cases[] = {
      {TdzPaperSize::A4, dzPortrait, 210, 297,
       {{1, "Alpha", 30, 40}, {1, "Beta", 100.5, 200.25}, {2, "Gamma", 12.34, 250}, {2, "Delta", 180, 5}}},
      {TdzPaperSize::A5, dzLandscape, 210, 148, {{1, "Wide", 150, 100}, {1, "Corner", 1, 1}}},
  };
  for (const auto& c : cases) {
    TdzPreview preview;
    preview.SetPaperSize(c.paper);
    preview.SetOrientation(c.orientation);
    preview.Header().SetVisible(false);
    preview.Footer().SetCaption(QStringLiteral("Page {PAGE} of {NUMPAGES}"));
    int pages = 1;
    for (const Placed& t : c.texts) {
      // The loop only ever adds pages, so each case lists its texts in page order and each text
      // goes onto the newest page.
      while (t.page > pages) {
        preview.NewPage();
        ++pages;
      }
      preview.Canvas().TextOut(t.text, ucMillimetres, t.x, t.y);
    }
    // The temporary folder and its PDF are removed when the iteration ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_TRUE(preview.PrintToPdf(path));

    PdfInfo info;
    QString error;
    ASSERT_TRUE(ReadPdfInfo(path, info, error)) << error;
    EXPECT_EQ(info.Pages, pages);
    // The size read back from points must match the paper within 0.01 mm.
    EXPECT_NEAR(info.WidthMM, c.width, 0.01);
    EXPECT_NEAR(info.HeightMM, c.height, 0.01);

    std::vector<PdfWord> words;
    ASSERT_TRUE(ReadPdfWords(path, words, error)) << error;
    for (const Placed& t : c.texts) {
      const PdfWord* w = FindWord(words, t.page, t.text);
      ASSERT_NE(w, nullptr) << t.text;
      // The word box's top-left from pdftotext must lie within 0.1 mm of where TextOut placed the
      // text.
      EXPECT_NEAR(w->XMinMM, t.x, 0.1) << t.text;
      EXPECT_NEAR(w->YMinMM, t.y, 0.1) << t.text;
    }
    // The footer resolves its tokens for every page.
    const QStringList texts = PdfPageTexts(words, pages);
    // The footer is expected as the last words of each page's text, so endsWith checks it despite
    // the body words before it.
    for (int p = 1; p <= pages; ++p)
      EXPECT_TRUE(texts.at(p - 1).endsWith(QStringLiteral("Page %1 of %2").arg(p).arg(pages))) << texts.at(p - 1);
  }
}

// With two copies the expected order is one, two, three, one, two, three: the whole range repeats
// rather than each page twice.
TEST(PreviewPrint, CopiesRepeatTheWholeRange) {
  TdzPreview preview;
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  preview.Canvas().TextOut(QStringLiteral("one"), ucMillimetres, 20, 20);
  preview.NewPage();
  preview.Canvas().TextOut(QStringLiteral("two"), ucMillimetres, 20, 20);
  preview.NewPage();
  preview.Canvas().TextOut(QStringLiteral("three"), ucMillimetres, 20, 20);
  preview.PrintCopies = 2;

  QSignalSpy before(&preview, &TdzPreview::BeforePrint);
  QSignalSpy after(&preview, &TdzPreview::AfterPrint);
  std::vector<std::pair<int, int>> progress;
  bool printingDuringJob = false;
  // Records every progress report and whether Printing() is true while the signal is being
  // handled.
  QObject::connect(&preview, &TdzPreview::OnPrintProgress, [&](int printed, int total) {
    progress.emplace_back(printed, total);
    printingDuringJob = preview.Printing();
  });

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("copies.pdf"));
  ASSERT_TRUE(preview.PrintToPdf(path));
  std::vector<PdfWord> words;
  QString error;
  ASSERT_TRUE(ReadPdfWords(path, words, error)) << error;
  EXPECT_EQ(PdfPageTexts(words, 6), QStringList({"one", "two", "three", "one", "two", "three"}));
  EXPECT_EQ(before.count(), 1);
  EXPECT_EQ(after.count(), 1);
  // Progress comes once per printed page, and its total counts copies: 3 pages times 2 copies is
  // 6.
  ASSERT_EQ(progress.size(), 6u);
  EXPECT_EQ(progress.front(), std::pair(1, 6));
  EXPECT_EQ(progress.back(), std::pair(6, 6));
  EXPECT_TRUE(printingDuringJob);
  EXPECT_FALSE(preview.Printing());

  // A range prints only its pages.
  const QString part = dir.filePath(QStringLiteral("part.pdf"));
  // Copies go back to 1 so the range 2 to 3 yields exactly two pages.
  preview.PrintCopies = 1;
  ASSERT_TRUE(preview.PrintToPdf(part, 2, 3));
  words.clear();
  ASSERT_TRUE(ReadPdfWords(part, words, error)) << error;
  EXPECT_EQ(PdfPageTexts(words, 2), QStringList({"two", "three"}));
}

TEST(PreviewPrint, AJobThatCannotStartIsReported) {
  ScriptedPrompts prompts;
  // The scope hands prompts to the scripted object, so the test can read back the error text.
  ScopedPrompts scope(&prompts);
  TdzPreview preview;
  QSignalSpy after(&preview, &TdzPreview::AfterPrint);
  // The folder does not exist, so no PDF can be written; expected are one message, no AfterPrint
  // and Printing() back to false.
  EXPECT_FALSE(preview.PrintToPdf(QStringLiteral("/nonexistent-folder/sub/out.pdf")));
  EXPECT_EQ(prompts.Texts(),
            QStringList({QStringLiteral("TdzPreview Error...\n\nThe print job could not be started.")}));
  EXPECT_EQ(after.count(), 0);
  EXPECT_FALSE(preview.Printing());
}

TEST(PreviewPrint, PrintedPixelsFollowLayoutAndImageModes) {
  // A label outline (layout drawing) and a half-transparent picture over a
  // black square.
  TdzPreview preview;
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush = {clBlack, bsClear};
  canvas.Pen = {clBlue, psSolid, 1};
  canvas.PenWidthMM = 1;
  // The outline spans 10 to 100 mm across and 10 to 60 mm down; its top edge at 254 dpi is row
  // 100, and x = 500 is 50 mm, on that edge.
  canvas.RoundRect(ucMillimetres, 1, 10, 10, 100, 60, 0, 0);
  canvas.Brush = {clBlack, bsSolid};
  canvas.Pen = {clBlack, psSolid, 1};
  // The black square covers pixels 200 to 400 on both axes.
  canvas.Rectangle(ucMillimetres, 20, 20, 40, 40);
  QImage picture(20, 20, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  // Only the top-left 10 x 10 quarter is red; the rest stays transparent.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
  // Stretched over 20 to 40 mm, the red quarter covers 20 to 30 mm and the transparent part
  // reaches 40 mm, over the black square.
  canvas.StretchDraw(TdzPicture::FromBitmap(picture), ucMillimetres, 0, 20, 20, 40, 40);

  QTemporaryDir dir;
  const struct {
    bool layout;
    int imageMode;
    bool outlinePrinted;
    bool blackShowsThrough;
  } rows[] = {{false, 0, false, true}, {true, 1, true, false}};
  int i = 0;
  for (const auto& r : rows) {
    preview.PrintLabelLayout = r.layout;
    preview.ImagePrintMode = r.imageMode;
    const QString pdf = dir.filePath(QStringLiteral("p%1.pdf").arg(i));
    ASSERT_TRUE(preview.PrintToPdf(pdf));
    // Incrementing i here gives each row its own PDF and PNG names, p0 and p1.
    const QImage page = Rasterise(pdf, dir.filePath(QStringLiteral("p%1").arg(i++)));
    ASSERT_FALSE(page.isNull());
    const QRgb outline = page.pixel(500, 100);  // top edge at 10 mm
    // The outline must read as strongly blue with little red.
    EXPECT_EQ(qBlue(outline) > 200 && qRed(outline) < 80, r.outlinePrinted) << r.layout;
    EXPECT_GT(qRed(page.pixel(250, 250)), 240);  // the picture's red quarter
    // (350, 350) is 35 mm, in the picture's transparent part over the black square; a grey level
    // under 60 counts as black.
    EXPECT_EQ(qGray(page.pixel(350, 350)) < 60, r.blackShowsThrough) << r.imageMode;  // transparent quarter
  }
}
