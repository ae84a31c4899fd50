// The text label's and the image's property dialogs with real widgets: the
// label dialog's colour, transparency and alignment rules, and the image
// dialog's preview rectangle, JPEG controls and refused pictures.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QImageWriter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/Prompts.h"
#include "objects/Image.h"
#include "objects/PictureImport.h"
#include "ui/LabelInfoDialog.h"
#include "ui/dialogs/ImageInfoDialog.h"

namespace ornis {
namespace {

// This finds a radio button by its visible text and returns the first match, or nullptr when none
// matches.
QRadioButton* Radio(QWidget& dialog, const QString& text) {
  for (QRadioButton* b : dialog.findChildren<QRadioButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Callers dereference the result directly, so the text given must exist in the dialog.
QCheckBox* Check(QWidget& dialog, const QString& text) {
  for (QCheckBox* b : dialog.findChildren<QCheckBox*>())
    if (b->text() == text) return b;
  return nullptr;
}

}  // namespace

TEST(LabelInfoDialog, AColourUnticksTransparentAndCentringUnticksAutoSizeWhichCanBeTickedAgain) {
  TfmLabelInfo d;
  TLabelDialogValues in;
  in.Transparent = true;
  in.AutoSize = true;
  // Both flags start set, so the test can watch each one being cleared.
  d.SetValues(in);
  d.show();
  // Mouse clicks only reach the widgets once the window is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));

  // Choosing a colour must clear the transparency box and the Transparent value.
  d.ChooseColor(0x3366CC);
  EXPECT_FALSE(Check(d, QStringLiteral("透明"))->isChecked());
  EXPECT_EQ(d.Values().Color, TColor(0x3366CC));
  EXPECT_FALSE(d.Values().Transparent);

  // The test covers the two non-default alignments. Each pass re-ticks auto size first, so every
  // choice starts from the same state.
  for (const char16_t* choice : {u"居中", u"右对齐"}) {
    const QString text = QString::fromUtf16(choice);
    SCOPED_TRACE(text.toStdString());
    QCheckBox* autoSize = Check(d, QStringLiteral("自动对齐"));
    autoSize->setChecked(true);
    QRadioButton* radio = Radio(d, text);
    ASSERT_NE(radio, nullptr);
    // The click lands 4 pixels in, at mid height, which is inside the button.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2));
    EXPECT_FALSE(autoSize->isChecked());
    // Ticking it again afterwards keeps the alignment.
    QTest::mouseClick(autoSize, Qt::LeftButton, {}, QPoint(4, autoSize->height() / 2));
    EXPECT_TRUE(d.Values().AutoSize);
    // The first choice stores alignment 1 and the second stores 2.
    EXPECT_EQ(d.Values().Alignment, text == QStringLiteral("居中") ? 1 : 2);
  }
}

// On a 160 x 160 panel, own proportions fits the longer side to 148. Own size keeps 400 x 100 even
// though it is wider than the panel. Object area fills the whole panel.
TEST(ImageInfoDialog, PreviewRectanglesOnThePanel) {
  const struct {
    QSize picture;
    int mode;
    QRect expected;
  } rows[] = {
      {{400, 100}, smOwnProportions, {0, 0, 148, 28}},
      {{100, 400}, smOwnProportions, {0, 0, 28, 148}},
      {{320, 160}, smOwnProportions, {0, 0, 148, 68}},
      {{400, 100}, smOwnSize, {0, 0, 400, 100}},
      {{400, 100}, smObjectArea, {0, 0, 160, 160}},
  };
  QTemporaryDir dir;
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.picture.width() << "x" << r.picture.height() << " mode " << r.mode);
    EXPECT_EQ(ImagePreviewRect(QSize(160, 160), r.picture, r.mode), r.expected);
    // The dialog's panel shows the same.
    const QString file = dir.filePath(QStringLiteral("p%1x%2.png").arg(r.picture.width()).arg(r.picture.height()));
    QImage image(r.picture, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(file));
    TImageDialogValues v;
    v.Picture = ImportPictureFile(file);
    v.SizeMode = r.mode;
    TfmImageInfo d;
    d.SetValues(v);
    // The dialog's panel must agree with the free function for the same picture and mode.
    EXPECT_EQ(d.PreviewRect(), r.expected);
  }
}

TEST(ImageInfoDialog, JpegControlsOnlyForJpegAndProgressiveOnlyForAProgressiveOne) {
  QTemporaryDir dir;
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QString png = dir.filePath(QStringLiteral("a.png")), jpeg = dir.filePath(QStringLiteral("b.jpg")),
                progressive = dir.filePath(QStringLiteral("c.jpg")), broken = dir.filePath(QStringLiteral("d.png"));
  ASSERT_TRUE(image.save(png));
  ASSERT_TRUE(image.save(jpeg, "JPEG"));
  // A progressive JPEG is written through QImageWriter, which plain QImage::save does not offer.
  QImageWriter writer(progressive, "jpeg");
  writer.setProgressiveScanWrite(true);
  ASSERT_TRUE(writer.write(image));
  QFile bad(broken);
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // The file starts like a PNG but holds no image data, so importing it fails.
  bad.write("\x89PNG\r\n\x1a\n not really a picture");
  bad.close();

  const struct {
    QString file;
    bool jpegControls, progressiveBox;
  } rows[] = {{png, false, false}, {jpeg, true, false}, {progressive, true, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.file.toStdString());
    TfmImageInfo d;
    TImageDialogValues v;
    v.Picture = ImportPictureFile(r.file);
    d.SetValues(v);
    // All four JPEG lists are enabled only for the two JPEG files.
    for (QComboBox* box : {d.ScaleList(), d.PixelFormatList(), d.ColourSpaceList(), d.PerformanceList()})
      EXPECT_EQ(box->isEnabled(), r.jpegControls);
    EXPECT_EQ(d.ProgressiveBox()->isEnabled(), r.progressiveBox);
  }

  // A picture that cannot be read is reported and the old one stays.
  ScriptedPrompts log;
  // The prompt log catches the report of the unreadable picture. It is uninstalled again right
  // after the call.
  InstallPrompts(&log);
  TfmImageInfo d;
  TImageDialogValues v;
  v.Picture = ImportPictureFile(jpeg);
  v.SizeMode = smOwnSize;
  d.SetValues(v);
  const QByteArray before = d.Values().Picture.Bytes();
  EXPECT_FALSE(d.ChangePicture(broken));
  InstallPrompts(nullptr);
  EXPECT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(d.Values().Picture.Bytes(), before);
  // The JPEG stays in the dialog, so its controls remain enabled.
  EXPECT_TRUE(d.ScaleList()->isEnabled());
  // In own-size mode the 64 x 48 JPEG gives a 64 x 48 rectangle.
  EXPECT_EQ(d.PreviewRect(), QRect(0, 0, 64, 48));
}

}  // namespace ornis
