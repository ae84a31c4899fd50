#pragma once
// A text label and a memo. The memo prints nothing.
#include "objects/CustomLabel.h"

namespace ornis {

class TDZLabel : public TDZCustomLabel {
 public:
  explicit TDZLabel(TDZSurface* surface);
};

class TDZMemo : public TDZCustomLabel {
 public:
  explicit TDZMemo(TDZSurface* surface);
  void PrintTo(TdzPreview&, Extended, Extended, Extended, Extended) override {}
};

}  // namespace ornis
