/*
 * Resolves clip-art locations. FindFolderAnyCase finds a subfolder whatever its letter case.
 * EffectiveClipArtFolder turns the stored kind and path into the folder to use, and
 * RemovableMediaMountPoints lists candidate media for the folder dialog.
 */
#include "ui/clipart/ClipArtFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "core/AppSettings.h"
#include "core/Folders.h"

namespace ornis {

QString FindFolderAnyCase(const QString& parent, const QString& name) {
  if (parent.isEmpty()) return {};
  const QDir dir(parent);
  // The exact name is tried first, which avoids a listing. Otherwise the first case-insensitive
  // match in listing order wins, hidden folders included, e.g. "clipart".
  if (QFileInfo(dir.filePath(name)).isDir()) return dir.filePath(name);
  for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  return {};
}

QString EffectiveClipArtFolder(const AppSettings& settings, const Folders& folders) {
  const QString name = QStringLiteral("ClipArt");
  switch (settings.clipArtDirGubun) {
    case 0: {
      const QString own = FindFolderAnyCase(folders.HomeFolder, name);
      // Kind 0 returns empty when the program's ClipArt folder is missing or has no files. Folders
      // that are found come back with a trailing separator.
      if (own.isEmpty() || QDir(own).isEmpty(QDir::Files | QDir::NoDotAndDotDot)) return {};
      return WithSeparator(own);
    }
    case 1: {
      const QString found = FindFolderAnyCase(settings.clipArtDir, name);
      // Kinds 1 and 2 fall back to the settings' own ClipArtFolder when no ClipArt folder is
      // found.
      return found.isEmpty() ? settings.ClipArtFolder(folders.HomeFolder) : WithSeparator(found);
    }
    case 2: {
      const QString found = FindFolderAnyCase(folders.HomeFolder, name);
      return found.isEmpty() ? settings.ClipArtFolder(folders.HomeFolder) : WithSeparator(found);
    }
    default:
      return settings.ClipArtFolder(folders.HomeFolder);
  }
}

QStringList RemovableMediaMountPoints() {
  QStringList out;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    const QString root = volume.rootPath();
    const QByteArray type = volume.fileSystemType();
    // Optical discs are recognised by file system type even when mounted outside /media.
    const bool optical = type == "iso9660" || type == "udf";
    // Where the desktop mounts discs and removable media.
    const bool removable = root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"));
    // Duplicate roots are skipped, and the list is sorted so its order does not depend on mount
    // order.
    if ((optical || removable) && !out.contains(root)) out << root;
  }
  out.sort();
  return out;
}

}  // namespace ornis
