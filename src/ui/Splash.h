#pragma once
#include <QWidget>

namespace ornis {

// The borderless start-up window, shown while the program starts.
class TfmSplash : public QWidget {
 public:
  explicit TfmSplash(const QString& version);
  QString VersionText() const { return versionText_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString versionText_;
};

}  // namespace ornis
