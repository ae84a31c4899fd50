#pragma once
// The program's pictures: its own drawings (SVG resources under ":/icons/",
// drawn on a 24 x 24 grid and rendered at any size and pixel ratio) and the
// desktop's icon theme for the standard commands.
#include <QIcon>
#include <QString>
#include <QStringList>

namespace ornis {

// The desktop theme's icon of a standard name (freedesktop naming, e.g.
// "document-save"); the program's own drawing `fallback` (a name under
// ":/icons/", without ".svg") where the theme has none.
QIcon ThemedIcon(const QString& themeName, const QString& fallback);

// The program's own drawing ":/icons/<name>.svg" (null when there is none).
QIcon ProjectIcon(const QString& name);

// The program's icon: the installed one of the desktop theme, else the
// program's own drawing.
QIcon ApplicationIcon();

// Every drawing the program carries, as resource paths.
QStringList ProjectIconResources();

}  // namespace ornis
