// ornisflex-batch with an address book on the database server: import into
// a schema, copy back, and print from it — the same PDF as from the file.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "../data/PgTestCluster.h"
#include "../print/PdfSupport.h"
#include "PrintJobRecords.h"
#include "designfile/DesignCodec.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// Exit code, standard output and standard error of one batch run.
struct RunResult {
  int code;
  QByteArray out, err;
};

// Closing standard input at once means the program meets end of input instead of waiting for it.
// The run is allowed 120 s.
RunResult Batch(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(ORNIS_BATCH), args);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(120000));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

std::vector<PdfWord> Words(const QString& pdf) {
  std::vector<PdfWord> words;
  QString error;
  EXPECT_TRUE(ReadPdfWords(pdf, words, error)) << error.toStdString();
  return words;
}

}  // namespace

TEST(BatchServer, PrintsFromAServerSchemaWhatItPrintsFromTheFile) {
  ORNIS_REQUIRE_PG_CLUSTER(cluster);
  QTemporaryDir dir;
  // A 2 × 8 A4 sheet with two 12-point data objects bound to Name and City. They sit 4 mm and 14
  // mm from the label top.
  DesignRecord d;
  d.Sheet = A4TwoByEightSheet();
  d.Stream.Objects.push_back(ObjectRecord{6, BoxAt(6, 4, 80, 7), DataBody{QStringLiteral("Name"), TextOf(12)}});
  d.Stream.Objects.push_back(ObjectRecord{6, BoxAt(6, 14, 80, 7), DataBody{QStringLiteral("City"), TextOf(12)}});
  const QString design = dir.filePath("tag.dgn");
  {
    QFile f(design);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WriteDesignBytes(d, CodePage()));
  }
  const QString csv = dir.filePath("people.csv");
  {
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray rows = "Name,City\r\n";
    // Forty records whose cities cycle through Town 0 to Town 6, plus a last record outside ASCII.
    // That record checks that the text survives every copy.
    for (int i = 1; i <= 40; ++i) rows += "Person " + QByteArray::number(i) + ",Town " + QByteArray::number(i % 7) + "\r\n";
    rows += "\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98,\xE6\x9D\xAD\xE5\xB7\x9E\r\n";
    f.write(rows);
  }
  const QString file = dir.filePath("book.sqlite");
  const QString address = cluster->Address(PgTestCluster::NewSchema(QStringLiteral("print")));
  const QString back = dir.filePath("back.sqlite");
  // The chain goes from CSV into a data file, from the file into the server schema, and from the
  // schema back into a second file. Each step runs with --quiet and must exit with 0.
  for (const QStringList& run : {QStringList{"import", csv, file, "--mode", "3", "--quiet"},
                                 QStringList{"import", file, address, "--mode", "2", "--quiet"},
                                 QStringList{"import", address, back, "--mode", "2", "--quiet"}}) {
    const RunResult r = Batch(run);
    ASSERT_EQ(r.code, 0) << run.join(' ').toStdString() << "\n" << r.err.toStdString();
  }

  const QString fromFile = dir.filePath("file.pdf");
  const QString fromServer = dir.filePath("server.pdf");
  const QString fromCopy = dir.filePath("copy.pdf");
  // The same design is printed from each of the three data sources.
  for (const auto& [data, pdf] : {std::pair{file, fromFile}, std::pair{address, fromServer}, std::pair{back, fromCopy}}) {
    const RunResult r = Batch({"print", design, "--data", data, "-o", pdf, "--quiet"});
    ASSERT_EQ(r.code, 0) << data.toStdString() << "\n" << r.err.toStdString();
  }
  const std::vector<PdfWord> expected = Words(fromFile);
  // The 41 records hold two fields each, so a full print gives more than 80 words.
  ASSERT_GT(expected.size(), 80u);
  for (const QString& pdf : {fromServer, fromCopy}) {
    SCOPED_TRACE(pdf.toStdString());
    const std::vector<PdfWord> got = Words(pdf);
    ASSERT_EQ(got.size(), expected.size());
    // Word by word, the page, text and top-left position must match the print from the file
    // exactly.
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Page, expected[i].Page) << i;
      EXPECT_EQ(got[i].Text, expected[i].Text) << i;
      EXPECT_DOUBLE_EQ(got[i].XMinMM, expected[i].XMinMM) << i;
      EXPECT_DOUBLE_EQ(got[i].YMinMM, expected[i].YMinMM) << i;
    }
  }

  // A server that is not there: a clear message, exit code 3, no PDF.
  const QString down = QStringLiteral("postgresql://ornis@%1:1/postgres?schema=x")
                           .arg(QString::fromUtf8(QUrl::toPercentEncoding(cluster->SocketFolder())));
  // Port 1 under the cluster's socket folder is expected to have no server listening.
  const RunResult r = Batch({"print", design, "--data", down, "-o", dir.filePath("down.pdf"), "--quiet"});
  EXPECT_EQ(r.code, 3) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("cannot connect to the server")) << r.err.toStdString();
  // The failed run must not leave a partial PDF behind.
  EXPECT_FALSE(QFile::exists(dir.filePath("down.pdf")));
}
