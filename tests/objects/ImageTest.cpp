// Images and clip art: the three size modes, keyboard and handle resizing,
// fitting to the label, painting with the pen rule, printing as a picture
// page object, and Edit in its three modes with the image dialog.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "core/Prompts.h"
#include "designer/Designer.h"
#include "objects/Image.h"
#include "objects/ObjectDialogs.h"
#include "print/PageObjects.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"
#include "support/TestSupport.h"

namespace ornis::test {
namespace {

// A bitmap picture of one colour.
StoredPicture Bitmap(int w, int h, QColor colour = Qt::red) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return StoredPicture::FromBytes(pkBitmap, bytes);
}

QString PictureFile(const char* name) { return SharedFixture(QStringLiteral("dgn/pictures/") + name); }

// Dialogs that record what they were shown and answer as told.
struct ScriptedImageDialogs : TObjectDialogs, TImageDialogs {
  bool answer = true;
  int calls = 0;
  QString caption;
  TImageDialogValues shown;
  std::function<void(TImageDialogValues&)> edit = [](TImageDialogValues&) {};

  bool EditLabel(const QString&, TLabelDialogValues&) override { return false; }
  QString ClipArtFolder() const override { return QStringLiteral("/clip/art/"); }
  bool EditImage(const QString& c, TImageDialogValues& v) override {
    ++calls;
    caption = c;
    shown = v;
    edit(v);
    return answer;
  }
};

struct ImageTest : ::testing::Test {
  TdzDesigner d;
  ScriptedPrompts prompts;
  ScopedPrompts scope{&prompts};
  void SetUp() override { d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString()); }

