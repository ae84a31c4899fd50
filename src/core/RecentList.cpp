/*
 * Keeps a most-recent-first file list with a capacity and optional numbers, and persists it as
 * numbered Item_/User_ values in one QSettings group. RecentLists bundles the program's four lists
 * and loads or saves them together.
 */
#include "core/RecentList.h"

#include <QFileInfo>
#include <QSettings>

namespace ornis {

QStringList RecentList::FileNames() const {
  QStringList out;
  for (const auto& e : entries_) out << e.fileName;
  return out;
}

void RecentList::Add(const QString& fileName, std::optional<int> number) {
  if (fileName.isEmpty()) return;
  // Removing first moves a re-added file to the top without a duplicate. Names compare exactly,
  // case included.
  Remove(fileName);
  entries_.insert(entries_.begin(), Entry{fileName, number});
  // Truncating drops entries from the end, the oldest ones.
  if (static_cast<int>(entries_.size()) > capacity_) entries_.resize(static_cast<size_t>(capacity_));
}

void RecentList::Remove(const QString& fileName) {
  std::erase_if(entries_, [&](const Entry& e) { return e.fileName == fileName; });
}

void RecentList::Load(QSettings& settings) {
  entries_.clear();
  settings.beginGroup(section_);
  // Reading from the highest index down with Add putting each at the top leaves Item_0 first.
  // Indices at or beyond capacity are ignored, and duplicate names keep the lowest index.
  for (int i = capacity_ - 1; i >= 0; --i) {
    const QString name = settings.value(QStringLiteral("Item_%1").arg(i)).toString();
    if (name.isEmpty()) continue;
    std::optional<int> number;
    const QString userKey = QStringLiteral("User_%1").arg(i);
    // A User_ value is kept only when it parses as an integer.
    if (settings.contains(userKey)) {
      bool ok = false;
      const int n = settings.value(userKey).toInt(&ok);
      if (ok) number = n;
    }
    Add(name, number);
  }
  settings.endGroup();
}

void RecentList::Save(QSettings& settings) const {
  settings.beginGroup(section_);
  // Clearing the group first means values left from a longer earlier list do not survive.
  settings.remove(QString());  // erase every value of this section
  for (size_t i = 0; i < entries_.size(); ++i) {
    settings.setValue(QStringLiteral("Item_%1").arg(i), entries_[i].fileName);
    if (entries_[i].number) settings.setValue(QStringLiteral("User_%1").arg(i), *entries_[i].number);
  }
  settings.endGroup();
}

QString RecentList::MenuText(const QString& fileName) { return QFileInfo(fileName).fileName(); }

void RecentLists::AddDesignOrTemplate(const QString& fileName) {
  // "plan.dgn" and "plan.DGN" both count as designs; so would a name ending in "dgn" without a
  // dot.
  if (fileName.right(3).toUpper() == QLatin1String("DGN"))
    designFiles.Add(fileName);
  else
    templateFiles.Add(fileName);
}

void RecentLists::Load(QSettings& settings) {
  for (RecentList* l : {&designFiles, &templateFiles, &addressFiles, &dataFiles}) l->Load(settings);
}

void RecentLists::Save(QSettings& settings) const {
  for (const RecentList* l : {&designFiles, &templateFiles, &addressFiles, &dataFiles}) l->Save(settings);
  // One sync after all four lists are written.
  settings.sync();
}

}  // namespace ornis
