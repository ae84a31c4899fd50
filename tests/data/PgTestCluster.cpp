/*
 * Runs one throwaway PostgreSQL server for the whole test process. Get checks each time that the
 * server programs exist, calls Start only once, and keeps either the running cluster or the
 * failure text for every later caller. Start makes a short temporary folder, launches a detached
 * watchdog shell, runs initdb, rewrites the access rules, starts the server on a socket in that
 * folder, and creates the password role. All server programs go through RunTool, which switches to
 * the user nobody under root. The destructor stops the server and deletes the folder with plain
 * shell commands.
 */
#include "PgTestCluster.h"

#include <pwd.h>
#include <unistd.h>

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <cstdlib>
#include <memory>

namespace ornis::test {

namespace {

// Fixed location of the server programs; Get checks for initdb and pg_ctl here before anything
// else.
const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin");

bool AsRoot() { return ::geteuid() == 0; }

// Runs a server program, as "nobody" when we are root.
bool RunTool(const QString& tool, const QStringList& args, QString* output, int timeoutMs = 60000) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.setStandardInputFile(QProcess::nullDevice());
  if (AsRoot())
    p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                                   kBin + QLatin1Char('/') + tool} + args);
  else
    p.start(kBin + QLatin1Char('/') + tool, args);
  // A tool that does not start within ten seconds fails, with Qt's error text in output.
  if (!p.waitForStarted(10000)) {
    *output = QStringLiteral("%1 did not start: %2").arg(tool, p.errorString());
    return false;
  }
  const bool finished = p.waitForFinished(timeoutMs);
  *output = QString::fromLocal8Bit(p.readAll());
  // On timeout the tool is killed and waited for briefly, and the note is appended after whatever
  // it printed.
  if (!finished) {
    p.kill();
    p.waitForFinished(5000);
    *output += QStringLiteral("\n%1 did not finish in time").arg(tool);
    return false;
  }
  // Success needs both a normal exit and exit code 0.
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Quotes for the shell: each embedded quote closes the string, adds an escaped quote and reopens
// it, so a'b becomes 'a'\''b'.
QString Quoted(const QString& s) {
  QString q = s;
  q.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// Immediate stop, waiting up to 30 seconds. Under root it runs as nobody, the owner of the data
// folder. The watchdog uses this form; the destructor swaps in fast mode.
QString StopCommand(const QString& folder) {
  const QString pgctl = kBin + QStringLiteral("/pg_ctl -D ") + Quoted(folder + QStringLiteral("/data")) +
                        QStringLiteral(" stop -m immediate -w -t 30");
  return (AsRoot() ? QStringLiteral("runuser -u nobody -- ") : QString()) + pgctl;
}

}  // namespace

PgTestCluster* PgTestCluster::Get(QString* why, bool* installed) {
  static std::unique_ptr<PgTestCluster> cluster;
  static bool tried = false;
  static QString failure;
  *installed = QFileInfo(kBin + QStringLiteral("/initdb")).isExecutable() &&
               QFileInfo(kBin + QStringLiteral("/pg_ctl")).isExecutable();
  if (!*installed) {
    *why = QStringLiteral("PostgreSQL 15 server programs are not installed (%1/initdb, pg_ctl); "
                          "scripts/setup-debian.sh installs postgresql-15")
               .arg(kBin);
    return nullptr;
  }
  if (!tried) {
    tried = true;
    std::unique_ptr<PgTestCluster> c(new PgTestCluster);
    // When Start fails, the unique_ptr c is never moved out, so its destructor runs at the end of
    // this block and stops the server and removes the folder if they were made.
    if (c->Start(&failure)) cluster = std::move(c);
  }
  if (!cluster) *why = failure;
  return cluster.get();
}

