#pragma once
// A private database server for the tests: Debian's PostgreSQL 15 initdb and
// pg_ctl make a cluster in a temporary folder, listening only on a Unix
// socket in that folder (no TCP port). As root (CI) the cluster runs as the
// user "nobody", since the server refuses to run as root. One cluster serves
// the whole test process: it starts on first use and stops at exit; a
// watchdog stops it and removes the folder should the process die.
#include <QString>

namespace ornis::test {

class PgTestCluster {
 public:
  // The cluster of this process, started on first use. nullptr when the
  // server programs are not installed (why says so); a cluster that is
  // installed but will not start is a test failure, reported in why too.
  static PgTestCluster* Get(QString* why, bool* installed);

  // The address of a schema on the cluster, as the superuser (no password).
  QString Address(const QString& schema, const QString& user = QStringLiteral("ornis")) const;
  // A schema name not used before in this process ("stem_7").
  static QString NewSchema(const QString& stem);
  // The role that must give a password ("ornis_pw", password "secret").
  static QString PasswordUser() { return QStringLiteral("ornis_pw"); }
  static QString Password() { return QStringLiteral("secret"); }
  const QString& SocketFolder() const { return folder_; }
  int Port() const { return kPort; }

  ~PgTestCluster();

 private:
  static constexpr int kPort = 54329;
  PgTestCluster() = default;
  bool Start(QString* why);
  QString folder_;
  bool running_ = false;
};

}  // namespace ornis::test

// Skips the test when the server programs are not installed; fails it when
// they are but the cluster will not start.
#define ORNIS_REQUIRE_PG_CLUSTER(clusterVar)                                                  \
  ::ornis::test::PgTestCluster* clusterVar = nullptr;                                          \
  {                                                                                            \
    QString why_;                                                                              \
    bool installed_ = false;                                                                   \
    clusterVar = ::ornis::test::PgTestCluster::Get(&why_, &installed_);                         \
    if (!installed_) GTEST_SKIP() << why_.toStdString();                                       \
    ASSERT_NE(clusterVar, nullptr) << why_.toStdString();                                      \
  }
