// Drawing page objects at any dpi with a device offset.
#include <gtest/gtest.h>

#include <QPicture>

#include "PageDrawSupport.h"
#include "print/ArrowHead.h"
#include "print/TdzPreview.h"

using namespace ornis;
using ornis::test::CountPixels;
using ornis::test::DrawObject;
using ornis::test::InkBox;

namespace {
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
}  // namespace

TEST(PageObjects, LineStartsAtTheDevicePointOfItsMillimetres) {
  TdzPreview preview;
  TdzLineObject* line = preview.Canvas().Line(ucMillimetres, 10, 10, 20, 10);
  ASSERT_EQ(line->Left, 1000);
  // 600 dpi, no offset: (236, 236); with the printer's margin subtracted.
  for (const auto& [offset, start] : {std::pair{QPoint(0, 0), QPoint(236, 236)},
                                      std::pair{QPoint(36, 30), QPoint(200, 206)}}) {
    const QImage image = DrawObject(*line, 600, QSize(600, 300), offset);
    EXPECT_EQ(InkBox(image).topLeft(), start);
    EXPECT_EQ(image.pixel(start), kBlack);
    // 10 mm long: it ends at R(2000 / 2540 * 600) = 472.
    EXPECT_EQ(InkBox(image).right(), 472 - offset.x());
  }
}

TEST(PageObjects, DottedPenIsOnePixelWhateverItsWidth) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  canvas.PenWidthMM = 2;
  canvas.Pen.Style = psDot;
  const TdzLineObject* dotted = canvas.Line(ucMillimetres, 5, 10, 40, 10);
  QImage image = DrawObject(*dotted, 600, QSize(1000, 400));
  QRect ink = InkBox(image);
  EXPECT_EQ(ink.height(), 1);
  EXPECT_EQ(ink.top(), 236);
  // Dots, not a solid line.
  EXPECT_GT(CountPixels(image, kWhite, QRect(ink.left(), 236, ink.width(), 1)), 10);

  canvas.Pen.Style = psSolid;
  const TdzLineObject* solid = canvas.Line(ucMillimetres, 5, 10, 40, 10);
  image = DrawObject(*solid, 600, QSize(1000, 400));
  EXPECT_EQ(InkBox(image).height(), 47);  // R(600 * 2 / 25.4) = 47
}

TEST(PageObjects, ShapesCoverLeftToRightMinusOne) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush = {clRed, bsSolid};
  canvas.Pen = {clBlack, psSolid, 1};
  canvas.PenWidthMM = 0;
  // 10 to 20 mm at 254 dpi: device 100 to 200.
  const TdzBaseObject* rect = canvas.Rectangle(ucMillimetres, 20, 20, 10, 10);  // reversed corners
  QImage image = DrawObject(*rect, 254, QSize(300, 300));
  EXPECT_EQ(InkBox(image), QRect(QPoint(100, 100), QPoint(199, 199)));
  EXPECT_EQ(image.pixel(100, 150), kBlack);
  EXPECT_EQ(image.pixel(150, 150), kRed);

  const TdzBaseObject* ellipse = canvas.Ellipse(ucMillimetres, 0, 10, 10, 20, 20);
  image = DrawObject(*ellipse, 254, QSize(300, 300));
  EXPECT_EQ(image.pixel(150, 150), kRed);
  EXPECT_EQ(image.pixel(101, 101), kWhite);  // outside the ellipse, inside its box
  EXPECT_EQ(InkBox(image), QRect(QPoint(100, 100), QPoint(199, 199)));

  // Corner ellipse of 4 x 4 mm: 40 device pixels, a radius of 20.
  const TdzBaseObject* round = canvas.RoundRect(ucMillimetres, 0, 10, 10, 20, 20, 4, 4);
  image = DrawObject(*round, 254, QSize(300, 300));
  EXPECT_EQ(image.pixel(102, 102), kWhite);
  EXPECT_EQ(image.pixel(150, 100), kBlack);
  EXPECT_EQ(image.pixel(125, 125), kRed);

  // A hollow brush leaves the inside alone.
  canvas.Brush.Style = bsClear;
  image = DrawObject(*canvas.Rectangle(ucMillimetres, 10, 10, 20, 20), 254, QSize(300, 300));
  EXPECT_EQ(image.pixel(150, 150), kWhite);
}

TEST(PageObjects, GradientRectangleUsesAtMostOneBandPerPixel) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  canvas.Pen = {clRed, psSolid, 1};
  GradientSpec spec;
  spec.Bands = 256;
  spec.Border = true;
  // 100 device pixels wide at 254 dpi.
  const TdzBaseObject* grad =
      canvas.GradRect(ucMillimetres, 0, 0, 10, 2, spec, ClipDescriptor{}, ClipDescriptor{});
  const QImage image = DrawObject(*grad, 254, QSize(120, 40));
  std::set<QRgb> colours;
  for (int x = 1; x < 99; ++x) colours.insert(image.pixel(x, 10));
  EXPECT_EQ(colours.size(), 98u);
  // The border flag draws the pen's outline over the bands.
  EXPECT_EQ(image.pixel(0, 10), kRed);
  EXPECT_EQ(image.pixel(99, 10), kRed);
  EXPECT_EQ(image.pixel(50, 19), kRed);
}

