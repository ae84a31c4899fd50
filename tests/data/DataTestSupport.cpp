/*
 * Sets up what the data tests share: a data module fixture whose home folder is the built
 * catalogue's folder and whose other folders are one temporary folder, per-engine data sources,
 * and helpers that build data files and rows. Each engine test calls SetUp before NewSource,
 * because for the server SetUp checks that the test cluster exists.
 */
#include "DataTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "PgTestCluster.h"
#include "data/DataFiles.h"
#include "data/JetStatement.h"

namespace ornis::test {

QString StagedHomeFolder() { return QFileInfo(QStringLiteral(ORNIS_CATALOGUE)).absolutePath() + QLatin1Char('/'); }

DataModuleFixture::DataModuleFixture() : dm(Folders()) {
  // The folders below all come from dir, so an unusable temporary folder stops the fixture here.
  if (!dir.isValid()) throw std::runtime_error("no temporary folder");
  folders.HomeFolder = StagedHomeFolder();
  folders.PersonalFolder = WithSeparator(dir.path());
  folders.AddressFolder = WithSeparator(dir.path());
  folders.DataFolder = WithSeparator(dir.path());
  // The folders and host must be set before DataModuleCreate, which opens the catalogue.
  dm.SetFolders(folders);
  dm.SetUserFolder(dir.filePath(QStringLiteral("user")));
  dm.SetHost(&host);
  if (!dm.DataModuleCreate()) throw std::runtime_error("catalogue not connected");
}

std::string EngineName(const ::testing::TestParamInfo<Engine>& info) {
  return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

void EngineTest::SetUp() {
  ASSERT_TRUE(dir.isValid());
  if (GetParam() == Engine::Postgres) {
    ORNIS_REQUIRE_PG_CLUSTER(cluster);
    (void)cluster;
  }
}

QString EngineTest::NewSource(const QString& stem) const {
  // For the server, the stem names a new schema on the cluster instead of a file.
  if (GetParam() == Engine::Sqlite) return dir.filePath(stem + QStringLiteral(".sqlite"));
  QString why;
  bool installed = false;
  PgTestCluster* cluster = PgTestCluster::Get(&why, &installed);
  // why holds the cluster's reason for failing, which becomes the exception message.
  if (!cluster) throw std::runtime_error(why.toStdString());
  return cluster->Address(PgTestCluster::NewSchema(stem));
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
  // Group_No goes first; a caller's own Group_No entry stays later in the list.
  all.prepend({QStringLiteral("Group_No"), group});
  return c.InsertRow(kMemberTable, all);
}

}  // namespace ornis::test
