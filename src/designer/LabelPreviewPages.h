#pragma once
// A label run shown in a preview without recording it first: the preview
// asks for the pages it shows (and a few ahead) and the run records each
// from its start, so the first page of a run of any length shows at once
// and the preview holds only a few pages.
//
//   TPrintRunResult r = OpenPreviewPages(designer, preview, true, false);  // throws TPrintError
//   preview.LastPage();   // recorded now, the earlier pages are not
#include <memory>

#include "designer/LabelPrintRun.h"
#include "print/TdzPreview.h"

namespace ornis {

class TLabelPreviewPages : public TdzPageProvider {
 public:
  // Starts the run (see TLabelPrintRun); nothing is recorded yet.
  TLabelPreviewPages(TdzDesigner& designer, TdzPreview& preview, bool drawOutlines, bool applyPrinterMargins)
      : run_(designer, preview, drawOutlines, applyPrinterMargins) {}

  int PageCount() const override { return run_.PageCount(); }
  void RecordPage(TdzPreview& preview, int n) override;
  const TLabelPrintRun& Run() const { return run_; }

 private:
  TLabelPrintRun run_;
};

// Gives preview the pages of the designer's run on demand (the preview owns
// the run until it is cleared; the data table goes back to its record then)
// and shows the first page. The result counts every label of the run as
// printed; Problems holds those of the pages recorded so far.
TPrintRunResult OpenPreviewPages(TdzDesigner& designer, TdzPreview& preview, bool drawOutlines,
                                 bool applyPrinterMargins, int cacheSize = 8);

}  // namespace ornis
