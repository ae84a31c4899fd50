#pragma once
// Prints a label run while it is recorded: attached to a preview as its page
// sink, it draws every finished page on the printer (or into the PDF file)
// at once and the preview drops it, so a run of any length holds one page
// of page objects. The pages are drawn exactly as TdzPreview::PrintPages
// draws them (printer resolution and offsets, clipping, label layout left
// out unless PrintLabelLayout, header and footer), once each: the preview's
// PrintCopies does not apply.
//
//   QPrinter printer(QPrinter::HighResolution);
//   preview.SetUpPdf(printer, path);              // or a CUPS printer
//   TdzPageStream stream;
//   if (!stream.Begin(preview, printer)) ...;     // preview prepared first
//   designer.PrintToPreview(preview, ...);        // pages go out as they fill
//   const bool ok = stream.Finish();              // the last page, job ended
#include <QPainter>
#include <QPoint>

#include "print/TdzPreview.h"

class QPrinter;

namespace ornis {

class TdzPageStream : public TdzPageSink {
 public:
  TdzPageStream() = default;
  ~TdzPageStream() override;
  TdzPageStream(const TdzPageStream&) = delete;
  TdzPageStream& operator=(const TdzPageStream&) = delete;

  // Starts the print job with the preview's paper, orientation and title and
  // becomes the preview's page sink; false when the job cannot start.
  bool Begin(TdzPreview& preview, QPrinter& printer);
  void TakePage(const TdzPreview& preview, int n) override;
  // Prints the page still being recorded, ends the job and leaves the
  // preview; false when a page could not be started or the job failed.
  bool Finish();

  int PagesPrinted() const { return printed_; }
  // True once a new printer page could not be started (the run may stop).
  bool Failed() const { return failed_; }

 private:
  TdzPreview* preview_ = nullptr;
  QPrinter* printer_ = nullptr;
  QPainter painter_;
  int dpi_ = 0;
  QPoint offset_;
  int printed_ = 0;
  bool failed_ = false;
};

}  // namespace ornis
