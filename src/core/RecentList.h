#pragma once
// A recently-used file list: most recent first, a fixed capacity, entries
// with an optional number. Stored per user as "Item_%d" / "User_%d" values
// under one section per list.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QSettings;

namespace ornis {

class RecentList {
 public:
  struct Entry {
    QString fileName;
    std::optional<int> number;
  };

  RecentList(QString section, int capacity) : section_(std::move(section)), capacity_(capacity) {}

  const QString& Section() const { return section_; }
  int Capacity() const { return capacity_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  QStringList FileNames() const;

  // Puts the file at the top (moving it if already listed); the oldest entry
  // falls off when the list is full.
  void Add(const QString& fileName, std::optional<int> number = std::nullopt);
  void Remove(const QString& fileName);
  void Clear() { entries_.clear(); }

  // Reads indices capacity-1 down to 0, inserting each non-empty one at the top.
  void Load(QSettings& settings);
  // Erases the section and writes the entries in list order.
  void Save(QSettings& settings) const;

  // The menu text of an entry: its file name part only.
  static QString MenuText(const QString& fileName);

 private:
  QString section_;
  int capacity_;
  std::vector<Entry> entries_;
};

// The four lists of the program.
struct RecentLists {
  RecentList designFiles{QStringLiteral("DesignFiles"), 9};
  RecentList templateFiles{QStringLiteral("TemplateFiles"), 8};
  RecentList addressFiles{QStringLiteral("AddressFiles"), 9};
  RecentList dataFiles{QStringLiteral("DataFiles"), 9};

  // A design or template was opened or saved: "DGN" (upper-cased last three
  // characters) goes to the design list, anything else to the template list.
  void AddDesignOrTemplate(const QString& fileName);
  void Load(QSettings& settings);
  void Save(QSettings& settings) const;
};

}  // namespace ornis
