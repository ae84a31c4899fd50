/*
 * Finds the per-user data folder and keeps the per-user catalogue in it. The first call copies the
 * installed file there, and later calls refresh the copy when the installed version is higher.
 * Every file is written under a ".part" name and then renamed, so a half-written file never
 * carries the target's name. Sample files are copied the same way, and none is ever copied over an
 * existing name.
 */
#include "data/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "data/CatalogueRefresh.h"
#include "data/DataError.h"

namespace ornis {

namespace {

// Copies source to target through a temporary file beside the target.
bool CopyInOnePiece(const QString& source, const QString& target) {
  const QString temp = target + QStringLiteral(".part");
  QFile::remove(temp);
  if (!QFile::copy(source, temp)) return false;
  // The owner can write the copy even when the installed source is read only.
  QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
    QFile::remove(temp);
    return false;
  }
  return true;
}

}  // namespace

QString UserDataFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // This fallback applies only when Qt reports no writable location.
  if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.local/share/ornisflex");
  return folder;
}

QString EnsureUserCatalogue(const QString& installedCatalogue, const QString& userFolder, QString* refreshError) {
  const QString folder = userFolder.isEmpty() ? UserDataFolder() : userFolder;
  const QString copy = QDir(folder).filePath(kCatalogueFileName);
  const QString base = QDir(folder).filePath(kCatalogueBaseFileName);
  if (QFileInfo(copy).isFile()) {
    const int installed = CatalogueVersion(installedCatalogue);
    const int own = CatalogueVersion(copy);
    // own < 0 means the copy does not read as a catalogue, and it is then left alone rather than
    // rebuilt. Example: installed 3 and own 2 refreshes; installed 2 and own 2 does not.
    if (own >= 0 && installed > own) {
      try {
        RefreshUserCatalogue(installedCatalogue, copy, base);
      } catch (const DataError& e) {
        // The copy stays as it was and still serves; the next start tries again.
        if (refreshError) *refreshError = e.Message();
      }
    }
    // The copy's path is returned whether or not the refresh succeeded.
    return copy;
  }
  if (!QFileInfo(installedCatalogue).isFile())
    throw DataError(QStringLiteral("'%1' does not exist.").arg(installedCatalogue));
  if (!QDir().mkpath(folder) || !CopyInOnePiece(installedCatalogue, copy))
    throw DataError(QStringLiteral("'%1' cannot be copied to '%2'.").arg(installedCatalogue, copy));
  // What the copy was made from, for telling the user's changes later.
  CopyInOnePiece(installedCatalogue, base);
  return copy;
}

QStringList InstallSampleFiles(const QString& samplesFolder, const QString& targetFolder) {
  QStringList copied;
  const QDir source(samplesFolder);
  if (!source.exists() || !QDir().mkpath(targetFolder)) return copied;
  // Only regular files are taken, in name order; a failed copy is skipped and left out of the
  // result.
  for (const QString& name : source.entryList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name)) {
    const QString target = QDir(targetFolder).filePath(name);
    if (QFileInfo::exists(target)) continue;
    if (CopyInOnePiece(source.filePath(name), target)) copied << target;
  }
  return copied;
}

}  // namespace ornis
