/*
 * Runs the batch program as a separate process on shared design fixtures and checks its info and
 * convert commands by exit code, standard output and standard error. Batch starts the executable
 * whose path ORNIS_BATCH holds, waits up to a minute and returns the raw output bytes; Fixture
 * resolves names under the shared dgn/files directory. The info tests compare the JSON output with
 * the fixtures' manifest and Korean text read through CP949, then require every error to print
 * exactly one line with its own exit code. The convert test reads the written file back through
 * ReadDesignBytes and checks that a failed conversion leaves no output behind.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "designfile/DesignCodec.h"
#include "support/TestSupport.h"

using namespace ornis;

namespace {

struct RunResult {
  int code;
  QByteArray out, err;
};

// Returns raw bytes so the JSON can be parsed directly and stderr lines counted.
RunResult Batch(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(ORNIS_BATCH), args);
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// Every fixture lives under the shared dgn/files directory.
QString Fixture(const QString& name) { return test::SharedFixture("dgn/files/" + name); }

}  // namespace

TEST(BatchInfo, JsonMatchesTheManifest) {
  QFile m(Fixture("MANIFEST.json"));
  ASSERT_TRUE(m.open(QIODevice::ReadOnly));
  const QJsonObject manifest = QJsonDocument::fromJson(m.readAll()).object();
  const RunResult r = Batch({"info", Fixture("nested-groups-v150.dgn"), "--json"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QJsonObject info = QJsonDocument::fromJson(r.out).object();
  const QJsonObject expected = manifest.value("nested-groups-v150.dgn").toObject();
  // Group data is compared with the manifest entry for the same file as whole JSON values.
  EXPECT_EQ(info.value("Groups"), expected.value("Groups"));
  EXPECT_EQ(info.value("Objects").toArray().size(), 3);
  EXPECT_EQ(info.value("Sheet").toObject().value("SheetWidth").toString(), QStringLiteral("210"));

  // Without the CP949 option the Korean texts would be decoded wrongly; the output must contain
  // them in UTF-8.
  const RunResult korean = Batch({"info", Fixture("korean-cp949.dgn"), "--code-page", "CP949"});
  ASSERT_EQ(korean.code, 0);
  EXPECT_TRUE(QString::fromUtf8(korean.out).contains(QStringLiteral("주소 라벨")));
  EXPECT_TRUE(QString::fromUtf8(korean.out).contains(QStringLiteral("DataField: 이름")));
}

TEST(BatchInfo, ErrorsGiveOneLineAndTheirExitCodes) {
  // Version 151 is this program's own (matrix barcodes): the fixture marked 152 is newer.
  QTemporaryDir dir;
  // Copies the v151 fixture, sets the byte the assertion finds as 151 to 152, and writes it to the
  // temporary directory.
  const QString newer = dir.filePath(QStringLiteral("newer-v152.dgn"));
  {
    QFile in(Fixture("newer-v151.dgn"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    ASSERT_EQ(static_cast<unsigned char>(bytes[48]), 151);
    bytes[48] = static_cast<char>(152);
    QFile out(newer);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  const struct {
    QStringList args;
    int code;
    const char* says;
  } rows[] = {
      {{"info"}, 2, "Usage"},
      {{"info", "/no/such/file.dgn"}, 3, "cannot open"},
      {{"info", Fixture("not-a-design.dgn")}, 3, "not a design file"},
      {{"info", Fixture("legacy-5.0.dgn")}, 3, "previous generation"},
      {{"info", newer}, 3, "newer version"},
      {{"info", Fixture("all-kinds-v150.dgn"), "--code-page", "latin9"}, 2, "unknown code page"},
      {{"nonsense"}, 2, "unknown command"},
  };
  for (const auto& row : rows) {
    const RunResult r = Batch(row.args);
    EXPECT_EQ(r.code, row.code) << row.args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(row.says)) << r.err.toStdString();
    // Each error is one line: stderr must contain exactly one newline.
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
  }
  // --accept-newer lets the fixture with version 151 through, and --version on its own succeeds.
  EXPECT_EQ(Batch({"info", Fixture("newer-v151.dgn"), "--accept-newer"}).code, 0);
  EXPECT_EQ(Batch({"--version"}).code, 0);
}

TEST(BatchConvert, WritesTheCurrentVersionAndLeavesNoHalfFile) {
  QTemporaryDir dir;
  const QString out = dir.filePath("v130.dgn");
  const RunResult r = Batch({"convert", Fixture("v130-old-images.dgn"), out});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // The written file must start with the design header and read back as version 150 with its three
  // objects.
  EXPECT_TRUE(bytes.startsWith(kDesignHeader));
  const ReadOutcome again = ReadDesignBytes(bytes, CodePage(), nullptr, nullptr);
  EXPECT_EQ(again.design.FileVersion, 150);
  EXPECT_EQ(again.design.Stream.Objects.size(), 3u);

  // A current file converts to the same bytes.
  const QString same = dir.filePath("same.dgn");
  // Converting a file that is already current must give the same bytes.
  ASSERT_EQ(Batch({"convert", Fixture("all-kinds-v150.dgn"), same}).code, 0);
  QFile a(Fixture("all-kinds-v150.dgn")), b(same);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), b.readAll());

  // Korean texts read as CP949 and written as GBK become UTF-8 with the mark.
  const QString utf8 = dir.filePath("utf8.dgn");
  // Asks for GBK as the target code page, yet the written file is expected to begin with the UTF-8
  // header.
  ASSERT_EQ(Batch({"convert", Fixture("korean-cp949.dgn"), utf8, "--code-page", "CP949", "--to-code-page", "GBK"}).code, 0);
  QFile u(utf8);
  ASSERT_TRUE(u.open(QIODevice::ReadOnly));
  EXPECT_TRUE(u.readAll().startsWith(kDesignHeaderUtf8));

  const RunResult bad = Batch({"convert", Fixture("not-a-design.dgn"), dir.filePath("x.dgn")});
  EXPECT_EQ(bad.code, 3);
  // A failed read must leave no output file, not even a partial one.
  EXPECT_FALSE(QFile::exists(dir.filePath("x.dgn")));
  // A target in a directory that does not exist gives exit code 1.
  EXPECT_EQ(Batch({"convert", Fixture("all-kinds-v150.dgn"), dir.filePath("no/dir/x.dgn")}).code, 1);
}
