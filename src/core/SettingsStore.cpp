/*
 * Typed reads and writes over an INI-format QSettings file in the user's configuration folder.
 * Each read first writes the default when the value is missing, then parses the stored text and
 * falls back to the default when it does not parse or lies out of range.
 */
#include "core/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

namespace ornis {

namespace {
QString ConfigFolder() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/Pavorin");
}
}  // namespace

QString SettingsFilePath() { return ConfigFolder() + QStringLiteral("/Ornis Flex.ini"); }
QString RecentFilesFilePath() { return ConfigFolder() + QStringLiteral("/OrnisFlex.ini"); }

SettingsStore::SettingsStore(const QString& path) {
  // Creates the containing folder so QSettings can write there; a failure is not reported.
  QDir().mkpath(QFileInfo(path).absolutePath());
  settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

bool SettingsStore::IsWritable() const { return settings_->isWritable(); }

QString SettingsStore::ReadString(const QString& name, const QString& def) {
  // A missing value is stored as the default and then read back like any other.
  if (!settings_->contains(name)) settings_->setValue(name, def);
  const QVariant v = settings_->value(name);
  if (!v.canConvert<QString>()) return def;
  return v.toString();
}

bool SettingsStore::ReadBool(const QString& name, bool def) {
  // Stored as 0 or 1. Since clamp is off, "2" gives the default.
  const qint64 v = ReadInt(name, def ? 1 : 0, 0, 1);
  return v != 0;
}

qint64 SettingsStore::ReadInt(const QString& name, qint64 def, qint64 min, qint64 max, bool clamp) {
  if (!settings_->contains(name)) settings_->setValue(name, def);
  bool ok = false;
  // Values are parsed from trimmed text, so " 12 " reads as 12. With default 5 and range 0..10,
  // "15" gives 5, or 10 with clamp set.
  const qint64 v = settings_->value(name).toString().trimmed().toLongLong(&ok);
  if (!ok) return def;
  if (v < min) return clamp ? min : def;
  if (v > max) return clamp ? max : def;
  return v;
}

double SettingsStore::ReadFloat(const QString& name, double def, double min, double max) {
  if (!settings_->contains(name)) WriteFloat(name, def);
  bool ok = false;
  const double v = settings_->value(name).toString().trimmed().toDouble(&ok);
  // NaN and infinities are rejected like unparsable text.
  if (!ok || !std::isfinite(v) || v < min || v > max) return def;
  return v;
}

void SettingsStore::WriteFloat(const QString& name, double v) {
  // 17 significant digits let the read-back value equal the written double.
  settings_->setValue(name, QString::number(v, 'g', 17));
}

}  // namespace ornis
