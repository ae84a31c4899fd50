// Word art in design files and on printed pages: the fixtures written by the
// independent generator load with every setting and save to the same
// records and bytes; printing records one word-art page object, and the
// page drawn at 300 dpi puts the text, its shadow and no guide where they
// belong, on a round disc label too.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QPainter>
#include <cmath>

#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "designfile/DesignCodec.h"
#include "objects/WordArt.h"
#include "print/PageDrawSupport.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"
#include "support/TestSupport.h"

namespace ornis {
namespace {

QByteArray Fixture(const QString& name) {
  QFile f(test::SharedFixture(QStringLiteral("dgn/files/") + name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  return f.readAll();
}

const DesignFile::Ask kYes = [](const QString&) { return true; };

TDZWordArt* OnlyWordArt(const TdzDesigner& d) {
  for (const auto& o : d.Objects())
    if (auto* a = dynamic_cast<TDZWordArt*>(o.get())) return a;
  return nullptr;
}

// The v141 fixture holds every setting; v140 lacks the 3-D ones, which read
// as their defaults.
TEST(WordArtFile, FixturesLoadWithEverySetting) {
  const struct {
    const char* file;
    bool shadow3D;
    TColor shadow3DColor;
    std::int32_t steps;
  } rows[] = {{"v141-wordart.dgn", true, 0x00404040, 10}, {"v140-wordart.dgn", false, clBlack, 100}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    TdzDesigner d;
    const LoadResult r = DesignFile::LoadFromBytes(d, Fixture(QString::fromLatin1(row.file)), kYes);
    ASSERT_EQ(r.status, LoadStatus::Loaded) << r.message.toStdString();
    TDZWordArt* a = OnlyWordArt(d);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Caption(), QStringLiteral("ORNIS FLEX"));
    EXPECT_EQ(a->WordartType(), wtArc);
    EXPECT_EQ(a->Angle(), 180);
    EXPECT_EQ(a->RotateAngle(), 15);
    EXPECT_EQ(a->ArcDirection(), adCCW);
    EXPECT_TRUE(a->ShowGuide());
    EXPECT_TRUE(a->ShowShadow());
    EXPECT_EQ(a->ShadowColor(), 0x00808080u);
    EXPECT_EQ(a->ShadowAngle(), 45);
    EXPECT_EQ(a->ShadowDistance(), 1.5L);
    EXPECT_EQ(a->Shadow3D(), row.shadow3D);
    EXPECT_EQ(a->Shadow3DColor(), row.shadow3DColor);
    EXPECT_EQ(a->Total3DStep(), row.steps);
    EXPECT_EQ(a->Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(a->Font().Size, 14);
    EXPECT_EQ(a->Font().Color, 0x00FF0000u);
    EXPECT_EQ(a->LeftMM(), 20);
    EXPECT_EQ(a->TopMM(), 2);
    EXPECT_EQ(a->WidthMM(), 40);  // stored bounds, not the text's size
    EXPECT_EQ(a->HeightMM(), 30);
    EXPECT_FALSE(d.Modified());
  }
}

// Saved again, a loaded word art gives back the record it was read from, and
// a design holding it the bytes the fixture's records make.
TEST(WordArtFile, SavesTheRecordsAndBytesItWasReadFrom) {
  for (const char* file : {"v141-wordart.dgn", "all-kinds-v150.dgn"}) {
    SCOPED_TRACE(file);
    const QByteArray bytes = Fixture(QString::fromLatin1(file));
    const DesignRecord read = ReadDesignBytes(bytes, CodePage(CodePageId::GBK), nullptr, nullptr).design;
    const ObjectRecord* stored = nullptr;
    for (const ObjectRecord& r : read.Stream.Objects)
      if (r.Type == otWordArt) stored = &r;
    ASSERT_NE(stored, nullptr);

    TdzDesigner d;
    ASSERT_EQ(DesignFile::LoadFromBytes(d, bytes, kYes).status, LoadStatus::Loaded);
    const TDZWordArt* a = OnlyWordArt(d);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(DesignFile::RecordOf(*a), *stored);
  }
  // The whole word-art design: its records written at the current version.
  const QByteArray bytes = Fixture(QStringLiteral("v141-wordart.dgn"));
  DesignRecord read = ReadDesignBytes(bytes, CodePage(CodePageId::GBK), nullptr, nullptr).design;
  read.Stream.Version = kDesignFileVersion;
  TdzDesigner d;
  const LoadResult loaded = DesignFile::LoadFromBytes(d, bytes, kYes);
  ASSERT_EQ(loaded.status, LoadStatus::Loaded);
  EXPECT_EQ(DesignFile::ToBytes(d, loaded.link), WriteDesignBytes(read, CodePage(CodePageId::GBK)));
}

// Values a file may hold that the dialog never gives: angles come out in
// range, the auto-size flag is kept without resizing, and drawing a hostile
// step count finishes.
TEST(WordArtFile, OutOfRangeValuesFromAFile) {
  TdzDesigner d;
  d.ApplyProduct(DefaultSheetProduct(), false, QString(), QString());
  ObjectRecord r;
  r.Type = otWordArt;
  r.Common.ObjectWidth = 30;
  r.Common.ObjectHeight = 30;
  WordArtBody body;
  body.WordartType = wtArc;
  body.Caption = QStringLiteral("HOSTILE");
  body.Text.AutoSize = 1;
  body.Angle = -30;
  body.RotateAngle = 2147483647;
  body.ShowShadow = 1;
  body.Shadow3D = 1;
  body.ShadowDistance = 1e300L;
  body.Total3DStep = 2147483647;
  r.Body = body;
  const std::unique_ptr<TDZGraphic> o = DesignFile::ObjectFrom(r, d);
  auto* a = dynamic_cast<TDZWordArt*>(o.get());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Angle(), 330);
  EXPECT_EQ(a->RotateAngle(), 127);
  EXPECT_EQ(a->WidthMM(), 30);
  EXPECT_TRUE(a->StoredAutoSize());
  const ObjectRecord again = DesignFile::RecordOf(*a);
  const auto* saved = std::get_if<WordArtBody>(&again.Body);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->Text.AutoSize, 1);
  EXPECT_EQ(saved->Total3DStep, 2147483647);
  a->SetVisible(true);
  QImage image = test::WhiteImage(200, 200);
  QPainter p(&image);
  a->Paint(p);  // held to 3000 steps over at most 300 mm
  p.end();
  EXPECT_FALSE(test::InkBox(image).isEmpty());
}

// A preview page that draws clipped by both descriptors.
struct PrintedWordArt : ::testing::Test {
  TdzDesigner d;
  TdzPreview preview;
  void SetUp() override {
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    preview.ClippingEnabled = preview.ClippingOuter = preview.ClippingInner = true;
  }
  // The word art of the v141 fixture, loaded onto the surface.
  TDZWordArt* LoadFixture() {
    const LoadResult r = DesignFile::LoadFromBytes(d, Fixture(QStringLiteral("v141-wordart.dgn")), kYes);
    EXPECT_EQ(r.status, LoadStatus::Loaded);
    return OnlyWordArt(d);
  }
  const TdzWordArtObject* PrintOne(TDZWordArt& a, Extended x, Extended y) {
    preview.Clear();
    a.PrintTo(preview, x, y, 0.5L, 0.25L);
    const auto& objects = preview.Page(1).Objects;
    EXPECT_EQ(objects.size(), 1u);
    return objects.empty() ? nullptr : dynamic_cast<const TdzWordArtObject*>(objects[0].get());
  }
};

TEST_F(PrintedWordArt, RecordsOneWordArtPageObject) {
  preview.SetPageSize(ucMillimetres, 210, 297);
  TDZWordArt* a = LoadFixture();
  ASSERT_NE(a, nullptr);
  const TdzWordArtObject* w = PrintOne(*a, 5, 14);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ObjectKind, okWordArt);
  EXPECT_EQ(w->Text, QStringLiteral("ORNIS FLEX"));
  EXPECT_EQ(w->Left, 2500);  // 5 + 20 mm
  EXPECT_EQ(w->Top, 1600);
  EXPECT_EQ(w->Right, 6500);
  EXPECT_EQ(w->Bottom, 4600);
  EXPECT_EQ(w->Settings, a->Settings());
  EXPECT_EQ(w->Font, (TdzFont{0x00FF0000, QStringLiteral("Arial"), 14, 0}));  // points, no zoom
  EXPECT_EQ(w->OuterClip.Kind, 0);
  EXPECT_EQ(w->OuterClip.Left, 4.5L);
  EXPECT_EQ(w->OuterClip.Top, 13.75L);
  EXPECT_EQ(w->InnerClip.Kind, 2);
}

// The fixture's word art at 300 dpi: blue text around the upper part of its
// circle (radius 15 mm at the box's corner), grey 3-D shadow copies, no
// guide; the zoom of the surface does not matter.
TEST_F(PrintedWordArt, FixtureDrawsAroundItsCircleWithItsShadow) {
  preview.SetPageSize(ucMillimetres, 100, 40);
  TDZWordArt* a = LoadFixture();
  ASSERT_NE(a, nullptr);
  d.SetZoom(200);
  PrintOne(*a, 0, 0);
  const QImage page = preview.RenderPageImage(1, 300).convertToFormat(QImage::Format_RGB32);
  page.save(QStringLiteral(ORNIS_BINARY_DIR "/wordart-fixture-300dpi.png"));
  const QPointF centre(35 / 25.4 * 300, 17 / 25.4 * 300);  // (413, 201)
  const double radius = 15 / 25.4 * 300;                    // 177 px
  int blue = 0, grey = 0, outside = 0, upper = 0, nearCentre = 0, lower = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QRgb c = page.pixel(x, y);
      if (c == qRgb(255, 255, 255)) continue;
      const double dist = std::hypot(x - centre.x(), y - centre.y());
      if (dist > radius + 1.5 / 25.4 * 300 + 20) ++outside;  // shadow and cell corners
      if (dist < radius / 2) ++nearCentre;
      if (y > centre.y() + radius / 4) ++lower;
      if (qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60) {
        ++blue;
        if (y < centre.y()) ++upper;
      }
      if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 0x40 && qRed(c) <= 0x80) ++grey;
    }
  EXPECT_GT(blue, 1000);
  EXPECT_GT(grey, 1000);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(upper, blue * 9 / 10);  // centred on 105 degrees: the top of the circle
  // The guide circles and diameters never print: no ink near the centre or
  // on the lower half of the circle.
  EXPECT_EQ(nearCentre, 0);
  EXPECT_EQ(lower, 0);

  // A blank caption prints nothing.
  a->SetCaption(QStringLiteral("  "));
  PrintOne(*a, 0, 0);
  EXPECT_TRUE(test::InkBox(preview.RenderPageImage(1, 300).convertToFormat(QImage::Format_RGB32)).isEmpty());
}

