#pragma once
// The base of the text objects: caption, background colour, font,
// alignment, layout, word wrap and auto size.
#include <QFont>

#include "objects/Graphic.h"

namespace ornis {

enum TAlignment : std::uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
enum TTextLayout : std::uint8_t { tlTop = 0, tlCenter = 1, tlBottom = 2 };

class TDZCustomLabel : public TDZGraphic {
 public:
  explicit TDZCustomLabel(TDZSurface* surface);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& text);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  bool AutoSize() const { return autoSize_; }
  virtual void SetAutoSize(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout l);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  static constexpr bool ShowAccelChar = false;

  // The text to draw; by default the caption.
  virtual QString GetLabelText() const { return caption_; }

  // Sizes the object to its text (not while objects are being read).
  void AdjustBounds();

  // The font at the object's zoom: round(size * zoom / 100) points.
  int ZoomedFontSize() const;
  QFont ZoomedQFont() const;
  // Text drawing flags: alignment, word break, tabs expanded, '&' shown as is.
  int TextFlags() const;
  // Size in pixels of the text laid out with the zoomed font; an empty text
  // (or a lone "&") is measured as one blank. maxWidth bounds word wrap.
  QSize MeasureText(int maxWidth) const;

  bool CopyStyle(const TDZGraphic& source, int flags) override;
  void EndResize(int x, int y) override;
  bool ResizeBy(int dx, int dy) override;
  void FitToLabel() override;
  void Paint(QPainter& painter) const override;

 protected:
  // Sets the caption of a new object: no auto size, no repaint, no Modified.
  void InitCaption(const QString& text) { caption_ = text; }
  // Draws the text into rect (surface pixels) with the zoomed font.
  void DrawLabelText(QPainter& painter, const QRect& rect) const;
  void PaintFrameMarks(QPainter& painter, const QRect& rect) const;

 private:
  void TextChanged();
  QString caption_;
  TColor color_ = clWindow;
  TFont font_;
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  bool transparent_ = true;
  TTextLayout layout_ = tlTop;
  bool wordWrap_ = false;
};

}  // namespace ornis
