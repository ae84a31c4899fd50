#pragma once
// Test doubles for the label print engine: a data table in memory, a probe
// object that records a filled rectangle and notes where and with what it
// was printed, and a progress window that can ask to stop.
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

#include "designer/Designer.h"
#include "objects/SerialNumbered.h"
#include "print/TdzPreview.h"

namespace ornis::test {

class FakeDataSet : public TPrintDataSet {
 public:
  explicit FakeDataSet(QStringList records) : records_(std::move(records)) {}

  bool active = true;
  int disabled = 0;  // DisableControls calls not yet enabled again
  int moves = 0;     // Next and MoveBy calls

  QString Current() const { return current_ < records_.size() ? records_.at(current_) : QStringLiteral("<eof>"); }
  int CurrentIndex() const { return current_; }
  void SetCurrent(int index) { current_ = index; }

  bool Active() const override { return active; }
  bool IsEmpty() const override { return records_.isEmpty(); }
  int RecordCount() const override { return static_cast<int>(records_.size()); }
  void First() override { current_ = 0; }
  void Next() override {
    ++moves;
    if (current_ < records_.size()) ++current_;
  }
  void MoveBy(int distance) override {
    ++moves;
    current_ = std::clamp(current_ + distance, 0, std::max(0, static_cast<int>(records_.size()) - 1));
  }
  TPrintBookmark GetBookmark() const override { return {current_ + 1, true}; }
  void GotoBookmark(const TPrintBookmark& b) override {
    if (b.Valid) current_ = static_cast<int>(b.Key) - 1;
  }
  void FreeBookmark(TPrintBookmark& b) override { b = TPrintBookmark(); }
  void DisableControls() override { ++disabled; }
  void EnableControls() override { --disabled; }

 private:
  QStringList records_;
  int current_ = 0;
};

// One PrintTo of a probe.
struct ProbeHit {
  int probe = 0;
  int page = 0;
  Extended left = 0, top = 0, clipX = 0, clipY = 0;
  QString record;
  int serial = 0;
  std::size_t objectIndex = 0;  // place of its page object on the page
};

struct ProbeLog {
  std::vector<ProbeHit> hits;
  // Throws from PrintTo at this hit number (1-based; 0 never).
  int failAt = 0;
};

// Records a black rectangle over its box (brush solid, pen clear) with the
// label's clip descriptors, and a serial value that advances like the data
// text's and the barcode's.
class Probe : public TDZGraphic, public TSerialNumbered {
 public:
  Probe(TDZSurface* surface, ProbeLog& log, int id, const FakeDataSet* data = nullptr)
      : TDZGraphic(surface), log_(log), id_(id), data_(data) {}

  int StartNo = 1, StepNo = 1, CurrentNo = 1;

  void BeginPrint() override { CurrentNo = StartNo; }
  void AdvanceSerial() override { CurrentNo += StepNo; }
  bool AdvanceOnPrint() const override { return advanceOnPrint_; }
  void SetAdvanceOnPrint(bool value) override { advanceOnPrint_ = value; }

  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override {
    if (log_.failAt > 0 && static_cast<int>(log_.hits.size()) + 1 == log_.failAt)
      throw std::runtime_error("probe failure");
    const PrintClips clips = BuildPrintClips(*Surface(), left, top, clipX, clipY);
    preview.Canvas().Brush = TdzBrush{clBlack, bsSolid};
    preview.Canvas().Pen = TdzPen{clBlack, psClear, 1};
    const auto& page = preview.Page(preview.RecordingPageNumber());
    ProbeHit hit{id_, preview.RecordingPageNumber(), left, top, clipX, clipY,
                 data_ ? data_->Current() : QString(), CurrentNo, page.Objects.size()};
    preview.Canvas().Rectangle(ucMillimetres, left + LeftMM(), top + TopMM(), left + LeftMM() + WidthMM(),
                               top + TopMM() + HeightMM(), clips.Outer, clips.Inner);
    log_.hits.push_back(hit);
    if (advanceOnPrint_) CurrentNo += StepNo;
  }

 private:
  ProbeLog& log_;
  int id_;
  const FakeDataSet* data_;
  bool advanceOnPrint_ = true;
};

struct ProgressLog {
  struct Report {
    int page, label, total;
    bool operator==(const Report&) const = default;
  };
  std::vector<Report> reports;
  int windows = 0;       // progress windows made
  int alive = 0;         // progress windows not yet freed
  int stopAfter = 0;     // asks to stop at this report (1-based; 0 never)
};

class FakeProgress : public TPrintProgress {
 public:
  explicit FakeProgress(ProgressLog& log) : log_(log) {
    ++log_.windows;
    ++log_.alive;
  }
  ~FakeProgress() override { --log_.alive; }
  void ShowProgress(int page, int label, int total) override { log_.reports.push_back({page, label, total}); }
  bool StopRequested() const override {
    return log_.stopAfter > 0 && static_cast<int>(log_.reports.size()) >= log_.stopAfter;
  }

 private:
  ProgressLog& log_;
};

inline TPrintProgressFactory FakeProgressFactory(ProgressLog& log) {
  return [&log] { return std::make_unique<FakeProgress>(log); };
}

}  // namespace ornis::test