// Records a round disc label on a 120 x 120 mm page, 116 mm across with a
// 41 mm hole: a title around the top with a 3-D shadow and a line around
// the bottom, read left to right.
void RecordDisc(TdzDesigner& d, TdzPreview& preview) {
  TdzSheetInfo disc = DefaultSheetProduct();
  disc.LabelStyle = stEllipse;
  disc.SheetWidth = 120;
  disc.SheetHeight = 120;
  disc.LeftMargin = disc.RightMargin = disc.TopMargin = disc.BottomMargin = 2;
  disc.LabelRows = disc.LabelCols = 1;
  disc.DistRows = disc.DistCols = 0;
  disc.HoleStyle = hsEllipse;
  disc.HoleLeft = disc.HoleTop = 37.5L;
  disc.HoleWidth = disc.HoleHeight = 41;
  d.ApplyProduct(disc, false, QString(), QString());
  EXPECT_EQ(d.Sheet().WidthMM(), 116);
  preview.SetPageSize(ucMillimetres, 120, 120);

  auto* title = dynamic_cast<TDZWordArt*>(d.CreateObject(otWordArt));
  title->SetCaption(QStringLiteral("Ornis Flex 艺术字"));
  title->SetWordartType(wtArc);
  title->SetFont(TFont{QStringLiteral("Arial"), 28, clBlack, fsBold});
  title->SetShowShadow(true);
  title->SetShadow3D(true);
  title->SetShadowColor(RGBColor(0xFF, 0xC0, 0x00));
  title->SetShadow3DColor(clRed);
  title->SetShadowDistance(1.5L);
  title->SetTotal3DStep(20);
  title->FitToLabel();
  EXPECT_NEAR(double(title->WidthMM()), 115.4, 1e-9);

  auto* foot = dynamic_cast<TDZWordArt*>(d.CreateObject(otWordArt));
  foot->SetCaption(QStringLiteral("SIDE A  2026"));
  foot->SetWordartType(wtArc);
  foot->SetArcDirection(adCCW);
  foot->SetRotateAngle(180);
  foot->SetFont(TFont{QStringLiteral("Arial"), 18, clBlue, 0});
  foot->SetShowShadow(true);
  foot->SetShadowColor(clGray);
  foot->SetShadowDistance(0.5L);
  foot->FitToLabel();

  preview.Clear();
  for (TDZWordArt* a : {title, foot}) a->PrintTo(preview, 2, 2, 0, 0);
}

