#pragma once
// Setting up a preview for a label print run: paper and orientation from
// the sheet, clipping from the settings, the outline and picture switches,
// the job title.
#include <QString>
#include <optional>

#include "print/PaperSize.h"

namespace ornis {

struct AppSettings;
class TdzDesigner;
class TdzPreview;

// The paper of a sheet code: "A4", "A5", "A6", "B4" and "B5" as written (B4
// and B5 are the JIS sizes), "LEGAL" and "LETTER" in any letter case; none
// for any other code (the preview keeps its paper).
std::optional<TdzPaperSize> PaperSizeForSheetCode(const QString& sheetCode);

// The preview window's status text: product name, " -", sheet code, " ",
// then "横向" (landscape) or "纵向" (portrait).
QString SheetStatusText(const TdzDesigner& designer);

// Prepares preview for a run of the designer: paper size and orientation,
// the clipping options (off when neither inner nor outer clipping is on),
// whether label outlines reach the paper (printCutLines), the picture print
// mode, and the title "Pavorin Design File [<file name>]".
void PreparePreview(const TdzDesigner& designer, TdzPreview& preview, const AppSettings& settings,
                    bool printCutLines, const QString& designFileName);

}  // namespace ornis
