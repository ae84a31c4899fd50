// The image editor window: starting operations and the close questions,
// the toolbar zoom, undo keys, status panels, the value prompt, and the
// round trip of an edited picture through a design file and printing.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "core/Prompts.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "imaging/ImageOps.h"
#include "objects/Image.h"
#include "objects/PictureImport.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"
#include "ui/image/ImageCanvas.h"
#include "ui/image/ImageEditorWindow.h"
#include "ui/image/ImageParamDialog.h"
#include "ui/image/LeadGetValue.h"
#include "ui/image/PictureHandover.h"

namespace ornis {
namespace {

// Builds a stored one-colour bitmap at the given bits per pixel; depths of 8 or fewer are reduced
// to a palette first, since an indexed bitmap is written with one.
StoredPicture Bmp(int w, int h, QRgb colour, int bits = 24) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(colour);
  if (bits <= 8) img = ReduceColours(img, bits, 0, 0);
  return StoredPicture::FromBytes(pkBitmap, EncodeBmp(img, bits));
}

struct ImageEditor : ::testing::Test {
  ScriptedPrompts prompts;
  // Routes every prompt to the scripted queues for the whole life of the test.
  ScopedPrompts scope{&prompts};

  std::unique_ptr<TfmImage> Open(const StoredPicture& picture, int operation, int undoMax = 50) {
    // Decodes the stored picture into the working image, its kind and bits per pixel; operation is
    // the code the window runs once it is shown, and undoMax bounds the undo history.
    const TEditorPicture e = PictureForEditor(picture);
    auto w = std::make_unique<TfmImage>(nullptr, picture, e.image, e.kind, e.bitsPerPixel, operation, undoMax);
    // A fixed size keeps fit-to-window zoom and canvas sizes the same between runs.
    w->resize(640, 480);
    return w;
  }
  // Shows the window and lets the starting operation run.
  static void Start(TfmImage& w) {
    w.show();
    // Events are processed twice so the starting operation, which runs from the event loop after
    // showing, has finished before the test looks.
    QApplication::processEvents();
    QApplication::processEvents();
  }
};

TEST_F(ImageEditor, ClockwiseStartThenCloseAsksWhetherToSave) {
  // Code 1031 turns the picture clockwise, so 4 x 2 becomes 2 x 4 and leaves one undo step.
  auto w = Open(Bmp(4, 2, qRgb(1, 2, 3)), 1031);
  Start(*w);
  EXPECT_EQ(w->Model().Image().size(), QSize(2, 4));
  EXPECT_EQ(w->Model().Undo().Count(), 1);
  EXPECT_EQ(w->StatusPanel(0)->text(), QStringLiteral("2 X 4"));
  // Closing an edited picture asks whether to save: Cancel keeps the window open, No closes it
  // without handing a picture back.
  prompts.yesNoCancelAnswers = {YesNoCancel::Cancel, YesNoCancel::No};
  w->close();
  EXPECT_TRUE(w->isVisible());  // Cancel keeps it open
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->Accepted());
  EXPECT_EQ(prompts.Texts(), QStringList({QStringLiteral("是否保存此设计?"), QStringLiteral("是否保存此设计?")}));
}

TEST_F(ImageEditor, CancelledStartingDialogClosesWithoutAQuestion) {
  for (int code : {1071, 1060, 2120}) {  // posterize, auto trim, fill
    SCOPED_TRACE(code);
    auto w = Open(Bmp(4, 4, qRgb(9, 9, 9)), code);
    // Every chooser refuses, so whichever dialog the starting operation opens is cancelled; the
    // window must then close by itself, set its start operation to -999 and show no message.
    w->SetParamChooser([](TImageOp, TOpParams&) { return false; });
    w->SetValueChooser([](const QString&, const QString&, int, int, int, int, int, int&) { return false; });
    w->SetColourChooser([](QRgb&) { return false; });
    Start(*w);
    // One more pass so the close that follows a cancelled start has been processed before the
    // checks.
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->StartOperation(), -999);
    EXPECT_FALSE(w->Accepted());
    EXPECT_TRUE(prompts.messages.empty());
  }
}

