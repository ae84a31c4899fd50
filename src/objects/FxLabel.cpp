/*
 * Implements the UDF text's dialog edit, its caption and its printing with a running serial
 * number. An edit stores the dialog's numbers as whole numbers, restarts the run at the start
 * number and rebuilds the caption. Each PrintTo expands the tokens with the current number and
 * then steps it.
 */
#include "objects/FxLabel.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>

#include "core/Rounding.h"
#include "objects/DataDialogs.h"
#include "objects/DataText.h"
#include "objects/ObjectDialogs.h"
#include "objects/Surface.h"
#include "objects/UdfTokens.h"

namespace ornis {

namespace {

// A dialog value as a stored whole number (halves to even, kept in range).
std::int32_t WholeNumber(Extended v) {
  // NaN becomes 0, and other values are clamped into int32 range before rounding: 3e9 becomes
  // 2147483647 and 2.5 becomes 2.
  if (std::isnan(v)) return 0;
  const Extended r = std::nearbyint(std::clamp<Extended>(v, INT_MIN, INT_MAX));
  return static_cast<std::int32_t>(r);
}

}  // namespace

TDZFxLabel::TDZFxLabel(TDZSurface* surface) : TDZCustomLabel(surface) {
  SetObjectType(otFxLabel);
  SetKindCaption(KindCaptionOf(otFxLabel));
  InitCaption(QString());
}

void TDZFxLabel::UpdateCaption() { SetCaption(ExpandTokens(tokenStr_, startNo_)); }

bool TDZFxLabel::Edit(int mode) {
  TDataDialogs* dialogs = DataDialogsOf(Surface());
  if (!dialogs) return mode != 2;
  TFxLabelDialogValues v;
  v.Font = Font();
  v.Color = Color();
  v.Alignment = AlignmentIndex(Alignment());
  v.Layout = LayoutIndex(Layout());
  v.Transparent = Transparent();
  v.AutoSize = AutoSize();
  v.StartNo = startNo_;
  v.EndNo = endNo_;
  v.StepNo = stepNo_;
  v.TokenStr = tokenStr_;
  if (!dialogs->EditFxLabel(KindCaption() + QCoreApplication::translate("ObjectType", " 属性"), v)) return false;
  MarkModified();
  startNo_ = WholeNumber(v.StartNo);
  endNo_ = WholeNumber(v.EndNo);
  stepNo_ = WholeNumber(v.StepNo);
  tokenStr_ = v.TokenStr;
  currentNo_ = startNo_;
  // The caption is rebuilt before the settings are applied, because auto size fits the object to
  // its current text.
  UpdateCaption();
  ApplyTextDialogSettings(*this, {v.Alignment, v.Layout, v.Transparent, v.AutoSize, v.Color, v.Font});
  return true;
}

void TDZFxLabel::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  TDZCustomLabel::PrintTo(preview, left, top, clipX, clipY);
  RecordTextBox(*this, preview, ExpandTokens(tokenStr_, currentNo_), left, top, clipX, clipY);
  // Stepping after recording makes the first label show the start number: start 5 and step 3 print
  // 5, 8, 11.
  if (advanceOnPrint_) currentNo_ += stepNo_;
}

}  // namespace ornis
