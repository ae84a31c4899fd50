/*
 * Runs WriteFileBytes, FileOutput, StagedOutput and ReadWholeFile against real file-system objects
 * in temporary folders. These include regular files, new paths, symbolic links, character devices,
 * folders, named pipes, a tiny tmpfs and a block device node. The anonymous-namespace helpers stat
 * paths without following links, plant files with exact modes and list leftover names. PipeReader
 * drains a FIFO on its own thread so that writes to it can finish. The last test scans the source
 * tree for other ways of writing files and fails on any line not on its allowance list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

#include "core/FileInput.h"
#include "core/FileOutput.h"

using namespace ornis;

namespace {

// Gives the local 8-bit file name bytes, so POSIX calls see the same name Qt uses.
QByteArray Enc(const QString& path) { return QFile::encodeName(path); }

// lstat reports a symbolic link as itself rather than its target. A failed call records a test
// failure and returns a zeroed struct.
struct stat LStat(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(Enc(path).constData(), &st), 0) << path.toStdString();
  return st;
}

// A missing file yields the text "<missing>" rather than empty bytes, so it never equals an
// expected empty content.
QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed open returns only from this helper, not from the calling test. The chmod afterwards
// sets the exact mode whatever the umask is.
void Put(const QString& path, const QByteArray& bytes, mode_t mode = 0644) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  ::chmod(Enc(path).constData(), mode);
}

// Names in a folder other than the ones given: leftovers of a write.
QStringList Leftovers(const QString& folder, const QStringList& expected) {
  // Hidden and System are included so dot files, broken links, pipes and devices left by a write
  // are also counted.
  QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& e : expected) names.removeAll(e);
  return names;
}

// Something the size of a small PDF, larger than a pipe's buffer.
QByteArray Payload() {
  // Grows in 17-byte steps to at least 300 KiB, past the usual 64 KiB Linux pipe buffer, so a
  // writer has to wait for the reader.
  QByteArray bytes("%PDF-1.4\n");
  while (bytes.size() < 300 * 1024) bytes += "0123456789abcdef ";
  return bytes + "%%EOF\n";
}

// Reads a named pipe to its end on a thread of its own.
class PipeReader {
 public:
  // The thread starts during construction, and opening the FIFO blocks it until a writer appears.
  // A stopAfter of 0 or more closes the pipe once that many bytes arrive, so the writer sees its
  // reader leave. got_ is declared before thread_, so it is constructed before the thread appends
  // to it.
  explicit PipeReader(const QString& path, qint64 stopAfter = -1)
      : thread_([this, p = Enc(path), stopAfter] {
          const int fd = ::open(p.constData(), O_RDONLY);
          if (fd < 0) return;
          char block[4096];
          for (;;) {
            const ssize_t n = ::read(fd, block, sizeof block);
            if (n <= 0) break;
            got_.append(block, n);
            if (stopAfter >= 0 && got_.size() >= stopAfter) break;
          }
          ::close(fd);
        }) {}
  // Must be called before destruction, because destroying a joinable std::thread ends the program.
  QByteArray Wait() {
    thread_.join();
    return got_;
  }

 private:
  QByteArray got_;
  std::thread thread_;
};

// Sets the process umask for a scope and restores the previous mask on exit, so modes of newly
// created files are predictable.
class UmaskScope {
 public:
  explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskScope() { ::umask(old_); }

 private:
  mode_t old_;
};

}  // namespace

// Every kind of target, written whole through the helper.
TEST(FileOutput, EachKindOfTargetIsWrittenTheRightWay) {
  // With mask 022 a newly created file gets 0644, which the new-path row expects.
  UmaskScope mask(022);
  QTemporaryDir dir;
  const QString folder = dir.path();
  const QByteArray bytes = Payload();
  struct Row {
    const char* name;
    std::function<QString()> prepare;  // gives the path to write
    std::function<void(const QString& path, bool ok, const QString& error)> check;
  };
  const Row rows[] = {
      {"regular file keeps its permissions",
       [&] {
         Put(dir.filePath("old.pdf"), "old", 0640);
         return dir.filePath("old.pdf");
       },
       [&](const QString& p, bool ok, const QString&) {
         EXPECT_TRUE(ok);
         EXPECT_EQ(Contents(p), bytes);
         EXPECT_EQ(LStat(p).st_mode & 07777, 0640u);
         EXPECT_EQ(Leftovers(folder, {"old.pdf"}), QStringList());
       }},
      {"new path gets the umask's permissions",
       [&] { return dir.filePath("new.pdf"); },
       [&](const QString& p, bool ok, const QString&) {
         EXPECT_TRUE(ok);
         EXPECT_EQ(Contents(p), bytes);
         EXPECT_EQ(LStat(p).st_mode & 07777, 0644u);
         EXPECT_EQ(Leftovers(folder, {"new.pdf"}), QStringList());
       }},
      {"symbolic link: the target changes, the link stays",
       [&] {
         QDir(folder).mkdir("real");
         Put(dir.filePath("real/target.pdf"), "old", 0600);
         // The relative target resolves from the link's folder. The write must follow it and keep
         // the target's 0600 mode, and no stage file may be left beside the target.
         EXPECT_EQ(::symlink("real/target.pdf", Enc(dir.filePath("link.pdf")).constData()), 0);
         return dir.filePath("link.pdf");
       },
       [&](const QString& p, bool ok, const QString&) {
         EXPECT_TRUE(ok);
         EXPECT_TRUE(S_ISLNK(LStat(p).st_mode));
         EXPECT_EQ(QFile::symLinkTarget(p), dir.filePath("real/target.pdf"));
         EXPECT_EQ(Contents(dir.filePath("real/target.pdf")), bytes);
         EXPECT_EQ(LStat(dir.filePath("real/target.pdf")).st_mode & 07777, 0600u);
         EXPECT_EQ(Leftovers(dir.filePath("real"), {"target.pdf"}), QStringList());
       }},
      {"link to a link to a missing file creates the file",
       [&] {
         EXPECT_EQ(::symlink("second", Enc(dir.filePath("first")).constData()), 0);
         // A chain of two links whose end is an absolute path that does not yet exist; the write
         // must create made.pdf there.
         EXPECT_EQ(::symlink(Enc(dir.filePath("made.pdf")).constData(), Enc(dir.filePath("second")).constData()), 0);
         return dir.filePath("first");
       },
       [&](const QString& p, bool ok, const QString&) {
         EXPECT_TRUE(ok);
         EXPECT_TRUE(S_ISLNK(LStat(p).st_mode));
         EXPECT_EQ(Contents(dir.filePath("made.pdf")), bytes);
       }},
      {"/dev/null stays a character device",
       [] { return QStringLiteral("/dev/null"); },
       [](const QString& p, bool ok, const QString&) {
         EXPECT_TRUE(ok);
         EXPECT_TRUE(S_ISCHR(LStat(p).st_mode));
       }},
      {"/dev/full reports the write error and stays a device",
       [] { return QStringLiteral("/dev/full"); },
       [](const QString& p, bool ok, const QString& error) {
         EXPECT_FALSE(ok);
         // Writes to /dev/full fail with ENOSPC, and the error text must carry the system's
         // message for it.
         EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << error.toStdString();
         EXPECT_TRUE(S_ISCHR(LStat(p).st_mode));
       }},
      {"a folder is an error and stays as it was",
       [&] {
         QDir(folder).mkdir("sub");
         return dir.filePath("sub");
       },
       [&](const QString& p, bool ok, const QString& error) {
         EXPECT_FALSE(ok);
         EXPECT_TRUE(error.contains(p) && error.contains("is a folder")) << error.toStdString();
         // No stage file or other entry may appear inside the folder.
         EXPECT_TRUE(QDir(p).isEmpty());
         EXPECT_EQ(Leftovers(folder, {"sub"}), QStringList());
       }},
      {"a missing folder is an error and nothing is made",
       [&] { return dir.filePath("missing/out.pdf"); },
       [&](const QString& p, bool ok, const QString& error) {
         EXPECT_FALSE(ok);
         EXPECT_TRUE(error.contains(dir.filePath("missing")) && error.contains("does not exist")) << error.toStdString();
         // The missing folder is not created.
         EXPECT_EQ(Leftovers(folder, {}), QStringList());
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row prepares its target only after the previous row's names were removed.
    const QString path = r.prepare();
    QString error;
    const bool ok = WriteFileBytes(path, bytes, &error);
    r.check(path, ok, error);
    // Start each row in an empty folder.
    for (const QString& n : Leftovers(folder, {})) {
      const QString p = dir.filePath(n);
      // Real folders go with their contents. A symbolic link is removed as a name only, so the
      // thing it points to is not followed.
      if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink()) QDir(p).removeRecursively();
      else QFile::remove(p);
    }
  }
}

TEST(FileOutput, NamedPipeGetsTheWholeOutputAndStaysAPipe) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("pipe");
  ASSERT_EQ(::mkfifo(Enc(fifo).constData(), 0600), 0);
  const QByteArray bytes = Payload();
  {
    // The reader is started first, because opening a FIFO for writing blocks until someone opens
    // it for reading.
    PipeReader reader(fifo);
    QString error;
    EXPECT_TRUE(WriteFileBytes(fifo, bytes, &error)) << error.toStdString();
    EXPECT_EQ(reader.Wait(), bytes);
  }
  {
    // The same through a stage file, as a PDF printer writes.
    PipeReader reader(fifo);
    StagedOutput staged(fifo);
    QString error;
    ASSERT_TRUE(staged.Begin(&error)) << error.toStdString();
    // The stage file is not created in the pipe's own folder.
    EXPECT_FALSE(staged.StagePath().startsWith(dir.path()));
    Put(staged.StagePath(), bytes, 0600);
    EXPECT_TRUE(staged.Commit(&error)) << error.toStdString();
    EXPECT_EQ(reader.Wait(), bytes);
    // After Commit has copied the stage into the pipe, the stage file no longer exists.
    EXPECT_FALSE(QFile::exists(staged.StagePath()));
  }
  EXPECT_TRUE(S_ISFIFO(LStat(fifo).st_mode));
  EXPECT_EQ(Leftovers(dir.path(), {"pipe"}), QStringList());
}

TEST(FileOutput, ReaderThatLeavesEarlyIsAWriteErrorNotASignal) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("pipe");
  ASSERT_EQ(::mkfifo(Enc(fifo).constData(), 0600), 0);
  // The reader leaves after 4096 bytes, so most of the 4 MiB write meets a pipe with no reader.
  PipeReader reader(fifo, 4096);
  QByteArray big(4 << 20, 'x');
  QString error;
  EXPECT_FALSE(WriteFileBytes(fifo, big, &error));
  EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(EPIPE)))) << error.toStdString();
  reader.Wait();
  // SIGPIPE must not even be pending: the broken pipe has to surface as an EPIPE error string.
  sigset_t pending;
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

TEST(FileOutput, DashIsStandardOutputOnlyWhereAllowed) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // Standard output is pointed at a pipe, and the saved descriptor is used to put it back
  // afterwards.
  const int saved = ::dup(STDOUT_FILENO);
  ::dup2(fds[1], STDOUT_FILENO);
  ::close(fds[1]);
  QString error;
  // "-" means standard output only when DashIsStandardOutput is set.
  const bool ok = WriteFileBytes("-", "to standard output", &error, {.DashIsStandardOutput = true});
  ::dup2(saved, STDOUT_FILENO);  // closes the pipe's last writer
  ::close(saved);
  // One read is enough for the 18-byte message. A failed read returns -1 and leaves an empty
  // result.
  QByteArray got(100, '\0');
  got.truncate(std::max<ssize_t>(0, ::read(fds[0], got.data(), got.size())));
  ::close(fds[0]);
  EXPECT_TRUE(ok) << error.toStdString();
  EXPECT_EQ(got, "to standard output");
  // No file named "-" appears while writing to standard output.
  EXPECT_EQ(Leftovers(dir.path(), {}), QStringList());
  // Elsewhere "-" is a file name like any other.
  EXPECT_TRUE(WriteFileBytes("-", "file", &error));
  EXPECT_EQ(Contents(dir.filePath("-")), "file");
  // Leaves the temporary folder so it is not the current directory when it is removed.
  ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
}

TEST(FileOutput, UnfinishedWriteKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("design.lbl");
  Put(path, "old");
  {
    FileOutput out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The bytes go to a stage rather than the target, so dropping the object without Commit
    // discards them.
    out.write(Payload());
    // Destroyed without Commit (a writer that failed half-way).
  }
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(Leftovers(dir.path(), {"design.lbl"}), QStringList());
}

TEST(FileOutput, FullFileSystemKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString mountPoint = dir.filePath("small");
  ASSERT_TRUE(QDir(dir.path()).mkdir("small"));
  // Mounting needs privileges, so without them the test is skipped rather than failed.
  if (::mount("tmpfs", Enc(mountPoint).constData(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "no small file system can be mounted here (" << std::strerror(errno) << ")";
  struct Unmount {
    QByteArray at;
    // A detached (lazy) unmount still succeeds if something there is still open.
    ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
  } unmount{Enc(mountPoint)};
  const QString path = mountPoint + "/out.pdf";
  Put(path, "old");
  // 1 MiB cannot fit in the 256 KiB file system.
  const QByteArray big(1 << 20, 'x');
  QString error;
  EXPECT_FALSE(WriteFileBytes(path, big, &error));
  EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
      << error.toStdString();
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(Leftovers(mountPoint, {"out.pdf"}), QStringList());
  // A stage file (a PDF printer's) that fills the disk fails the same way.
  StagedOutput staged(path);
  // Begin yields a stage path, which the test then writes directly as a PDF printer would.
  ASSERT_TRUE(staged.Begin(&error));
  {
    QFile f(staged.StagePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Either the short write or the flush must report the full disk.
    EXPECT_FALSE(f.write(big) == big.size() && f.flush());
  }
  // Cancel drops the stage, leaving the old content and no extra names.
  staged.Cancel();
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(Leftovers(mountPoint, {"out.pdf"}), QStringList());
}

TEST(FileOutput, DatabaseTargetsMustBeRegularFiles) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("pipe");
  ASSERT_EQ(::mkfifo(Enc(fifo).constData(), 0600), 0);
  for (const QString& path : {fifo, QStringLiteral("/dev/null")}) {
    SCOPED_TRACE(path.toStdString());
    // RegularOnly makes Begin refuse a target that is not a regular file before anything is
    // staged.
    StagedOutput staged(path, {.RegularOnly = true});
    QString error;
    EXPECT_FALSE(staged.Begin(&error));
    EXPECT_TRUE(error.contains("is not a regular file")) << error.toStdString();
  }
  // The refusal leaves the FIFO in place as a FIFO.
  EXPECT_TRUE(S_ISFIFO(LStat(fifo).st_mode));
  // A fresh stage name is left free for a writer that creates the file.
  Put(dir.filePath("book.sqlite"), "old", 0604);
  StagedOutput staged(dir.filePath("book.sqlite"), {.RegularOnly = true});
  QString error;
  ASSERT_TRUE(staged.Begin(&error, true));
  EXPECT_FALSE(QFile::exists(staged.StagePath()));
  Put(staged.StagePath(), "new", 0600);
  ASSERT_TRUE(staged.Commit(&error)) << error.toStdString();
  EXPECT_EQ(Contents(dir.filePath("book.sqlite")), "new");
  // After Commit the new content carries the old file's 0604 mode, not the stage's 0600.
  EXPECT_EQ(LStat(dir.filePath("book.sqlite")).st_mode & 07777, 0604u);
}

TEST(FileOutput, BlockDeviceIsNeverWritten) {
  QTemporaryDir dir;
  const QString node = dir.filePath("disk");
  // Creating a device node needs privileges, so without them the test is skipped.
  if (::mknod(Enc(node).constData(), S_IFBLK | 0600, makedev(7, 200)) != 0)
    GTEST_SKIP() << "no device node can be made here (" << std::strerror(errno) << ")";
  QString error;
  EXPECT_FALSE(WriteFileBytes(node, "x", &error));
  // The error names the path, and the node is still a block device afterwards.
  EXPECT_TRUE(error.contains(node)) << error.toStdString();
  EXPECT_TRUE(S_ISBLK(LStat(node).st_mode));
}

TEST(FileInput, ReadsAreBoundedBeforeMemoryIsTaken) {
  QTemporaryDir dir;
  Put(dir.filePath("small"), "design bytes");
  // A sparse file far over the limit: refused by its size, nothing read.
  const QString sparse = dir.filePath("sparse");
  {
    const int fd = ::open(Enc(sparse).constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // A 2 GiB sparse file takes almost no disk space but reports its full size, so it can be
    // refused by size alone.
    ASSERT_EQ(::ftruncate(fd, 2LL << 30), 0);
    ::close(fd);
  }
  QDir(dir.path()).mkdir("folder");
  // "design bytes" is 12 bytes, so limits 100 and 12 pass and 11 fails. /dev/null reads as empty
  // and matches Contents' empty result.
  struct Row {
    QString path;
    qint64 limit;
    bool ok;
    const char* message;  // part of the error
  } rows[] = {
      {dir.filePath("small"), 100, true, ""},
      {dir.filePath("small"), 12, true, ""},  // exactly at the limit
      {dir.filePath("small"), 11, false, "too large to read (over 11 bytes)"},
      {sparse, kMaxDesignFileBytes, false, "too large to read (over 512 MB)"},
      // Endless: read up to the limit, then refused.
      {"/dev/zero", 1 << 20, false, "too large to read (over 1 MB)"},
      {"/dev/null", 100, true, ""},
      {dir.filePath("folder"), 100, false, "is a folder"},
      {dir.filePath("missing"), 100, false, "no such file"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path.toStdString() + " limit " + std::to_string(r.limit));
    // Starts non-empty so a failure is seen to clear the output.
    QByteArray bytes("stale");
    QString error;
    EXPECT_EQ(ReadWholeFile(r.path, r.limit, &bytes, &error), r.ok) << error.toStdString();
    if (r.ok) {
      EXPECT_EQ(bytes, Contents(r.path));
    } else {
      EXPECT_TRUE(bytes.isEmpty());
      EXPECT_TRUE(error.contains(r.message)) << error.toStdString();
    }
  }
}

TEST(FileInput, PipeIsReadWhole) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("pipe");
  ASSERT_EQ(::mkfifo(Enc(fifo).constData(), 0600), 0);
  // Four payloads, about 1.2 MB, span many read blocks and several pipe buffers.
  const QByteArray bytes = Payload() + Payload() + Payload() + Payload();  // over one block
  // The writer runs on its own thread, since filling the FIFO blocks until this thread reads it.
  // Passing nullptr declines the error text.
  std::thread writer([&] { WriteFileBytes(fifo, bytes, nullptr); });
  QByteArray got;
  QString error;
  // The 10 MiB limit is well above the bytes sent, so the whole stream must be accepted.
  EXPECT_TRUE(ReadWholeFile(fifo, 10 << 20, &got, &error)) << error.toStdString();
  writer.join();
  EXPECT_EQ(got, bytes);
}

// Every writer of a user's file goes through the output helper. A line that
// writes a file by other means is allowed only where listed, with why.
TEST(FileWriters, EveryWriterGoesThroughTheOutputHelper) {
  struct Allowed {
    const char* file;
    const char* pattern;
    const char* why;
  };
  // Each entry allows one pattern in one file. An empty pattern allows every pattern in that file.
  const Allowed allowed[] = {
      {"src/core/FileOutput.cpp", "", "the helper itself"},
      {"src/data/Catalogue.cpp", "rename(", "the program's own catalogue copy in its per-user data folder"},
      {"src/data/CatalogueRefresh.cpp", "rename(", "the program's own catalogue copy in its per-user data folder"},
      {"src/cli/cmd_print.cpp", "QTemporaryFile", "a private spool of standard input"},
      {"src/print/TdzPreview.cpp", "setOutputFileName(", "the PDF printer writes a stage file"},
      {"src/ui/print/CurrentPrinter.cpp", "setOutputFileName(", "clears a printer's file"},
      {"src/imaging/ImageUndoRing.cpp", "QIODevice::WriteOnly", "the picture editor's undo file in the temporary folder"},
      {"src/data/maintenance/Compaction.cpp", "QIODevice::ReadWrite", "syncs the stage file to the disk"},
      {"src/print/PdfPageBox.cpp", "QIODevice::ReadWrite", "corrects a PDF the program has just written to a stage"},
  };
  // Each of these marks a way of writing a file other than through the helper.
  const QStringList patterns = {"QSaveFile", "ofstream", "fopen(", "rename(", "QTemporaryFile", "setOutputFileName(",
                                "QIODevice::WriteOnly", "QIODevice::ReadWrite", "QIODevice::Append"};
  // ORNIS_SOURCE_DIR is a string literal joined with "/" at compile time.
  const QString root = QStringLiteral(ORNIS_SOURCE_DIR "/");
  QStringList found;
  QDirIterator it(root + "src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // The path relative to the source root, such as src/core/FileOutput.cpp, in the form the
    // allowance list uses.
    const QString relative = path.mid(root.size());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    // Decided for the whole file: any mention of FileOutput exempts every QIODevice open mode in
    // that file.
    const bool usesHelper = lines.join('\n').contains("FileOutput");
    for (int i = 0; i < lines.size(); ++i) {
      const QString& line = lines[i];
      // Comment lines and include lines are never reported.
      if (line.trimmed().startsWith("//") || line.contains("#include")) continue;
      for (const QString& p : patterns) {
        if (!line.contains(p)) continue;
        // Writes into memory, and opens of the helper's own device.
        if (p.startsWith("QIODevice::") && (line.contains("buffer", Qt::CaseInsensitive) || usesHelper)) continue;
        const bool ok = std::any_of(std::begin(allowed), std::end(allowed), [&](const Allowed& a) {
          // A file match with an empty pattern allows anything. Otherwise the hit must be exactly
          // the listed pattern.
          return relative == QLatin1String(a.file) && (QByteArray(a.pattern).isEmpty() || p == QLatin1String(a.pattern));
        });
        // Each hit is reported as file, 1-based line and trimmed text, so every offending line is
        // listed, not just the first.
        if (!ok) found << QStringLiteral("%1:%2: %3").arg(relative).arg(i + 1).arg(line.trimmed());
      }
    }
  }
  EXPECT_TRUE(found.isEmpty()) << "files written around the output helper:\n" << found.join('\n').toStdString();
}
