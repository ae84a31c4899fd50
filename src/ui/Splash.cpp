/*
 * A frameless splash window of fixed size, centred on the primary screen. It paints everything
 * itself: a gradient background, three overlapping label sheets, the title texts and a build line
 * that shows "unknown" when no version was given.
 */
#include "ui/Splash.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace ornis {

TfmSplash::TfmSplash(const QString& version)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      versionText_(QStringLiteral("Build: ") + (version.isEmpty() ? QStringLiteral("unknown") : version)) {
  setWindowTitle(QStringLiteral("Pavorin Ornis Flex 6"));
  setFixedSize(480, 343);
  // For example, on a 1920×1080 screen the centre (960, 540) minus the rect centre (239, 171)
  // moves the window to (721, 369). Without a primary screen, the window stays where it is.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

void TfmSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(0x2c, 0x5d, 0x8f));
  g.setColorAt(1, QColor(0x12, 0x2a, 0x44));
  p.fillRect(rect(), g);
  // A few label sheets as the picture.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    // Each sheet sits 18 pixels right of and 14 pixels below the one before it. Its shadow is
    // drawn first, offset by (4, 4), so it shows behind the sheet.
    const QRect sheet(300 + i * 18, 60 + i * 14, 120, 170);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(sheet.translated(4, 4));
    p.setBrush(QColor(0xff, 0xff, 0xe1));
    p.drawRect(sheet);
    p.setBrush(Qt::white);
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 2; ++c) p.drawRoundedRect(sheet.x() + 8 + c * 54, sheet.y() + 10 + r * 26, 50, 22, 3, 3);
  }
  p.setPen(Qt::white);
  QFont title(QStringLiteral("Liberation Sans"), 26, QFont::Bold);
  p.setFont(title);
  p.drawText(QRect(30, 90, 260, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ornis Flex 6"));
  QFont small(QStringLiteral("Liberation Sans"), 10);
  p.setFont(small);
  p.drawText(QRect(32, 140, 260, 24), Qt::AlignLeft, QStringLiteral("Pavorin"));
  // The build line sits 40 pixels above the bottom edge.
  p.drawText(QRect(32, height() - 40, 300, 20), Qt::AlignLeft, versionText_);
}

}  // namespace ornis
