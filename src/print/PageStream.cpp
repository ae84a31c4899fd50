#include "print/PageStream.h"

#include <QPrinter>

namespace ornis {

TdzPageStream::~TdzPageStream() {
  // A job left unfinished (an error unwound the run) still ends cleanly.
  if (preview_) Finish();
}

bool TdzPageStream::Begin(TdzPreview& preview, QPrinter& printer) {
  if (preview_) return false;
  if (!preview.BeginPrintJob(printer, painter_, dpi_, offset_)) return false;
  preview_ = &preview;
  printer_ = &printer;
  printed_ = 0;
  failed_ = false;
  preview.SetPageSink(this);
  return true;
}

void TdzPageStream::TakePage(const TdzPreview& preview, int n) {
  if (failed_) return;
  if (printed_ > 0 && !printer_->newPage()) {
    failed_ = true;
    return;
  }
  preview.DrawPage(painter_, n, dpi_, offset_, true);
  ++printed_;
}

bool TdzPageStream::Finish() {
  if (!preview_) return false;
  preview_->FlushPages();
  preview_->SetPageSink(nullptr);
  TdzPreview& preview = *preview_;
  preview_ = nullptr;
  return preview.EndPrintJob(*printer_, painter_, !failed_);
}

}  // namespace ornis