TEST(PageObjects, ArrowDrawsItsMarksInThePenColour) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  canvas.Pen = {clRed, psSolid, 1};
  ArrowMarks marks;
  marks.StartStyle = asEllipse;
  marks.StartSizeMM = 2;
  marks.EndStyle = asSolidArrow;
  marks.EndSizeMM = 1;
  // 10 to 30 mm at 254 dpi: device 100 to 300 on y = 100.
  const TdzArrowObject* arrow =
      canvas.Arrow(ucMillimetres, 10, 10, 30, 10, marks, ClipDescriptor{}, ClipDescriptor{});
  EXPECT_EQ(arrow->EndSize.Value(), 100);
  const QImage image = DrawObject(*arrow, 254, QSize(400, 200));
  // Solid head, 10 px wide and 20 long, tip at (300, 100).
  EXPECT_EQ(image.pixel(285, 103), kRed);
  EXPECT_EQ(image.pixel(285, 108), kWhite);
  // Dot of diameter 20 centred on the start.
  EXPECT_EQ(image.pixel(100, 108), kRed);
  EXPECT_EQ(image.pixel(100, 112), kWhite);
}

TEST(PageObjects, PostalBarcodeBarsAndBackground) {
  TdzPreview preview;
  TdzZipBarcode* zip = preview.Canvas().ZipBarcode(QStringLiteral("0805313"), clBlack, false, clRed,
                                                   ucMillimetres, 10, 10, 10 + 69.22L, 14.2L, ClipDescriptor{},
                                                   ClipDescriptor{});
  // At 254 dpi one pixel is 0.1 mm: the second bar of "0" spans
  // 10 + 1.67 .. 10 + 2.22 mm = R(116.7) .. R(122.2) = 117 .. 122.
  const std::vector<QRect> bars = zip->DeviceBars(254, QPoint());
  ASSERT_EQ(bars.size(), 28u);  // 4 + 4 + 4 + 4 + 4 + 4 + 4 bars
  EXPECT_EQ(bars[0], QRect(100, 100, 6, 40));  // 100 .. R(105.5) = 106
  EXPECT_EQ(bars[1], QRect(117, 100, 5, 40));
  QImage image = DrawObject(*zip, 254, QSize(900, 200));
  EXPECT_EQ(image.pixel(103, 120), kBlack);
  EXPECT_EQ(image.pixel(114, 120), kRed);  // between bars: the background
  EXPECT_EQ(image.pixel(103, 141), kRed);  // under the bars, inside the 4.2 mm box
  zip->Transparent = true;
  image = DrawObject(*zip, 254, QSize(900, 200));
  EXPECT_EQ(image.pixel(114, 120), kWhite);
  EXPECT_EQ(image.pixel(103, 120), kBlack);
}

TEST(PageObjects, TextsHaveTheirTopLeftCornerAtTheirPosition) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush = {clRed, bsSolid};
  canvas.Font.Color = clBlack;
  const TdzTextObject* text = canvas.TextOut(QStringLiteral("Hg"), ucMillimetres, 10, 10);
  QImage image = DrawObject(*text, 600, QSize(800, 600));
  // A solid brush fills the text's cell from its top-left corner.
  EXPECT_EQ(InkBox(image).topLeft(), QPoint(236, 236));
  EXPECT_EQ(image.pixel(236, 236), kRed);
  EXPECT_EQ(image.pixel(235, 236), kWhite);
  const QRect cell = InkBox(image);
  const int glyphPixels = cell.width() * cell.height() - CountPixels(image, kRed, cell);
  EXPECT_GT(glyphPixels, 100);

  canvas.Brush.Style = bsClear;
  const TdzTextObject* clear = canvas.TextOut(QStringLiteral("H"), ucMillimetres, 10, 10);
  image = DrawObject(*clear, 600, QSize(800, 600));
  const QRect ink = InkBox(image);
  const QFontMetrics fm(ToQFont(canvas.Font, 600));
  // The capital's ink starts at the left edge and lies in the cell's upper part.
  EXPECT_NEAR(ink.left(), 236, 12);
  EXPECT_GE(ink.top(), 236);
  EXPECT_NEAR(ink.bottom(), 236 + fm.ascent(), 2);
}

