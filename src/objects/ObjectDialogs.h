#pragma once
// The property dialogs the objects open from Edit (2). The objects know
// only this interface; the user interface gives the design surface an
// implementation with real dialogs, and without one Edit (2) changes nothing.
#include <QString>

#include "core/PenBrush.h"

namespace ornis {

// What the text label dialog shows and gives back. Alignment and Layout are
// the radio indexes: 0 left, 1 centre, 2 right; 0 top, 1 centre, 2 bottom.
struct TLabelDialogValues {
  TFont Font;
  TColor Color = clWindow;
  int Alignment = 0;
  int Layout = 0;
  bool Transparent = true;
  bool AutoSize = true;
};

class TObjectDialogs {
 public:
  virtual ~TObjectDialogs() = default;
  // The text label dialog with the given caption; true when closed with OK
  // (values then hold what the user chose).
  virtual bool EditLabel(const QString& caption, TLabelDialogValues& values) = 0;
};

}  // namespace ornis