TEST_F(ImageEditor, AutoTrimAsksItsValueWithTheGivenPrompt) {
  // A white 10 x 10 with a black block at x 3 to 4 and y 2 to 4; trimming the white border leaves
  // 2 x 3.
  QImage img(10, 10, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int y = 2; y < 5; ++y)
    for (int x = 3; x < 5; ++x) img.setPixel(x, y, qRgb(0, 0, 0));
  auto w = Open(StoredPicture::FromBytes(pkBitmap, EncodeBmp(img, 24)), 0);
  QStringList asked;
  w->SetValueChooser([&](const QString& caption, const QString& label, int lo, int hi, int pos, int s, int l, int& v) {
    asked << caption << label << QStringLiteral("%1 %2 %3 %4 %5").arg(lo).arg(hi).arg(pos).arg(s).arg(l);
    // Answering 0 runs the trim; the recorded arguments show the range 0 to 255, start 0, and
    // steps of 1 and 10.
    v = 0;
    return true;
  });
  Start(*w);
  ASSERT_TRUE(w->RunOperation(TImageOp::AutoTrim));
  EXPECT_EQ(asked, QStringList({QStringLiteral("切除空白"), QStringLiteral("警告:"), QStringLiteral("0 255 0 1 10")}));
  EXPECT_EQ(w->Model().Image().size(), QSize(2, 3));
}

TEST_F(ImageEditor, WmfIsAcceptedOnlyAsJpeg) {
  QFile wmf(QStringLiteral(ORNIS_SHARED_DIR "/fixtures/dgn/pictures/rect.wmf"));
  StoredPicture picture;
  if (wmf.open(QIODevice::ReadOnly)) {
    picture = StoredPicture::FromBytes(pkMetafile, wmf.readAll());
  } else {
    // Skipped when the metafile fixture cannot be read.
    GTEST_SKIP() << "no metafile fixture";
  }
  auto w = Open(picture, 2110);
  Start(*w);
  ASSERT_EQ(w->Model().SourceKind(), QStringLiteral("WMF"));
  // First close: Yes to saving, then No to changing to JPEG, so the window stays open; the second
  // close answers Yes to both, and Texts()[1] is the JPEG question from the first close.
  prompts.yesNoCancelAnswers = {YesNoCancel::Yes, YesNoCancel::Yes};
  prompts.yesNoAnswers = {false, true};
  w->close();
  EXPECT_TRUE(w->isVisible());  // refusing JPEG keeps the editor open
  w->close();
  EXPECT_FALSE(w->isVisible());
  ASSERT_TRUE(w->Accepted());
  EXPECT_EQ(w->Result().Kind(), pkJpeg);
  EXPECT_EQ(prompts.Texts()[1], QStringLiteral("现在修正中的图像是WMF文件形式.修正后，将改成JPG形式.\r\n是否适用JPG文件形式?"));
}

TEST_F(ImageEditor, ToolbarZoomOutFromFitStopsAtTen) {
  auto w = Open(Bmp(300, 200, qRgb(0, 0, 0)), 0);
  Start(*w);
  // ZoomTo(0) fits the picture to the window; from there the first Zoom Out click lands on 100%,
  // and each later one takes 30 off until 10%, where Zoom Out is disabled.
  w->ZoomTo(0);
  QAction* out = w->Action(QStringLiteral("ToolZoomOut"));
  QAction* in = w->Action(QStringLiteral("ToolZoomIn"));
  auto* button = qobject_cast<QToolButton*>(w->Tools()->widgetForAction(out));
  ASSERT_NE(button, nullptr);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    QTest::mouseClick(button, Qt::LeftButton);
    seen.push_back(w->Model().ZoomPercent());
  }
  EXPECT_EQ(seen, (std::vector<int>{100, 70, 40, 10}));
  EXPECT_FALSE(out->isEnabled());
  EXPECT_TRUE(in->isEnabled());
  // At 10% the 300 x 200 picture is drawn as 30 x 20.
  EXPECT_EQ(w->Canvas()->size(), QSize(30, 20));
  // At 800% Zoom In is disabled instead.
  w->ZoomTo(800);
  EXPECT_FALSE(in->isEnabled());
  EXPECT_TRUE(out->isEnabled());
}