TEST(PageObjects, TextBoxAlignsAndLaysOutItsText) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush = {clWhite, bsClear};
  canvas.Font.Size = 10;
  // A 40 x 30 mm box at 254 dpi: device (100, 100) .. (500, 400).
  const struct {
    int alignment;
    int layout;
    bool leftHalf;
    int verticalThird;  // 0 top, 1 middle, 2 bottom
  } rows[] = {
      {taLeft, vlTop, true, 0},    {taRight, vlTop, false, 0}, {taCentre, vlCentre, true, 1},
      {taLeft, vlBottom, true, 2},
  };
  for (const auto& r : rows) {
    const TdzTextBoxObject* box =
        canvas.TextRect(QStringLiteral("Mm"), r.alignment, r.layout, true, ucMillimetres, 10, 10, 50, 40,
                        ClipDescriptor{}, ClipDescriptor{});
    const QImage image = DrawObject(*box, 254, QSize(600, 500));
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    if (r.alignment == taCentre) {
      EXPECT_NEAR(ink.center().x(), 300, 4);
    } else {
      EXPECT_EQ(ink.center().x() < 300, r.leftHalf) << r.alignment;
    }
    EXPECT_EQ((ink.center().y() - 100) / 100, r.verticalThird) << r.layout;
    EXPECT_GE(ink.top(), 100);
    EXPECT_LT(ink.bottom(), 400);
  }

  // A filled box paints its whole rectangle first.
  canvas.Brush = {clRed, bsSolid};
  const TdzTextBoxObject* filled = canvas.TextRect(QString(), taLeft, vlTop, true, ucMillimetres, 10, 10, 20, 20,
                                                   ClipDescriptor{}, ClipDescriptor{});
  EXPECT_EQ(InkBox(DrawObject(*filled, 254, QSize(300, 300))), QRect(100, 100, 100, 100));
}

TEST(PageObjects, TextBoxWrapsOnlyWithWordWrap) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush.Style = bsClear;
  const QString text = QStringLiteral("alpha beta gamma delta epsilon");
  const TdzTextBoxObject* wrapped = canvas.TextRect(text, taLeft, vlTop, true, ucMillimetres, 0, 0, 25, 60,
                                                    ClipDescriptor{}, ClipDescriptor{});
  const TdzTextBoxObject* single = canvas.TextRect(text, taLeft, vlTop, false, ucMillimetres, 0, 0, 25, 60,
                                                   ClipDescriptor{}, ClipDescriptor{});
  const QRect w = InkBox(DrawObject(*wrapped, 96, QSize(400, 300)));
  const QRect s = InkBox(DrawObject(*single, 96, QSize(400, 300)));
  EXPECT_GT(w.height(), 2 * s.height());
  EXPECT_LE(w.right(), 94);  // wrapped within the 25 mm (94.5 pixel) box
  // Without wrapping the whole line is drawn, past the box's right edge.
  QImage free = ornis::test::WhiteImage(400, 300);
  {
    QPainter p(&free);
    p.setFont(ToQFont(single->Font, 96));
    p.drawText(QRect(0, 0, 400, 300), Qt::AlignLeft | Qt::AlignTop, text);
  }
  EXPECT_GT(s.right(), 94);
  EXPECT_EQ(s, InkBox(free));
}

// A label sized to its text on the screen (13-pixel font for 10 points at
// 96 ppi) is narrower than its text in the device's font: the text is not
// cut, and it keeps its alignment to the box as it would in a box wide enough.
TEST(PageObjects, UnwrappedTextIsWholeAndAlignedAtEveryResolution) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush.Style = bsClear;
  canvas.Font = TdzFont{clBlack, QStringLiteral("Arial"), 10, 0};
  const QString text = QStringLiteral("MAXIMUM HEIGHT MINIMUM");
  const QFontMetrics screen(ToQFont(canvas.Font, 96));
  const Extended widthMM = screen.boundingRect(text).width() * 25.4L / 96;
  const Extended left = 20, top = 5;
  for (const int dpi : {300, 600, 1200}) {
    for (const int alignment : {taLeft, taRight, taCentre}) {
      SCOPED_TRACE(testing::Message() << dpi << " dpi, alignment " << alignment);
      const TdzTextBoxObject* box = canvas.TextRect(text, alignment, vlTop, false, ucMillimetres, left, top,
                                                    left + widthMM, top + 10, ClipDescriptor{}, ClipDescriptor{});
      const QSize size(DeviceLength(ToHundredths(ucMillimetres, left + widthMM + 20), dpi),
                       DeviceLength(2000, dpi));
      const QRect ink = InkBox(DrawObject(*box, dpi, size));
      // The same text in a box as wide as the page, anchored at the same edge
      // (or centre) as the recorded box.
      const QRect frame(DeviceCoord(box->Left, dpi), DeviceCoord(box->Top, dpi),
                        DeviceCoord(box->Right, dpi) - DeviceCoord(box->Left, dpi), DeviceLength(1000, dpi));
      const int wide = size.width() * 4;
      QRect roomy = frame;
      if (alignment == taLeft) roomy.setRight(frame.left() + wide);
      if (alignment == taRight) roomy.setLeft(frame.right() - wide);
      if (alignment == taCentre) roomy.adjust(-wide, 0, wide, 0);
      QImage reference = ornis::test::WhiteImage(size.width(), size.height());
      {
        QPainter p(&reference);
        p.setFont(ToQFont(canvas.Font, dpi));
        const int flags = Qt::AlignTop | (alignment == taLeft    ? Qt::AlignLeft
                                          : alignment == taRight ? Qt::AlignRight
                                                                 : Qt::AlignHCenter);
        p.drawText(roomy, flags, text);
      }
      const QRect expected = InkBox(reference);
      ASSERT_FALSE(expected.isEmpty());
      EXPECT_GT(expected.width(), frame.width());  // the device's text is wider than the box
      EXPECT_NEAR(ink.left(), expected.left(), 1);
      EXPECT_NEAR(ink.right(), expected.right(), 1);
      EXPECT_EQ(ink.width(), expected.width());
      EXPECT_EQ(ink.top(), expected.top());
    }
  }
}

