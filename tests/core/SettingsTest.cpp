/*
 * Checks AppSettings read from and written to an INI file through SettingsStore. On first start
 * Read writes every missing default. It reads stored values back, replaces unparsable or
 * out-of-range values with defaults or clamps them, and empties a default sheet that is only
 * partly set. WriteWindowState and WriteOptions persist changes that a later Read sees.
 * ClipArtFolder is checked for each kind of clip-art source.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "core/AppSettings.h"
#include "core/SettingsStore.h"

using namespace ornis;

namespace {
struct Fixture : ::testing::Test {
  QTemporaryDir dir;
  // A fresh temporary folder per test, and a file name with a space in it.
  QString Path() const { return dir.filePath(QStringLiteral("Ornis Flex.ini")); }
};
}  // namespace

TEST_F(Fixture, FirstStartWritesEveryDefault) {
  {
    SettingsStore store(Path());
    AppSettings s;
    s.Read(store, QStringLiteral("/opt/ornis/"), QStringLiteral("6.0.0"));
    EXPECT_EQ(s.positionWindowLeft, -999);
    EXPECT_EQ(s.positionWindowTop, -999);
    EXPECT_EQ(s.labelOutlineColor, 12632256u);
    EXPECT_EQ(s.maxUndoLevel, 100);
    EXPECT_EQ(s.defaultDesignPath, QStringLiteral("我的文档\\Pavorin\\Design"));
  }
  // Opened after the store's block has ended, so whatever the store wrote is in the file.
  QSettings raw(Path(), QSettings::IniFormat);
  const struct {
    const char* name;
    QString value;
  } rows[] = {
      {"InstallBuild", "6.0.0"},         {"HomePath", "/opt/ornis/"},
      {"ShowBasicToolbar", "1"},         {"ShowPositionWindow", "1"},
      {"PositionWindowLeft", "-999"},    {"PositionWindowTop", "-999"},
      {"ActivePrinter", "Printer1"},     {"Printer1", "打印机 1"},
      {"Printer2", "打印机 2"},          {"Printer1_LeftMargin", "0"},
      {"ShowWizard", "1"},               {"ClipArtDirGubun", "0"},
      {"ClipArtDir", ""},                {"ClippingEnabled", "1"},
      {"ImagePrintMode", "1"},           {"LabelOutline_Width", "0.10000000000000001"},
      {"LabelOutline_Color", "12632256"}, {"MaxUndoLevel", "100"},
      {"MaxImageUndoLevel", "50"},       {"DefaultSheetComp", ""},
      {"DefaultAddressPath", "我的文档\\Pavorin\\Address"},
      {"DefaultDataPath", "我的文档\\Pavorin\\Data"},
  };
  // Each listed key must exist and hold exactly this text. The outline width is the double 0.1
  // written with 17 significant digits.
  for (const auto& r : rows) {
    ASSERT_TRUE(raw.contains(QString::fromUtf8(r.name))) << r.name;
    EXPECT_EQ(raw.value(QString::fromUtf8(r.name)).toString(), r.value) << r.name;
  }
}

TEST_F(Fixture, StoredValuesAreReadBackAndBadOnesFallBack) {
  {
    QSettings raw(Path(), QSettings::IniFormat);
    raw.setValue("InstallBuild", "5.1");
    raw.setValue("ShowRuler", 0);
    raw.setValue("ActivePrinter", "Printer2");
    raw.setValue("Printer2_LeftMargin", "1.5");
    raw.setValue("Printer2_TopMargin", "-0.25");
    raw.setValue("ImagePrintMode", 7);          // out of range -> default 1
    raw.setValue("ClippingInner", "banana");    // does not parse -> default true
    raw.setValue("LabelOutline_Width", "nan");  // -> 0.1
    raw.setValue("MaxUndoLevel", 50000);        // clamped to 10000
    raw.setValue("MaxImageUndoLevel", 0);       // clamped to 1
    raw.setValue("DefaultSheetComp", "Pavorin");
    raw.setValue("DefaultSheetType", "");       // one empty -> all three empty
    raw.setValue("DefaultSheetCode", "L-216");
  }
  SettingsStore store(Path());
  AppSettings s;
  s.Read(store, QStringLiteral("/x/"), QStringLiteral("6.0.0"));
  EXPECT_EQ(s.installBuild, QStringLiteral("5.1"));  // never rewritten
  // A stored 0 reads back as false.
  EXPECT_FALSE(s.showRuler);
  EXPECT_EQ(s.ActiveLeftMargin(), 1.5L);
  EXPECT_EQ(s.ActiveTopMargin(), -0.25L);
  EXPECT_EQ(s.imagePrintMode, 1);
  EXPECT_TRUE(s.clippingInner);
  // The fallback is 0.1 as a double widened to Extended, not the longer 0.1L.
  EXPECT_EQ(s.labelOutlineWidth, static_cast<Extended>(0.1));
  EXPECT_EQ(s.maxUndoLevel, 10000);
  EXPECT_EQ(s.maxImageUndoLevel, 1);
  // Because one of the three sheet fields is empty, no default sheet is reported and the other two
  // are cleared as well.
  EXPECT_FALSE(s.HasDefaultSheet());
  EXPECT_TRUE(s.defaultSheetComp.isEmpty());
  EXPECT_TRUE(s.defaultSheetCode.isEmpty());

  s.activePrinter = QStringLiteral("anything");  // anything but "Printer1" is slot 2
  EXPECT_EQ(s.ActiveLeftMargin(), 1.5L);
  s.activePrinter = QStringLiteral("Printer1");
  // Printer1's margin was never stored, so its default of 0 applies.
  EXPECT_EQ(s.ActiveLeftMargin(), 0.0L);
}

TEST_F(Fixture, OptionsAndWindowStateAreWritten) {
  SettingsStore store(Path());
  AppSettings s;
  s.Read(store, QStringLiteral("/x/"), QStringLiteral("6"));
  s.showRuler = false;
  s.positionWindowLeft = 120;
  s.maxUndoLevel = 7;
  s.WriteWindowState(store, true);
  s.WriteOptions(store);
  AppSettings again;
  // A second store on the same path reads what the first one wrote.
  SettingsStore store2(Path());
  again.Read(store2, QStringLiteral("/x/"), QStringLiteral("6"));
  EXPECT_FALSE(again.showRuler);
  EXPECT_EQ(again.positionWindowLeft, 120);
  EXPECT_EQ(again.maxUndoLevel, 7);
}

TEST(ClipArtFolder, FollowsTheKindOfSource) {
  AppSettings s;
  s.clipArtDir = QStringLiteral("/media/cdrom");
  // Source kind 0 gives no folder. Kind 1 uses ClipArt/ below clipArtDir, kind 2 uses ClipArt/
  // below the given home, and kind 3 uses clipArtDir as it stands.
  s.clipArtDirGubun = 0;
  EXPECT_EQ(s.ClipArtFolder("/home/"), QString());
  s.clipArtDirGubun = 1;
  EXPECT_EQ(s.ClipArtFolder("/home/"), QStringLiteral("/media/cdrom/ClipArt/"));
  s.clipArtDirGubun = 2;
  EXPECT_EQ(s.ClipArtFolder("/home/"), QStringLiteral("/home/ClipArt/"));
  s.clipArtDirGubun = 3;
  EXPECT_EQ(s.ClipArtFolder("/home/"), QStringLiteral("/media/cdrom"));
}