TEST_F(ImageEditor, CtrlZUndoesAndCtrlYRedoes) {
  auto w = Open(Bmp(3, 3, 0x102030), 0);
  Start(*w);
  // Keyboard shortcuts reach the window only while it is active.
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(w->RunOperation(TImageOp::Invert));
  EXPECT_TRUE(w->Action(QStringLiteral("UndoCmd"))->isEnabled());
  QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
  // Inverting 0x102030 gives 0xEFDFCF, each channel becoming 255 minus itself; the mask drops the
  // alpha byte.
  EXPECT_EQ(w->Model().Image().pixel(1, 1) & 0xFFFFFF, 0x102030u);
  EXPECT_FALSE(w->Action(QStringLiteral("UndoCmd"))->isEnabled());
  QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(w->Model().Image().pixel(1, 1) & 0xFFFFFF, 0xEFDFCFu);
}

TEST_F(ImageEditor, DrawingARegionWithTheMouse) {
  auto w = Open(Bmp(100, 80, qRgb(0, 0, 0)), 0);
  Start(*w);
  w->ZoomTo(200);
  TImageCanvas* c = w->Canvas();
  QTest::mousePress(c, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseMove(c, QPoint(60, 40));
  QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(60, 40));
  // At 200% widget points halve: the press at 20,20 is image point 10,10 and the release at 60,40
  // is 30,20, which the panel shows as 31,21.
  EXPECT_EQ(w->StatusPanel(3)->text(), QStringLiteral("(10,10)-(31,21)"));
  EXPECT_TRUE(w->Action(QStringLiteral("RegionDropCmd"))->isEnabled());
  ASSERT_TRUE(w->RunOperation(TImageOp::Invert));
  // Invert changes only the region: 15,15 inside turns white, while 5,5 outside stays black.
  EXPECT_EQ(w->Model().Image().pixel(15, 15), qRgb(255, 255, 255));
  EXPECT_EQ(w->Model().Image().pixel(5, 5), qRgb(0, 0, 0));
  // Shift+Del drops the region.
  QApplication::setActiveWindow(w.get());
  QTest::keyClick(w.get(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(w->StatusPanel(3)->text(), QStringLiteral("NO REGION"));
}

TEST_F(ImageEditor, StatusPanelsOfAFourBitBitmap) {
  auto w = Open(Bmp(10, 3, qRgb(255, 0, 0), 4), 0);
  Start(*w);
  EXPECT_EQ(w->StatusPanel(0)->text(), QStringLiteral("10 X 3"));
  EXPECT_EQ(w->StatusPanel(1)->text(), QStringLiteral("4 BPP"));
  // A row of ten 4-bit pixels is 5 bytes, padded to 8 by the bitmap's 4-byte row alignment, so 3
  // rows make 24 bytes.
  EXPECT_EQ(w->StatusPanel(2)->text(), QStringLiteral("24 bytes,MEMORY"));
  EXPECT_EQ(w->StatusPanel(3)->text(), QStringLiteral("NO REGION"));
  // Accepting keeps the four bits.
  ASSERT_TRUE(w->RunOperation(TImageOp::Invert));
  prompts.yesNoCancelAnswers = {YesNoCancel::Yes};
  w->close();
  ASSERT_TRUE(w->Accepted());
  const QByteArray& b = w->Result().Bytes();
  // Offset 28 of a bitmap file is the bits-per-pixel field of its info header; the inverted red
  // pixel turns cyan.
  EXPECT_EQ(static_cast<int>(b[28]), 4);
  EXPECT_EQ(w->Result().Image().pixel(0, 0), qRgb(0, 255, 255));
}

TEST_F(ImageEditor, GifIsRefusedAndAnIconStaysAnIcon) {
  QFile gif(QStringLiteral(ORNIS_SHARED_DIR "/fixtures/dgn/pictures/small.gif"));
  QByteArray gifBytes;
  if (gif.open(QIODevice::ReadOnly)) gifBytes = gif.readAll();
  // The GIF half runs only when the fixture could be read.
  if (!gifBytes.isEmpty()) {
    StoredPicture picture = StoredPicture::FromBytes(pkGif, gifBytes);
    const StoredPicture before = picture;
    // The GIF is refused before any editing, leaving the picture equal to its copy and raising one
    // message.
    EXPECT_FALSE(EditPictureWithEditor(nullptr, picture, 1010));
    EXPECT_TRUE(picture == before);
    EXPECT_EQ(prompts.Texts(), QStringList({QStringLiteral("不支持将 GIF 图像编辑功能用于证件出版物.")}));
  }
  QImage icon(16, 16, QImage::Format_ARGB32);
  icon.fill(qRgba(0, 0, 255, 128));
  const StoredPicture ico = StoredPicture::FromBytes(pkIcon, EncodeIcon(icon));
  // Passing the kind "ICO", 32 bits and the original icon keeps the result an icon; inverting
  // keeps the alpha of 128 while blue becomes yellow.
  const StoredPicture result =
      PictureFromEditor(ApplyImageOperation(TImageOp::Invert, PictureForEditor(ico).image, {}), QStringLiteral("ICO"), 32, ico);
  EXPECT_EQ(result.Kind(), pkIcon);
  EXPECT_EQ(result.Image().convertToFormat(QImage::Format_ARGB32).pixel(3, 3), qRgba(255, 255, 0, 128));
}

TEST_F(ImageEditor, SaveToImageFileAsksBeforeReplacing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("copy.bmp"));
  auto w = Open(Bmp(5, 5, qRgb(10, 20, 30)), 0);
  Start(*w);
  // One file answer for each of the three saves below.
  prompts.fileAnswers = {path, path, path};
  // The file does not exist yet, so this save asks no question.
  w->SaveToImageFile();
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(QImage(path).pixel(2, 2), qRgb(10, 20, 30));
  w->RunOperation(TImageOp::Invert);
  // No to the first replace question, Yes to the second.
  prompts.yesNoAnswers = {false, true};
  w->SaveToImageFile();  // No: the file stays
  EXPECT_EQ(QImage(path).pixel(2, 2), qRgb(10, 20, 30));
  w->SaveToImageFile();
  // The inverted colour: 255 minus 10, 20 and 30.
  EXPECT_EQ(QImage(path).pixel(2, 2), qRgb(245, 235, 225));
  EXPECT_TRUE(prompts.Texts().contains(QStringLiteral("'") + path + QStringLiteral("' 文件已存在.  是否要替换现有文件?")));
  EXPECT_FALSE(w->Accepted());  // saving a copy hands nothing back
}

TEST(LeadGetValue, TypingAndTheScrollBar) {
  TfmLeadGetValue d;
  // The arguments are the caption, the label, the range 10 to 800, start 100, a small step of 10
  // and a large step of 100.
  d.Setup(QStringLiteral("放大/缩小"), QStringLiteral("比率(%):"), 10, 800, 100, 10, 100);
  d.show();
  QLineEdit* box = d.GetValueBox();
  EXPECT_EQ(box->text(), QStringLiteral("100"));
  EXPECT_FALSE(d.HorizontalCheck()->isVisible());
  box->selectAll();
  QTest::keyClicks(box, QStringLiteral("2x5-0"));  // the letter and the late minus are refused
  EXPECT_EQ(box->text(), QStringLiteral("250"));
  // The scroll bar follows each accepted keystroke.
  EXPECT_EQ(d.GetValueBar()->value(), 250);
  box->clear();
  QTest::keyClicks(box, QStringLiteral("-"));
  EXPECT_EQ(box->text(), QStringLiteral("-"));
  // A lone minus is not a number, so OK is disabled, and an empty box disables it as well.
  EXPECT_FALSE(d.OkButton()->isEnabled());
  box->clear();
  EXPECT_FALSE(d.OkButton()->isEnabled());
  QTest::keyClicks(box, QStringLiteral("900"));  // "90" moves the bar, 900 is outside the range
  EXPECT_TRUE(d.OkButton()->isEnabled());
  // Only "90", inside the range, reached the bar; 900 enables OK but leaves the bar where it was.
  EXPECT_EQ(d.GetValueBar()->value(), 90);
  QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  // OK with 900, outside 10 to 800, is refused and the dialog stays open.
  EXPECT_TRUE(d.isVisible());
  d.GetValueBar()->setValue(440);
  // Moving the bar writes its value back into the box.
  EXPECT_EQ(box->text(), QStringLiteral("440"));
  QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.Value(), 440);
}