// Drawn at 300 dpi; the picture is kept in the build folder for a look.
TEST_F(PrintedWordArt, DiscLabelAt300Dpi) {
  RecordDisc(d, preview);
  const QImage page = preview.RenderPageImage(1, 300).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(page.size(), QSize(1417, 1417));
  page.save(QStringLiteral(ORNIS_BINARY_DIR "/wordart-disc-300dpi.png"));

  const double c = 60 / 25.4 * 300;     // the disc's centre, 708.7 px
  const double hole = 20.5 / 25.4 * 300;  // 242 px
  const double edge = 58 / 25.4 * 300;   // 685 px
  int black = 0, blackLeft = 0, blackRight = 0, shadow = 0, blue = 0, wrong = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      if (p == qRgb(255, 255, 255)) continue;
      const double r = std::hypot(x - c, y - c);
      if (r < hole - 2 || r > edge + 2) ++wrong;  // nothing in the hole or off the disc
      if (qBlue(p) > 200 && qRed(p) < 60) {
        ++blue;
        if (y < c) ++wrong;  // the foot line along the lower half
      } else if (qGray(p) < 40) {
        ++black;
        if (y > c) ++wrong;  // the title stays on the upper half
        (x < c ? blackLeft : blackRight)++;
      } else if (qRed(p) > 200 && qBlue(p) < 60) {
        ++shadow;
      }
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(black, 5000);
  EXPECT_GT(shadow, 2000);
  EXPECT_GT(blue, 1500);
  // Centred on the top: about as much title left of the centre as right.
  EXPECT_NEAR(double(blackLeft) / black, 0.5, 0.15);
}

// The same page as a PDF read back by poppler: the title's ink around the
// top, the foot line's around the bottom, nothing in the hole or off the disc.
TEST_F(PrintedWordArt, DiscLabelInAPdf) {
  RecordDisc(d, preview);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("disc.pdf"));
  ASSERT_TRUE(preview.PrintToPdf(pdf));
  QProcess p;
  const QString stem = dir.filePath(QStringLiteral("disc"));
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                                       QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
  ASSERT_TRUE(p.waitForFinished(120000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QImage page(stem + QStringLiteral(".png"));
  ASSERT_EQ(page.size(), QSize(709, 709));  // 120 mm at 150 dpi
  const double c = 60 / 25.4 * 150, hole = 20.5 / 25.4 * 150, edge = 58 / 25.4 * 150;
  int upper = 0, lower = 0, wrong = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) > 128) continue;
      const double r = std::hypot(x - c, y - c);
      if (r < hole - 1 || r > edge + 1) ++wrong;
      (y < c ? upper : lower)++;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(upper, 1500);
  EXPECT_GT(lower, 300);
}

}  // namespace
}  // namespace ornis
