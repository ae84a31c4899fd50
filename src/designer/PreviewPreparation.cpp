/*
 * Maps a sheet code to a preview paper size, builds the preview's status text, and copies
 * orientation, clipping, outline and picture settings onto a preview before a run records pages
 * into it; an unknown sheet code leaves the preview's paper as it was.
 */
#include "designer/PreviewPreparation.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/AppSettings.h"
#include "designer/Designer.h"
#include "print/TdzPreview.h"

namespace ornis {

std::optional<TdzPaperSize> PaperSizeForSheetCode(const QString& sheetCode) {
  if (sheetCode == QLatin1String("A4")) return TdzPaperSize::A4;
  if (sheetCode == QLatin1String("A5")) return TdzPaperSize::A5;
  if (sheetCode == QLatin1String("A6")) return TdzPaperSize::A6;
  if (sheetCode == QLatin1String("B4")) return TdzPaperSize::B4;
  if (sheetCode == QLatin1String("B5")) return TdzPaperSize::B5;
  // Only the two named sizes ignore case: "Letter" maps to Letter, but "a4" matches nothing and
  // returns none.
  const QString upper = sheetCode.toUpper();
  if (upper == QLatin1String("LEGAL")) return TdzPaperSize::Legal;
  if (upper == QLatin1String("LETTER")) return TdzPaperSize::Letter;
  return std::nullopt;
}

QString SheetStatusText(const TdzDesigner& designer) {
  // The code follows " -" with no space between them, so sheet code A4 in portrait gives the label
  // name, " -A4 ", then the portrait word.
  return designer.Sheet().LabelName + QStringLiteral(" -") + designer.SheetInfo().SheetCode + QLatin1Char(' ') +
         (designer.Landscape() ? QCoreApplication::translate("PreviewPreparation", "横向") : QCoreApplication::translate("PreviewPreparation", "纵向"));
}

void PreparePreview(const TdzDesigner& designer, TdzPreview& preview, const AppSettings& settings,
                    bool printCutLines, const QString& designFileName) {
  if (const auto paper = PaperSizeForSheetCode(designer.SheetInfo().SheetCode)) preview.SetPaperSize(*paper);
  preview.SetOrientation(designer.Landscape() ? dzLandscape : dzPortrait);
  // Barcodes and metafile pictures are vector pictures here, which every
  // output clips exactly; clipping therefore stays on for them.
  preview.ClippingEnabled = settings.clippingEnabled;
  preview.ClippingInner = settings.clippingInner;
  preview.ClippingOuter = settings.clippingOuter;
  // Applied after the plain copy, so clipping switched on with neither side chosen still ends up
  // off.
  if (!settings.clippingInner && !settings.clippingOuter) preview.ClippingEnabled = false;
  preview.PrintLabelLayout = printCutLines;
  preview.ImagePrintMode = settings.imagePrintMode;
  // QFileInfo::fileName drops the folders, so "/jobs/tags.lbl" gives a title ending "[tags.lbl]".
  preview.Title = QStringLiteral("Pavorin Design File [") + QFileInfo(designFileName).fileName() + QLatin1Char(']');
}

}  // namespace ornis