// An image object edited and accepted is saved, read back and printed with
// the edited pixels.
TEST_F(ImageEditor, EditedPictureGoesThroughTheDesignFileAndPrinting) {
  TdzDesigner d;
  d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  auto* image = dynamic_cast<TDZImage*>(d.CreateObject(otImage));
  ASSERT_NE(image, nullptr);
  image->SetVisible(true);
  image->SetPicture(Bmp(8, 4, 0x102030));
  image->SetSizeMode(2);
  image->SetObjectBounds(2, 3, 10, 5);

  StoredPicture picture = image->Picture();
  auto w = Open(picture, 2110);  // invert
  Start(*w);
  // Yes accepts the inverted picture, which then replaces the object's own.
  prompts.yesNoCancelAnswers = {YesNoCancel::Yes};
  w->close();
  ASSERT_TRUE(w->Accepted());
  image->SetPicture(w->Result());

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("edited.dgn"));
  // Saving and loading into a fresh designer checks that the edited pixels survive the design file
  // as a bitmap.
  ASSERT_TRUE(DesignFile::SaveToFile(d, path, {}));
  TdzDesigner e;
  // The loader's question callback answers yes to everything.
  ASSERT_EQ(DesignFile::LoadFromFile(e, path, [](const QString&) { return true; }).status, LoadStatus::Loaded);
  ASSERT_EQ(e.ObjectCount(), 1);
  auto* loaded = dynamic_cast<TDZImage*>(e.Objects()[0].get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Picture().Kind(), pkBitmap);
  EXPECT_EQ(loaded->Picture().Image().pixel(1, 1) & 0xFFFFFF, 0xEFDFCFu);

  TdzPreview preview;
  e.PrintToPreview(preview, false, true, false);
  ASSERT_GE(preview.PageCount(), 1);
  // The first label starts at 5 mm, 14 mm; the object's centre is 7 + 5 and 17 + 2.5 mm in.
  const QImage page = preview.RenderPageImage(1, 100);  // pages count from 1
  // Millimetres become pixels at 100 per inch, truncated: 12 / 25.4 x 100 is about 47.2, giving
  // 47, and 19.5 / 25.4 x 100 is about 76.8, giving 76.
  const QPoint centre(static_cast<int>(12.0 / 25.4 * 100), static_cast<int>(19.5 / 25.4 * 100));
  EXPECT_EQ(page.pixel(centre) & 0xFFFFFF, 0xEFDFCFu);
}

}  // namespace
}  // namespace ornis

