// The metafile player: the fixtures' red rectangles at several
// resolutions, the mapping records, objects and their selection, save and
// restore, shapes, text, bitmaps, clipping, skipped records and the
// placeholder.
#include <gtest/gtest.h>

#include "MetafileBuilder.h"
#include "PictureTestSupport.h"
#include "print/PageObjects.h"
#include "print/picture/Metafile.h"
#include "print/picture/StoredPicture.h"

using namespace ornis;
using namespace ornis::test;

namespace {

constexpr std::uint32_t kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

QImage Draw(const QByteArray& bytes, QSize size) {
  const auto m = MetafilePicture::FromBytes(bytes);
  QImage image = White(size.width(), size.height());
  QPainter p(&image);
  m->Draw(p, QRectF(0, 0, size.width(), size.height()));
  return image;
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// A 1 x 1 inch WMF of 100 units whose records draw on a white page with a
// null pen, so that shapes show only their fill.
WmfBuilder NullPenWmf() {
  WmfBuilder w;
  w.Record(0x02FA, {5, 0, 0, 0, 0});  // pen, style null -> slot 0
  w.Record(0x012D, {0});
  return w;
}

WmfBuilder& SolidBrush(WmfBuilder& w, std::uint32_t colour, int slot) {
  w.Record(0x02FC, {0, WmfBuilder::Lo(colour), WmfBuilder::Hi(colour), 0});
  w.Record(0x012D, {slot});
  return w;
}

// A 2 x 2 device-independent bitmap (bottom-up): green, white above; blue, red below.
QByteArray TwoByTwoDib() {
  QByteArray b = PictureFixture("tiny.bmp").mid(14);
  return b;
}

}  // namespace

TEST(Metafile, FixtureRectanglesAreRedAndTheirSizeAtEveryResolution) {
  // Both pictures are 1 x 0.5 inch; the rectangle leaves a margin of 5 % of
  // the width on every side.
  for (const char* file : {"rect.wmf", "rect.emf"}) {
    const QByteArray bytes = PictureFixture(QString::fromLatin1(file));
    for (const QSize size : {QSize(96, 48), QSize(300, 150), QSize(960, 480), QSize(2400, 1200)}) {
      SCOPED_TRACE(std::string(file) + " at " + std::to_string(size.width()));
      const QImage image = Draw(bytes, size);
      const double u = size.width() / 20.0;  // 5 % of the width
      const QRect expected(QPoint(qRound(u), qRound(u)), QPoint(qRound(size.width() - u) - 1, qRound(size.height() - u) - 1));
      EXPECT_TRUE(Near(InkBoxOf(image), expected, 1 + size.width() / 480)) << Str(InkBoxOf(image));
      EXPECT_TRUE(IsRed(image.pixel(size.width() / 2, size.height() / 2)));
      const QRect red = RedBox(image);
      EXPECT_TRUE(Near(red, expected, 2 + size.width() / 480)) << Str(red);
    }
  }
}

TEST(Metafile, PagePictureReplaysAtPrinterResolution) {
  const StoredPicture emf = StoredPicture::FromBytes(pkMetafile, PictureFixture("rect.emf"));
  TdzGraphicObject object;
  object.Left = 0;
  object.Top = 0;
  object.Right = 2540;  // 1 inch
  object.Bottom = 1270;
  object.Picture = emf.PagePicture();
  QImage page = White(620, 320);
  {
    QPainter p(&page);
    object.Draw(p, 600, nullptr, QPoint(0, 0));
  }
  EXPECT_TRUE(Near(RedBox(page), QRect(QPoint(30, 30), QPoint(569, 269)), 2)) << Str(RedBox(page));
  EXPECT_EQ(At(page, 605, 310), 0xFFFFFFu);
}

TEST(Metafile, WindowMappingPlacesTheDrawing) {
  // Window of 200 x 200 units on a 100-unit box: a 100-unit rectangle
  // fills the top-left quarter.
  WmfBuilder w = NullPenWmf();
  SolidBrush(w, kBlue, 1);
  w.Record(0x020B, {0, 0}).Record(0x020C, {200, 200}).Record(0x041B, {100, 100, 0, 0});
  const QImage image = Draw(w.Build({0, 0, 100, 100}, 100), {100, 100});
  EXPECT_TRUE(Near(InkBoxOf(image), QRect(0, 0, 50, 50), 1)) << Str(InkBoxOf(image));

  // A window origin moves the drawing the other way.
  WmfBuilder moved = NullPenWmf();
  SolidBrush(moved, kBlue, 1);
  moved.Record(0x020B, {-50, -50}).Record(0x020C, {100, 100}).Record(0x041B, {10, 10, 0, 0});
  EXPECT_TRUE(Near(InkBoxOf(Draw(moved.Build({0, 0, 100, 100}, 100), {100, 100})), QRect(50, 50, 10, 10), 1));
}

TEST(Metafile, EnhancedMappingModesAndWorldTransform) {
  // 25.4 x 12.7 mm frame on a 1000 px / 254 mm reference device: 100 x 50
  // device units.
  const QRect frame(0, 0, 2540, 1270);
  // MM_LOMETRIC: 0.1 mm units with y going up.
  EmfBuilder lometric;
  lometric.Record(39, {1, 0, kGreen, 0}).Record(37, {1}).Record(37, {0x80000008});  // null pen
  lometric.Record(17, {2}).Record(43, {0, 0, 127, -63});
  EXPECT_TRUE(Near(InkBoxOf(Draw(lometric.Build(frame), {100, 50})), QRect(0, 0, 50, 25), 1));

  // World transform halving everything, after a viewport origin.
  EmfBuilder world;
  world.Record(39, {1, 0, kGreen, 0}).Record(37, {1}).Record(37, {0x80000008});
  QByteArray xf;
  for (float v : {0.5f, 0.f, 0.f, 0.5f, 0.f, 0.f}) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    Put32(xf, bits);
  }
  world.Raw(35, xf).Record(12, {10, 10}).Record(43, {0, 0, 80, 40});
  EXPECT_TRUE(Near(InkBoxOf(Draw(world.Build(frame), {100, 50})), QRect(10, 10, 40, 20), 1));

