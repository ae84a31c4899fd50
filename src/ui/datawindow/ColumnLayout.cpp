/*
 * Stores and restores the member grid's column order and widths in the settings, under a key built
 * from a SHA-1 hash of the data file's path. ReadColumnLayout parses each stored "name=pixels"
 * entry and drops malformed ones. WriteColumnLayout writes the order and the sorted width entries,
 * then syncs. Both do nothing for an empty path, and writing is skipped when the store is not
 * writable.
 */
#include "ui/datawindow/ColumnLayout.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "core/SettingsStore.h"

namespace ornis {

namespace {

// One key per file, whatever characters its path holds.
QString KeyFor(const QString& dataFile) {
  const QFileInfo fi(dataFile);
  // The canonical path resolves links, so one file gets one key. It is empty for a file that does
  // not exist, and the absolute path is used then.
  const QString path = fi.canonicalFilePath().isEmpty() ? fi.absoluteFilePath() : fi.canonicalFilePath();
  return QStringLiteral("DataWindow/") +
         QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
}

}  // namespace

TColumnLayout ReadColumnLayout(const QString& dataFile) {
  TColumnLayout layout;
  if (dataFile.isEmpty()) return layout;
  SettingsStore store;
  QSettings& s = store.Raw();
  const QString key = KeyFor(dataFile);
  layout.order = s.value(key + QStringLiteral("/Order")).toStringList();
  const QStringList widths = s.value(key + QStringLiteral("/Widths")).toStringList();
  for (const QString& w : widths) {
    // The last '=' splits the name from the width, so a name holding '=' still parses, and eq > 0
    // rejects an empty name. For example, "Tel=120" gives Tel → 120, while "Tel=x", "Tel=0" and
    // "Tel=12000" are dropped.
    const int eq = w.lastIndexOf(QLatin1Char('='));
    bool ok = false;
    const int px = eq > 0 ? w.mid(eq + 1).toInt(&ok) : 0;
    if (ok && px > 0 && px < 10000) layout.widths.insert(w.left(eq), px);
  }
  return layout;
}

void WriteColumnLayout(const QString& dataFile, const TColumnLayout& layout) {
  if (dataFile.isEmpty()) return;
  SettingsStore store;
  if (!store.IsWritable()) return;
  QSettings& s = store.Raw();
  const QString key = KeyFor(dataFile);
  QStringList widths;
  for (auto it = layout.widths.cbegin(); it != layout.widths.cend(); ++it)
    widths << it.key() + QLatin1Char('=') + QString::number(it.value());
  // QHash order is arbitrary, so sorting stores the same list for the same widths.
  widths.sort();
  s.setValue(key + QStringLiteral("/Order"), layout.order);
  s.setValue(key + QStringLiteral("/Widths"), widths);
  store.Sync();
}

}  // namespace ornis
