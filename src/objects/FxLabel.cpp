#include "objects/FxLabel.h"

#include <climits>
#include <cmath>

#include "core/Rounding.h"
#include "objects/DataDialogs.h"
#include "objects/ObjectDialogs.h"
#include "objects/Surface.h"
#include "objects/UdfTokens.h"
#include "print/TdzCanvas.h"
#include "print/TdzPreview.h"

namespace ornis {

namespace {

// A dialog value as a stored whole number (halves to even, kept in range).
std::int32_t WholeNumber(Extended v) {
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
  v.Alignment = Alignment() == taCenter ? 1 : Alignment() == taRightJustify ? 2 : 0;
  v.Layout = Layout() == tlCenter ? 1 : Layout() == tlBottom ? 2 : 0;
  v.Transparent = Transparent();
  v.AutoSize = AutoSize();
  v.StartNo = startNo_;
  v.EndNo = endNo_;
  v.StepNo = stepNo_;
  v.TokenStr = tokenStr_;
  if (!dialogs->EditFxLabel(KindCaption() + QStringLiteral(" 属性"), v)) return false;
  MarkModified();
  startNo_ = WholeNumber(v.StartNo);
  endNo_ = WholeNumber(v.EndNo);
  stepNo_ = WholeNumber(v.StepNo);
  tokenStr_ = v.TokenStr;
  currentNo_ = startNo_;
  UpdateCaption();
  SetAlignment(v.Alignment == 1 ? taCenter : v.Alignment == 2 ? taRightJustify : taLeftJustify);
  SetLayout(v.Layout == 1 ? tlCenter : v.Layout == 2 ? tlBottom : tlTop);
  SetTransparent(v.Transparent);
  SetAutoSize(v.AutoSize);
  SetWordWrap(!v.AutoSize);
  SetColor(v.Color);
  SetFont(v.Font);
  AdjustBounds();
  Invalidate();
  if (Surface()) Surface()->UpdateHandles(this);
  return true;
}

void TDZFxLabel::PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) {
  TDZCustomLabel::PrintTo(preview, left, top, clipX, clipY);
  const PrintClips clips = Surface() ? BuildPrintClips(*Surface(), left, top, clipX, clipY) : PrintClips{};
  TdzCanvas& canvas = preview.Canvas();
  canvas.Brush = TdzBrush{Color(), Transparent() ? bsClear : bsSolid};
  canvas.Font = TdzFont{Font().Color, Font().Name, Font().Size, Font().Style};
  canvas.TextRect(ExpandTokens(tokenStr_, currentNo_), Alignment(), Layout(), WordWrap(), ucMillimetres,
                  left + LeftMM(), top + TopMM(), left + LeftMM() + WidthMM(), top + TopMM() + HeightMM(),
                  clips.Outer, clips.Inner);
  if (advanceOnPrint_) currentNo_ += stepNo_;
}

}  // namespace ornis
