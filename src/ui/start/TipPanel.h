#pragma once
// The start screen's tip panel: a picture stretched over the whole panel
// with the tip text drawn on top of it (transparent).
#include <QImage>
#include <QString>
#include <QWidget>

namespace ornis {

class TTipPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TTipPanel(QWidget* parent = nullptr);

  // Loads the picture file; a missing, unreadable or oversized file clears
  // the picture. False when there is no picture afterwards.
  bool LoadPicture(const QString& path);
  void ClearPicture();
  void SetText(const QString& text);

  const QImage& Picture() const { return picture_; }
  const QString& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QString text_;
};

}  // namespace ornis
