// Importing sheet products from the template files of the installed
// glabels-data package into a copy of the catalogue: label counts and sizes
// equal the files', shapes and holes follow the label kind, keys are the
// user's, what cannot be one grid is reported, and a second import adds
// nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "data/CatalogueProducts.h"
#include "sheets/CatalogCopy.h"
#include "sheets/ProductRecord.h"
#include "sheets/TemplateXmlImport.h"
#include "../fuzz/templates/TemplateFuzzTarget.h"

using namespace ornis;
using ornis::test::CatalogCopy;

namespace {

const QString kInstalled = QStringLiteral("/usr/share/libglabels-3.0/templates");

// The product of a maker with that code, in any of the maker's types.
std::optional<CatalogueProduct> Find(const DataConnection& c, const QString& maker, const QString& code) {
  for (const CatalogueEntry& m : ReadCatalogueMakers(c)) {
    if (m.name != maker) continue;
    for (const CatalogueEntry& t : ReadCatalogueTypes(c, m.key))
      for (const CatalogueEntry& p : ReadCatalogueProducts(c, t.key))
        if (p.name == code) return ReadCatalogueProduct(c, p.key);
  }
  return std::nullopt;
}

struct Row {
  const char* brand;
  const char* part;
  TdzSheetStyle style;
  bool hole;
  int across, down;
  double width, height;  // label size in mm
  const char* paper;     // the catalogue's paper code
};

// Expected values read off the files by hand: Layout nx/ny, the label's
// width/height (or twice its radius) converted to millimetres.
const Row kRows[] = {
    // avery-iso: Label-rectangle 17.8mm x 10mm, nx 10 ny 27.
    {"Avery", "L4730", stRectangle, false, 10, 27, 17.8, 10.0, "A4"},
    // avery-iso: Label-cd radius 58.5mm (117 mm across), two down.
    {"Avery", "L6015", stEllipse, true, 1, 2, 117.0, 117.0, "A4"},
    // avery-us: Label-round radius 0.75in, 4 x 5 on US-Letter.
    {"Avery", "3274.2", stEllipse, false, 4, 5, 38.1, 38.1, "Letter"},
    // avery-us: equivalent of 3274.1, square 2.5in labels 3 x 3.
    {"Avery", "3111", stRectangle, false, 3, 3, 63.5, 63.5, "Letter"},
    // begalabel: Label-ellipse 1.5in x 0.75in, 5 x 11.
    {"Begalabel", "V-100", stEllipse, false, 5, 11, 38.1, 19.05, "Letter"},
    // begalabel: Label-rectangle 1.5in x 1in, 5 x 10.
    {"Begalabel", "RC-50", stRectangle, false, 5, 10, 38.1, 25.4, "Letter"},
    // brother-other: a roll label on a free paper size, in points.
    {"Brother", "DK-1201", stRectangle, false, 1, 1, 28.9278, 89.9583, "用户定义"},
    // canon-other: a disc tray of 118 mm.
    {"Canon", "Type J Tray", stEllipse, true, 1, 1, 118.0, 118.0, "用户定义"},
    // decadry-iso: 3 x 7 address labels.
    {"DECAdry", "DLW-1731", stRectangle, false, 3, 7, 63.9939, 38.1, "A4"},
    // dymo-other: one label of 25 x 54 mm.
    {"Dymo", "11352", stRectangle, false, 1, 1, 25.0, 54.0, "用户定义"},
    // endisch: round 12 mm, 13 x 18.
    {"Endisch", "6500012x", stEllipse, false, 13, 18, 12.0, 12.0, "A4"},
    // endisch: ellipse 63.5 x 42.3 mm, 3 x 6.
    {"Endisch", "6406342x", stEllipse, false, 3, 6, 63.5, 42.3, "A4"},
    // herma-iso: 192 x 39 mm (points in the file), one across.
    {"Herma", "4283", stRectangle, false, 1, 6, 192.0, 38.9999, "A4"},
    // hisago: a whole A4 sheet as one label.
    {"Hisago", "ELM001", stRectangle, false, 1, 1, 210.0, 297.0, "A4"},
    // igepa: disc labels of 117 mm.
    {"Igepa", "EA-CD-ROM2Q", stEllipse, true, 1, 2, 117.0, 117.0, "A4"},
    // maco-us: round 2.5in, 3 x 4.
    {"Maco", "ML-1225", stEllipse, false, 3, 4, 63.5, 63.5, "Letter"},
    // online: 12 x 13 tiny disc labels.
    {"Online Labels", "OL229", stEllipse, true, 12, 13, 14.2875, 14.2875, "Letter"},
    // rayfilm: ellipse 45 x 25 mm.
    {"Rayfilm", "4525", stEllipse, false, 4, 10, 45.0, 25.0, "A4"},
    // sheetlabels-us: ellipse in points.
    {"SheetLabels", "SL201", stEllipse, false, 2, 5, 99.9998, 49.1998, "Letter"},
    // worldlabel-us: 4 x 20 return-address labels.
    {"Worldlabel", "WL-25", stRectangle, false, 4, 20, 44.45, 12.7, "Letter"},
    // zweckform-iso: disc labels in points.
    {"Zweckform", "3654", stEllipse, true, 1, 2, 116.967, 116.967, "A4"},
};

struct TemplateImportTest : ::testing::Test {
  void SetUp() override {
    if (!QFileInfo(kInstalled).isDir()) GTEST_SKIP() << "glabels-data is not installed";
  }
};

}  // namespace