bool PgTestCluster::Start(QString* why) {
  // A short folder: the socket's path must fit in 107 bytes.
  QByteArray tmpl("/tmp/ornis-pg-XXXXXX");
  // mkdtemp fills in the XXXXXX of tmpl in place, so tmpl then holds the folder it created.
  if (!::mkdtemp(tmpl.data())) {
    *why = QStringLiteral("cannot make a folder for the test cluster");
    return false;
  }
  folder_ = QString::fromLocal8Bit(tmpl);
  if (AsRoot()) {
    const passwd* nobody = ::getpwnam("nobody");
    // Under root the folder is handed to nobody, because initdb and the server run as that user
    // and must write into it.
    if (!nobody || ::chown(tmpl.constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
      *why = QStringLiteral("cannot give %1 to the user nobody").arg(folder_);
      return false;
    }
  }
  // The watchdog: when this process is gone, the cluster stops and its
  // folder goes, whatever way the process ended.
  {
    QProcess watchdog;
    watchdog.setProgram(QStringLiteral("/bin/sh"));
    watchdog.setArguments({QStringLiteral("-c"),
                           QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; %2; rm -rf %3")
                               .arg(QString::number(::getpid()), StopCommand(folder_), Quoted(folder_))});
    watchdog.setStandardInputFile(QProcess::nullDevice());
    watchdog.setStandardOutputFile(QProcess::nullDevice());
    watchdog.setStandardErrorFile(QProcess::nullDevice());
    // Detached, so the shell outlives this process. It polls the pid with kill -0 every second,
    // then stops the server and removes the folder.
    watchdog.startDetached();
  }
  const QString data = folder_ + QStringLiteral("/data");
  QString out;
  if (!RunTool(QStringLiteral("initdb"),
               {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("ornis"), QStringLiteral("-A"),
                QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"),
                QStringLiteral("--no-sync")},
               &out)) {
    *why = QStringLiteral("initdb failed: ") + out;
    return false;
  }
  // The password role must give its password; everyone else is trusted on
  // the private socket.
  {
    QFile hba(data + QStringLiteral("/pg_hba.conf"));
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      *why = QStringLiteral("cannot write pg_hba.conf: ") + hba.errorString();
      return false;
    }
    // The file is replaced as a whole. The server applies the first matching line, so the password
    // role's rule must precede the catch-all trust line.
    hba.write("local all ornis_pw scram-sha-256\nlocal all all trust\n");
  }
  // -k puts the socket in the folder and an empty listen_addresses turns off TCP. -F,
  // full_page_writes=off and synchronous_commit=off give up durability for speed on a throwaway
  // cluster.
  const QString options = QStringLiteral("-k %1 -p %2 -c listen_addresses= -F -c full_page_writes=off "
                                         "-c synchronous_commit=off -c max_connections=40 -c shared_buffers=16MB")
                              .arg(folder_)
                              .arg(kPort);
  if (!RunTool(QStringLiteral("pg_ctl"),
               {QStringLiteral("-D"), data, QStringLiteral("-l"), folder_ + QStringLiteral("/server.log"),
                QStringLiteral("-o"), options, QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                QStringLiteral("start")},
               &out, 90000)) {
    // The server log usually says why the start failed, so it is appended to the reason.
    QFile log(folder_ + QStringLiteral("/server.log"));
    const QString logText = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    *why = QStringLiteral("the test cluster did not start: ") + out + QLatin1Char('\n') + logText;
    return false;
  }
  // Set as soon as the server runs, so the destructor stops it even when creating the role below
  // fails.
  running_ = true;
  if (!RunTool(QStringLiteral("psql"),
               {QStringLiteral("-h"), folder_, QStringLiteral("-p"), QString::number(kPort), QStringLiteral("-U"),
                QStringLiteral("ornis"), QStringLiteral("-d"), QStringLiteral("postgres"), QStringLiteral("-v"),
                QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-c"),
                QStringLiteral("CREATE ROLE ornis_pw LOGIN SUPERUSER PASSWORD 'secret'")},
               &out)) {
    *why = QStringLiteral("cannot create the password role: ") + out;
    return false;
  }
  return true;
}

// Uses std::system rather than QProcess, since this may run during static destruction after Qt has
// shut down.
PgTestCluster::~PgTestCluster() {
  // Qt may be gone by now: plain commands.
  if (running_) {
    const QString cmd = StopCommand(folder_).replace(QStringLiteral("immediate"), QStringLiteral("fast")) +
                        QStringLiteral(" >/dev/null 2>&1");
    [[maybe_unused]] const int rc = std::system(cmd.toLocal8Bit().constData());
  }
  if (!folder_.isEmpty()) {
    const QString cmd = QStringLiteral("rm -rf ") + Quoted(folder_);
    [[maybe_unused]] const int rc = std::system(cmd.toLocal8Bit().constData());
  }
}

QString PgTestCluster::Address(const QString& schema, const QString& user) const {
  // The socket folder goes percent-encoded into the host position, e.g. "/tmp/ornis-pg-ab12cd"
  // becomes "%2Ftmp%2Fornis-pg-ab12cd".
  return QStringLiteral("postgresql://%1@%2:%3/postgres?schema=%4")
      .arg(user, QString::fromUtf8(QUrl::toPercentEncoding(folder_)), QString::number(kPort), schema);
}

QString PgTestCluster::NewSchema(const QString& stem) {
  static QAtomicInt counter;
  // One counter serves every stem, and fetchAndAdd returns the old value: the first call gives
  // "stem_1", and a next call with another stem gives "other_2".
  return QStringLiteral("%1_%2").arg(stem).arg(counter.fetchAndAddRelaxed(1) + 1);
}

}  // namespace ornis::test