  TDZImage* Make(TObjectType kind = otImage) {
    auto* o = dynamic_cast<TDZImage*>(d.CreateObject(kind));
    EXPECT_NE(o, nullptr);
    if (o) o->SetVisible(true);
    return o;
  }
  // An image with a picture and a size mode, at (left, top) pixels with the
  // given pixel size (set without the size rule).
  TDZImage* MakeWith(const StoredPicture& picture, int mode, QRect px) {
    TDZImage* o = Make();
    o->SetPicture(picture);
    o->SetSizeMode(mode);
    o->SetObjectBounds(o->Mm(px.x()), o->Mm(px.y()), o->Mm(px.width()), o->Mm(px.height()));
    return o;
  }
  QImage PaintAlone(const TDZGraphic& o) const {
    QImage image(400, 250, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    o.Paint(p);
    return image;
  }
};

QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST_F(ImageTest, FactoryMakesImagesAndClipArt) {
  TDZImage* image = Make(otImage);
  TDZImage* clip = Make(otClipArt);
  EXPECT_EQ(image->ObjectType(), otImage);
  EXPECT_EQ(clip->ObjectType(), otImage);
  EXPECT_EQ(image->KindCaption(), QStringLiteral("图像"));
  EXPECT_EQ(clip->KindCaption(), QStringLiteral("剪贴画"));
  EXPECT_FALSE(image->ClipArt());
  EXPECT_TRUE(clip->ClipArt());
  EXPECT_EQ(image->SizeMode(), 1);
  EXPECT_EQ(image->Brush().Style, bsClear);
  EXPECT_TRUE(image->Picture().IsEmpty());
  clip->SetClipArt(false);
  EXPECT_EQ(clip->KindCaption(), QStringLiteral("图像"));
}

TEST_F(ImageTest, OwnProportionsFitTheLargestBoxAtTheTopLeftCorner) {
  const StoredPicture square = Bitmap(20, 20);
  for (const QSizeF mm : {QSizeF(40, 10), QSizeF(10, 40)}) {
    TDZImage* o = Make();
    o->SetPicture(square);
    const QRect drawn(o->Px(5), o->Px(6), o->Px(mm.width()), o->Px(mm.height()));
    o->SetBoundsRect(drawn);
    EXPECT_EQ(o->GetBoundsRect(), QRect(drawn.topLeft(), QSize(o->Px(10), o->Px(10))));
    EXPECT_NEAR(static_cast<double>(o->WidthMM()), 10, 0.15);
    EXPECT_NEAR(static_cast<double>(o->HeightMM()), 10, 0.15);
    EXPECT_NEAR(static_cast<double>(o->LeftMM()), 5, 0.15);
  }
  // A 100 x 50 picture in a 300 x 60 rectangle: the height decides (120 x 60);
  // in a 80 x 60 one the width does (80 x 40).
  TDZImage* o = Make();
  o->SetPicture(Bitmap(100, 50));
  o->SetBoundsRect(QRect(10, 10, 300, 60));
  EXPECT_EQ(o->GetBoundsRect(), QRect(10, 10, 120, 60));
  o->SetBoundsRect(QRect(10, 10, 80, 60));
  EXPECT_EQ(o->GetBoundsRect(), QRect(10, 10, 80, 40));
  // A 3 x 7 picture truncates: 10 x 10 -> width 3 * 10 / 7 = 4.
  o->SetPicture(Bitmap(3, 7));
  o->SetBoundsRect(QRect(0, 0, 10, 10));
  EXPECT_EQ(o->GetBoundsRect(), QRect(0, 0, 4, 10));
}

// A drag runs from the press point (100, 80) by 40 x 10 pixels in each of
// the four directions; the designer passes it as it was dragged. The size
// rule works on the normalised rectangle and keeps the press point's corner.
TEST_F(ImageTest, EveryDragDirectionKeepsThePressCorner) {
  const StoredPicture square = Bitmap(20, 20);
  const struct {
    int dx, dy;
    QRect own, proportions, area;  // size modes 0, 1, 2
  } rows[] = {
      {40, 10, QRect(100, 80, 20, 20), QRect(100, 80, 10, 10), QRect(100, 80, 40, 10)},    // right, down
      {-40, 10, QRect(80, 80, 20, 20), QRect(90, 80, 10, 10), QRect(60, 80, 40, 10)},      // left, down
      {40, -10, QRect(100, 60, 20, 20), QRect(100, 70, 10, 10), QRect(100, 70, 40, 10)},   // right, up
      {-40, -10, QRect(80, 60, 20, 20), QRect(90, 70, 10, 10), QRect(60, 70, 40, 10)},     // left, up
  };
  for (const auto& r : rows) {
    for (const int mode : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "drag " << r.dx << ", " << r.dy << " in size mode " << mode);
      TDZImage* o = Make();
      o->SetPicture(square);
      o->SetSizeMode(mode);
      o->SetBoundsRect(QRect(100, 80, r.dx, r.dy));
      EXPECT_EQ(o->GetBoundsRect(), mode == 0 ? r.own : mode == 1 ? r.proportions : r.area);
    }
  }
  // A corner handle dragged across the opposite corner: the image lies on
  // the other side of the corner that stayed, inside the dragged rectangle.
  TDZImage* o = MakeWith(Bitmap(100, 50), 1, QRect(100, 100, 100, 50));
  o->BeginResize(200, 150, 8);
  o->EndResize(50, 75);
  EXPECT_EQ(o->GetBoundsRect(), QRect(50, 75, 50, 25));
  o = MakeWith(Bitmap(3, 7), 1, QRect(100, 100, 30, 70));
  o->SetBoundsRect(QRect(100, 100, -10, -10));
  EXPECT_EQ(o->GetBoundsRect(), QRect(96, 90, 4, 10));
}

TEST_F(ImageTest, OwnSizeStoresTheSameMillimetresAtEveryZoom) {
  const StoredPicture picture = Bitmap(100, 50);
  TDZImage* at100 = MakeWith(picture, 0, QRect(0, 0, 10, 10));
  at100->SetBoundsRect(QRect(20, 30, 5, 5));
  EXPECT_EQ(at100->GetBoundsRect(), QRect(20, 30, 100, 50));
  d.SetZoom(200);
  TDZImage* at200 = MakeWith(picture, 0, QRect(0, 0, 10, 10));
  at200->SetBoundsRect(QRect(40, 60, 5, 5));
  EXPECT_EQ(at200->GetBoundsRect().size(), QSize(200, 100));
  EXPECT_EQ(at200->WidthMM(), at100->WidthMM());
  EXPECT_EQ(at200->HeightMM(), at100->HeightMM());
  EXPECT_NEAR(static_cast<double>(at200->WidthMM()), 26.4583, 0.001);
  EXPECT_NEAR(static_cast<double>(at200->HeightMM()), 13.2292, 0.001);
}

