#include "DataTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "data/DataFiles.h"
#include "data/JetStatement.h"

namespace ornis::test {

QString StagedHomeFolder() { return QFileInfo(QStringLiteral(ORNIS_CATALOGUE)).absolutePath() + QLatin1Char('/'); }

DataModuleFixture::DataModuleFixture() : dm(Folders()) {
  if (!dir.isValid()) throw std::runtime_error("no temporary folder");
  folders.HomeFolder = StagedHomeFolder();
  folders.PersonalFolder = WithSeparator(dir.path());
  folders.AddressFolder = WithSeparator(dir.path());
  folders.DataFolder = WithSeparator(dir.path());
  dm.SetFolders(folders);
  dm.SetUserFolder(dir.filePath(QStringLiteral("user")));
  dm.SetHost(&host);
  if (!dm.DataModuleCreate()) throw std::runtime_error("catalogue not connected");
}

void MakeDataFile(const QString& path, const QString& columnDefinitions) {
  CreateDataFileAtomically(path, kDataFileApplicationId, kDataFileVersion, [&](DataConnection& c) {
    c.ExecuteSql(kCreateGroupTable);
    c.ExecuteSql(MemberTableStatement(columnDefinitions));
    c.ExecuteSql(kCreateMemberIndex);
  });
}

qint64 AddGroup(DataConnection& c, const QString& name) {
  return c.InsertRow(kGroupTable, {{QStringLiteral("Group_Name"), name}});
}

qint64 AddMember(DataConnection& c, qint64 group, const QList<QPair<QString, QVariant>>& values) {
  QList<QPair<QString, QVariant>> all = values;
  all.prepend({QStringLiteral("Group_No"), group});
  return c.InsertRow(kMemberTable, all);
}

}  // namespace ornis::test
