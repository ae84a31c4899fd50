/*
 * Starts a print job through the preview and becomes its page sink. Each finished page then
 * reaches TakePage, which draws it at once on the recording thread, or, when threaded, AdoptPage,
 * which queues it for DrawPages on the worker. Both paths draw through DrawOne, where one failed
 * page start stops all later drawing. Finish drains and joins the worker before ending the job.
 */
#include "print/PageStream.h"

#include <QPrinter>
#include <algorithm>

namespace ornis {

TdzPageStream::TdzPageStream(bool threaded, int queueLength)
    : threaded_(threaded), queueLength_(static_cast<std::size_t>(std::max(queueLength, 1))) {}

TdzPageStream::~TdzPageStream() {
  // A job left unfinished (an error unwound the run) still ends cleanly.
  if (preview_) Finish();
  // After Finish the worker is already joined, so this returns at once.
  StopDrawing();
}

bool TdzPageStream::Begin(TdzPreview& preview, QPrinter& printer) {
  if (preview_) return false;
  if (!preview.BeginPrintJob(printer, painter_, dpi_, offset_)) return false;
  preview_ = &preview;
  printer_ = &printer;
  printed_ = 0;
  failed_ = false;
  if (threaded_) {
    drawer_ = std::make_unique<TdzPreview>();
    drawer_->CopyDrawingSettings(preview);
    closing_ = false;
    abandoned_ = false;
    worker_ = std::thread([this] { DrawPages(); });
  }
  preview.SetPageSink(this);
  return true;
}

void TdzPageStream::DrawOne(const TdzPreview& preview, int n) {
  if (failed_) return;
  // Every page after the first needs a new printer page.
  if (printed_ > 0 && !printer_->newPage()) {
    failed_ = true;
    return;
  }
  preview.DrawPage(painter_, n, dpi_, offset_, true);
  ++printed_;
}

void TdzPageStream::TakePage(const TdzPreview& preview, int n) { DrawOne(preview, n); }

void TdzPageStream::AdoptPage(const TdzPreview&, std::unique_ptr<TdzPage> page, int n) {
  std::unique_lock lock(mutex_);
  // Waits while the queue is full, or until the run is abandoned or the worker has stopped.
  changed_.wait(lock, [this] { return queue_.size() < queueLength_ || abandoned_ || !worker_.joinable(); });
  if (abandoned_ || !worker_.joinable()) return;  // dropped
  queue_.push_back(Waiting{n, std::move(page)});
  changed_.notify_all();
}

void TdzPageStream::DrawPages() {
  for (;;) {
    Waiting next;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !queue_.empty() || closing_; });
      // The queue is empty here only when closing_ is set, so every queued page is drawn before
      // the loop ends.
      if (queue_.empty()) break;
      next = std::move(queue_.front());
      queue_.pop_front();
      // Wakes an AdoptPage that is waiting on a full queue.
      changed_.notify_all();
    }
    // After a failure, pages are still taken off the queue so the run is not blocked, but they are
    // not drawn.
    if (failed_) continue;
    try {
      drawer_->HoldPage(std::move(next.page), next.number);
      DrawOne(*drawer_, next.number);
    } catch (...) {
      failed_ = true;
    }
  }
  // The job ends on this thread: the fonts the file embeds at its end belong
  // to the thread that drew the text.
  painter_.end();
}

void TdzPageStream::StopDrawing() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    changed_.notify_all();
  }
  worker_.join();
  drawer_.reset();
}

void TdzPageStream::Abandon() {
  {
    std::lock_guard lock(mutex_);
    abandoned_ = true;
    queue_.clear();
    changed_.notify_all();
  }
  StopDrawing();
}

bool TdzPageStream::Finish() {
  if (!preview_) return false;
  // Runs before StopDrawing so that the last page is queued and drawn before the worker closes.
  preview_->FlushPages();
  StopDrawing();
  preview_->SetPageSink(nullptr);
  TdzPreview& preview = *preview_;
  preview_ = nullptr;
  return preview.EndPrintJob(*printer_, painter_, !failed_);
}

}  // namespace ornis
