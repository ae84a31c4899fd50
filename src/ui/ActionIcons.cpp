/*
 * Gives the main window's commands and submenus their pictures, looked up by object name in fixed
 * tables. InstallActionIcons walks three sources in turn: the command table, each image operation
 * (whose command name is built from its number) and, recursively, every menu reachable from the
 * menu bar. An entry with a theme name becomes ThemedIcon(theme, drawing); one without becomes
 * ProjectIcon(drawing). Actions and menus whose names match no entry are left untouched, and names
 * that match nothing in the window cost nothing. The function can only reach actions and menus
 * that already exist when it is called.
 */
#include "ui/ActionIcons.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "imaging/ImageOperation.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"

namespace ornis {

namespace {

// A command and its picture: the theme name of a standard command (null for
// the program's own commands) and the program's own drawing.
struct IconEntry {
  // Object name of the action or submenu to match; ImageOpIcon leaves it null because image
  // commands are named from the operation's number instead.
  const char* action;
  // Null means the program's own drawing is used through ProjectIcon and no theme is consulted.
  const char* theme;
  // Given by every table entry; a null drawing from ImageOpIcon tells InstallActionIcons to skip
  // that operation.
  const char* drawing;
};

// Several commands may share one picture, such as the three open commands all using document-open.
// An entry whose action the window does not have changes nothing, because findChildren then
// returns an empty list.
const IconEntry kCommandIcons[] = {
    // Drawing tools.
    {"DZNoSelectCmd", nullptr, "tool-select"},
    {"DZLabelCmd", nullptr, "tool-text"},
    {"DZMemoCmd", nullptr, "tool-memo"},
    {"DZLineCmd", nullptr, "tool-line"},
    {"DZArrowCmd", nullptr, "tool-arrow"},
    {"DZRectCmd", nullptr, "tool-rect"},
    {"DZCircleCmd", nullptr, "tool-ellipse"},
    {"DZBarcodeCmd", nullptr, "tool-barcode"},
    {"DZDataCmd", nullptr, "tool-data-field"},
    {"DZWordartCmd", nullptr, "tool-word-art"},
    {"DZClipartCmd", nullptr, "tool-clipart"},
    {"DZImageCmd", nullptr, "tool-image"},
    {"DZZipBarcodeCmd", nullptr, "tool-postal-barcode"},
    {"DZFxLabelCmd", nullptr, "tool-udf-text"},
    {"DZRoundRectCmd", nullptr, "tool-round-rect"},
    {"DZGradRectCmd", nullptr, "tool-gradient"},
    {"ContinuousDrawCmd", nullptr, "tool-continuous"},
    // File.
    {"FileNewCmd", "document-new", "document-new"},
    {"FileOpenCmd", "document-open", "document-open"},
    {"FileCloseCmd", "document-close", "document-close"},
    {"FileSaveCmd", "document-save", "document-save"},
    {"FileSaveAsCmd", "document-save-as", "document-save-as"},
    {"EditFileToClip", nullptr, "clip-file-open"},
    {"EditClipToFile", nullptr, "clip-file-save"},
    {"LandscapeCmd", nullptr, "page-landscape"},
    {"ChangeSheetCmd", nullptr, "sheet-change"},
    {"FileNewWorkCmd", nullptr, "wizard"},
    {"FilePrintRangeCmd", nullptr, "print-range"},
    {"FilePreviewCmd", "document-print-preview", "document-print-preview"},
    {"FilePrintCmd", "document-print", "document-print"},
    {"PrinterSetupCmd", "printer", "printer"},
    {"PrinterMarginCmd", nullptr, "printer-margins"},
    {"ConfigCmd", "preferences-system", "preferences-system"},
    {"ClipArtDirCmd", nullptr, "clipart-folder"},
    {"FileExitCmd", "application-exit", "application-exit"},
    // Edit.
    {"EditUndoCmd", "edit-undo", "edit-undo"},
    {"EditRedoCmd", "edit-redo", "edit-redo"},
    {"EditCutCmd", "edit-cut", "edit-cut"},
    {"EditCopyCmd", "edit-copy", "edit-copy"},
    {"EditPasteCmd", "edit-paste", "edit-paste"},
    {"EditDeleteCmd", "edit-delete", "edit-delete"},
    {"EditSelectAllCmd", "edit-select-all", "edit-select-all"},
    {"EditPropertyCmd", "document-properties", "document-properties"},
    // View.
    {"ZoomMinusCmd", "zoom-out", "zoom-out"},
    {"ZoomPlusCmd", "zoom-in", "zoom-in"},
    {"ZoomRealCmd", "zoom-original", "zoom-original"},
    // Format.
    {"FontCmd", "preferences-desktop-font", "preferences-desktop-font"},
    {"FontBoldCmd", "format-text-bold", "format-text-bold"},
    {"FontItalicCmd", "format-text-italic", "format-text-italic"},
    {"FontUnderlineCmd", "format-text-underline", "format-text-underline"},
    {"AlignmentLeftCmd", "format-justify-left", "format-justify-left"},
    {"AlignmentCenterCmd", "format-justify-center", "format-justify-center"},
    {"AlignmentRightCmd", "format-justify-right", "format-justify-right"},
    {"AlignTopCmd", nullptr, "text-valign-top"},
    {"AlignCenterCmd", nullptr, "text-valign-center"},
    {"AlignBottomCmd", nullptr, "text-valign-bottom"},
    {"AutoSizeCmd", nullptr, "auto-size"},
    {"NoFillCmd", nullptr, "no-fill"},
    {"BringToFrontCmd", "object-order-front", "object-order-front"},
    {"SendToBackCmd", "object-order-back", "object-order-back"},
    {"BindGroupCmd", "object-group", "object-group"},
    {"ReleaseGroupCmd", "object-ungroup", "object-ungroup"},
    {"LockCmd", "object-locked", "object-locked"},
    {"AlignObjHorzLeft", "align-horizontal-left", "align-horizontal-left"},
    {"AlignObjHorzCenter", "align-horizontal-center", "align-horizontal-center"},
    {"AlignObjHorzRight", "align-horizontal-right", "align-horizontal-right"},
    {"AlignObjHorzEqual", nullptr, "distribute-horizontal"},
    {"AlignObjVertTop", "align-vertical-top", "align-vertical-top"},
    {"AlignObjVertCenter", "align-vertical-center", "align-vertical-center"},
    {"AlignObjVertBottom", "align-vertical-bottom", "align-vertical-bottom"},
    {"AlignObjVertEqual", nullptr, "distribute-vertical"},
    {"FitToLabelCmd", nullptr, "fit-to-label"},
    {"CenterOnLabelCmd", nullptr, "center-on-label"},
    // Database.
    {"DataCurrentCmd", nullptr, "data-window"},
    {"AddressNewCmd", "address-book-new", "address-book-new"},
    {"AddressOpenCmd", "document-open", "document-open"},
    {"DataFileNewCmd", "document-new", "document-new"},
    {"DataFileOpenCmd", "document-open", "document-open"},
    {"DataCloseCmd", nullptr, "data-close"},
    {"DataSaveAsCmd", "document-save-as", "document-save-as"},
    {"DataExportCmd", "document-export", "document-export"},
    {"DataFirstCmd", "go-first", "go-first"},
    {"DataPrevCmd", "go-previous", "go-previous"},
    {"DataNextCmd", "go-next", "go-next"},
    {"DataLastCmd", "go-last", "go-last"},
    {"DataRandomCmd", "edit-find", "edit-find"},
    {"DataModifyCmd", nullptr, "data-structure"},
    {"DataCompactCmd", nullptr, "data-compact"},
    // Image.
    {"ImageEditCmd", nullptr, "image-edit"},
    {"ImageSaveCmd", nullptr, "image-save"},
    // Help.
    {"HelpContentsCmd", "help-contents", "help-contents"},
    {"HelpIndexCmd", nullptr, "help-index"},
    {"HomePageCmd", "go-home", "go-home"},
    {"MazeCmd", nullptr, "maze"},
    {"AboutCmd", "help-about", "help-about"},
    {"AboutQtCmd", "help-about", "help-about"},
};

// Submenus by their object names: the picture of what they hold.
const IconEntry kSubmenuIcons[] = {
    {"RecentDesignsMenu", "document-open-recent", "document-open-recent"},
    {"RecentAddressMenu", "document-open-recent", "document-open-recent"},
    {"RecentDataMenu", "document-open-recent", "document-open-recent"},
    {"RulerUnitMenu", nullptr, "ruler"},
    {"ZoomMenu", nullptr, "zoom-menu"},
    {"ObjectAlignMenu", "align-horizontal-left", "align-horizontal-left"},
    {"TextAlignMenu", "format-justify-left", "format-justify-left"},
};

// The image operations: geometry ones each have their own picture, the
// filters and colour changes share one per family.
IconEntry ImageOpIcon(TImageOp op) {
  // Every enumerator is listed and there is no default case, so the compiler can warn when an
  // operation is added without a picture. Related filters fall through to a shared picture; for
  // example Median, Despeckle and Oilify all end at image-blur.
  switch (op) {
    case TImageOp::FlipHorizontal: return {nullptr, "object-flip-horizontal", "object-flip-horizontal"};
    case TImageOp::FlipVertical: return {nullptr, "object-flip-vertical", "object-flip-vertical"};
    case TImageOp::Rotate90: return {nullptr, "object-rotate-right", "object-rotate-right"};
    case TImageOp::Rotate270: return {nullptr, "object-rotate-left", "object-rotate-left"};
    case TImageOp::Rotate180: return {nullptr, nullptr, "image-rotate-180"};
    case TImageOp::RotateAny: return {nullptr, nullptr, "image-rotate-any"};
    case TImageOp::Shear: return {nullptr, nullptr, "image-shear"};
    case TImageOp::Resize: return {nullptr, nullptr, "image-resize"};
    case TImageOp::AutoTrim:
    case TImageOp::CropToRegion: return {nullptr, nullptr, "image-crop"};
    case TImageOp::Posterize:
    case TImageOp::Mosaic: return {nullptr, nullptr, "image-mosaic"};
    case TImageOp::Average:
    case TImageOp::Median:
    case TImageOp::Despeckle:
    case TImageOp::Oilify: return {nullptr, nullptr, "image-blur"};
    case TImageOp::Sharpen: return {nullptr, nullptr, "image-sharpen"};
    case TImageOp::AddNoise: return {nullptr, nullptr, "image-noise"};
    case TImageOp::Emboss: return {nullptr, nullptr, "image-emboss"};
    case TImageOp::GradientFilter:
    case TImageOp::LaplacianFilter:
    case TImageOp::SobelFilter:
    case TImageOp::PrewittFilter:
    case TImageOp::ShiftDifferenceFilter:
    case TImageOp::LineSegmentFilter: return {nullptr, nullptr, "image-edges"};
    case TImageOp::GrayScale: return {nullptr, nullptr, "image-grayscale"};
    case TImageOp::ColorResolution:
    case TImageOp::Hue:
    case TImageOp::Saturation:
    case TImageOp::Fill: return {nullptr, nullptr, "image-colors"};
    case TImageOp::Brightness:
    case TImageOp::GammaCorrect: return {nullptr, nullptr, "image-brightness"};
    case TImageOp::Contrast:
    case TImageOp::HistoContrast: return {nullptr, nullptr, "image-contrast"};
    case TImageOp::HistoEqualize:
    case TImageOp::StretchIntensity:
    case TImageOp::IntensityDetect: return {nullptr, nullptr, "image-histogram"};
    case TImageOp::Invert: return {nullptr, nullptr, "image-invert"};
    case TImageOp::Solarize: return {nullptr, nullptr, "image-solarize"};
    case TImageOp::None: break;
  }
  // Reached for None and for any value outside the listed cases; the null drawing makes
  // InstallActionIcons skip that operation.
  return {nullptr, nullptr, nullptr};
}

// Called only with entries whose drawing is set, since the tables always fill it and
// InstallActionIcons filters ImageOpIcon results first.
QIcon IconOf(const IconEntry& e) {
  const QString drawing = QString::fromLatin1(e.drawing);
  return e.theme ? ThemedIcon(QString::fromLatin1(e.theme), drawing) : ProjectIcon(drawing);
}

// Every action of the window under that name (commands installed by other
// parts of the program, such as the maze entry, are not in its command list).
void SetIcon(const TfmMain& main, const QString& name, const IconEntry& e) {
  // The icon is built once and shared by every matching action.
  const QIcon icon = IconOf(e);
  // findChildren searches all descendants by object name. An action shown in both a menu and a
  // toolbar is one object, so it is set once; several actions with the same name each get the
  // icon.
  for (QAction* a : main.findChildren<QAction*>(name)) a->setIcon(icon);
}

// Depth first: each menu's own submenus are matched by object name, then searched in turn.
void SetSubmenuIcons(QMenu* menu) {
  for (QAction* a : menu->actions()) {
    QMenu* sub = a->menu();
    if (!sub) continue;
    for (const IconEntry& e : kSubmenuIcons)
      if (sub->objectName() == QLatin1String(e.action)) sub->setIcon(IconOf(e));
    // Recurses whether or not this submenu matched, so nested submenus such as those inside a
    // matched menu are still reached.
    SetSubmenuIcons(sub);
  }
}

}  // namespace

// Commands come first, then image operations, then submenus. Each step only sets icons on objects
// already present, so this must run after the window has built its actions and menus.
void InstallActionIcons(TfmMain& main) {
  for (const IconEntry& e : kCommandIcons)
    SetIcon(main, QString::fromLatin1(e.action), e);
  // The command name uses the operation's integer value, so an operation whose value is 5 looks up
  // the action "ImageOp5Cmd".
  for (TImageOp op : AllImageOps()) {
    const IconEntry e = ImageOpIcon(op);
    // Skips operations without a picture, which is None here, so their actions keep whatever icon
    // they had.
    if (!e.drawing) continue;
    SetIcon(main, QStringLiteral("ImageOp%1Cmd").arg(static_cast<int>(op)), e);
  }
  // Only menus hanging from the menu bar are walked; a menu reachable only from a toolbar or
  // context menu gets no submenu icons.
  for (QAction* a : main.menuBar()->actions())
    if (a->menu()) SetSubmenuIcons(a->menu());
}

}  // namespace ornis