TEST_F(ImageTest, ObjectAreaAndMissingPictureKeepTheRectangle) {
  TDZImage* area = MakeWith(Bitmap(100, 50), 2, QRect(0, 0, 10, 10));
  area->SetBoundsRect(QRect(70, 50, -40, -30));  // drawn up and to the left
  EXPECT_EQ(area->GetBoundsRect(), QRect(30, 20, 40, 30));
  TDZImage* empty = Make();
  empty->SetSizeMode(0);
  empty->SetBoundsRect(QRect(5, 5, 33, 44));
  EXPECT_EQ(empty->GetBoundsRect(), QRect(5, 5, 33, 44));
}

TEST_F(ImageTest, KeyboardResizingByMode) {
  const StoredPicture picture = Bitmap(100, 50);
  TDZImage* o = MakeWith(picture, 1, QRect(10, 10, 100, 50));
  EXPECT_TRUE(o->ResizeBy(5, 0));  // 105 x round(52.5) = 52 (half to even)
  EXPECT_EQ(o->GetBoundsRect(), QRect(10, 10, 105, 52));
  EXPECT_EQ(o->WidthMM(), o->Mm(105));
  EXPECT_EQ(o->HeightMM(), o->Mm(52));
  EXPECT_TRUE(o->ResizeBy(0, 8));  // 60 high -> 120 wide
  EXPECT_EQ(o->GetBoundsRect().size(), QSize(120, 60));
  EXPECT_FALSE(o->ResizeBy(0, 0));
  EXPECT_TRUE(o->ResizeBy(3, 4));  // both: the base rule, proportions not kept
  EXPECT_EQ(o->GetBoundsRect().size(), QSize(123, 64));

  TDZImage* small = MakeWith(picture, 1, QRect(10, 10, 15, 8));
  EXPECT_FALSE(small->ResizeBy(-5, 0));  // 10 pixels wide is refused
  EXPECT_EQ(small->GetBoundsRect().size(), QSize(15, 8));
  EXPECT_TRUE(small->ResizeBy(-4, 0));
  EXPECT_EQ(small->GetBoundsRect().size(), QSize(11, 6));  // round(5.5) = 6
  EXPECT_FALSE(small->ResizeBy(0, -4));  // 2 high

  TDZImage* own = MakeWith(picture, 0, QRect(10, 10, 100, 50));
  EXPECT_FALSE(own->ResizeBy(5, 0));
  TDZImage* area = MakeWith(picture, 2, QRect(10, 10, 100, 50));
  EXPECT_TRUE(area->ResizeBy(5, 0));
  EXPECT_EQ(area->GetBoundsRect().size(), QSize(105, 50));
  area->SetLocked(true);
  EXPECT_FALSE(area->ResizeBy(5, 0));
  TDZImage* none = MakeWith(StoredPicture(), 1, QRect(10, 10, 100, 50));
  EXPECT_FALSE(none->ResizeBy(5, 0));
}

