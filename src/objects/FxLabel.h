#pragma once
// TDZFxLabel, the UDF text: a text with tokens for a serial number, today's
// date and the current time (UdfTokens.h). The surface shows the text
// expanded with the first serial number at the moment it was last edited or
// read; every printed label expands it again with the running serial number
// and the moment it is printed.
#include <cstdint>

#include "objects/CustomLabel.h"
#include "objects/SerialNumbered.h"

namespace ornis {

class TDZFxLabel : public TDZCustomLabel, public TSerialNumbered {
 public:
  explicit TDZFxLabel(TDZSurface* surface);

  const QString& TokenStr() const { return tokenStr_; }
  void SetTokenStr(const QString& text) { tokenStr_ = text; }
  std::int32_t StartNo() const { return startNo_; }
  void SetStartNo(std::int32_t v) { startNo_ = v; }
  std::int32_t EndNo() const { return endNo_; }  // kept and stored, used by nothing
  void SetEndNo(std::int32_t v) { endNo_ = v; }
  std::int32_t StepNo() const { return stepNo_; }
  void SetStepNo(std::int32_t v) { stepNo_ = v; }
  // The serial number of the running print. It is wider than the stored
  // start and step, so that a long run goes on past 2147483647 instead of
  // wrapping round to negative numbers.
  std::int64_t CurrentNo() const { return currentNo_; }

  // The caption: TokenStr expanded with StartNo, now.
  void UpdateCaption();

  // TSerialNumbered
  void AdvanceSerial() override { currentNo_ += stepNo_; }
  bool AdvanceOnPrint() const override { return advanceOnPrint_; }
  void SetAdvanceOnPrint(bool value) override { advanceOnPrint_ = value; }

  // The UDF dialog; true on OK, false on Cancel (a new UDF text is then
  // discarded). Without dialogs a new one keeps its defaults and a property
  // edit changes nothing.
  bool Edit(int mode) override;
  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override;
  void BeginPrint() override { currentNo_ = startNo_; }

 private:
  QString tokenStr_;
  std::int32_t startNo_ = 1, endNo_ = 0, stepNo_ = 1;
  std::int64_t currentNo_ = 1;
  bool advanceOnPrint_ = true;
};

}  // namespace ornis
