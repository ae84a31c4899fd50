/*
 * Provides the picture properties dialog: a fixed 160 by 160 preview beside a 常规 tab with three
 * sizing choices and a change-picture button, and a JPEG tab of decoding options. values_ holds
 * the picture being edited. Choosing a size, changing the picture or altering a JPEG option each
 * updates values_ and redraws the preview through ImagePreviewRect, which places the picture for
 * the chosen size mode. The JPEG controls are enabled only while the picture is a JPEG, and their
 * settings are written into the picture itself. TQtImageDialogs::EditImage runs the dialog centred
 * on the main window and copies the result back on OK.
 */
#include "ui/dialogs/ImageInfoDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "objects/Image.h"
#include "objects/PictureImport.h"

namespace ornis {

QRect ImagePreviewRect(QSize panel, QSize picture, int sizeMode) {
  switch (sizeMode) {
    // Own size: placed at the top left at the picture's own size; paintEvent clips whatever falls
    // outside the panel.
    case smOwnSize: return QRect(QPoint(0, 0), picture);
    case smOwnProportions: {
      // The sizes are held in 64-bit integers so the cross multiplication below cannot overflow an
      // int for large pictures.
      const qint64 pw = picture.width(), ph = picture.height();
      // A picture with no area gives a null rect, which Show treats as a reason to keep its
      // previous rect.
      if (pw <= 0 || ph <= 0) return {};
      // Fits the height first; e.g. a 400x200 picture in a 160x160 panel gives w=320, which is too
      // wide, so it is refitted to width 160 and height 200*160/400=80, and both then shrink by 12
      // to 148x68.
      qint64 w = pw * panel.height() / ph, h = panel.height();
      if (panel.width() < w) {
        w = panel.width();
        h = ph * panel.width() / pw;
      }
      return QRect(0, 0, static_cast<int>(w) - 12, static_cast<int>(h) - 12);
    }
    // Any other mode, including the object-area choice, fills the whole panel.
    default: return QRect(QPoint(0, 0), panel);
  }
}

// The preview panel: the dialog's picture at the place the size group says.
class TdzImagePreview : public QWidget {
 public:
  explicit TdzImagePreview(QWidget* parent) : QWidget(parent) {
    setFixedSize(160, 160);
    setAutoFillBackground(true);
  }
  // Keeps the picture for paintEvent and works out where it goes for the given mode.
  void Show(const StoredPicture& picture, int sizeMode) {
    picture_ = picture;
    const QRect r = ImagePreviewRect(size(), picture.Size(), sizeMode);
    // With an empty picture the proportional case leaves the preview as it was.
    if (!(sizeMode == smOwnProportions && r.isNull())) rect_ = r;
    update();
  }
  QRect PictureRect() const { return rect_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // Clipping stops a picture shown at its own size from drawing past the panel.
    p.setClipRect(rect());
    if (!picture_.IsEmpty() && !rect_.isEmpty()) picture_.Draw(p, QRectF(rect_));
    p.setPen(palette().mid().color());
    // The border is inset by one pixel so its right and bottom edges fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  StoredPicture picture_;
  QRect rect_;
};

namespace {

QComboBox* List(const QStringList& items, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->addItems(items);
  return box;
}

}  // namespace

TfmImageInfo::TfmImageInfo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("图像注册信息"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  preview_ = new TdzImagePreview(this);

  auto* tabs = new QTabWidget(this);
  auto* general = new QWidget(tabs);
  auto* sizeBox = new QGroupBox(tr("调整大小"), general);
  auto* sizeLayout = new QVBoxLayout(sizeBox);
  // Button ids 0..2 follow the list order; the clicked id is stored as SizeMode and compared with
  // smOwnSize and smOwnProportions in ImagePreviewRect.
  sizeGroup_ = new QButtonGroup(this);
  const QStringList sizes = {tr("调整到原始大小"), tr("调整到原始比例"),
                             tr("调整到对象区域大小")};
  for (int i = 0; i < sizes.size(); ++i) {
    auto* radio = new QRadioButton(sizes[i], sizeBox);
    sizeGroup_->addButton(radio, i);
    sizeLayout->addWidget(radio);
  }
  change_ = new QPushButton(tr("更改图像..."), general);
  auto* generalLayout = new QVBoxLayout(general);
  generalLayout->addWidget(sizeBox);
  generalLayout->addWidget(change_, 0, Qt::AlignLeft);
  generalLayout->addStretch();
  tabs->addTab(general, tr("常规"));

  auto* jpeg = new QWidget(tabs);
  scale_ = List({QStringLiteral("1:1"), QStringLiteral("1:2"), QStringLiteral("1:4"), QStringLiteral("1:8")}, jpeg);
  pixelFormat_ = List({QStringLiteral("24 bit"), QStringLiteral("8 bit")}, jpeg);
  colourSpace_ = List({tr("彩色"), tr("黑白")}, jpeg);
  performance_ = List({tr("画质"), tr("速度")}, jpeg);
  progressive_ = new QCheckBox(tr("渐进 JPEG"), jpeg);
  auto* form = new QFormLayout(jpeg);
  form->addRow(tr("缩放比例:"), scale_);
  form->addRow(tr("像素位数:"), pixelFormat_);
  form->addRow(tr("颜色空间:"), colourSpace_);
  form->addRow(tr("性能:"), performance_);
  form->addRow(tr("渐进:"), progressive_);
  tabs->addTab(jpeg, QStringLiteral("JPEG"));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(preview_, 0, Qt::AlignTop);
  top->addWidget(tabs, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
  // The fixed size constraint holds the dialog at its layout's size, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The JPEG controls start disabled.
  for (QWidget* w : {static_cast<QWidget*>(scale_), static_cast<QWidget*>(pixelFormat_),
                     static_cast<QWidget*>(colourSpace_), static_cast<QWidget*>(performance_),
                     static_cast<QWidget*>(progressive_)})
    w->setEnabled(false);

  // A size click updates values_ at once and redraws the preview in the new mode.
  connect(sizeGroup_, &QButtonGroup::idClicked, this, [this](int id) {
    values_.SizeMode = id;
    preview_->Show(values_.Picture, id);
  });
  connect(change_, &QPushButton::clicked, this, &TfmImageInfo::ChoosePicture);
  for (QComboBox* box : {scale_, pixelFormat_, colourSpace_, performance_})
    connect(box, &QComboBox::activated, this, &TfmImageInfo::JpegControlChanged);
  connect(progressive_, &QCheckBox::clicked, this, &TfmImageInfo::JpegControlChanged);
}

void TfmImageInfo::SetValues(const TImageDialogValues& values, const QString& clipArtFolder) {
  values_ = values;
  clipArtFolder_ = clipArtFolder;
  // A picture that is not a JPEG loads default options into the controls.
  const TJpegOptions o = values.Picture.IsJpeg() ? values.Picture.JpegOptions() : TJpegOptions{};
  {
    // Blocked so that loading the controls does not trigger JpegControlChanged.
    const QSignalBlocker b1(scale_), b2(pixelFormat_), b3(colourSpace_), b4(performance_), b5(progressive_);
    scale_->setCurrentIndex(o.Scale);
    pixelFormat_->setCurrentIndex(o.PixelFormat);
    colourSpace_->setCurrentIndex(o.Grayscale ? 1 : 0);
    performance_->setCurrentIndex(o.Performance);
    progressive_->setChecked(o.ProgressiveDisplay);
    // A SizeMode with no matching button leaves the group as it was.
    if (QAbstractButton* b = sizeGroup_->button(values.SizeMode)) b->setChecked(true);
  }
  ApplyJpegEnabling();
  preview_->Show(values_.Picture, values_.SizeMode);
}

TImageDialogValues TfmImageInfo::Values() const {
  TImageDialogValues v = values_;
  // checkedId is -1 when no button is checked; in that case the stored mode is kept.
  v.SizeMode = sizeGroup_->checkedId() < 0 ? values_.SizeMode : sizeGroup_->checkedId();
  v.Jpeg = ControlOptions();
  return v;
}

TJpegOptions TfmImageInfo::ControlOptions() const {
  TJpegOptions o;
  // Indexes are held at 0 or above, since an empty combo returns -1.
  o.Scale = static_cast<std::uint8_t>(std::max(0, scale_->currentIndex()));
  o.PixelFormat = static_cast<std::uint8_t>(std::max(0, pixelFormat_->currentIndex()));
  o.Grayscale = colourSpace_->currentIndex() == 1;
  o.Performance = static_cast<std::uint8_t>(std::max(0, performance_->currentIndex()));
  o.ProgressiveDisplay = progressive_->isChecked();
  return o;
}

void TfmImageInfo::ApplyJpegEnabling() {
  const bool jpeg = values_.Picture.IsJpeg();
  for (QComboBox* box : {scale_, pixelFormat_, colourSpace_, performance_}) box->setEnabled(jpeg);
  // Progressive is offered only for a JPEG that is itself progressive.
  progressive_->setEnabled(jpeg && values_.Picture.IsProgressive());
}

void TfmImageInfo::ChoosePicture() {
  // The clip-art folder is the starting place only for clip-art images; otherwise an empty folder
  // is passed.
  const QString folder = values_.ClipArt ? clipArtFolder_ : QString();
  const QString file = UserPrompts().ChooseOpenFile(TDZImage::OpenPictureTitle(), ImportPictureFilter(), folder);
  // An empty name means the user cancelled, and nothing changes.
  if (!file.isEmpty()) ChangePicture(file);
}

bool TfmImageInfo::ChangePicture(const QString& fileName) {
  StoredPicture picture;
  try {
    // If the import throws, the error is shown and values_ and the preview stay as they were.
    picture = ImportPictureFile(fileName);
    // A newly imported JPEG takes the current control settings in place of its own.
    if (picture.IsJpeg()) picture.SetJpegOptions(ControlOptions());
  } catch (const PictureError& e) {
    UserPrompts().ShowError(e.Message());
    return false;
  }
  values_.Picture = picture;
  ApplyJpegEnabling();
  // Values().SizeMode reads the checked button and falls back to the stored mode.
  preview_->Show(values_.Picture, Values().SizeMode);
  return true;
}

void TfmImageInfo::JpegControlChanged() {
  if (values_.Picture.IsJpeg()) {
    try {
      // On failure the error is shown, and the controls are still re-enabled and the preview
      // redrawn from the picture as it now is.
      values_.Picture.SetJpegOptions(ControlOptions());
    } catch (const PictureError& e) {
      UserPrompts().ShowError(e.Message());
    }
  }
  ApplyJpegEnabling();
  preview_->Show(values_.Picture, Values().SizeMode);
}

QRect TfmImageInfo::PreviewRect() const { return preview_->PictureRect(); }

bool TQtImageDialogs::EditImage(const QString& caption, TImageDialogValues& values) {
  TfmImageInfo dialog(imageParent_);
  dialog.setWindowTitle(caption);
  dialog.SetValues(values, ClipArtFolder());
  if (imageParent_) {
    dialog.adjustSize();
    const QWidget* main = imageParent_->window();
    // Centres the size-adjusted dialog on the main window; without a parent, Qt places it.
    dialog.move(main->geometry().center() - dialog.rect().center());
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  // On cancel, values is left as it was given.
  values = dialog.Values();
  return true;
}

}  // namespace ornis