TEST_F(ImageTest, HandleResizingByMode) {
  const StoredPicture picture = Bitmap(100, 50);
  // Own proportions: the bottom-right corner dragged 20 right and 3 down
  // keeps the proportions (120 x 60).
  TDZImage* o = MakeWith(picture, 1, QRect(10, 10, 100, 50));
  o->BeginResize(110, 60, 8);
  o->DragResize(130, 63);
  o->EndResize(130, 63);
  EXPECT_EQ(o->GetBoundsRect(), QRect(10, 10, 120, 60));
  // The top-right corner moves the top edge up as the width grows.
  o->BeginResize(130, 10, 3);
  o->EndResize(140, 40);
  EXPECT_EQ(o->GetBoundsRect().size(), QSize(130, 65));
  // Edge handles do nothing.
  const QRect before = o->GetBoundsRect();
  for (int handle : {2, 4, 5, 7}) {
    o->BeginResize(60, 10, handle);
    o->DragResize(60, -20);
    o->EndResize(60, -20);
    EXPECT_EQ(o->GetBoundsRect(), before) << handle;
  }
  // Own size: no handle resizes.
  TDZImage* own = MakeWith(picture, 0, QRect(10, 10, 100, 50));
  own->BeginResize(110, 60, 8);
  own->DragResize(150, 90);
  own->EndResize(150, 90);
  EXPECT_EQ(own->GetBoundsRect(), QRect(10, 10, 100, 50));
  // Object area: the base behaviour, edges included.
  TDZImage* area = MakeWith(picture, 2, QRect(10, 10, 100, 50));
  area->BeginResize(60, 10, 2);
  area->EndResize(60, 0);
  EXPECT_EQ(area->GetBoundsRect(), QRect(10, 0, 100, 60));
}

TEST_F(ImageTest, FittingToTheLabelSwitchesToTheObjectArea) {
  TDZImage* o = MakeWith(Bitmap(100, 50), 1, QRect(10, 10, 100, 50));
  o->FitToLabel();
  EXPECT_EQ(o->SizeMode(), 2);
  EXPECT_EQ(o->LeftMM(), 0);
  EXPECT_EQ(o->TopMM(), 0);
  EXPECT_EQ(o->WidthMM(), d.Sheet().WidthMM());
  EXPECT_EQ(o->HeightMM(), d.Sheet().HeightMM());
}

TEST_F(ImageTest, PaintStretchesThePictureInsideThePen) {
  TDZImage* o = MakeWith(Bitmap(4, 4), 2, QRect(20, 20, 60, 40));
  // The default 0.2 mm pen is 1 pixel: the picture fills the box.
  EXPECT_EQ(o->Pen().Width, 1);
  EXPECT_EQ(InkBox(PaintAlone(*o)), o->GetBoundsRect());
  // An 8-pixel pen: from (4, 4) to (W - 8 + 1, H - 8 + 1).
  o->SetPenWidthMM(o->Mm(8));
  EXPECT_EQ(o->Pen().Width, 8);
  const QRect b = o->GetBoundsRect();
  EXPECT_EQ(InkBox(PaintAlone(*o)), QRect(QPoint(b.x() + 4, b.y() + 4), QPoint(b.x() + 60 - 8, b.y() + 40 - 8)));
  // Without a picture nothing is painted.
  EXPECT_TRUE(InkBox(PaintAlone(*MakeWith(StoredPicture(), 2, QRect(20, 20, 60, 40)))).isEmpty());
}

