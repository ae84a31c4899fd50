/*
 * Builds a modal parameter dialog for one image operation from that operation's parameter table
 * row. It shows a before and after preview computed on a reduced copy of the picture. Each control
 * writes its value into values_, through ValueChanged or, for the colour button, directly, and
 * then restarts a single-shot timer. When the timer fires, RefreshPreview runs the supplied
 * preview function on small_ with the current values. For Resize, the two sizes can be linked to
 * the picture's proportions and are scaled by smallScale_ before previewing, and Values() gives
 * the final values after the dialog closes.
 */
#include "ui/image/ImageParamDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>


namespace ornis {

namespace {

// Both preview labels are at least this size on each side, and any picture or result larger than
// this on either side is shrunk to fit, keeping its aspect ratio.
constexpr int kPreviewSide = 220;

// Converts to 32-bit ARGB before making the pixmap that the preview labels show.
QPixmap Framed(const QImage& img) {
  QImage shown = img.convertToFormat(QImage::Format_ARGB32);
  return QPixmap::fromImage(shown);
}

// Shows colour c on the button as a 32 by 14 filled icon plus its hex name in capitals, for
// example #FF8000.
void SetSwatch(QPushButton* b, QRgb c) {
  QPixmap p(32, 14);
  p.fill(QColor::fromRgb(c));
  b->setIcon(QIcon(p));
  b->setText(QColor::fromRgb(c).name().toUpper());
}

}  // namespace

TImageParamDialog::TImageParamDialog(QWidget* parent, TImageOp op, const QImage& picture, const TOpParams& initial,
                                     PreviewFunction preview)
    : QDialog(parent), op_(op), values_(ClampParams(op, initial)), pictureSize_(picture.size()),
      preview_(std::move(preview)) {
  setObjectName(QStringLiteral("ImageParamDialog"));
  setWindowTitle(ImageOpCaption(op));
  // A small copy for the preview; resize previews at the reduced scale.
  if (!picture.isNull()) {
    small_ = picture.width() > kPreviewSide || picture.height() > kPreviewSide
                 ? picture.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                 : picture;
    // Ratio of preview width to picture width: an 880 by 440 picture shrinks to 220 by 110, giving
    // 0.25. It stays 1 when the picture is already small enough or is null.
    smallScale_ = static_cast<double>(small_.width()) / picture.width();
  }
  auto* form = new QFormLayout;
  // slot counts entries of values_. Number, Choice and Flag each take the next one, while the
  // Colour button takes none and edits values_.colour, so slot can fall behind the index in
  // controls_.
  int slot = 0;
  for (const TParamDef& d : ImageOpParams(op)) {
    QWidget* control = nullptr;
    const int s = slot;
    switch (d.kind) {
      case TParamKind::Number: {
        auto* spin = new QSpinBox(this);
        spin->setRange(d.minimum, d.maximum);
        spin->setSingleStep(d.smallStep);
        spin->setValue(values_[s]);
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(d.minimum, d.maximum);
        slider->setSingleStep(d.smallStep);
        slider->setPageStep(d.largeStep);
        slider->setValue(values_[s]);
        slider->setMinimumWidth(180);
        // Blocking the slider while it follows the spin box stops its valueChanged from calling
        // spin->setValue again. A slider move reaches ValueChanged through the spin box below, so
        // each change is reported once.
        connect(spin, &QSpinBox::valueChanged, this, [this, s, slider](int v) {
          const QSignalBlocker block(slider);
          slider->setValue(v);
          ValueChanged(s, v);
        });
        connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
        auto* row = new QHBoxLayout;
        row->addWidget(slider, 1);
        row->addWidget(spin);
        form->addRow(d.caption, row);
        control = spin;
        ++slot;
        break;
      }
      case TParamKind::Choice: {
        auto* box = new QComboBox(this);
        box->addItems(d.choices);
        // The stored value of a Choice is the selected item's index.
        box->setCurrentIndex(values_[s]);
        connect(box, &QComboBox::currentIndexChanged, this, [this, s](int v) { ValueChanged(s, v); });
        form->addRow(d.caption, box);
        control = box;
        ++slot;
        break;
      }
      case TParamKind::Flag: {
        auto* check = new QCheckBox(d.caption, this);
        check->setChecked(values_[s] != 0);
        // Flags are stored as 1 or 0.
        connect(check, &QCheckBox::toggled, this, [this, s](bool on) { ValueChanged(s, on ? 1 : 0); });
        form->addRow(QString(), check);
        control = check;
        ++slot;
        break;
      }
      case TParamKind::Colour: {
        auto* button = new QPushButton(this);
        SetSwatch(button, values_.colour);
        connect(button, &QPushButton::clicked, this, [this, button]() {
          const QColor c = QColorDialog::getColor(QColor::fromRgb(values_.colour), this);
          // An invalid colour means the colour dialog was cancelled, so the old colour stays.
          if (!c.isValid()) return;
          values_.colour = c.rgb();
          SetSwatch(button, values_.colour);
          SchedulePreview();
        });
        form->addRow(d.caption, button);
        control = button;
        break;
      }
    }
    controls_.push_back(control);
  }
  // Only Resize gets the proportion box, checked by default. For every other operation keep_ stays
  // null, which ValueChanged tests.
  if (op == TImageOp::Resize) {
    keep_ = new QCheckBox(tr("保持比例"), this);
    keep_->setChecked(true);
    form->addRow(QString(), keep_);
  }

  before_ = new QLabel(this);
  after_ = new QLabel(this);
  after_->setObjectName(QStringLiteral("PreviewAfter"));
  for (QLabel* l : {before_, after_}) {
    l->setMinimumSize(kPreviewSide, kPreviewSide);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::StyledPanel);
  }
  before_->setPixmap(Framed(small_));
  auto* previews = new QHBoxLayout;
  auto* beforeBox = new QVBoxLayout;
  beforeBox->addWidget(new QLabel(tr("原图"), this));
  beforeBox->addWidget(before_);
  auto* afterBox = new QVBoxLayout;
  afterBox->addWidget(new QLabel(tr("预览"), this));
  afterBox->addWidget(after_);
  previews->addLayout(beforeBox);
  previews->addLayout(afterBox);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(previews);
  layout->addLayout(form);
  layout->addWidget(buttons);

  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  // Each change restarts this single-shot timer, so a burst of changes such as a slider drag
  // produces one preview 60 ms after the last of them.
  timer_->setInterval(60);
  connect(timer_, &QTimer::timeout, this, &TImageParamDialog::RefreshPreview);
  // Fills the after label at once, so the dialog opens with a preview instead of waiting for the
  // timer.
  RefreshPreview();
}

