#pragma once
// The image dialog of images and clip art: the size mode, another picture
// ("更改图像..."), the five JPEG options, and a preview of the dialog's copy
// of the picture.
#include <QDialog>
#include <functional>

#include "objects/ImageDialogs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;

namespace ornis {

// Where the preview panel shows a picture of size picture: at its own size
// from the top-left corner (mode 0), at the largest size of its proportions
// that fits the panel less 12 pixels each way (mode 1; an empty rectangle
// for an empty picture, which leaves the preview as it was), or over the
// whole panel (mode 2).
QRect ImagePreviewRect(QSize panel, QSize picture, int sizeMode);

class TdzImagePreview;

class TfmImageInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TfmImageInfo(QWidget* parent = nullptr);

  // Fills the controls; the JPEG controls are enabled for a JPEG only.
  void SetValues(const TImageDialogValues& values, const QString& clipArtFolder = QString());
  TImageDialogValues Values() const;

  // "更改图像..." after the file was chosen: loads it into the preview's
  // picture (a picture that cannot be read is reported and changes nothing)
  // and gives a JPEG the five controls' options.
  bool ChangePicture(const QString& fileName);

  // Controls, for tests.
  QButtonGroup* SizeGroup() const { return sizeGroup_; }
  QComboBox* ScaleList() const { return scale_; }
  QComboBox* PixelFormatList() const { return pixelFormat_; }
  QComboBox* ColourSpaceList() const { return colourSpace_; }
  QComboBox* PerformanceList() const { return performance_; }
  QCheckBox* ProgressiveBox() const { return progressive_; }
  QRect PreviewRect() const;

 private:
  void ChoosePicture();
  void JpegControlChanged();
  void ApplyJpegEnabling();
  TJpegOptions ControlOptions() const;

  TImageDialogValues values_;
  QString clipArtFolder_;
  TdzImagePreview* preview_;
  QButtonGroup* sizeGroup_;
  QPushButton* change_;
  QComboBox *scale_, *pixelFormat_, *colourSpace_, *performance_;
  QCheckBox* progressive_;
};

// The image dialog as a real window over a parent. The application's
// object dialogs derive from this as well, so that images find it.
class TQtImageDialogs : public TImageDialogs {
 public:
  // clipArtFolder gives the surface's clip-art folder when asked.
  TQtImageDialogs(QWidget* parent, std::function<QString()> clipArtFolder)
      : imageParent_(parent), clipArtFolder_(std::move(clipArtFolder)) {}
  QString ClipArtFolder() const override { return clipArtFolder_ ? clipArtFolder_() : QString(); }
  bool EditImage(const QString& caption, TImageDialogValues& values) override;

 private:
  QWidget* imageParent_;
  std::function<QString()> clipArtFolder_;
};

}  // namespace ornis
