/*
 * A list widget whose items are all painted by its own delegate at one fixed height. Each item
 * shows an image from a shared image list, a picture file, or the item's text. Callbacks supply
 * each row's image index and file name, and OnDrawItem, when set, replaces the painting entirely.
 * Setters ignore unchanged values and repaint the viewport or only the selected item. Changes to
 * the font, bar font or image list recompute the item height, which lays the items out again.
 */
#include "ui/wizard/ImageListBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPixmap>
#include <algorithm>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStyledItemDelegate>

namespace ornis {

namespace {

// Every item is painted by the box itself, at the box's fixed item height.
class TImageListDelegate : public QStyledItemDelegate {
 public:
  // The delegate is parented to the box, so it is destroyed with it.
  explicit TImageListDelegate(TdzImageListBox* box) : QStyledItemDelegate(box), box_(box) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.state & QStyle::State_HasFocus;
    // A set OnDrawItem takes over the whole item, including the selection bar and focus frame.
    if (box_->OnDrawItem) {
      box_->OnDrawItem(*painter, index.row(), option.rect, selected, focused);
      return;
    }
    box_->PaintItem(*painter, index.row(), option.rect, selected, focused);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // The width comes from the view and the height is the box's single item height, which matches
    // setUniformItemSizes.
    return QSize(option.rect.width(), box_->ItemHeight());
  }

 private:
  TdzImageListBox* box_;
};

int TextHeightOfH(const QFont& font) { return QFontMetrics(font).height(); }

}  // namespace

TdzImageListBox::TdzImageListBox(QWidget* parent) : QListWidget(parent) {
  barFont_ = font();
  // The bar font starts as the widget font at 8 points.
  barFont_.setPointSize(8);
  setItemDelegate(new TImageListDelegate(this));
  setUniformItemSizes(true);
  SetColor(0x00D6E9D7);
  // Assigned directly, so no relayout is done here.
  itemHeight_ = 20;
}

TdzImageListBox::~TdzImageListBox() = default;

void TdzImageListBox::SetAlignment(Qt::Alignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  viewport()->update();
}

void TdzImageListBox::SetBarColor(TColor c) {
  if (c == barColor_) return;
  barColor_ = c;
  // The bar colour shows only on selected items, so only they are repainted.
  RepaintSelected();
}

void TdzImageListBox::SetBarFont(const QFont& font, const QColor& color) {
  if (font == barFont_ && color == barFontColor_) return;
  barFont_ = font;
  barFontColor_ = color;
  // The bar font's text height takes part in the item height.
  MeasureItemHeight();
  RepaintSelected();
}

void TdzImageListBox::SetBarStyle(TBarStyle s) {
  if (s == barStyle_) return;
  barStyle_ = s;
  RepaintSelected();
}

void TdzImageListBox::SetEvenColor(TColor c) {
  if (c == evenColor_) return;
  evenColor_ = c;
  viewport()->update();
}

void TdzImageListBox::SetOddColor(TColor c) {
  if (c == oddColor_) return;
  oddColor_ = c;
  viewport()->update();
}

void TdzImageListBox::SetOddEvenColors(bool v) {
  if (v == oddEvenColors_) return;
  oddEvenColors_ = v;
  viewport()->update();
}

void TdzImageListBox::SetImages(const TImageList* images) {
  if (images == images_) return;
  images_ = images;
  MeasureItemHeight();
  viewport()->update();
}

void TdzImageListBox::SetImagePos(TImagePos p) {
  if (p == imagePos_) return;
  imagePos_ = p;
  // The position matters only when an image list is set.
  if (images_) viewport()->update();
}

void TdzImageListBox::SetStretch(bool v) {
  if (v == stretch_) return;
  stretch_ = v;
  viewport()->update();
}

void TdzImageListBox::SetOffset(int v) {
  // Example: 300 becomes 255 and -4 becomes 0.
  v = std::clamp(v, 0, 255);
  if (v == offset_) return;
  offset_ = v;
  viewport()->update();
}

void TdzImageListBox::SetColor(TColor c) {
  color_ = c;
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(c));
  setPalette(p);
  viewport()->update();
}

void TdzImageListBox::SetItemHeight(int h) {
  // Zero, negative and unchanged heights are ignored.
  if (h <= 0 || h == itemHeight_) return;
  itemHeight_ = h;
  // Fixed-height items: the view lays its items out again.
  doItemsLayout();
  viewport()->update();
}

void TdzImageListBox::changeEvent(QEvent* event) {
  QListWidget::changeEvent(event);
  // The base class handles the font change first, and then the item height is recomputed with the
  // new font.
  if (event->type() == QEvent::FontChange) MeasureItemHeight();
}

