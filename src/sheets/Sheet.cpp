/*
 * Stores each outline property in millimetres and then calls Changed, which runs OnChange only
 * when a callback is set; no setter compares the old and new values, so every call notifies a
 * listener.
 */
#include "sheets/Sheet.h"

namespace ornis {

TDZSheet::TDZSheet() = default;

void TDZSheet::Changed() {
  if (OnChange) OnChange();
}

// Converts from the ruler unit and keeps the stored other radius, so both radii pass through
// SetRoundMM.
void TDZSheet::SetRoundWidth(Extended v) { SetRoundMM(UnitToMM(v, Unit), roundHeight_); }
void TDZSheet::SetRoundHeight(Extended v) { SetRoundMM(roundWidth_, UnitToMM(v, Unit)); }

void TDZSheet::SetSizeMM(Extended width, Extended height) {
  width_ = width;
  height_ = height;
  Changed();
}

void TDZSheet::SetRoundMM(Extended roundWidth, Extended roundHeight) {
  roundWidth_ = roundWidth;
  roundHeight_ = roundHeight;
  Changed();
}

void TDZSheet::SetVisible(bool v) {
  visible_ = v;
  Changed();
}

void TDZSheet::SetStyle(TdzSheetStyle s) {
  style_ = s;
  Changed();
}

void TDZSheet::SetBrushColor(TColor c) {
  brush_.Color = c;
  Changed();
}

void TDZSheet::SetShadowColor(TColor c) {
  shadowColor_ = c;
  Changed();
}

void TDZSheet::SetPicture(const QImage& image) {
  picture_ = image;
  Changed();
}

}  // namespace ornis
