// Renders the application icon's PNG sizes from its SVG, once, when the
// drawing changes:
//   ornis-render-icon data/icons/hicolor/scalable/apps/ornisflex.svg data/icons/hicolor
// writes <folder>/<n>x<n>/apps/ornisflex.png for every size the desktop asks for.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ICON.svg HICOLOR-FOLDER\n", argv[0]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: not a valid SVG drawing\n", argv[1]);
    return 1;
  }
  const QDir root(QString::fromLocal8Bit(argv[2]));
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    if (!root.mkpath(folder)) {
      std::fprintf(stderr, "cannot create %s\n", qPrintable(root.filePath(folder)));
      return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      renderer.render(&painter, QRectF(0, 0, size, size));
    }
    const QString file = root.filePath(folder + QStringLiteral("/ornisflex.png"));
    if (!image.save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
