/*
 * Drives a label print run page by page into a preview and draws a sheet's label outlines or
 * pictures. RunPrintToPreview builds a TLabelPrintRun and loops RecordPage, asking the progress
 * window after each full page whether to stop. The designer's PrintToPreview and DrawLabelLayout
 * forward to the two free functions.
 */
#include "designer/PrintEngine.h"

#include <algorithm>
#include <memory>

#include "core/Rounding.h"
#include "core/Units.h"
#include "designer/Designer.h"
#include "designer/LabelPrintRun.h"
#include "print/TdzPreview.h"

namespace ornis {

TPrintRunResult RunPrintToPreview(TdzDesigner& designer, TdzPreview& preview, bool drawOutlines,
                                  bool singlePage, bool applyPrinterMargins) {
  TPrintRunResult result;
  {
    // Built before Clear, so a data run whose constructor throws leaves the preview's pages
    // untouched.
    TLabelPrintRun run(designer, preview, drawOutlines, applyPrinterMargins);
    preview.Clear();
    std::unique_ptr<TPrintProgress> progress =
        designer.PrintSettings.ProgressFactory ? designer.PrintSettings.ProgressFactory() : nullptr;
    bool stopped = false;
    // RecordPage is true only while labels remain, so NewPage never leaves an empty last page and
    // the last page is not reported to progress.
    while (run.RecordPage()) {
      // The loop ends after the first page, and Stopped is set only if labels were left over.
      if (singlePage) {
        stopped = true;
        break;
      }
      if (progress) {
        progress->ShowProgress(preview.PageNumber(), run.Result().LabelsPrinted, run.Total());
        if (progress->StopRequested()) {
          stopped = true;
          break;
        }
      }
      preview.NewPage();
    }
    // Copied inside the scope, because the run's destructor puts the data table back on its former
    // record before the page view is refreshed.
    result = run.Result();
    result.Stopped = stopped;
  }
  // A normal end (also a stop): show the pages from the first.
  preview.UpdatePageView();
  preview.FirstPage();
  result.Pages = preview.PageCount();
  return result;
}

void RecordLabelLayout(const TdzDesigner& designer, TdzPreview& preview, Extended ox, Extended oy) {
  const TdzSheetInfo& s = designer.SheetInfo();
  const TDZSheet& outline = designer.Sheet();
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush = TdzBrush{clBlack, bsClear};
  // Millimetres to screen pixels, at least 1: at 96 ppi a 0.3 mm outline gives about 1.13, so 1
  // pixel; 0.1 mm rounds to 0 and is raised to 1.
  const int penPixels = RoundHalfEven(static_cast<Extended>(ScreenPPI()) / 25.4L * designer.LabelOutlineWidth);
  canvas.Pen = TdzPen{designer.LabelOutlineColor, psSolid, std::max(penPixels, 1)};
  canvas.PenWidthMM = designer.LabelOutlineWidth;

  const Extended w = outline.WidthMM();
  const Extended h = outline.HeightMM();
  const bool landscape = designer.Landscape();
  // Corner ellipses of the label and of the hole turn with the label.
  const Extended cornerW = 2 * (landscape ? s.RoundHeight : s.RoundWidth);
  const Extended cornerH = 2 * (landscape ? s.RoundWidth : s.RoundHeight);
  const Extended holeCornerW = 2 * (landscape ? s.HoleRoundHeight : s.HoleRoundWidth);
  const Extended holeCornerH = 2 * (landscape ? s.HoleRoundWidth : s.HoleRoundHeight);
  TdzPicture picture;
  if (s.LabelStyle == stImage && !outline.Picture().isNull()) picture = TdzPicture::FromBitmap(outline.Picture());

  // Here LabelRows counts labels across and LabelCols labels down, as in ClampedStartLabel; in
  // landscape the column index is reversed and the top and right margins stand in for the left and
  // top.
  for (int r = 0; r < s.LabelCols; ++r) {
    for (int i = 0; i < s.LabelRows; ++i) {
      Extended left, top;
      if (!landscape) {
        const int c = i;
        left = w * c + (ox + s.LeftMargin) + c * s.DistRows;
        top = h * r + (oy + s.TopMargin) + r * s.DistCols;
      } else {
        const int c = s.LabelRows - 1 - i;
        left = w * r + (oy + s.TopMargin) + r * s.DistCols;
        top = h * c + (s.RightMargin - ox) + c * s.DistRows;
      }
      switch (s.LabelStyle) {
        case stRectangle:
          canvas.RoundRect(ucMillimetres, 1, left, top, left + w, top + h, cornerW, cornerH);
          break;
        case stEllipse: canvas.Ellipse(ucMillimetres, 1, left, top, left + w, top + h); break;
        case stImage:
          if (!picture.IsEmpty()) canvas.StretchDraw(picture, ucMillimetres, 1, left, top, left + w, top + h);
          continue;  // a picture label has no hole drawn
      }
      Extended x1, y1, x2, y2;
      if (!landscape) {
        x1 = left + s.HoleLeft;
        y1 = top + s.HoleTop;
        x2 = left + s.HoleLeft + s.HoleWidth;
        y2 = top + s.HoleTop + s.HoleHeight;
      } else {
        x1 = left + s.HoleTop;
        // In landscape the hole turns with the label: HoleTop is measured from the label's left,
        // HoleLeft up from its bottom edge, and HoleWidth becomes the hole's height.
        y1 = top + h - s.HoleLeft - s.HoleWidth;
        x2 = left + s.HoleTop + s.HoleHeight;
        y2 = top + h - s.HoleLeft;
      }
      if (s.HoleStyle == hsRectangle)
        canvas.RoundRect(ucMillimetres, 1, x1, y1, x2, y2, holeCornerW, holeCornerH);
      else if (s.HoleStyle == hsEllipse)
        canvas.Ellipse(ucMillimetres, 1, x1, y1, x2, y2);
    }
  }
}

TPrintRunResult TdzDesigner::PrintToPreview(TdzPreview& preview, bool drawOutlines, bool singlePage,
                                            bool applyPrinterMargins) {
  return RunPrintToPreview(*this, preview, drawOutlines, singlePage, applyPrinterMargins);
}

void TdzDesigner::DrawLabelLayout(TdzPreview& preview, Extended ox, Extended oy) const {
  RecordLabelLayout(*this, preview, ox, oy);
}

}  // namespace ornis