TEST_F(ImageTest, PrintingStretchesThePictureOverTheBox) {
  TdzPreview preview;
  preview.NewPage();
  const StoredPicture wmf = StoredPicture::LoadFromFile(PictureFile("rect.wmf"));
  TDZImage* o = Make();
  o->SetPicture(wmf);
  o->SetSizeMode(0);  // the size modes act on the box, not on printing
  o->SetObjectBounds(2, 3, 30, 7);
  o->PrintTo(preview, 10, 20, 0.5L, 0.25L);
  const TdzPage& page = preview.Page(preview.PageCount());
  ASSERT_EQ(page.Objects.size(), 1u);
  const auto* g = dynamic_cast<const TdzGraphicObject*>(page.Objects[0].get());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Left, 1200);
  EXPECT_EQ(g->Top, 2300);
  EXPECT_EQ(g->Right, 4200);
  EXPECT_EQ(g->Bottom, 3000);
  EXPECT_EQ(g->LayoutFlag, 0);
  EXPECT_TRUE(g->Picture.IsVector());
  EXPECT_NE(g->OuterClip.Kind, 2);
  EXPECT_EQ(g->OuterClip.Left, 10 - 0.5L);
  EXPECT_EQ(g->OuterClip.Top, 20 - 0.25L);
  // At 254 dpi (10 pixels a millimetre) the red rectangle spans 90 % of
  // the 30 x 7 mm box.
  QImage device(500, 350, QImage::Format_RGB32);
  device.fill(Qt::white);
  {
    QPainter p(&device);
    g->Draw(p, 254, nullptr, QPoint(0, 0));
  }
  QRect red;
  for (int y = 0; y < device.height(); ++y)
    for (int x = 0; x < device.width(); ++x)
      if (qRed(device.pixel(x, y)) > 200 && qGreen(device.pixel(x, y)) < 60) red |= QRect(x, y, 1, 1);
  EXPECT_NEAR(red.left(), 120 + 15, 2);
  EXPECT_NEAR(red.right(), 420 - 15, 2);
  EXPECT_NEAR(red.top(), 230 + 7, 2);
  EXPECT_NEAR(red.bottom(), 300 - 7, 2);

  // A JPEG prints as its decoded bitmap; an empty image prints nothing.
  TDZImage* jpeg = Make();
  jpeg->SetPicture(StoredPicture::LoadFromFile(PictureFile("grad.jpg")));
  jpeg->PrintTo(preview, 0, 0, 0, 0);
  ASSERT_EQ(page.Objects.size(), 2u);
  EXPECT_EQ(dynamic_cast<const TdzGraphicObject*>(page.Objects[1].get())->Picture.Bitmap.size(), QSize(16, 8));
  Make()->PrintTo(preview, 0, 0, 0, 0);
  EXPECT_EQ(page.Objects.size(), 2u);
}

struct ImageEditTest : ImageTest {
  ScriptedImageDialogs dialogs;
  void SetUp() override {
    ImageTest::SetUp();
    d.SetObjectDialogs(&dialogs);
  }
  // Draws with a tool as the user does: a drag from one point to another.
  void Draw(TObjectType tool, QPoint from, QPoint to) {
    d.SetDrawObjectType(tool);
    d.MouseDown(mbLeft, Qt::NoModifier, from.x(), from.y(), d.KindAt(from.x(), from.y()));
    d.MouseMove(Qt::NoModifier, to.x(), to.y(), d.KindAt(to.x(), to.y()));
    d.MouseUp(mbLeft, Qt::NoModifier, to.x(), to.y(), otSheet);
  }
};

TEST_F(ImageEditTest, CancellingTheFileOrThePropertyDialogCreatesNothing) {
  prompts.fileAnswers = {QString()};
  Draw(otImage, QPoint(40, 40), QPoint(120, 90));
  EXPECT_TRUE(d.Objects().empty());
  EXPECT_EQ(dialogs.calls, 0);

  prompts.fileAnswers = {PictureFile("tiny.bmp")};
  dialogs.answer = false;
  Draw(otClipArt, QPoint(40, 40), QPoint(120, 90));
  EXPECT_TRUE(d.Objects().empty());
  EXPECT_EQ(dialogs.calls, 1);
  EXPECT_EQ(dialogs.caption, QStringLiteral("剪贴画 属性"));
}

TEST_F(ImageEditTest, NewImageTakesThePictureAndTheSizeRule) {
  prompts.fileAnswers = {PictureFile("icon.ico")};
  Draw(otImage, QPoint(40, 40), QPoint(140, 80));  // 100 x 40 with a square picture
  ASSERT_EQ(d.Objects().size(), 1u);
  auto* o = dynamic_cast<TDZImage*>(d.Objects().back().get());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Picture().Kind(), pkIcon);
  EXPECT_EQ(o->GetBoundsRect().size(), QSize(40, 40));
  EXPECT_EQ(dialogs.caption, QStringLiteral("图像 属性"));
  EXPECT_EQ(dialogs.shown.SizeMode, 1);
  EXPECT_EQ(dialogs.shown.Jpeg, TJpegOptions{});
  EXPECT_FALSE(dialogs.shown.ClipArt);
}

