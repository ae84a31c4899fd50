// Where the batch program writes and what it reads whole: standard output
// for "-", devices, named pipes and links as they are, bounded inputs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "../print/PdfSupport.h"
#include "PrintJobRecords.h"
#include "designfile/DesignCodec.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// Exit status and the raw bytes the child wrote, kept as bytes so a PDF sent to standard output
// arrives unaltered.
struct RunResult {
  int code;
  QByteArray out, err;
};

// Runs the batch program to completion. Input is written only when it is not a null array, but the
// write channel is closed in every case, so a program reading standard input sees end of file
// instead of waiting. A run longer than 120 s fails the expectation, and whatever the child wrote
// is still returned.
RunResult Batch(const QStringList& args, const QByteArray& input = {}) {
  QProcess p;
  p.start(QStringLiteral(ORNIS_BATCH), args);
  if (!input.isNull()) p.write(input);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(120000));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// Converts a path to the local 8-bit encoding that the POSIX calls below take.
QByteArray Enc(const QString& path) { return QFile::encodeName(path); }

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // True only when the file opened and every byte was written; a short write counts as failure.
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray Contents(const QString& path) {
  QFile f(path);
  // An unreadable file yields an empty array, which the callers' comparisons then catch.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Uses lstat, so a symbolic link reports itself and not its target. The mask keeps only the
// file-type bits, e.g. S_IFLNK for a link or S_IFCHR for /dev/null.
mode_t KindOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(Enc(path).constData(), &st), 0) << path.toStdString();
  return st.st_mode & S_IFMT;
}

// A design of the A4 sheet of 2 x 8 labels with one data text "Name".
QString MakeDesign(const QTemporaryDir& dir) {
  DesignRecord d;
  d.Sheet = A4TwoByEightSheet();
  d.Stream.Objects.push_back(ObjectRecord{6, BoxAt(6, 4, 80, 7), DataBody{QStringLiteral("Name"), TextOf(12)}});
  const QString path = dir.filePath("tag.dgn");
  EXPECT_TRUE(WriteFile(path, WriteDesignBytes(d, CodePage())));
  return path;
}

// A header and three records with CRLF endings. Three records fit on one 16-label sheet, hence the
// one-page expectations.
const QByteArray kCsv = "Name\r\nAda\r\nGrace\r\nEdsger\r\n";

int PdfPages(const QString& path) {
  PdfInfo info;
  QString error;
  // A read failure is recorded as a test failure carrying the reader's error text.
  EXPECT_TRUE(ReadPdfInfo(path, info, error)) << error.toStdString();
  return info.Pages;
}

}  // namespace

// Both ends use "-": the CSV goes in on standard input and the PDF comes out on standard output.
// The temporary folder is the working folder, so a stray file named "-" would show in the listing
// check below.
TEST(BatchOutput, DashIsStandardOutputAndStandardInput) {
  QTemporaryDir dir;
  const QString design = MakeDesign(dir);
  QProcess p;
  p.setWorkingDirectory(dir.path());
  p.start(QStringLiteral(ORNIS_BATCH), {"print", design, "--data", "-", "-o", "-", "--quiet"});
  p.write(kCsv);
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QByteArray pdf = p.readAllStandardOutput();
  // Checks the PDF header and trailer, then saves the bytes so the page count can be read from a
  // file.
  EXPECT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(20).toStdString();
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  ASSERT_TRUE(WriteFile(dir.filePath("got.pdf"), pdf));
  EXPECT_EQ(PdfPages(dir.filePath("got.pdf")), 1);
  // Nothing named "-" (or a stage of it) was left in the working folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"got.pdf", "tag.dgn"}));

  // convert writes a design to standard output the same way.
  const RunResult converted = Batch({"convert", design, "-"});
  // The standard-output copy must match, byte for byte, a copy written to a real file. The
  // non-empty check stops two empty results from comparing equal.
  EXPECT_EQ(converted.code, 0) << converted.err.toStdString();
  ASSERT_EQ(Batch({"convert", design, dir.filePath("copy.dgn")}).code, 0);
  EXPECT_EQ(converted.out, Contents(dir.filePath("copy.dgn")));
  EXPECT_FALSE(converted.out.isEmpty());
}