  // MM_ANISOTROPIC with window and viewport extents.
  EmfBuilder aniso;
  aniso.Record(39, {1, 0, kGreen, 0}).Record(37, {1}).Record(37, {0x80000008});
  aniso.Record(17, {8}).Record(9, {1000, 1000}).Record(11, {100, 50}).Record(43, {500, 0, 1000, 500});
  EXPECT_TRUE(Near(InkBoxOf(Draw(aniso.Build(frame), {100, 50})), QRect(50, 0, 50, 25), 1));
}

TEST(Metafile, SaveAndRestoreBringBackTheSelectedBrush) {
  WmfBuilder w = NullPenWmf();
  SolidBrush(w, kRed, 1);
  w.Record(0x001E, {});  // save
  SolidBrush(w, kBlue, 2);
  w.Record(0x0127, {0xFFFF});  // restore -1
  w.Record(0x041B, {100, 100, 0, 0});
  const QImage image = Draw(w.Build({0, 0, 100, 100}, 100), {50, 50});
  EXPECT_TRUE(IsRed(image.pixel(25, 25)));
}

TEST(Metafile, DeletedSlotsAreReusedByTheNextObject) {
  WmfBuilder w = NullPenWmf();
  SolidBrush(w, kRed, 1);
  w.Record(0x01F0, {1});  // delete the red brush
  SolidBrush(w, kBlue, 1);  // takes slot 1 again
  w.Record(0x041B, {100, 100, 0, 0});
  EXPECT_EQ(At(Draw(w.Build({0, 0, 100, 100}, 100), {50, 50}), 25, 25), 0x0000FFu);
}

