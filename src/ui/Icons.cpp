/*
 * Builds icons from the program's SVG resources under one resource folder and from the desktop
 * icon theme. ThemedIcon prefers the theme and otherwise falls back to ProjectIcon, which first
 * checks that the resource exists. ApplicationIcon uses that same path, with one name for both.
 */
#include "ui/Icons.h"

#include <QDir>
#include <QFile>

namespace ornis {

namespace {
const QString kIconFolder = QStringLiteral(":/icons/");
}

QIcon ProjectIcon(const QString& name) {
  const QString path = kIconFolder + name + QStringLiteral(".svg");
  // A missing drawing is a null icon, not a picture that fails to paint.
  if (!QFile::exists(path)) return QIcon();
  return QIcon(path);
}

QIcon ThemedIcon(const QString& themeName, const QString& fallback) {
  if (QIcon::hasThemeIcon(themeName)) return QIcon::fromTheme(themeName);
  return ProjectIcon(fallback);
}

QIcon ApplicationIcon() { return ThemedIcon(QStringLiteral("ornisflex"), QStringLiteral("ornisflex")); }

QStringList ProjectIconResources() {
  QStringList paths;
  // Only files matching *.svg are listed, sorted by name, and each is returned with the folder
  // prefix as a full resource path.
  for (const QString& name : QDir(kIconFolder).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
    paths << kIconFolder + name;
  return paths;
}

}  // namespace ornis
