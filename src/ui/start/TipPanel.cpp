/*
 * A widget that paints an optional picture scaled to its whole rectangle, with word-wrapped text
 * over it inside an 8-pixel margin. LoadPicture checks the file size and the header's image size
 * before it decodes anything. Each setter replaces its state and schedules a repaint.
 */
#include "ui/start/TipPanel.h"

#include <QImageReader>
#include <QPainter>

namespace ornis {

namespace {
// Tip pictures are small; anything larger is not read.
constexpr qint64 kMaxTipPictureBytes = 8 * 1024 * 1024;
constexpr int kMaxTipPictureSide = 4096;
}  // namespace

TTipPanel::TTipPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TipPanel"));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

bool TTipPanel::LoadPicture(const QString& path) {
  picture_ = QImage();
  if (!path.isEmpty()) {
    QImageReader reader(path);
    // The file's content decides the format, not its extension.
    reader.setDecideFormatFromContent(true);
    // size() reads only the header. It is invalid when no format is recognised, and then nothing
    // is decoded.
    const QSize size = reader.size();
    if (reader.device() && reader.device()->size() <= kMaxTipPictureBytes && size.isValid() &&
        size.width() <= kMaxTipPictureSide && size.height() <= kMaxTipPictureSide)
      picture_ = reader.read();
  }
  update();
  // A failed check or decode leaves the null image set above, so any earlier picture is gone.
  return !picture_.isNull();
}

void TTipPanel::ClearPicture() {
  picture_ = QImage();
  update();
}

void TTipPanel::SetText(const QString& text) {
  text_ = text;
  update();
}

void TTipPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!picture_.isNull()) p.drawImage(rect(), picture_);
  p.setPen(palette().color(QPalette::Text));
  p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text_);
}

}  // namespace ornis
