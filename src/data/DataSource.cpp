/*
 * Turns a file path into a DataSourceSpec and builds the reader for it. The kind comes first from
 * the file's opening bytes and, only when they say nothing, from the normalised extension. Kinds
 * that keep their table inside the file get the file as source. dBase, Paradox, HTML and CSV get
 * their folder as source and a table name taken from the file name. Readers come from a registry
 * keyed by kind, which already holds Access (an MdbFile using Jet3Charset of the default code
 * page); CreateTableSource throws DataError for kind None or an unregistered kind.
 */
#include "data/DataSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "core/CodePage.h"
#include "data/DataError.h"
#include "data/MdbFile.h"

namespace ornis {

// Only the file name is searched, so dots in folder names never count. For example, "Book.HTML"
// gives "htm", "x.sqlite" gives "sqlite", and a name without a dot gives an empty string.
QString DataFileExtension(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return QString();
  const QString ext = name.mid(dot + 1).toLower();
  if (ext == QLatin1String("sqlite")) return ext;
  return ext.left(3);
}

DataFileKind SniffDataFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return DataFileKind::None;
  // A file shorter than 32 bytes just yields a shorter head, and the checks below then fail to
  // match.
  const QByteArray head = f.read(32);
  if (head.startsWith(QByteArray("SQLite format 3\0", 16))) return DataFileKind::Sqlite;
  // The Jet/ACE signature sits at offset 4 and is 15 bytes long. The size test keeps a short head
  // from being compared against a truncated slice.
  if (head.size() >= 19 && (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB"))
    return DataFileKind::Access;
  return DataFileKind::None;
}

DataSourceSpec DataSourceFor(const QString& path) {
  DataSourceSpec spec;
  spec.extension = DataFileExtension(path);
  const QFileInfo fi(path);
  spec.kind = SniffDataFile(path);
  spec.file = fi.absoluteFilePath();
  // The header wins over the name. A file named .mdb that starts with the SQLite signature is
  // treated as Sqlite.
  if (spec.kind == DataFileKind::None) {
    static const QHash<QString, DataFileKind> kByExt = {
        {QStringLiteral("sqlite"), DataFileKind::Sqlite}, {QStringLiteral("mdb"), DataFileKind::Access},
        {QStringLiteral("dbf"), DataFileKind::DBase},     {QStringLiteral("db"), DataFileKind::Paradox},
        {QStringLiteral("xls"), DataFileKind::Excel},     {QStringLiteral("htm"), DataFileKind::Html},
        {QStringLiteral("csv"), DataFileKind::Csv},       {QStringLiteral("ods"), DataFileKind::Excel},
    };
    // Because the extension was cut to three characters, ".xlsx" arrives here as "xls".
    spec.kind = kByExt.value(spec.extension, DataFileKind::None);
  }
  switch (spec.kind) {
    case DataFileKind::None:
      break;
    case DataFileKind::Sqlite:
    case DataFileKind::Access:
    case DataFileKind::Excel:
      spec.source = fi.absoluteFilePath();
      break;
    case DataFileKind::DBase:
    case DataFileKind::Paradox:
    case DataFileKind::Html:
    // section(…, 0, 0) keeps the text before the first dot. For example, "/d/people.list.csv"
    // gives table "people#csv" and source "/d/".
    case DataFileKind::Csv: {
      spec.folderSource = true;
      spec.source = QDir(fi.absolutePath()).absolutePath() + QLatin1Char('/');
      const QString base = fi.fileName().section(QLatin1Char('.'), 0, 0);
      spec.tableName = spec.kind == DataFileKind::Csv ? base + QStringLiteral("#csv") : base;
      break;
    }
  }
  return spec;
}

QString Jet3Charset(const CodePage& page) {
  // Jet 3 keeps texts, names included, in the code page of the machine that
  // wrote them, which for the program's users is its own setting.
  switch (page.Id()) {
    case CodePageId::GBK: return QStringLiteral("GBK");
    case CodePageId::CP949: return QStringLiteral("CP949");
    case CodePageId::UTF8: break;
  }
  return QString();
}

namespace {

// A function-local static is built on its first call, so RegisterTableSource works even when it
// runs during other static initialisation.
QHash<int, TableSourceFactory>& Factories() {
  static QHash<int, TableSourceFactory> f = {
      {static_cast<int>(DataFileKind::Access),
       [](const DataSourceSpec& s) -> std::unique_ptr<TableSource> {
         return std::make_unique<MdbFile>(s.source, Jet3Charset(DefaultCodePage()));
       }},
  };
  return f;
}

}  // namespace

void RegisterTableSource(DataFileKind kind, TableSourceFactory factory) {
  // QHash::insert replaces any existing entry, so this call can also swap out the built-in Access
  // reader.
  Factories().insert(static_cast<int>(kind), std::move(factory));
}

std::unique_ptr<TableSource> CreateTableSource(const DataSourceSpec& spec) {
  const auto it = Factories().constFind(static_cast<int>(spec.kind));
  // None is refused even if a factory was registered under it.
  if (spec.kind == DataFileKind::None || it == Factories().constEnd())
    throw DataError(QCoreApplication::translate("DataSource", "无法读取 '%1' 类型的文件.").arg(spec.extension));
  return (*it)(spec);
}

}  // namespace ornis