void TImageParamDialog::ValueChanged(int slot, int value) {
  values_.values[static_cast<size_t>(slot)] = value;
  // For Resize, slot 0 is the width and slot 1 the height, and the other side follows the changed
  // one by the picture's ratio. For an 800 by 600 picture, typing width 400 gives height
  // lround(400 * 0.75) = 300, and a side never drops below 1. Both sides must be positive for the
  // ratio to be used.
  if (op_ == TImageOp::Resize && keep_ && keep_->isChecked() && !linking_ && pictureSize_.width() > 0 &&
      pictureSize_.height() > 0) {
    // The other side follows the picture's proportions.
    linking_ = true;
    const int other = 1 - slot;
    const double ratio = slot == 0 ? static_cast<double>(pictureSize_.height()) / pictureSize_.width()
                                   : static_cast<double>(pictureSize_.width()) / pictureSize_.height();
    const int v = std::max(1, static_cast<int>(std::lround(value * ratio)));
    // Setting the other spin box re-enters ValueChanged, which stores that side and schedules the
    // preview. linking_ stops that call from recomputing this side.
    if (auto* spin = qobject_cast<QSpinBox*>(controls_[static_cast<size_t>(other)])) spin->setValue(v);
    linking_ = false;
  }
  SchedulePreview();
}

void TImageParamDialog::SchedulePreview() { timer_->start(); }

void TImageParamDialog::RefreshPreview() {
  // Without a picture or a preview function, the after label stays empty.
  if (small_.isNull() || !preview_) return;
  TOpParams p = values_;
  if (op_ == TImageOp::Resize) {
    // The sizes are scaled to the preview copy, so a resize to 400 by 200 with smallScale_ 0.25 is
    // previewed at 100 by 50. Each side is at least 1.
    p.values[0] = std::max(1, static_cast<int>(std::lround(p[0] * smallScale_)));
    p.values[1] = std::max(1, static_cast<int>(std::lround(p[1] * smallScale_)));
  }
  QImage result;
  try {
    // Only ImageOpError is caught, and its message takes the place of the preview. Any other
    // exception leaves this method.
    result = preview_(small_, p);
  } catch (const ImageOpError& e) {
    after_->setPixmap({});
    after_->setText(e.Message());
    return;
  }
  // A result larger than the preview area, as from an enlarging resize, is shrunk to fit it.
  if (result.width() > kPreviewSide || result.height() > kPreviewSide)
    result = result.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  after_->setPixmap(Framed(result));
}

}  // namespace ornis