TEST(PageObjects, PicturesStretchIntoTheirDeviceRectangle) {
  QImage bitmap(2, 2, QImage::Format_RGB32);
  bitmap.fill(Qt::red);
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  const TdzGraphicObject* picture =
      canvas.StretchDraw(TdzPicture::FromBitmap(bitmap), ucMillimetres, 0, 10, 10, 20, 20);
  QImage image = DrawObject(*picture, 254, QSize(300, 300));
  EXPECT_EQ(InkBox(image), QRect(100, 100, 100, 100));

  // A vector picture is replayed at the device's resolution.
  QPicture recording;
  {
    QPainter p(&recording);
    p.fillRect(QRect(0, 0, 50, 50), Qt::blue);
    p.fillRect(QRect(50, 50, 50, 50), Qt::blue);
  }
  auto vector = std::make_shared<RecordedVectorPicture>(recording, QRectF(0, 0, 100, 100));
  const TdzGraphicObject* drawing =
      canvas.StretchDraw(TdzPicture::FromVector(vector), ucMillimetres, 0, 10, 10, 30, 30);
  image = DrawObject(*drawing, 254, QSize(400, 400));
  EXPECT_EQ(image.pixel(110, 110), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(290, 290), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(290, 110), kWhite);
  EXPECT_EQ(InkBox(image), QRect(100, 100, 200, 200));
}

namespace {
std::vector<WordArtDrawRequest> g_requests;
void RecordingRenderer(const WordArtDrawRequest& request) {
  g_requests.push_back(request);
  request.Painter->drawRect(request.Rect.adjusted(0, 0, -1, -1));
}
}  // namespace

TEST(PageObjects, WordArtDrawsThroughTheInstalledRenderer) {
  TdzPreview preview;
  TdzCanvas& canvas = preview.Canvas();
  canvas.Font = {clBlue, QStringLiteral("Arial"), 12, 0};
  WordArtSettings settings;
  settings.WordartType = 1;
  settings.RotateAngle = 180;
  const TdzWordArtObject* art = canvas.WordArt(QStringLiteral("Disc"), settings, ucMillimetres, 10, 10, 50, 50,
                                               ClipDescriptor{}, ClipDescriptor{});
  const TdzWordArtObject* blank = canvas.WordArt(QStringLiteral("  \t "), settings, ucMillimetres, 10, 10, 50, 50,
                                                 ClipDescriptor{}, ClipDescriptor{});

  // Until the word-art code installs its renderer nothing is drawn.
  const WordArtRenderer previous = InstallWordArtRenderer(nullptr);
  EXPECT_TRUE(InkBox(DrawObject(*art, 600, QSize(50, 50))).isEmpty());

  InstallWordArtRenderer(&RecordingRenderer);
  g_requests.clear();
  QImage image = DrawObject(*art, 254, QSize(600, 600));
  DrawObject(*blank, 254, QSize(600, 600));
  InstallWordArtRenderer(previous);

  ASSERT_EQ(g_requests.size(), 1u);  // a blank text is not drawn at all
  const WordArtDrawRequest& r = g_requests.front();
  EXPECT_EQ(r.Rect, QRect(100, 100, 400, 400));
  EXPECT_EQ(r.Text, QStringLiteral("Disc"));
  EXPECT_EQ(r.Settings, settings);
  EXPECT_EQ(r.Dpi, 254);
  EXPECT_EQ(r.Length(1), 10);
  // The font colour is the pen and the brush is hollow.
  EXPECT_EQ(image.pixel(100, 100), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(300, 300), kWhite);
}
