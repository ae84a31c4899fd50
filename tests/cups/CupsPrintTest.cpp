// Printing to a real print queue. The test starts a print service of its
// own (cupsd on a private port, socket and spool folder), adds a queue whose
// device is a file, prints a design through the preview window's print
// action on that queue, and reads back the document the queue wrote: its
// page count, page size and text.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QAction>

#include "core/AppSettings.h"
#include "core/Prompts.h"
#include "designer/Designer.h"
#include "designer/PreviewPreparation.h"
#include "objects/Label.h"
#include "print/TdzPreview.h"
#include "sheets/DefaultProduct.h"
#include "ui/preview/PreviewDialog.h"
#include "ui/print/CurrentPrinter.h"

using namespace ornis;

namespace {

// Starts a private CUPS daemon once for the whole suite, from configuration files it writes into a
// temporary folder, and points every client in this process at it through CUPS_SERVER; each test
// is skipped when that start failed. The one test adds a queue whose device is a PDF file in that
// folder and lays out labels in the designer. It prints through the preview window's printer list
// and print action, then waits until the queue has no job and the file has bytes before reading it
// back with pdfinfo and pdftotext. RunCommand and WaitFor carry every external command and every
// wait.
const QString kQueue = QStringLiteral("OrnisLabels");
// The PDF printer description from cups-filters; the test fails at once when it is absent rather
// than adding a queue without it.
const QString kPdfPrinterModel = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

// Runs a program to completion and returns stdout and stderr merged. A run longer than 60 s is
// killed; exitCode, when given, gets -1 unless the program ended normally, so a crash never reads
// as success.
QString RunCommand(const QString& program, const QStringList& args, int* exitCode = nullptr) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForFinished(60000)) p.kill();
  if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAll());
}

// Polls done every 100 ms. done is tried before the clock is looked at, so it always runs at least
// once, and a condition already true returns at once; with ms = 20000 that is about 200 tries
// before giving up.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QThread::msleep(100);
  }
  return true;
}