namespace ornis {
namespace {

// With ORNIS_SCREENSHOT_DIR set (and a real display), shows the editor on a
// picture with a region and writes what the screen shows there.
TEST(ImageEditorScreenshot, GrabWhenAsked) {
  const QString folder = qEnvironmentVariable("ORNIS_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "ORNIS_SCREENSHOT_DIR not set";
  QImage photo(480, 320, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x * 255 / 480, y * 255 / 320, 160));
  QPainter(&photo).fillRect(60, 60, 120, 80, Qt::white);
  const StoredPicture picture = StoredPicture::FromBytes(pkJpeg, EncodeJpeg(photo, 90));
  const TEditorPicture e = PictureForEditor(picture);
  TfmImage w(nullptr, picture, e.image, e.kind, e.bitsPerPixel, 0, 50);
  w.resize(900, 620);
  w.show();
  // The waits let each window paint before it is grabbed.
  QTest::qWait(200);
  // An elliptical region, so the inversion shows its edge in the picture.
  w.Model().SetRegion(TImageEditorModel::RegionShape(rkEllipse, QPoint(200, 80), QPoint(420, 280)));
  w.RunOperation(TImageOp::Invert);
  QTest::qWait(300);
  w.grab().save(folder + QStringLiteral("/image-editor.png"));
  // The posterize dialog is handed a function that applies posterize to an image with the given
  // parameters.
  TImageParamDialog dialog(&w, TImageOp::Posterize, e.image, DefaultParams(TImageOp::Posterize),
                           [](const QImage& img, const TOpParams& p) { return ApplyImageOperation(TImageOp::Posterize, img, p); });
  dialog.show();
  QTest::qWait(300);
  dialog.grab().save(folder + QStringLiteral("/image-posterize-dialog.png"));
  TfmLeadGetValue prompt;
  prompt.Setup(QStringLiteral("放大/缩小"), QStringLiteral("比率(%):"), 10, 800, 100, 10, 100);
  prompt.show();
  QTest::qWait(100);
  prompt.grab().save(folder + QStringLiteral("/image-value-prompt.png"));
}

}  // namespace
}  // namespace ornis
