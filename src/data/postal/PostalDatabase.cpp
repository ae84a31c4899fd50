/*
 * Locates, opens and builds postal-code databases. ChoosePostalDatabase prefers the user's file
 * when it opens and holds TAZIP, falling back to the copy under the program's home folder.
 * OpenPostalDatabase reads the TAZIP_INFO name/value rows through InfoValue. CreatePostalTables
 * and CreatePostalIndexes are the two halves of building a new file: tables before the rows are
 * inserted, indexes after.
 */
#include "data/postal/PostalDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataError.h"

namespace ornis {

namespace {

const QString kInfoName = QStringLiteral("NAME");
const QString kInfoValue = QStringLiteral("VALUE");

// Resolves the table and column names as the file spells them, then returns the VALUE of the first
// row whose NAME equals name, or an empty string when no row matches.
QString InfoValue(DataConnection& c, const QString& name) {
  const QString table = c.ResolveTable(kZipInfoTable);
  const SqlStatement s = c.Dialect().Select(table, {c.ResolveColumn(table, kInfoValue)}, QString(),
                                            c.ResolveFilter(table, {FilterTerm::Equal(kInfoName, name)}), {});
  QSqlQuery q = c.Select(s);
  return q.next() ? q.value(0).toString() : QString();
}

}  // namespace

QString InstalledPostalDatabase(const QString& homeFolder) {
  return QDir(homeFolder).filePath(kPostalFolderName + QLatin1Char('/') + kPostalFileName);
}

QString UserPostalDatabase() {
  QString folder = qEnvironmentVariable("ORNISFLEX_POSTAL_DIR");
  if (folder.isEmpty()) {
    // The GUI's application data folder, named explicitly so that the batch
    // program (another application name) finds the same file.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a writable data location the folder falls back to ~/.local/share under the home
    // directory.
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    folder = base + QStringLiteral("/Pavorin/Ornis Flex/") + kPostalFolderName;
  }
  return QDir(folder).filePath(kPostalFileName);
}

PostalChoice ChoosePostalDatabase(const QString& homeFolder, const QString& userDatabase) {
  if (!userDatabase.isEmpty() && QFileInfo(userDatabase).isFile()) {
    try {
      // The probe is opened read-only, so the check does not change the user's file.
      DataConnection probe(QStringLiteral("postal-probe"));
      probe.Open(userDatabase, true);
      // A user file that opens but lacks TAZIP is passed over, just like an unreadable one.
      if (probe.FindTable(kZipTable)) return {userDatabase, true};
    } catch (const DataError&) {
      // A user's file that cannot be read does not hide the installed data.
    }
  }
  const QString installed = InstalledPostalDatabase(homeFolder);
  if (QFileInfo(installed).isFile()) return {installed, false};
  // When neither file exists, the result has an empty path and userLevel false.
  return {};
}

PostalInfo OpenPostalDatabase(DataConnection& connection, const QString& path) {
  connection.Open(path, true);
  PostalInfo info;
  if (connection.FindTable(kZipInfoTable)) {
    // Only the exact text "1" marks a sample; "0", a missing row or anything else reads as real
    // data.
    info.sample = InfoValue(connection, QStringLiteral("sample")) == QLatin1String("1");
    info.source = InfoValue(connection, QStringLiteral("source"));
  }
  return info;
}

QList<ColumnDef> ZipTableColumns() {
  auto text = [](const char* name, int size) {
    ColumnDef c;
    c.name = QString::fromLatin1(name);
    c.typeWord = QStringLiteral("VARCHAR");
    c.size = size;
    return c;
  };
  return {text("ZIPCODE", 20), text("SI", 100), text("GU", 200), text("DONG", 180), text("BUNJI", 60),
          text("HO", 100)};
}

void CreatePostalTables(DataConnection& connection, const PostalInfo& info) {
  connection.CreateTable(kZipTable, ZipTableColumns());
  ColumnDef name{kInfoName, QStringLiteral("VARCHAR"), 30};
  ColumnDef value{kInfoValue, QStringLiteral("VARCHAR"), 255};
  connection.CreateTable(kZipInfoTable, {name, value});
  connection.InsertRow(kZipInfoTable, {{kInfoName, QStringLiteral("sample")},
                                       {kInfoValue, info.sample ? QStringLiteral("1") : QStringLiteral("0")}});
  // Cut to 255 characters to fit the VALUE column, since appended imports make the source list
  // grow.
  connection.InsertRow(kZipInfoTable, {{kInfoName, QStringLiteral("source")}, {kInfoValue, info.source.left(255)}});
}

void CreatePostalIndexes(DataConnection& connection) {
  connection.CreateIndex({QStringLiteral("ZIPCODE"), kZipTable, {QStringLiteral("ZIPCODE")}, false});
  connection.CreateIndex(
      {QStringLiteral("DONG"), kZipTable, {QStringLiteral("DONG"), QStringLiteral("BUNJI"), QStringLiteral("HO")}, false});
}

}  // namespace ornis
