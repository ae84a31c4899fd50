#pragma once
// The persistent settings store: QSettings in INI format in the user's
// configuration folder, with the stored value names unchanged.
//   Pavorin/Ornis Flex.ini  the program's values (one section per key path)
//   Pavorin/OrnisFlex.ini   the recently-used lists
// A value that is missing gets its default written and is then read back; a
// value that does not parse or is out of range falls back to its default.
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

#include "core/Extended.h"

namespace ornis {

QString SettingsFilePath();     // .../Pavorin/Ornis Flex.ini
QString RecentFilesFilePath();  // .../Pavorin/OrnisFlex.ini

// Typed access with the write-default-then-read-back rule.
class SettingsStore {
 public:
  explicit SettingsStore(const QString& path = SettingsFilePath());
  bool IsWritable() const;
  QSettings& Raw() { return *settings_; }

  QString ReadString(const QString& name, const QString& def);
  bool ReadBool(const QString& name, bool def);
  // Integers outside [min, max] fall back to def (or clamp when clamp is set).
  qint64 ReadInt(const QString& name, qint64 def, qint64 min, qint64 max, bool clamp = false);
  double ReadFloat(const QString& name, double def, double min, double max);

  void WriteString(const QString& name, const QString& v) { settings_->setValue(name, v); }
  void WriteBool(const QString& name, bool v) { settings_->setValue(name, v ? 1 : 0); }
  void WriteInt(const QString& name, qint64 v) { settings_->setValue(name, v); }
  void WriteFloat(const QString& name, double v);
  bool Contains(const QString& name) const { return settings_->contains(name); }
  void Sync() { settings_->sync(); }

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace ornis
