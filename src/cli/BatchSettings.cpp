#include "cli/BatchSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "core/SettingsStore.h"

namespace ornis::cli {

AppSettings ReadSettingsWithoutWriting() {
  AppSettings settings;
  // Reading writes the defaults of missing values: it works on a copy.
  QTemporaryDir dir;
  if (!dir.isValid()) return settings;
  const QString copy = dir.filePath(QStringLiteral("settings.ini"));
  if (QFile::exists(SettingsFilePath())) QFile::copy(SettingsFilePath(), copy);
  SettingsStore store(copy);
  settings.Read(store, QCoreApplication::applicationDirPath(), QStringLiteral(ORNIS_VERSION_STRING));
  return settings;
}

}  // namespace ornis::cli
