#pragma once
// Where the clip-art tool finds its pictures.
#include <QString>
#include <QStringList>

namespace ornis {

struct AppSettings;
struct Folders;

// The folder named name directly inside parent, in any letter case (the
// exact spelling first); empty when there is none.
QString FindFolderAnyCase(const QString& parent, const QString& name);

// The folder the clip-art tool reads, with a trailing separator:
//   kind 0 (no choice made yet): the program's own clip-art folder when it
//          holds pictures, else empty;
//   kind 1: the clip-art folder on the chosen mount point, in any case;
//   kind 2: the program's own clip-art folder;
//   kind 3: the folder as entered.
QString EffectiveClipArtFolder(const AppSettings& settings, const Folders& folders);

// The mount points of removable and optical media, in order.
QStringList RemovableMediaMountPoints();

}  // namespace ornis
