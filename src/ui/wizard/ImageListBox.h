#pragma once
// TdzImageListBox: an owner-drawn list box of fixed-height items that paints
// one picture per item (a picture file the owner names, or an image of an
// image list), or the item's text when there is none. The selected item has
// its own fill, frame and font.
#include <QListWidget>
#include <QPixmap>
#include <functional>
#include <vector>

#include "core/Color.h"

namespace ornis {

enum TBarStyle { tbsLowered, tbsRaised, tbsColor };
enum TImagePos { ipLeft, ipRight };

class TdzImageListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TdzImageListBox(QWidget* parent = nullptr);
  ~TdzImageListBox() override;

  // The image list the items may show (not owned; null: none).
  using TImageList = std::vector<QPixmap>;

  Qt::Alignment Alignment() const { return alignment_; }
  void SetAlignment(Qt::Alignment a);
  TColor BarColor() const { return barColor_; }
  void SetBarColor(TColor c);
  const QFont& BarFont() const { return barFont_; }
  QColor BarFontColor() const { return barFontColor_; }
  void SetBarFont(const QFont& font, const QColor& color);
  TBarStyle BarStyle() const { return barStyle_; }
  void SetBarStyle(TBarStyle s);
  TColor EvenColor() const { return evenColor_; }
  void SetEvenColor(TColor c);
  TColor OddColor() const { return oddColor_; }
  void SetOddColor(TColor c);
  bool OddEvenColors() const { return oddEvenColors_; }
  void SetOddEvenColors(bool v);
  const TImageList* Images() const { return images_; }
  void SetImages(const TImageList* images);
  TImagePos ImagePos() const { return imagePos_; }
  void SetImagePos(TImagePos p);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  int Offset() const { return offset_; }
  void SetOffset(int v);
  // The fill of the box and of unselected items.
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int h);

  // Asks for the image-list index of an item (-1: none).
  std::function<void(int itemIndex, int& idx)> OnGetImageIndex;
  // Asks for the picture file of an item (empty: none).
  std::function<void(int itemIndex, QString& fileName)> OnGetImageFile;
  // When set, paints an item instead of the box (index, rectangle, selected, focused).
  std::function<void(QPainter&, int, const QRect&, bool, bool)> OnDrawItem;

  // Paints one item as the box does (the delegate calls it).
  void PaintItem(QPainter& painter, int index, const QRect& rect, bool selected, bool focused) const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The item height from the fonts and the image list.
  void MeasureItemHeight();
  void RepaintSelected();

  Qt::Alignment alignment_ = Qt::AlignLeft;
  TColor barColor_ = 0x00D6E9D7;
  QFont barFont_;
  QColor barFontColor_ = Qt::red;
  TBarStyle barStyle_ = tbsLowered;
  TColor evenColor_ = 0x00E1E1E1;
  TColor oddColor_ = 0x00D1D1D1;
  bool oddEvenColors_ = false;
  const TImageList* images_ = nullptr;
  TImagePos imagePos_ = ipLeft;
  bool stretch_ = true;
  int offset_ = 3;
  TColor color_ = 0x00D6E9D7;
  int itemHeight_ = 20;
};

}  // namespace ornis
