#pragma once
// Page header and footer of the preview, drawn on every page (screen and
// printer) between the margins.
#include <QPainter>
#include <QString>
#include <functional>

#include "core/Extended.h"
#include "print/PageStyle.h"

namespace ornis {

class TdzPreview;

class TdzHeaderFooter {
 public:
  virtual ~TdzHeaderFooter() = default;

  std::int32_t Alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
  const QString& Caption() const { return caption_; }
  const TdzFont& Font() const { return font_; }
  const TdzPen& Pen() const { return pen_; }
  bool ShowLine() const { return showLine_; }
  bool Visible() const { return visible_; }

  // Every change refreshes the owner's page view.
  void SetAlignment(std::int32_t value);
  void SetCaption(const QString& value);
  void SetFont(const TdzFont& value);
  void SetPen(const TdzPen& value);
  void SetShowLine(bool value);
  void SetVisible(bool value);

  // Draws the caption (tokens resolved for page) and its rule on a device
  // canvas of dpi dots per inch whose origin lies offset from the paper's
  // corner.
  virtual void Draw(QPainter& canvas, int dpi, const TdzPreview& preview, int page, QPoint offset) const = 0;

  std::function<void()> OnChange;

 protected:
  TdzHeaderFooter();
  // Left and right margin lines in device pixels, the caption's x for the
  // alignment, and the font and pen set up for dpi.
  struct Placement {
    int L = 0;
    int R = 0;
    int TextX = 0;
    int SpaceHeight = 0;
    int Ascent = 0;
  };
  Placement Prepare(QPainter& canvas, int dpi, const TdzPreview& preview, const QString& text,
                    QPoint offset) const;

 private:
  void Changed();

  std::int32_t alignment_ = 0;
  QString caption_;
  TdzFont font_;
  TdzPen pen_;
  bool showLine_ = true;
  bool visible_ = true;
};

// Caption at the top margin, its rule one space-height below it.
class TdzHeader : public TdzHeaderFooter {
 public:
  void Draw(QPainter& canvas, int dpi, const TdzPreview& preview, int page, QPoint offset) const override;
};

// Caption one space-height above the bottom margin, its rule at the
// caption's top.
class TdzFooter : public TdzHeaderFooter {
 public:
  void Draw(QPainter& canvas, int dpi, const TdzPreview& preview, int page, QPoint offset) const override;
};

}  // namespace ornis
