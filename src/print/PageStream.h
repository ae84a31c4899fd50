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
//
// A stream made with threaded on draws the pages on a thread of its own
// while the run records the next ones: finished pages wait in a queue of a
// few pages (the run waits when it is full, so memory stays flat), and each
// is drawn by a preview that holds only that page with the settings of the
// recording one, so the output is the same whatever the timing. Pages with
// page tokens see the same page count as the unthreaded stream.
#include <QPainter>
#include <QPoint>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "print/TdzPreview.h"

class QPrinter;

namespace ornis {

class TdzPageStream : public TdzPageSink {
 public:
  // queueLength: the finished pages that may wait for the drawing thread.
  explicit TdzPageStream(bool threaded = false, int queueLength = 4);
  ~TdzPageStream() override;
  TdzPageStream(const TdzPageStream&) = delete;
  TdzPageStream& operator=(const TdzPageStream&) = delete;

  // Starts the print job with the preview's paper, orientation and title and
  // becomes the preview's page sink; false when the job cannot start.
  bool Begin(TdzPreview& preview, QPrinter& printer);
  void TakePage(const TdzPreview& preview, int n) override;
  bool AdoptsPages() const override { return threaded_; }
  void AdoptPage(const TdzPreview& preview, std::unique_ptr<TdzPage> page, int n) override;
  // Prints the page still being recorded, ends the job and leaves the
  // preview; false when a page could not be started or the job failed.
  bool Finish();
  // For a run that is given up: pages not yet drawn are dropped and the
  // drawing thread ends at once. The caller then aborts the printer and
  // calls Finish.
  void Abandon();

  int PagesPrinted() const { return printed_; }
  // True once a new printer page could not be started (the run may stop).
  bool Failed() const { return failed_; }
  bool Threaded() const { return threaded_; }
  // True while the drawing thread runs.
  bool Drawing() const { return worker_.joinable(); }

 private:
  struct Waiting {
    int number;
    std::unique_ptr<TdzPage> page;
  };
  void DrawOne(const TdzPreview& preview, int n);
  void DrawPages();
  void StopDrawing();

  TdzPreview* preview_ = nullptr;
  QPrinter* printer_ = nullptr;
  QPainter painter_;
  int dpi_ = 0;
  QPoint offset_;
  std::atomic<int> printed_ = 0;
  std::atomic<bool> failed_ = false;

  const bool threaded_;
  const std::size_t queueLength_;
  std::unique_ptr<TdzPreview> drawer_;  // draws the pages on the thread
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Waiting> queue_;
  bool closing_ = false;
  bool abandoned_ = false;
};

}  // namespace ornis
