#pragma once
// The about box "关于...": the product page ("Ornis Flex 6") with the product
// picture, the maker's home page and support links, the slogan and the
// copyright line, and the developer page ("Developer") with its credit link
// and hidden scrolling credits (see TCreditsGesture).
#include <QDialog>
#include <QLabel>
#include <functional>

#include "ui/about/CreditsGesture.h"

class QPushButton;
class QTabWidget;

namespace ornis {

class TCreditsPanel;

// The picture frame at the left of the box: a click on it shows the credits
// when the gesture armed them.
class TAboutPicture : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// The developer page: feeds every press and release to the gesture.
class TAboutDeveloperPage : public QWidget {
  Q_OBJECT

 public:
  explicit TAboutDeveloperPage(TCreditsGesture& gesture, QWidget* parent = nullptr)
      : QWidget(parent), gesture_(gesture) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TCreditsGesture& gesture_;
};

class TfmAbout : public QDialog {
  Q_OBJECT

 public:
  static const QString kHomePage;
  static const QString kSupportMail;

  // homePage: the address behind the home page link (kHomePage when empty).
  explicit TfmAbout(const QString& homePage = QString(), QWidget* parent = nullptr);
  ~TfmAbout() override;

  QTabWidget* Pages() const { return pages_; }
  QLabel* VersionLabel() const { return lbVersion_; }
  QLabel* HomePageLink() const { return lbHomePage_; }
  QLabel* SupportLink() const { return lbSupport_; }
  QWidget* DeveloperPage() const { return developerPage_; }
  TAboutPicture* PictureFrame() const { return picture_; }
  TCreditsPanel* Credits() const { return credits_; }
  const TCreditsGesture& Gesture() const { return gesture_; }
  QPushButton* CloseButton() const { return btClose_; }

  // Opens a link of the box: web and mail addresses only, through the desktop.
  std::function<bool(const QUrl&)> OpenUrl;

  // The product picture, drawn by the program.
  static QPixmap ProductPicture(const QSize& size);

 private:
  void LinkActivated(const QString& link);

  TCreditsGesture gesture_;
  QTabWidget* pages_ = nullptr;
  QLabel* lbVersion_ = nullptr;
  QLabel* lbHomePage_ = nullptr;
  QLabel* lbSupport_ = nullptr;
  QWidget* developerPage_ = nullptr;
  TAboutPicture* picture_ = nullptr;
  TCreditsPanel* credits_ = nullptr;
  QPushButton* btClose_ = nullptr;
};

}  // namespace ornis
