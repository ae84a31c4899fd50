#pragma once
// Word art: a one-line text along a turned baseline or around a circle (the
// titles of round disc labels), with a flat or stepped 3-D shadow. The
// drawing itself is WordArtDrawing's, shared with the printed page.
#include <QRegion>

#include "objects/CustomLabel.h"
#include "objects/WordArtDialogs.h"
#include "objects/WordArtDrawing.h"

namespace ornis {

class TDZWordArt : public TDZCustomLabel {
 public:
  explicit TDZWordArt(TDZSurface* surface);

  // The properties in the order the design file stores them. Angle and
  // RotateAngle are brought into 0..359; a setter repaints only when the
  // value changes.
  TWordArtType WordartType() const { return static_cast<TWordArtType>(s_.WordartType); }
  void SetWordartType(TWordArtType v);
  std::int32_t Angle() const { return s_.Angle; }
  void SetAngle(std::int32_t v);
  std::int32_t RotateAngle() const { return s_.RotateAngle; }
  void SetRotateAngle(std::int32_t v);
  TArcDirection ArcDirection() const { return static_cast<TArcDirection>(s_.ArcDirection); }
  void SetArcDirection(TArcDirection v);
  bool ShowGuide() const { return showGuide_; }
  void SetShowGuide(bool v);
  bool ShowShadow() const { return s_.ShowShadow; }
  void SetShowShadow(bool v);
  TColor ShadowColor() const { return s_.ShadowColor; }
  void SetShadowColor(TColor v);
  std::int32_t ShadowAngle() const { return s_.ShadowAngle; }
  void SetShadowAngle(std::int32_t v);
  Extended ShadowDistance() const { return s_.ShadowDistance; }
  void SetShadowDistance(Extended v);
  bool Shadow3D() const { return s_.Shadow3D; }
  void SetShadow3D(bool v);
  TColor Shadow3DColor() const { return s_.Shadow3DColor; }
  void SetShadow3DColor(TColor v);
  std::int32_t Total3DStep() const { return s_.Total3DStep; }
  void SetTotal3DStep(std::int32_t v);

  // All settings but ShowGuide, as the page object carries them.
  const WordArtSettings& Settings() const { return s_; }

  // The size of a word art never follows its text: the auto-size flag is
  // kept only to be stored again (AutoSize() itself stays false).
  void SetAutoSize(bool value) override;
  bool StoredAutoSize() const { return storedAutoSize_; }

  // The hit region the object would have over the pixel rectangle bounds.
  QRegion HitRegion(const QRect& bounds) const;

  bool HitTest(int x, int y) const override;
  // Modes 1 and 2 open the property dialog; mode 1 returns true (a new word
  // art is kept), mode 2 false; other modes do nothing and return false.
  bool Edit(int mode) override;
  bool CopyStyle(const TDZGraphic& source, int flags) override;
  void PrintTo(TdzPreview& preview, Extended left, Extended top, Extended clipX, Extended clipY) override;
  bool InRect(const QRect& rect, bool partial) const override;
  void FitToLabel() override;
  void CenterOnLabel() override;
  void Paint(QPainter& painter) const override;
  void PaintFeedback(QPainter& painter, const QRect& rect) const override;

  // The drawing the surface paints into a client rectangle of size.
  WordArtDrawing ScreenDrawing(QSize size) const;

 private:
  void EditProperties();
  // The caption's width and the height of "M" in the zoomed font.
  QSize CaptionMeasure() const;

  WordArtSettings s_;
  bool showGuide_ = true;
  bool storedAutoSize_ = false;
};

}  // namespace ornis