TEST(Metafile, ShapesFillWhereTheyShould) {
  struct Probe {
    int x, y;
    bool filled;
  };
  struct Case {
    const char* name;
    std::uint16_t function;
    std::vector<int> words;
    std::vector<Probe> probes;
  };
  const std::vector<Case> cases = {
      {"ellipse", 0x0418, {100, 100, 0, 0}, {{50, 50, true}, {3, 3, false}, {97, 97, false}, {50, 3, true}}},
      {"rounded rectangle", 0x061C, {40, 40, 100, 100, 0, 0}, {{50, 50, true}, {1, 1, false}, {2, 50, true}}},
      // Pie from the right end (100, 50) counter-clockwise to the top (50, 0):
      // the top-right quarter.
      {"pie", 0x081A, {0, 50, 50, 100, 100, 100, 0, 0}, {{75, 25, true}, {25, 25, false}, {75, 75, false}}},
      // Chord over the same arc: only the segment beyond the chord line.
      {"chord", 0x0830, {0, 50, 50, 100, 100, 100, 0, 0}, {{85, 15, true}, {60, 40, false}}},
      {"polygon", 0x0324, {3, 0, 0, 100, 0, 0, 100}, {{20, 20, true}, {80, 80, false}}},
      // Two squares, one inside the other: alternate filling leaves a hole.
      {"poly-polygon",
       0x0538,
       {2, 4, 4, 0, 0, 100, 0, 100, 100, 0, 100, 25, 25, 75, 25, 75, 75, 25, 75},
       {{10, 10, true}, {50, 50, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WmfBuilder w = NullPenWmf();
    SolidBrush(w, kBlue, 1);
    QByteArray params;
    for (int v : c.words) Put16(params, static_cast<std::uint16_t>(v));
    w.Raw(c.function, params);
    const QImage image = Draw(w.Build({0, 0, 100, 100}, 100), {100, 100});
    for (const Probe& p : c.probes)
      EXPECT_EQ(At(image, p.x, p.y) == 0x0000FFu, p.filled) << p.x << "," << p.y;
  }
}

TEST(Metafile, PensDrawLinesWithTheirWidth) {
  WmfBuilder w;
  w.Record(0x02FA, {0, 10, 0, WmfBuilder::Lo(kRed), WmfBuilder::Hi(kRed)});  // solid red, 10 units
  w.Record(0x012D, {0});
  w.Record(0x0214, {50, 0}).Record(0x0213, {50, 100});  // move to (0, 50), line to (100, 50)
  const QImage image = Draw(w.Build({0, 0, 100, 100}, 100), {200, 200});
  const QRect red = RedBox(image);
  EXPECT_NEAR(red.height(), 20, 2);
  EXPECT_NEAR(red.center().y(), 100, 2);
}

TEST(Metafile, TextIsDrawnInTheFontAndColour) {
  WmfBuilder w;
  QByteArray font;
  for (int v : {-30, 0, 0, 0, 700}) Put16(font, static_cast<std::uint16_t>(v));
  font.append(QByteArray(8, '\0'));
  font.append("Arial");
  font.append('\0');
  w.Raw(0x02FB, font).Record(0x012D, {0});
  w.Record(0x0209, {WmfBuilder::Lo(kBlue), WmfBuilder::Hi(kBlue)});
  w.Record(0x0102, {1});  // transparent background
  QByteArray text;
  Put16(text, 2);
  text.append("HI");
  Put16(text, 10);  // y
  Put16(text, 10);  // x
  w.Raw(0x0521, text);
  const QImage image = Draw(w.Build({0, 0, 100, 100}, 100), {100, 100});
  const QRect ink = BoxOf(image, [](QRgb c) { return qBlue(c) > 150 && qRed(c) < 100; });
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left(), 10);
  EXPECT_GE(ink.top(), 10);
  EXPECT_LE(ink.bottom(), 42);
  EXPECT_GT(ink.height(), 15);  // capitals of a 30-unit font
}

TEST(Metafile, StretchedBitmapsKeepTheirOrientation) {
  // WMF: StretchDIB of the whole 2 x 2 bitmap over the box.
  WmfBuilder w;
  QByteArray params;
  Put32(params, 0x00CC0020);
  for (int v : {0, 2, 2, 0, 0, 100, 100, 0, 0}) Put16(params, static_cast<std::uint16_t>(v));
  params.append(TwoByTwoDib());
  w.Raw(0x0F43, params);
  const QImage image = Draw(w.Build({0, 0, 100, 100}, 100), {100, 100});
  EXPECT_EQ(At(image, 25, 25), 0x00FF00u);
  EXPECT_EQ(At(image, 75, 75), 0xFF0000u);
  EXPECT_EQ(At(image, 25, 75), 0x0000FFu);

  // EMF: StretchDIBits of the bottom row only.
  EmfBuilder e;
  const QByteArray dib = TwoByTwoDib();
  const QByteArray info = dib.left(40), bits = dib.mid(40);
  QByteArray r;
  for (int v : {0, 0, 0, 0, 0, 0, 0, 0, 2, 1}) Put32(r, static_cast<std::uint32_t>(v));  // bounds, dest, src (0,0) 2x1
  Put32(r, 80);                              // offBmi (record offset)
  Put32(r, static_cast<std::uint32_t>(info.size()));
  Put32(r, static_cast<std::uint32_t>(80 + info.size()));
  Put32(r, static_cast<std::uint32_t>(bits.size()));
  Put32(r, 0);
  Put32(r, 0x00CC0020);
  Put32(r, 100);
  Put32(r, 50);
  r.append(info).append(bits);
  e.Raw(81, r);
  const QImage row = Draw(e.Build({0, 0, 2540, 1270}), {100, 50});
  EXPECT_EQ(At(row, 25, 25), 0x0000FFu);  // the bottom row: blue, red
  EXPECT_EQ(At(row, 75, 25), 0xFF0000u);
}

TEST(Metafile, ClipRectanglesLimitDrawingAndRestoreRemovesThem) {
  WmfBuilder w = NullPenWmf();
  SolidBrush(w, kBlue, 1);
  w.Record(0x001E, {});
  w.Record(0x0416, {100, 50, 0, 0});  // intersect with the left half
  w.Record(0x041B, {50, 100, 0, 0});  // top half rectangle
  w.Record(0x0127, {0xFFFF});
  w.Record(0x0415, {100, 100, 50, 0});  // exclude the bottom half
  w.Record(0x041B, {100, 100, 0, 50});  // right half
  const QImage image = Draw(w.Build({0, 0, 100, 100}, 100), {100, 100});
  EXPECT_EQ(At(image, 25, 25), 0x0000FFu);
  EXPECT_EQ(At(image, 75, 25), 0x0000FFu);
  EXPECT_EQ(At(image, 25, 75), 0xFFFFFFu);
  EXPECT_EQ(At(image, 75, 75), 0xFFFFFFu);
}

TEST(Metafile, EnhancedPathsFillWhatTheyOutline) {
  EmfBuilder e;
  e.Record(39, {1, 0, kBlue, 0}).Record(37, {1}).Record(37, {0x80000008});
  e.Record(59, {});                        // begin path
  e.Record(27, {0, 0}).Record(54, {100, 0}).Record(54, {0, 50});
  e.Record(61, {});                        // close figure
  e.Record(60, {});                        // end path
  e.Record(62, {0, 0, 0, 0});              // fill path
  const QImage image = Draw(e.Build({0, 0, 2540, 1270}), {100, 50});
  EXPECT_EQ(At(image, 10, 10), 0x0000FFu);
  EXPECT_EQ(At(image, 90, 45), 0xFFFFFFu);
}

TEST(Metafile, UnknownAndDamagedRecordsAreSkipped) {
  EmfBuilder e;
  e.Record(200, {1, 2, 3});            // unknown record
  e.Record(43, {1});                   // a rectangle without its coordinates
  e.Record(39, {1, 0, kRed, 0}).Record(37, {1});
  e.Record(43, {10, 10, 90, 40});
  const QImage image = Draw(e.Build({0, 0, 2540, 1270}), {100, 50});
  EXPECT_TRUE(IsRed(image.pixel(50, 25)));
  EXPECT_TRUE(Near(InkBoxOf(image), QRect(QPoint(10, 10), QPoint(89, 39)), 1)) << Str(InkBoxOf(image));
}

TEST(Metafile, APictureWithNothingToDrawShowsThePlaceholder) {
  EmfBuilder e;
  e.Record(18, {1});
  const auto m = MetafilePicture::FromBytes(e.Build({0, 0, 2540, 1270}));
  EXPECT_FALSE(m->CanDraw());
  QImage image = White(100, 50);
  {
    QPainter p(&image);
    m->Draw(p, QRectF(0, 0, 100, 50));
  }
  EXPECT_EQ(At(image, 50, 5), 0xF2F2F2u);  // the light box
  EXPECT_NE(At(image, 50, 25), 0xF2F2F2u);  // where the diagonals cross
}

TEST(Metafile, ObjectSlotsAndSaveDepthAreBounded) {
  // Objects beyond the declared table are dropped; restores without saves
  // and saves past the depth limit do nothing harmful.
  WmfBuilder w;
  for (int i = 0; i < 5; ++i) w.Record(0x02FC, {0, WmfBuilder::Lo(kRed), WmfBuilder::Hi(kRed), 0});
  w.Record(0x012D, {4});  // slot 4 does not exist in a table of 2
  w.Record(0x0127, {0xFFFF});
  for (int i = 0; i < 1000; ++i) w.Record(0x001E, {});
  w.Record(0x041B, {100, 100, 0, 0});
  const QImage image = Draw(w.Build({0, 0, 100, 100}, 100, 2), {50, 50});
  EXPECT_EQ(At(image, 25, 25), 0xFFFFFFu);  // the default white brush
}
