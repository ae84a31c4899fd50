#pragma once
// Every persistent value of the program, read once at start in a fixed order.
#include <QString>

#include "core/Color.h"
#include "core/Extended.h"

namespace ornis {

class SettingsStore;

inline const QString kDocumentsToken = QStringLiteral("我的文档");
inline const QString kDefaultAddressPath = QStringLiteral("我的文档\\Pavorin\\Address");
inline const QString kDefaultDataPath = QStringLiteral("我的文档\\Pavorin\\Data");
inline const QString kDefaultDesignPath = QStringLiteral("我的文档\\Pavorin\\Design");

struct AppSettings {
  QString installBuild;
  // True when this start wrote "InstallBuild": the program's first start
  // for this user.
  bool firstStart = false;
  QString homePath;
  bool showBasicToolbar = true;
  bool showFontToolbar = true;
  bool showDrawingToolbar = true;
  bool showStatusline = true;
  bool showRuler = true;
  bool showDataWindow = true;
  bool showPositionWindow = true;
  int positionWindowLeft = -999;
  int positionWindowTop = -999;
  QString activePrinter = QStringLiteral("Printer1");
  QString printer1Name = QStringLiteral("打印机 1");
  Extended printer1LeftMargin = 0;
  Extended printer1TopMargin = 0;
  QString printer2Name = QStringLiteral("打印机 2");
  Extended printer2LeftMargin = 0;
  Extended printer2TopMargin = 0;
  bool showWizard = true;
  int clipArtDirGubun = 0;
  QString clipArtDir;
  bool clippingEnabled = true;
  bool clippingInner = true;
  bool clippingOuter = true;
  int imagePrintMode = 1;
  Extended labelOutlineWidth = 0.1L;
  TColor labelOutlineColor = 12632256;
  int maxUndoLevel = 100;
  int maxImageUndoLevel = 50;
  QString defaultSheetComp;
  QString defaultSheetType;
  QString defaultSheetCode;
  QString defaultAddressPath = kDefaultAddressPath;
  QString defaultDataPath = kDefaultDataPath;
  QString defaultDesignPath = kDefaultDesignPath;
  QString codePage = QStringLiteral("GBK");

  // Reads every value in order; missing values are written with their default
  // first. homeFolder and version are the values of "HomePath" and "InstallBuild".
  void Read(SettingsStore& store, const QString& homeFolder, const QString& version);

  // The values the main window writes on close.
  void WriteWindowState(SettingsStore& store, bool writePositionWindow) const;
  // The values the options dialog writes on OK.
  void WriteOptions(SettingsStore& store) const;

  // The margins of the active printer slot ("Printer1" selects the first,
  // anything else the second).
  Extended ActiveLeftMargin() const;
  Extended ActiveTopMargin() const;
  // All three default-sheet strings, or none when any one is empty.
  bool HasDefaultSheet() const;
  // The clip-art folder by "ClipArtDirGubun" (0 none, 1 disc, 2 beside the
  // program, 3 a chosen folder as stored).
  QString ClipArtFolder(const QString& homeFolder) const;
};

}  // namespace ornis
