#pragma once
// Helpers shared by the data tests: temporary folders, data files made with
// the program's own code, and a data module over the built catalogue.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "core/Prompts.h"
#include "data/DataConnection.h"
#include "data/DataCursor.h"
#include "data/DataModule.h"

namespace ornis::test {

// Prompts that also record the arguments of file choices.
class RecordingPrompts : public ScriptedPrompts {
 public:
  QString ChooseSaveFile(const QString& title, const QString& filter, const QString& folder,
                         const QString& defaultExt) override {
    saveTitles << title;
    saveFilters << filter;
    saveProposals << folder;
    saveExtensions << defaultExt;
    return ScriptedPrompts::ChooseSaveFile(title, filter, folder, defaultExt);
  }
  QStringList saveTitles, saveFilters, saveProposals, saveExtensions;
};

// A main window stand-in that records what the data module hands it.
class FakeHost : public DataModuleHost {
 public:
  QString ActiveDataFile() const override { return activeFile; }
  void SetActiveData(const QString& path, const QString& kind) override {
    activeFile = path;
    activeKind = kind;
  }
  DataWindowOutcome RunDataWindow() override {
    ++dataWindowRuns;
    return outcome;
  }
  void ReopenActiveMemberTable(int range, int groupNo, const QString& sortOrder) override {
    reopened << QStringLiteral("%1/%2/%3").arg(range).arg(groupNo).arg(sortOrder);
  }
  void ReopenActiveMemberTable(int groupNo) override { reopened << QStringLiteral("group %1").arg(groupNo); }
  DataCursor* ActiveMemberTable() override { return memberTable; }

  QString activeFile, activeKind;
  DataWindowOutcome outcome;
  int dataWindowRuns = 0;
  QStringList reopened;
  DataCursor* memberTable = nullptr;
};

// A data module over the built catalogue, its user copy in a temporary folder.
struct DataModuleFixture {
  DataModuleFixture();
  QTemporaryDir dir;
  Folders folders;
  TfmDM dm;
  FakeHost host;
  RecordingPrompts prompts;
  ScopedPrompts scoped{&prompts};
  QString Path(const QString& name) const { return dir.filePath(name); }
};

// The folder of the built catalogue (with a trailing separator).
QString StagedHomeFolder();

// The engines the data layer runs on: the embedded one and the server (the
// private test cluster).
enum class Engine { Sqlite, Postgres };
std::string EngineName(const ::testing::TestParamInfo<Engine>& info);
inline const auto kEngines = ::testing::Values(Engine::Sqlite, Engine::Postgres);

// A test run on each engine. SetUp skips a server test when the server
// programs are not installed; subclasses call it first and return when
// IsSkipped().
class EngineTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override;
  // Where a new data source goes: a file in dir, or a schema not used
  // before on the test cluster.
  QString NewSource(const QString& stem) const;
  QTemporaryDir dir;
};

// Makes a data file (or server schema) with TB_GROUP and TB_MEMBER and the
// given data columns.
void MakeDataFile(const QString& path, const QString& columnDefinitions);
// Appends a group and returns its number.
qint64 AddGroup(DataConnection& c, const QString& name);
// Appends a member of a group with values by column name.
qint64 AddMember(DataConnection& c, qint64 group, const QList<QPair<QString, QVariant>>& values);

}  // namespace ornis::test
