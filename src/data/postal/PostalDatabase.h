#pragma once
// The postal-code data: a database of its own with the table TAZIP, kept
// apart from the catalogue and the user's files so that it can be replaced
// as a whole. Two places are looked at: the user's postal database (made by
// the importer) and, when there is none, the one installed with the
// program (a small sample unless a packager ships real data).
#include <QList>
#include <QString>
#include <functional>

#include "data/Schema.h"

namespace ornis {

class DataConnection;

inline const QString kZipTable = QStringLiteral("TAZIP");
inline const QString kZipInfoTable = QStringLiteral("TAZIP_INFO");
inline const QString kPostalFolderName = QStringLiteral("postal");
inline const QString kPostalFileName = QStringLiteral("Postal.sqlite");
inline constexpr qint32 kPostalApplicationId = 0x4F524E5A;  // "ORNZ"
inline constexpr int kPostalFileVersion = 1;

// What a postal database says about itself (table TAZIP_INFO).
struct PostalInfo {
  bool sample = false;   // the project's own sample rows, not real data
  QString source;        // the file and format it was made from
};

// The installed postal database: homeFolder + "postal/Postal.sqlite".
QString InstalledPostalDatabase(const QString& homeFolder);
// The user's postal database. Both programs use the same place: the
// per-user data folder of the application ($XDG_DATA_HOME/Pavorin/Ornis Flex,
// else ~/.local/share/...) + "/postal/Postal.sqlite"; ORNISFLEX_POSTAL_DIR
// names another folder.
QString UserPostalDatabase();

// The postal database in use: the user's when it opens and has TAZIP, else
// the installed one (which may be missing). path is empty when neither is
// there.
struct PostalChoice {
  QString path;
  bool userLevel = false;
};
PostalChoice ChoosePostalDatabase(const QString& homeFolder, const QString& userDatabase = UserPostalDatabase());

// Opens a postal database read-only on connection and reads its info
// (defaults when it has no TAZIP_INFO). Throws DataError when it cannot be
// opened.
PostalInfo OpenPostalDatabase(DataConnection& connection, const QString& path);

// The columns of TAZIP in a postal database (wider than the six-digit
// layout needs: codes and place names of other countries are longer).
QList<ColumnDef> ZipTableColumns();
// Creates TAZIP (without its indexes) and TAZIP_INFO on a new database.
void CreatePostalTables(DataConnection& connection, const PostalInfo& info);
// Creates the indexes of TAZIP: ZIPCODE, and DONG, BUNJI, HO (made after the
// rows are in, which is much faster for large tables).
void CreatePostalIndexes(DataConnection& connection);

}  // namespace ornis