TEST(TemplateLength, UnitsOfTheFiles) {
  const struct {
    const char* text;
    double mm;
  } rows[] = {{"72pt", 25.4}, {"72", 25.4}, {"1in", 25.4}, {"2.5cm", 25}, {"12.5mm", 12.5}, {"6pc", 25.4},
              {" 3 mm", 3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const auto v = ParseTemplateLength(QString::fromUtf8(r.text));
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(static_cast<double>(*v), r.mm, 1e-9);
  }
  for (const char* bad : {"", "mm", "1ft", "1e", "abc", "nan"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseTemplateLength(QString::fromUtf8(bad)).has_value());
  }
}

TEST(TemplateImport, BrokenFileAddsNothingAndSaysWhy) {
  QTemporaryDir dir;
  const QString path = dir.filePath("broken-templates.xml");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<Glabels-templates><Template brand=\"X\" part=\"1\" size=\"A4\"><Label-rectangle width=\"10mm\"");
  f.close();
  const TemplateReadResult r = ReadTemplateFiles({path}, {{"A4", {210, 297}}});
  EXPECT_TRUE(r.products.isEmpty());
  ASSERT_EQ(r.fileErrors.size(), 1);
  EXPECT_TRUE(r.fileErrors.first().startsWith("broken-templates.xml: "));
}

TEST(TemplateImport, FuzzCorpusReadsSoundly) {
  const QDir corpus(QStringLiteral(ORNIS_SOURCE_DIR "/fuzz/corpus/template-xml"));
  const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
  EXPECT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile f(corpus.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(fuzz::FuzzTemplateXml(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                    static_cast<std::size_t>(bytes.size())),
              QString());
  }
}

TEST_F(TemplateImportTest, ProductsEqualTheFiles) {
  const TemplateReadResult read = ReadTemplateFolder(kInstalled);
  EXPECT_TRUE(read.fileErrors.isEmpty()) << read.fileErrors.join('\n').toStdString();
  EXPECT_GT(read.products.size(), 1000);
  // Every product read is a grid of labels that fits its sheet.
  for (const TemplateProduct& p : read.products)
    EXPECT_TRUE(SheetFitProblem(p.sheet).isEmpty()) << p.brand.toStdString() << " " << p.sheet.LabelName.toStdString();

  CatalogCopy c;
  const TemplateImportReport report = ImportTemplateProducts(c.conn, read);
  EXPECT_EQ(report.imported + report.skipped.size(), read.products.size() + read.skipped.size());
  EXPECT_GT(report.newMakers, 20);

  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.brand) + " " + row.part);
    const auto p = Find(c.conn, row.brand, row.part);
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(IsUserCatalogueKey(p->key));
    const TdzSheetInfo s = SheetInfoFromProduct(*p, QString());
    EXPECT_EQ(s.LabelStyle, row.style);
    EXPECT_EQ(s.HoleStyle, row.hole ? hsEllipse : hsNone);
    EXPECT_EQ(s.LabelRows, row.across);
    EXPECT_EQ(s.LabelCols, row.down);
    EXPECT_EQ(p->labelCount, row.across * row.down);
    EXPECT_NEAR(static_cast<double>(s.LabelWidth()), row.width, 1e-3);
    EXPECT_NEAR(static_cast<double>(s.LabelHeight()), row.height, 1e-3);
    EXPECT_NEAR(p->labelWidth, row.width, 1e-3);
    EXPECT_EQ(p->sheetCode, QString::fromUtf8(row.paper));
    EXPECT_TRUE(SheetFitProblem(s).isEmpty()) << SheetFitProblem(s).toStdString();
    // The last label ends on the paper.
    const MMRect last = s.LabelRect(s.LabelRows - 1, s.LabelCols - 1);
    EXPECT_LE(static_cast<double>(last.Right), static_cast<double>(s.SheetWidth) + 1e-6);
    EXPECT_LE(static_cast<double>(last.Bottom), static_cast<double>(s.SheetHeight) + 1e-6);
    if (row.hole) {
      // The hole is centred in the disc.
      EXPECT_NEAR(static_cast<double>(s.HoleLeft + s.HoleWidth / 2), static_cast<double>(s.LabelWidth() / 2), 1e-6);
      EXPECT_NEAR(static_cast<double>(s.HoleTop + s.HoleHeight / 2), static_cast<double>(s.LabelHeight() / 2), 1e-6);
    }
  }

  // Two layouts on one sheet cannot be one grid; it is reported by name.
  bool reported = false;
  for (const TemplateSkip& s : report.skipped)
    if (s.brand == "Desmat" && s.part == "A4ST-3CD") reported = !s.reason.isEmpty();
  EXPECT_TRUE(reported);
  EXPECT_FALSE(Find(c.conn, "Desmat", "A4ST-3CD").has_value());
  EXPECT_TRUE(report.Text().contains(QStringLiteral("一张纸上有几种排列: ")));
  if (qEnvironmentVariableIsSet("ORNIS_SHOW_REPORT")) std::fprintf(stderr, "%s\n", qPrintable(report.Text()));

  // The shipped products keep their keys and values.
  const auto shipped = ReadCatalogueProduct(c.conn, 1);
  ASSERT_TRUE(shipped.has_value());
  EXPECT_EQ(shipped->name, "A4 2 x 8");

  // Importing again adds nothing and says so.
  const TemplateImportReport again = ImportTemplateProducts(c.conn, read);
  EXPECT_EQ(again.imported, 0);
  EXPECT_EQ(again.newMakers, 0);
}
