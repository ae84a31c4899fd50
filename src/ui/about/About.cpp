/*
 * Builds the about box: a program-drawn picture on the left, then a tab widget with a product page
 * of links and a developer page holding a hidden scrolling credits panel. The dialog owns a
 * TCreditsGesture and shares it by reference with the developer page, which feeds it every press
 * and release. A click on the picture asks the gesture to fire and, if it was armed, starts the
 * credits. Link activations all pass through LinkActivated, which filters by scheme before calling
 * the replaceable OpenUrl.
 */
#include "ui/about/About.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/about/CreditsPanel.h"

namespace ornis {

const QString TfmAbout::kHomePage = QStringLiteral("https://www.pavorin.com/");
const QString TfmAbout::kSupportMail = QStringLiteral("support@pavorin.com");

void TAboutPicture::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Emits only for a left-button release that is still inside the label, so a press dragged off
  // the picture and released elsewhere is not a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

void TAboutDeveloperPage::mousePressEvent(QMouseEvent* event) {
  // Positions are in the page's own coordinates. The gesture only compares where the press and the
  // release happened.
  gesture_.Press(event->position().toPoint());
  QWidget::mousePressEvent(event);
}

void TAboutDeveloperPage::mouseReleaseEvent(QMouseEvent* event) {
  gesture_.Release(event->position().toPoint());
  QWidget::mouseReleaseEvent(event);
}

namespace {

QLabel* LinkLabel(const QString& href, const QString& text, const QString& name) {
  // Both href and text are HTML-escaped, so characters such as & or < in an address cannot break
  // the anchor markup.
  auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), text.toHtmlEscaped()));
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // External opening is switched off so every activation arrives through linkActivated and passes
  // the scheme check in LinkActivated.
  label->setOpenExternalLinks(false);
  return label;
}

}  // namespace

// Everything except the bird's fixed wing span and the shadow offset scales with size.
QPixmap TfmAbout::ProductPicture(const QSize& size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(0x1f, 0x5f, 0xa8));
  sky.setColorAt(1, QColor(0x0b, 0x2a, 0x55));
  p.fillRect(pixmap.rect(), sky);
  // A sheet of labels, slightly turned.
  p.translate(size.width() / 2.0, size.height() * 0.42);
  p.rotate(-8);
  const QRectF sheet(-size.width() * 0.34, -size.height() * 0.3, size.width() * 0.68, size.height() * 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRect(sheet.translated(4, 5));
  p.setBrush(Qt::white);
  p.drawRect(sheet);
  const int cols = 2, rows = 5;
  const qreal gap = sheet.width() * 0.06;
  // The gap is taken from the sheet width and used on both axes. For the 116 x 246 picture, gap =
  // 4.73, w = (78.88 - 3 x 4.73) / 2 = 32.34 and h = (147.6 - 6 x 4.73) / 5 = 23.84.
  const qreal w = (sheet.width() - gap * (cols + 1)) / cols;
  const qreal h = (sheet.height() - gap * (rows + 1)) / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const QRectF label(sheet.left() + gap + c * (w + gap), sheet.top() + gap + r * (h + gap), w, h);
      p.setPen(QPen(QColor(0x9a, 0xb8, 0xd8), 1));
      // Exactly one label, in the second row and first column, is filled yellow; all the others
      // are pale.
      p.setBrush(r == 1 && c == 0 ? QColor(0xff, 0xd5, 0x4f) : QColor(0xf4, 0xf8, 0xfc));
      p.drawRoundedRect(label, 3, 3);
      p.setPen(QPen(QColor(0x5a, 0x6b, 0x80), 1.2));
      p.drawLine(QPointF(label.left() + 4, label.center().y() - 2), QPointF(label.right() - 8, label.center().y() - 2));
      p.drawLine(QPointF(label.left() + 4, label.center().y() + 3), QPointF(label.center().x(), label.center().y() + 3));
    }
  // Clears the translation and rotation so the bird is drawn level, in plain pixmap coordinates.
  p.resetTransform();
  // A bird in flight over the sheet.
  QPainterPath bird;
  // The bird is centred horizontally at 84% of the height, below the sheet's centre.
  const qreal bx = size.width() * 0.5, by = size.height() * 0.84;
  bird.moveTo(bx - 26, by - 6);
  bird.quadTo(bx - 12, by - 18, bx, by);
  bird.quadTo(bx + 12, by - 18, bx + 26, by - 6);
  bird.quadTo(bx + 12, by - 8, bx, by + 5);
  bird.quadTo(bx - 12, by - 8, bx - 26, by - 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xd5, 0x4f));
  p.drawPath(bird);
  return pixmap;
}