TEST_F(ImageEditTest, OpenPictureDialogStartsInTheClipArtFolderForClipArt) {
  prompts.fileAnswers = {QString(), QString()};
  std::vector<QString> folders;
  struct Recording : ScriptedPrompts {
    std::vector<QString>* folders;
    QString ChooseOpenFile(const QString& title, const QString& filter, const QString& folder) override {
      EXPECT_EQ(title, QStringLiteral("打开"));
      EXPECT_TRUE(filter.contains(QStringLiteral("*.wmf")));
      folders->push_back(folder);
      return {};
    }
  } recording;
  recording.folders = &folders;
  ScopedPrompts scope2(&recording);
  EXPECT_FALSE(Make(otClipArt)->Edit(1));
  EXPECT_FALSE(Make(otImage)->Edit(1));
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_EQ(folders[0], QStringLiteral("/clip/art/"));
  EXPECT_EQ(folders[1], QString());
}

TEST_F(ImageEditTest, AFileThatIsNoPictureIsReportedAndCreatesNothing) {
  QTemporaryDir dir;
  QFile f(dir.filePath("broken.jpg"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\xFF\xD8\xFF\xE0 not really");
  f.close();
  prompts.fileAnswers = {f.fileName()};
  Draw(otImage, QPoint(40, 40), QPoint(120, 90));
  EXPECT_TRUE(d.Objects().empty());
  // The open-picture dialog, then the error.
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].title, QStringLiteral("打开"));
  EXPECT_EQ(prompts.messages[1].title, kTitleError);
  EXPECT_EQ(prompts.messages[1].text, QStringLiteral("broken.jpg: The JPEG picture cannot be read: its data ends early."));
}

TEST_F(ImageEditTest, PropertyDialogOkTakesPictureOptionsAndSizeMode) {
  TDZImage* o = MakeWith(StoredPicture::LoadFromFile(PictureFile("tiny.bmp")), 2, QRect(10, 10, 100, 50));
  d.SetModified(false);
  const StoredPicture jpeg = StoredPicture::LoadFromFile(PictureFile("prog.jpg"));
  dialogs.edit = [&](TImageDialogValues& v) {
    v.Picture = jpeg;  // "更改图像..."
    v.Jpeg = TJpegOptions{0, 1, true, 1, true};
    v.SizeMode = 0;
  };
  EXPECT_TRUE(o->Edit(2));
  EXPECT_TRUE(d.Modified());
  EXPECT_EQ(o->Picture().Kind(), pkJpeg);
  EXPECT_EQ(o->Picture().JpegOptions(), (TJpegOptions{0, 1, true, 1, true}));
  EXPECT_EQ(o->SizeMode(), 0);
  EXPECT_EQ(o->GetBoundsRect(), QRect(10, 10, 8, 4));  // 16 x 8 at 1:2
  EXPECT_TRUE(o->Picture().Image().allGray());

  // The dialog shows the JPEG's own options the next time.
  dialogs.edit = [](TImageDialogValues&) {};
  EXPECT_TRUE(o->Edit(2));
  EXPECT_EQ(dialogs.shown.Jpeg, (TJpegOptions{0, 1, true, 1, true}));
  EXPECT_TRUE(dialogs.shown.Picture.IsProgressive());
}

TEST_F(ImageEditTest, CancelLeavesThePictureAsItWas) {
  const StoredPicture bmp = StoredPicture::LoadFromFile(PictureFile("tiny.bmp"));
  TDZImage* o = MakeWith(bmp, 1, QRect(10, 10, 40, 40));
  d.SetModified(false);
  dialogs.answer = false;
  dialogs.edit = [](TImageDialogValues& v) {
    v.Picture = StoredPicture::LoadFromFile(PictureFile("small.gif"));
    v.SizeMode = 2;
  };
  EXPECT_TRUE(o->Edit(2));   // a cancelled property edit keeps the object
  EXPECT_FALSE(o->Edit(3));  // a cancelled new image is discarded
  EXPECT_TRUE(o->Picture() == bmp);
  EXPECT_EQ(o->SizeMode(), 1);
  EXPECT_FALSE(d.Modified());
}

}  // namespace
}  // namespace ornis::test
