// The about box: its pages and version, the links it hands to the desktop,
// and the gesture that arms the hidden credits.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include "ui/about/About.h"
#include "ui/about/CreditsPanel.h"

namespace ornis {
namespace {

// Checks a freshly built about box: two tabs with the first one selected, a version label built by
// joining the literal "Build: " to the compile-time ORNIS_VERSION_STRING macro, and a credits
// panel placed at a fixed rectangle but hidden until armed.
TEST(AboutBox, PagesVersionAndSize) {
  TfmAbout about;
  EXPECT_EQ(about.windowTitle(), QStringLiteral("关于..."));
  EXPECT_EQ(about.size(), QSize(440, 310));
  ASSERT_EQ(about.Pages()->count(), 2);
  EXPECT_EQ(about.Pages()->tabText(0), QStringLiteral("Ornis Flex 6"));
  EXPECT_EQ(about.Pages()->tabText(1), QStringLiteral("Developer"));
  EXPECT_EQ(about.Pages()->currentIndex(), 0);
  EXPECT_EQ(about.VersionLabel()->text(), QStringLiteral("Build: " ORNIS_VERSION_STRING));
  EXPECT_EQ(about.Credits()->geometry(), QRect(18, 101, 220, 100));
  // isVisibleTo(&about) asks whether the panel would show once the box is shown, so the check
  // holds even though the box itself is never shown in this test.
  EXPECT_FALSE(about.Credits()->isVisibleTo(&about));
}

TEST(AboutBox, OnlyWebAndMailLinksReachTheDesktop) {
  TfmAbout about(QStringLiteral("https://example.org/home"));
  std::vector<QUrl> opened;
  // Replacing OpenUrl records each link instead of opening it, and returning true reports success
  // to the caller.
  about.OpenUrl = [&](const QUrl& url) {
    opened.push_back(url);
    return true;
  };
  EXPECT_TRUE(about.HomePageLink()->text().contains(QStringLiteral("https://example.org/home")));
  // Five links are activated in order, and only the https and mailto ones are expected to reach
  // OpenUrl, so the file, javascript and ftp schemes must be dropped before it is called.
  for (const char* link : {"https://example.org/home", "mailto:support@pavorin.com", "file:///etc/passwd",
                           "javascript:alert(1)", "ftp://example.org"})
    emit about.HomePageLink()->linkActivated(QString::fromLatin1(link));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://example.org/home")));
  EXPECT_EQ(opened[1], QUrl(QStringLiteral("mailto:support@pavorin.com")));
}

// Each row builds a fresh box, drags from (170,170) on the developer page by the row's offset,
// then clicks the picture frame; the credits must show and scroll only when both |dx| and |dy|
// exceed 150, so (151,150) fails on y while (151,-151) and (-151,-151) pass because only the size
// counts.
TEST(AboutBox, GestureArmsTheCreditsOnlyPast150PixelsBothWays) {
  struct Row {
    QPoint move;
    bool armed;
  };
  const Row rows[] = {
      {{151, 151}, true},  {{151, 150}, false}, {{150, 151}, false},
      {{-151, -151}, true}, {{151, -151}, true}, {{0, 0}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.move.x() << "," << r.move.y());
    TfmAbout about;
    // The box is shown and switched to the developer tab so the mouse events land on a visible
    // page.
    about.show();
    about.Pages()->setCurrentIndex(1);
    QWidget* page = about.DeveloperPage();
    const QPoint start(170, 170);
    QTest::mousePress(page, Qt::LeftButton, {}, start);
    QTest::mouseRelease(page, Qt::LeftButton, {}, start + r.move);
    EXPECT_EQ(about.Gesture().Armed(), r.armed);
    QTest::mouseClick(about.PictureFrame(), Qt::LeftButton);
    EXPECT_EQ(about.Credits()->isVisible(), r.armed);
    EXPECT_EQ(about.Credits()->Scrolling(), r.armed);
  }
}

TEST(AboutBox, APlainClickDisarmsAndTheCreditsHideWhenDone) {
  TfmAbout about;
  about.show();
  about.Pages()->setCurrentIndex(1);
  QWidget* page = about.DeveloperPage();
  QTest::mousePress(page, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(200, 200));
  ASSERT_TRUE(about.Gesture().Armed());
  // A click with no movement clears the armed state, so the next click on the frame must not show
  // the credits.
  QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_FALSE(about.Gesture().Armed());
  QTest::mouseClick(about.PictureFrame(), Qt::LeftButton);
  EXPECT_FALSE(about.Credits()->isVisible());

  // The reverse drag of (-190,-190) arms it again, which shows that direction does not matter.
  QTest::mousePress(page, Qt::LeftButton, {}, QPoint(200, 200));
  QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseClick(about.PictureFrame(), Qt::LeftButton);
  ASSERT_TRUE(about.Credits()->isVisible());
  // The panel runs its lines up and out, then hides itself.
  int steps = 0;
  // Step() is driven by hand rather than by waiting on a timer; the cap of 10000 stops the loop if
  // Scrolling never clears, and more than 100 steps shows the lines really travel before the panel
  // hides itself.
  while (about.Credits()->Scrolling() && steps < 10000) {
    about.Credits()->Step();
    ++steps;
  }
  EXPECT_GT(steps, 100);
  EXPECT_FALSE(about.Credits()->isVisible());
  EXPECT_FALSE(about.Credits()->Scrolling());
}

}  // namespace
}  // namespace ornis