void TdzImageListBox::MeasureItemHeight() {
  int h = TextHeightOfH(font());
  // Only the first image is measured, on the assumption that all images share its height.
  if (images_ && !images_->empty()) h = std::max(h, images_->front().height());
  h = std::max(h, TextHeightOfH(barFont_));
  // Five pixels are added to the largest height. Example: text 16, image 24 and bar font 13 give
  // 29.
  if (h + 5 != itemHeight_) SetItemHeight(h + 5);
}

void TdzImageListBox::RepaintSelected() {
  const QList<QListWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return;
  // With several items selected the whole viewport is repainted, otherwise only the one item's
  // rectangle.
  if (selectionMode() != QAbstractItemView::SingleSelection && selected.size() > 1) {
    viewport()->update();
    return;
  }
  viewport()->update(visualItemRect(selected.front()));
}

void TdzImageListBox::PaintItem(QPainter& painter, int i, const QRect& itemRect, bool selected, bool focused) const {
  int idx = -1;
  // idx stays -1 unless there is both an image list and a callback, and then no image is drawn.
  if (images_ && OnGetImageIndex) OnGetImageIndex(i, idx);
  QString fn;
  if (OnGetImageFile) OnGetImageFile(i, fn);

  painter.save();
  QRect r = itemRect;
  TColor fill = color_;
  if (selected)
    fill = barColor_;
  else if (oddEvenColors_)
    fill = (i % 2) ? oddColor_ : evenColor_;
  painter.fillRect(r, ToQColor(fill));
  const QRect r0 = r;
  const QColor highlight = palette().color(QPalette::Light);
  const QColor shadow = palette().color(QPalette::Dark);
  if (!selected) {
    // Unselected content sits one pixel in. The tbsColor bar keeps the full rectangle.
    r.adjust(1, 1, -1, -1);
  } else if (barStyle_ == tbsColor) {
    painter.setPen(ToQColor(barColor_));
    painter.setBrush(ToQColor(barColor_));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
  } else {
    // A 3-D frame two pixels wide: light on the top and left when lowered.
    const QColor topLeft = barStyle_ == tbsLowered ? highlight : shadow;
    const QColor bottomRight = barStyle_ == tbsLowered ? shadow : highlight;
    for (int k = 0; k < 2; ++k) {
      const QRect f = r.adjusted(k, k, -k - 1, -k - 1);
      painter.setPen(topLeft);
      painter.drawLine(f.topLeft(), f.topRight());
      painter.drawLine(f.topLeft(), f.bottomLeft());
      painter.setPen(bottomRight);
      painter.drawLine(f.bottomLeft(), f.bottomRight());
      painter.drawLine(f.topRight(), f.bottomRight());
    }
    // The content starts inside the 2-pixel frame.
    r.adjust(2, 2, -2, -2);
  }

  if (images_) {
    if (idx >= 0 && idx < int(images_->size())) {
      const QPixmap& image = (*images_)[std::size_t(idx)];
      // The image is centred vertically in the content rectangle.
      const int top = r.top() + (r.bottom() - r.top()) / 2 - image.height() / 2;
      // The image sits offset_ pixels in from the left or the right edge.
      const int left = imagePos_ == ipLeft ? r.left() + offset_ : r.right() - offset_ - image.width();
      painter.drawPixmap(left, top, image);
    }
  } else if (!fn.isEmpty() && QFileInfo(fn).isFile()) {
    // The picture is read again for every painting: nothing is cached.
    const QImage picture(fn);
    // Selected items are inset one pixel less. Example: offset 4 gives 4 when unselected and 3
    // when selected.
    const int inset = selected ? offset_ - 1 : offset_;
    const QRect pr = r.adjusted(inset, inset, -inset, -inset);
    if (stretch_)
      painter.drawImage(pr, picture);
    else
      painter.drawImage(pr.topLeft(), picture);
  } else {
    // The bar font and its colour apply to selected or focused items.
    painter.setFont(selected || focused ? barFont_ : font());
    painter.setPen(selected || focused ? barFontColor_ : palette().color(QPalette::Text));
    const QListWidgetItem* it = item(i);
    painter.drawText(r, int(alignment_) | Qt::AlignVCenter | Qt::TextSingleLine, it ? it->text() : QString());
  }
  // The dotted frame surrounds the whole item, frame included, and only when it is both focused
  // and selected.
  if (focused && selected) {
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r0.adjusted(0, 0, -1, -1));
  }
  // Restoring the painter keeps this item's pen, brush and font from carrying over to the next
  // item.
  painter.restore();
}

}  // namespace ornis