// A port on the loopback that nothing listens on.
quint16 FreePort() {
  // Binding with port 0 (the {} initialiser zero-fills the address) lets the kernel pick an unused
  // loopback port, which getsockname reads back; any failure returns 0, which Start reports as no
  // free port.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  quint16 port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

// A print service of the test's own, stopped when the object goes.
class PrivateCups {
 public:
  // Asks cupsd to stop, waits 10 s, then kills it and waits 5 s more; a service that never started
  // is left alone.
  ~PrivateCups() {
    if (cupsd_.state() == QProcess::NotRunning) return;
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) {
      cupsd_.kill();
      cupsd_.waitForFinished(5000);
    }
  }

  // Empty when the service runs; else why it could not start.
  QString Start() {
    if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd"))) return QStringLiteral("/usr/sbin/cupsd is not installed");
    if (!root_.isValid()) return QStringLiteral("no temporary folder");
    // The filters run as the service's own user: the folders must be open
    // to it.
    const QString r = root_.path();
    // Owner gets everything, group and others read and enter: the filters run as another user and
    // must reach the folders below.
    QFile::setPermissions(r, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                 QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                 QFileDevice::ExeOther);
    // One folder for each path named in cups-files.conf, plus out for the queue's document.
    for (const char* d : {"spool", "tmp", "cache", "state", "log", "out"}) QDir(r).mkpath(QString::fromLatin1(d));
    // 1777 lets any user write there while the sticky bit keeps each user's files their own; the
    // filters write temporary files into tmp and the job's document lands in out.
    QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("1777"), r + QStringLiteral("/tmp"),
                                                r + QStringLiteral("/out")});
    port_ = FreePort();
    if (port_ == 0) return QStringLiteral("no free port");
    socket_ = r + QStringLiteral("/cups.sock");
    QFile conf(r + QStringLiteral("/cupsd.conf"));
    if (!conf.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write cupsd.conf");
    // The service listens on the free loopback port and on a Unix socket in the folder, with no
    // browsing, no web interface and no authentication anywhere, so lpadmin and lpstat need no
    // password.
    conf.write(QStringLiteral("Listen 127.0.0.1:%1\nListen %2\nLogLevel info\nBrowsing Off\nWebInterface No\n"
                              "DefaultAuthType None\n"
                              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                   .arg(port_)
                   .arg(socket_)
                   .toUtf8());
    conf.close();
    QFile files(r + QStringLiteral("/cups-files.conf"));
    if (!files.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write cups-files.conf");
    // Every path the service writes goes under the temporary folder; FileDevice Yes lets a queue
    // use a file: device such as the one the test adds.
    files.write(QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                               "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                               "PageLog %1/log/page_log\nPrintcap %1/printcap\nFileDevice Yes\n")
                    .arg(r)
                    .toUtf8());
    files.close();

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground so this QProcess owns it; -c and -s name the two files
    // written above.
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                 {QStringLiteral("-f"), QStringLiteral("-c"), r + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"),
                  r + QStringLiteral("/cups-files.conf")});
    if (!cupsd_.waitForStarted(10000)) return QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
    // Every client of this process (the program and the commands below)
    // talks to this service.
    qputenv("CUPS_SERVER", socket_.toUtf8());
    // Up means the process still runs and lpstat -r reports it running; lpstat finds it only
    // through the CUPS_SERVER set just above, so that step must come first.
    const bool up = WaitFor(
        [this] {
          return cupsd_.state() == QProcess::Running &&
                 RunCommand(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QStringLiteral("is running"));
        },
        20000);
    // The reason carries what cupsd printed and the tail of its error log.
    if (!up)
      return QStringLiteral("cupsd did not come up: ") + QString::fromUtf8(cupsd_.readAll()) + Log();
    return QString();
  }

  QString Folder() const { return root_.path(); }
  // The last 3000 bytes of the service's error log, or an empty string when the log cannot be
  // read; failure messages append it.
  QString Log() const {
    QFile log(root_.path() + QStringLiteral("/log/error_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(3000)) : QString();
  }

 private:
  // Holds configuration, spool, logs and output; members are destroyed after the destructor body,
  // so the folder goes only once cupsd has stopped.
  QTemporaryDir root_;
  QProcess cupsd_;
  QString socket_;
  quint16 port_ = 0;
};

// One service shared by every test of the suite; why stays empty when it started.
struct CupsPrint : ::testing::Test {
  static PrivateCups* cups;
  static QString why;

  // Runs once before the suite: a start failure is recorded, not asserted, so each test reports a
  // skip with the reason.
  static void SetUpTestSuite() {
    cups = new PrivateCups;
    why = cups->Start();
  }
  static void TearDownTestSuite() {
    delete cups;
    cups = nullptr;
  }
  void SetUp() override {
    if (!why.isEmpty()) GTEST_SKIP() << "SKIPPED: the private print service cannot start: " << why.toStdString();
  }
};
PrivateCups* CupsPrint::cups = nullptr;
QString CupsPrint::why;

// The document the queue wrote, once the queue has no job left.
QString WaitForDocument(const QString& path) {
  // Done when the file has bytes and lpstat -o lists no job left on the queue, so the file is not
  // read while the job is still in progress; after 60 s it gives up and returns an empty string.
  const bool done = WaitFor(
      [&] {
        return QFileInfo(path).size() > 0 &&
               RunCommand(QStringLiteral("lpstat"), {QStringLiteral("-o"), kQueue}).trimmed().isEmpty();
      },
      60000);
  // pdfinfo's report, from which the test reads the page count and paper size.
  return done ? RunCommand(QStringLiteral("pdfinfo"), {path}) : QString();
}

}  // namespace

TEST_F(CupsPrint, ADesignPrintedFromThePreviewWindowArrivesOnTheQueueWithItsPagesAndPaper) {
  ScriptedPrompts prompts;
  ScopedPrompts scope(&prompts);
  ASSERT_TRUE(QFile::exists(kPdfPrinterModel)) << "the PDF printer model of cups-filters is missing";
  const QString document = cups->Folder() + QStringLiteral("/out/job.pdf");
  int code = 0;
  // -p names the queue, -v points its device at out/job.pdf, -P gives the printer description, and
  // -E enables it and lets it accept jobs.
  const QString added =
      RunCommand(QStringLiteral("lpadmin"), {QStringLiteral("-p"), kQueue, QStringLiteral("-v"),
                                      QStringLiteral("file://") + document, QStringLiteral("-P"), kPdfPrinterModel,
                                      QStringLiteral("-E")},
          &code);
  ASSERT_EQ(code, 0) << added.toStdString() << cups->Log().toStdString();

  // The program sees the queue.
  ASSERT_TRUE(InstalledPrinterNames().contains(kQueue)) << InstalledPrinterNames().join(',').toStdString();

  // 18 labels on the A4 product of 2 x 8: two pages. The preview command
  // records the first page only.
  TdzDesigner designer;
  designer.ApplyProduct(DefaultSheetProduct(), false, QStringLiteral("Pavorin"), QStringLiteral("A4 Labels"));
  auto* label = static_cast<TDZLabel*>(designer.CreateObject(otLabel));
  label->SetCaption(QStringLiteral("Parcel"));
  label->SetObjectBounds(5, 5, 40, 10);
  designer.PrintSettings.PrintKind = pkLabels;
  // 2 x 8 is 16 labels a sheet, so 18 labels fill one sheet and put 2 on a second: the document
  // must report Pages: 2.
  designer.PrintSettings.PrintLabelCount = 18;
  AppSettings settings;
  TdzPreview preview;
  PreparePreview(designer, preview, settings, false, QStringLiteral("labels.dgn"));
  designer.PrintToPreview(preview, true, true, false);
  // The preview holds the first page only, so printing has to record the job again instead of
  // sending these pages.
  ASSERT_EQ(preview.PageCount(), 1);

  QPrinter printer(QPrinter::HighResolution);
  TfmPreview window(preview, printer);
  int recorded = 0;
  // Counts each call and records the whole design into the page list the window hands it, with
  // clipping taken from the settings.
  window.RecordForPrinter = [&](TdzPreview& p) {
    ++recorded;
    p.ClippingEnabled = settings.clippingEnabled;
    designer.PrintToPreview(p, true, false, true);
    return true;
  };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The user picks the queue in the printer list and prints.
  QComboBox* list = window.PrinterList();
  const int index = list->findText(kQueue);
  ASSERT_GE(index, 0);
  list->setFocus();
  list->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the test
  // emits it to make the window switch its printer to the queue.
  emit list->activated(index);
  EXPECT_EQ(printer.printerName(), kQueue);
  // NativeFormat: the job goes to the print system, not to a PDF file written by Qt.
  EXPECT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
  window.PrintAction()->trigger();
  EXPECT_EQ(recorded, 1);
  EXPECT_TRUE(window.Printed());
  // No message may have been shown while printing; any that was is printed with the failure.
  EXPECT_TRUE(prompts.messages.empty()) << prompts.Texts().join('\n').toStdString();

  const QString info = WaitForDocument(document);
  ASSERT_FALSE(info.isEmpty()) << "no document arrived\n" << cups->Log().toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
  // 595 x 842 pt is A4: 210 mm and 297 mm at 72 pt per 25.4 mm round to 595 and 842.
  EXPECT_TRUE(info.contains(QStringLiteral("Page size:       595 x 842 pts (A4)"))) << info.toStdString();
  const QString text = RunCommand(QStringLiteral("pdftotext"), {document, QStringLiteral("-")});
  // One caption per label: all 18, across both pages.
  EXPECT_EQ(text.count(QStringLiteral("Parcel")), 18) << text.toStdString();
}