TfmAbout::TfmAbout(const QString& homePage, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmAbout"));
  setWindowTitle(tr("关于..."));
  setFixedSize(440, 310);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The same address serves as both the link target and its visible text.
  const QString home = homePage.isEmpty() ? kHomePage : homePage;

  picture_ = new TAboutPicture;
  picture_->setObjectName(QStringLiteral("imgProduct"));
  picture_->setFrameShape(QFrame::Panel);
  picture_->setFrameShadow(QFrame::Sunken);
  picture_->setFixedSize(120, 250);
  // The pixmap is 4 px smaller than the 120 x 250 frame on each axis, leaving room for the sunken
  // panel border.
  picture_->setPixmap(ProductPicture(QSize(116, 246)));
  picture_->setAlignment(Qt::AlignCenter);

  // The product page.
  auto* product = new QWidget;
  product->setObjectName(QStringLiteral("ProductPage"));
  auto* title = new QLabel(QStringLiteral("Pavorin Ornis Flex 6"));
  QFont big = title->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  title->setFont(big);
  // ORNIS_VERSION_STRING must expand to a string literal, because QStringLiteral accepts nothing
  // else.
  lbVersion_ = new QLabel(QStringLiteral("Build: ") + QStringLiteral(ORNIS_VERSION_STRING));
  lbVersion_->setObjectName(QStringLiteral("lbVersion"));
  lbHomePage_ = LinkLabel(home, home, QStringLiteral("lbHomePage"));
  lbSupport_ = LinkLabel(QStringLiteral("mailto:") + kSupportMail, kSupportMail, QStringLiteral("lbSupport"));
  auto* slogan = new QLabel(tr("标签设计与打印, 从一张纸开始."));
  slogan->setObjectName(QStringLiteral("lbSlogan"));
  auto* copyright = new QLabel(tr("Copyright (C) Pavorin. 保留所有权利."));
  copyright->setObjectName(QStringLiteral("lbCopyright"));
  auto* productLayout = new QVBoxLayout(product);
  productLayout->addWidget(title);
  productLayout->addWidget(lbVersion_);
  productLayout->addSpacing(10);
  productLayout->addWidget(lbHomePage_);
  productLayout->addWidget(lbSupport_);
  productLayout->addStretch(1);
  productLayout->addWidget(slogan);
  productLayout->addWidget(copyright);

  // The developer page, with the hidden credits at a fixed place.
  developerPage_ = new TAboutDeveloperPage(gesture_);
  developerPage_->setObjectName(QStringLiteral("DeveloperPage"));
  auto* developer = new QLabel(QStringLiteral("Developer : "), developerPage_);
  developer->move(18, 24);
  auto* credit = LinkLabel(home, tr("Pavorin 开发组"), QStringLiteral("lbCredit"));
  credit->setParent(developerPage_);
  // The page has no layout, so the credit link is placed by hand just after the "Developer : "
  // label, using that label's size hint.
  credit->move(18 + developer->sizeHint().width(), 24);
  // The empty strings become blank lines between groups. The panel stays hidden until Start is
  // called.
  credits_ = new TCreditsPanel({tr("Ornis Flex 6"), QString(), tr("设计与程序"), tr("Pavorin 开发组"), QString(),
                                tr("测试与文档"), tr("Pavorin 用户支持组"), QString(), tr("感谢所有提出意见的用户."),
                                QString(), tr("感谢 Qt 与自由软件社区.")},
                               developerPage_);
  // A fixed geometry on a page without a layout keeps the credits at the same place every time.
  credits_->setGeometry(18, 101, 220, 100);

  pages_ = new QTabWidget;
  pages_->setObjectName(QStringLiteral("PageControl"));
  pages_->addTab(product, QStringLiteral("Ornis Flex 6"));
  pages_->addTab(developerPage_, QStringLiteral("Developer"));
  pages_->setCurrentIndex(0);

  btClose_ = new QPushButton(tr("关闭"));
  btClose_->setObjectName(QStringLiteral("btClose"));
  btClose_->setDefault(true);
  connect(btClose_, &QPushButton::clicked, this, &QDialog::accept);

  auto* top = new QHBoxLayout;
  top->addWidget(picture_, 0, Qt::AlignTop);
  top->addWidget(pages_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  // By default links are handed to the desktop. Callers may replace OpenUrl, and LinkActivated
  // does nothing when it is empty.
  OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  // The developer page's credit link is included, so it passes the same scheme filter as the
  // product page links.
  for (QLabel* link : {lbHomePage_, lbSupport_, credit})
    connect(link, &QLabel::linkActivated, this, &TfmAbout::LinkActivated);
  connect(picture_, &TAboutPicture::Clicked, this, [this] {
    // Fire both reports and disarms, so one armed gesture starts the credits once. A click without
    // it does nothing.
    if (gesture_.Fire()) credits_->Start();
  });
}

TfmAbout::~TfmAbout() = default;

void TfmAbout::LinkActivated(const QString& link) {
  const QUrl url(link);
  const QString scheme = url.scheme();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                         scheme != QLatin1String("mailto")))
    return;
  if (OpenUrl) OpenUrl(url);
}

}  // namespace ornis