// After each run the path's file type is checked again. A program that replaced the path with a
// new regular file would fail the KindOf checks.
TEST(BatchOutput, DevicesPipesLinksAndFoldersAreTakenAsTheyAre) {
  QTemporaryDir dir;
  const QString design = MakeDesign(dir);
  const QString csv = dir.filePath("names.csv");
  ASSERT_TRUE(WriteFile(csv, kCsv));
  const QStringList run = {"print", design, "--data", csv, "--quiet", "-o"};

  // /dev/null: written, still a character device.
  RunResult r = Batch(run + QStringList{"/dev/null"});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(KindOf("/dev/null"), static_cast<mode_t>(S_IFCHR));

  // /dev/full: the write error is reported, the device stays.
  r = Batch(run + QStringList{"/dev/full"});
  // /dev/full fails every write, so the run must end with status 1 and a message naming the
  // device.
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("cannot write /dev/full")) << r.err.toStdString();
  EXPECT_EQ(KindOf("/dev/full"), static_cast<mode_t>(S_IFCHR));

  // A link: its target is written, the link stays a link.
  ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
  ASSERT_TRUE(WriteFile(dir.filePath("real/target.pdf"), "old"));
  // The link target is relative, so it resolves against the link's own folder, to
  // dir/real/target.pdf.
  ASSERT_EQ(::symlink("real/target.pdf", Enc(dir.filePath("link.pdf")).constData()), 0);
  r = Batch(run + QStringList{dir.filePath("link.pdf")});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(KindOf(dir.filePath("link.pdf")), static_cast<mode_t>(S_IFLNK));
  EXPECT_EQ(PdfPages(dir.filePath("real/target.pdf")), 1);
  // Only target.pdf is left in real, so no temporary file remains beside the target.
  EXPECT_EQ(QDir(dir.filePath("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"target.pdf"});

  // A named pipe read by another program gets the whole PDF.
  const QString fifo = dir.filePath("pipe.pdf");
  ASSERT_EQ(::mkfifo(Enc(fifo).constData(), 0600), 0);
  QByteArray got;
  // Opening a FIFO for writing blocks until a reader opens it, so without this concurrent reader
  // the batch run would hang. The loop ends at end of file, once the writer closes.
  std::thread reader([&] {
    const int fd = ::open(Enc(fifo).constData(), O_RDONLY);
    char block[4096];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, block, sizeof block)) > 0;) got.append(block, n);
    if (fd >= 0) ::close(fd);
  });
  r = Batch(run + QStringList{fifo});
  // Joined after the run ends, so got holds everything before it is used.
  reader.join();
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(KindOf(fifo), static_cast<mode_t>(S_IFIFO));
  ASSERT_TRUE(WriteFile(dir.filePath("from-pipe.pdf"), got));
  EXPECT_EQ(PdfPages(dir.filePath("from-pipe.pdf")), 1);

  // A folder: an error naming it, nothing made in it.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
  // A folder given as the output must fail with status 1 and an error naming the path.
  r = Batch(run + QStringList{dir.filePath("folder.pdf")});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("is a folder") && r.err.contains(dir.filePath("folder.pdf").toUtf8()))
      << r.err.toStdString();
  EXPECT_TRUE(QDir(dir.filePath("folder.pdf")).isEmpty());
}

// A 2 GiB file (2 << 30 bytes) and /dev/zero, which never ends, must each be refused with status 3
// and one message line instead of being read.
TEST(BatchInput, EndlessAndHugeInputsAreRefusedAtOnce) {
  QTemporaryDir dir;
  const QString sparse = dir.filePath("sparse.dgn");
  {
    const int fd = ::open(Enc(sparse).constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // ftruncate extends the file without writing data, so it takes little disk space while its
    // size passes the 512 MB limit.
    ASSERT_EQ(::ftruncate(fd, 2LL << 30), 0);
    ::close(fd);
  }
  for (const QString& path : {sparse, QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(path.toStdString());
    const RunResult r = Batch({"info", path});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains("too large to read (over 512 MB)")) << r.err.toStdString();
    // Exactly one newline: the refusal is a single line.
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
  }
}
