/*
 * Serves a label print run to a preview page by page: the preview calls RecordPage for each page
 * it needs, and the run first moves to that page's first label.
 */
#include "designer/LabelPreviewPages.h"

namespace ornis {

// Seek moves the data table and serial values to page n's first label, so pages can be recorded in
// any order.
void TLabelPreviewPages::RecordPage(TdzPreview&, int n) {
  run_.Seek(n);
  run_.RecordPage();
}

TPrintRunResult OpenPreviewPages(TdzDesigner& designer, TdzPreview& preview, bool drawOutlines,
                                 bool applyPrinterMargins, int cacheSize) {
  // A run still open in the preview gives the table back first.
  if (preview.PageProvider()) preview.Clear();
  auto pages = std::make_unique<TLabelPreviewPages>(designer, preview, drawOutlines, applyPrinterMargins);
  const TLabelPreviewPages* run = pages.get();
  preview.SetPageProvider(std::move(pages), cacheSize);
  preview.FirstPage();
  // The run is read through a pointer kept before the preview took ownership.
  TPrintRunResult result = run->Run().Result();
  result.LabelsPrinted = result.Total;
  result.Pages = preview.PageCount();
  return result;
}

}  // namespace ornis
