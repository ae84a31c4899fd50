/*
 * Loads every persistent value from a SettingsStore into the AppSettings fields, and writes two
 * subsets back: the window layout and the options. Read fills the fields that the two writers
 * later save, so it has to run first, and each of Read, WriteWindowState and WriteOptions ends
 * with Sync on the store. Ranged number reads pass the store a default, a lower bound and an upper
 * bound. The other methods derive values from the loaded fields: the active printer's margins,
 * whether a default sheet is fully set, and the clip-art folder path.
 */
#include "core/AppSettings.h"

#include "core/Folders.h"
#include "core/SettingsStore.h"

namespace ornis {

void AppSettings::Read(SettingsStore& s, const QString& homeFolder, const QString& version) {
  // firstStart is decided before the write. Because of that, "InstallBuild" is written only once,
  // and every later start reads back the build stored on the first start rather than the running
  // version.
  firstStart = !s.Contains(QStringLiteral("InstallBuild"));
  if (firstStart) s.WriteString(QStringLiteral("InstallBuild"), version);
  installBuild = s.Raw().value(QStringLiteral("InstallBuild")).toString();
  // Unlike "InstallBuild", "HomePath" is overwritten on every start with the current home folder.
  s.WriteString(QStringLiteral("HomePath"), homeFolder);
  homePath = homeFolder;

  showBasicToolbar = s.ReadBool(QStringLiteral("ShowBasicToolbar"), true);
  showFontToolbar = s.ReadBool(QStringLiteral("ShowFontToolbar"), true);
  showDrawingToolbar = s.ReadBool(QStringLiteral("ShowDrawingToolbar"), true);
  showStatusline = s.ReadBool(QStringLiteral("ShowStatusline"), true);
  showRuler = s.ReadBool(QStringLiteral("ShowRuler"), true);
  showDataWindow = s.ReadBool(QStringLiteral("ShowDataWindow"), true);
  showPositionWindow = s.ReadBool(QStringLiteral("ShowPositionWindow"), true);
  // The read allows up to 100000 either way, which keeps the narrowing to int in range.
  positionWindowLeft = static_cast<int>(
      s.ReadInt(QStringLiteral("PositionWindowLeft"), -999, -100000, 100000));
  positionWindowTop = static_cast<int>(
      s.ReadInt(QStringLiteral("PositionWindowTop"), -999, -100000, 100000));
  activePrinter = s.ReadString(QStringLiteral("ActivePrinter"), QStringLiteral("Printer1"));
  printer1Name = s.ReadString(QStringLiteral("Printer1"), QStringLiteral("打印机 1"));
  printer1LeftMargin = s.ReadFloat(QStringLiteral("Printer1_LeftMargin"), 0, -1000, 1000);
  printer1TopMargin = s.ReadFloat(QStringLiteral("Printer1_TopMargin"), 0, -1000, 1000);
  printer2Name = s.ReadString(QStringLiteral("Printer2"), QStringLiteral("打印机 2"));
  printer2LeftMargin = s.ReadFloat(QStringLiteral("Printer2_LeftMargin"), 0, -1000, 1000);
  printer2TopMargin = s.ReadFloat(QStringLiteral("Printer2_TopMargin"), 0, -1000, 1000);
  showWizard = s.ReadBool(QStringLiteral("ShowWizard"), true);
  clipArtDirGubun = static_cast<int>(s.ReadInt(QStringLiteral("ClipArtDirGubun"), 0, 0, 3));
  clipArtDir = s.ReadString(QStringLiteral("ClipArtDir"), QString());
  clippingEnabled = s.ReadBool(QStringLiteral("ClippingEnabled"), true);
  clippingInner = s.ReadBool(QStringLiteral("ClippingInner"), true);
  clippingOuter = s.ReadBool(QStringLiteral("ClippingOuter"), true);
  imagePrintMode = static_cast<int>(s.ReadInt(QStringLiteral("ImagePrintMode"), 1, 0, 1));
  labelOutlineWidth = s.ReadFloat(QStringLiteral("LabelOutline_Width"), 0.1, 0, 10);
  // The upper bound 0xFFFFFFFF admits any 32-bit color value, and the result is then converted to
  // TColor.
  labelOutlineColor = static_cast<TColor>(
      s.ReadInt(QStringLiteral("LabelOutline_Color"), 12632256, 0, 0xFFFFFFFFLL));
  maxUndoLevel = static_cast<int>(s.ReadInt(QStringLiteral("MaxUndoLevel"), 100, 1, 10000, true));
  maxImageUndoLevel =
      static_cast<int>(s.ReadInt(QStringLiteral("MaxImageUndoLevel"), 50, 1, 999, true));
  defaultSheetComp = s.ReadString(QStringLiteral("DefaultSheetComp"), QString());
  defaultSheetType = s.ReadString(QStringLiteral("DefaultSheetType"), QString());
  defaultSheetCode = s.ReadString(QStringLiteral("DefaultSheetCode"), QString());
  // The three sheet strings are kept all-or-nothing. For example, if comp and type are stored but
  // code is empty, all three are cleared, so the next WriteOptions stores the cleared set.
  if (!HasDefaultSheet()) {
    defaultSheetComp.clear();
    defaultSheetType.clear();
    defaultSheetCode.clear();
  }
  defaultAddressPath = s.ReadString(QStringLiteral("DefaultAddressPath"), kDefaultAddressPath);
  defaultDataPath = s.ReadString(QStringLiteral("DefaultDataPath"), kDefaultDataPath);
  defaultDesignPath = s.ReadString(QStringLiteral("DefaultDesignPath"), kDefaultDesignPath);
  codePage = s.ReadString(QStringLiteral("CodePage"), QStringLiteral("GBK"));
  // Sync makes the "InstallBuild" and "HomePath" writes above reach storage even if nothing else
  // is ever written.
  s.Sync();
}

// When writePositionWindow is false, the stored position-window visibility and coordinates are
// left untouched and keep their last written values.
void AppSettings::WriteWindowState(SettingsStore& s, bool writePositionWindow) const {
  s.WriteBool(QStringLiteral("ShowBasicToolbar"), showBasicToolbar);
  s.WriteBool(QStringLiteral("ShowFontToolbar"), showFontToolbar);
  s.WriteBool(QStringLiteral("ShowDrawingToolbar"), showDrawingToolbar);
  s.WriteBool(QStringLiteral("ShowStatusline"), showStatusline);
  s.WriteBool(QStringLiteral("ShowRuler"), showRuler);
  s.WriteBool(QStringLiteral("ShowDataWindow"), showDataWindow);
  if (writePositionWindow) {
    s.WriteBool(QStringLiteral("ShowPositionWindow"), showPositionWindow);
    s.WriteInt(QStringLiteral("PositionWindowLeft"), positionWindowLeft);
    s.WriteInt(QStringLiteral("PositionWindowTop"), positionWindowTop);
  }
  s.Sync();
}

// Neither writer in this file saves the printer names, margins, active printer, wizard flag,
// clip-art settings or code page, so those keep whatever the store already holds.
void AppSettings::WriteOptions(SettingsStore& s) const {
  s.WriteBool(QStringLiteral("ClippingEnabled"), clippingEnabled);
  s.WriteBool(QStringLiteral("ClippingInner"), clippingInner);
  s.WriteBool(QStringLiteral("ClippingOuter"), clippingOuter);
  s.WriteInt(QStringLiteral("ImagePrintMode"), imagePrintMode);
  s.WriteFloat(QStringLiteral("LabelOutline_Width"), static_cast<double>(labelOutlineWidth));
  s.WriteInt(QStringLiteral("LabelOutline_Color"), labelOutlineColor);
  s.WriteInt(QStringLiteral("MaxUndoLevel"), maxUndoLevel);
  s.WriteInt(QStringLiteral("MaxImageUndoLevel"), maxImageUndoLevel);
  s.WriteString(QStringLiteral("DefaultSheetComp"), defaultSheetComp);
  s.WriteString(QStringLiteral("DefaultSheetType"), defaultSheetType);
  s.WriteString(QStringLiteral("DefaultSheetCode"), defaultSheetCode);
  s.WriteString(QStringLiteral("DefaultAddressPath"), defaultAddressPath);
  s.WriteString(QStringLiteral("DefaultDataPath"), defaultDataPath);
  s.WriteString(QStringLiteral("DefaultDesignPath"), defaultDesignPath);
  s.Sync();
}

// The comparison is exact and case-sensitive, so "printer1" or an empty string selects the second
// slot's margins.
Extended AppSettings::ActiveLeftMargin() const {
  return activePrinter == QLatin1String("Printer1") ? printer1LeftMargin : printer2LeftMargin;
}

Extended AppSettings::ActiveTopMargin() const {
  return activePrinter == QLatin1String("Printer1") ? printer1TopMargin : printer2TopMargin;
}

bool AppSettings::HasDefaultSheet() const {
  return !defaultSheetComp.isEmpty() && !defaultSheetType.isEmpty() && !defaultSheetCode.isEmpty();
}

// Case 2 appends "ClipArt" directly to homeFolder, so a homeFolder without a trailing separator
// runs into the name. Case 3 returns clipArtDir as stored, with no separator added.
QString AppSettings::ClipArtFolder(const QString& homeFolder) const {
  switch (clipArtDirGubun) {
    case 1: return WithSeparator(WithSeparator(clipArtDir) + QStringLiteral("ClipArt"));
    case 2: return WithSeparator(homeFolder + QStringLiteral("ClipArt"));
    case 3: return clipArtDir;
    // Read bounds the value to 0..3, so in practice this covers 0 and yields an empty path.
    default: return QString();
  }
}

}  // namespace ornis
