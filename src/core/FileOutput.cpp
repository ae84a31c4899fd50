/*
 * Writes output so that a regular file is replaced only once all of its new content is written.
 * ResolveOutputTarget follows symlinks by hand and sorts the path into standard output, a stream
 * (character device, FIFO or Unix socket) or a regular file, recording the mode and owner to carry
 * over. FileOutput is a write-only QIODevice: open makes a hidden temporary file beside the
 * target, writes collect in a 256 KiB buffer, and Commit flushes, syncs, closes and renames the
 * file over the target; streams and standard output are written directly. StagedOutput instead
 * makes a stage file that another writer fills by path, and on Commit renames it or copies it into
 * the stream. Cancel, close and the destructors delete unfinished temporary files.
 */
#include "core/FileOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ornis {
namespace {

// The texts of this file, translated under the context "ornis::FileOutput".
struct TTexts {
  Q_DECLARE_TR_FUNCTIONS(ornis::FileOutput)
};

QString SystemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

QString Shown(const QString& path) {
  // Unlike FileInput, "-" is always shown as standard output here, whatever the options say.
  return path == QLatin1String("-") ? TTexts::tr("standard output") : QDir::toNativeSeparators(path);
}

// The permission bits a new file gets.
mode_t NewFileMode() {
  // Read without changing the process's umask where the system tells it.
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("Umask:")) {
        bool ok = false;
        const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
        // The umask is parsed as octal, so "Umask:\t0022" gives 0666 & ~0022 = 0644.
        if (ok) return 0666 & ~static_cast<mode_t>(mask);
      }
    }
  }
  // Fallback: umask can only be read by setting it, so it is set to 0 and put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

QString FolderOf(const QString& path) {
  // "a.dsn" gives ".", "/a.dsn" gives "/", and "d/e/f" gives "d/e".
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return QStringLiteral(".");
  if (slash == 0) return QStringLiteral("/");
  return path.left(slash);
}

// With no slash, lastIndexOf gives -1, so the whole path is the name.
QString NameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

bool CheckFolder(const QString& folder, QString* error) {
  struct stat st {};
  const QByteArray f = QFile::encodeName(folder);
  if (::stat(f.constData(), &st) != 0) {
    *error = errno == ENOENT ? TTexts::tr("the folder %1 does not exist").arg(Shown(folder))
                             : SystemError(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    *error = TTexts::tr("%1 is not a folder").arg(Shown(folder));
    return false;
  }
  // Write and search rights are both needed because the temporary file is created and renamed
  // inside this folder.
  if (::access(f.constData(), W_OK | X_OK) != 0) {
    *error = TTexts::tr("the folder %1 is not writable (%2)").arg(Shown(folder), SystemError(errno));
    return false;
  }
  return true;
}

// Writes all of data to fd; a closed pipe gives EPIPE instead of killing
// the program. false with errno set.
bool WriteAll(int fd, const char* data, qint64 size) {
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  // SIGPIPE is blocked for this thread only, and the previous mask is restored at the end.
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  sigset_t pendingBefore;
  sigpending(&pendingBefore);
  // A SIGPIPE already pending belongs to someone else and is left in place.
  const bool wasPending = sigismember(&pendingBefore, SIGPIPE) == 1;
  bool ok = true;
  int code = 0;
  while (size > 0) {
    // Writes go in pieces of at most 1 MiB and continue after partial writes.
    const ssize_t n = ::write(fd, data, static_cast<size_t>(std::min<qint64>(size, 1 << 20)));
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      code = errno;
      break;
    }
    if (n == 0) {
      ok = false;
      // A write that accepts nothing is reported as a full device, so the loop cannot spin.
      code = ENOSPC;
      break;
    }
    data += n;
    size -= n;
  }
  if (!ok && code == EPIPE && !wasPending) {
    // Take the signal this write raised, so that it never arrives.
    const timespec zero{};
    // A zero timeout collects the pending SIGPIPE without waiting.
    sigtimedwait(&pipeSignal, nullptr, &zero);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  // errno is set last because the signal calls may change it; it is 0 on success.
  errno = code;
  return ok;
}

// Opens a stream target (device, pipe, socket) for writing; -1 with errno.
int OpenStream(const OutputTarget& t) {
  const QByteArray p = QFile::encodeName(t.Path);
  if (!t.IsSocket) {
    int fd;
    do {
      fd = ::open(p.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zeroed and one byte is kept for the terminating NUL, so a 108-byte sun_path
  // holds at most 107 path bytes.
  if (static_cast<size_t>(p.size()) >= sizeof(address.sun_path)) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(address.sun_path, p.constData(), static_cast<size_t>(p.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    const int code = errno;
    ::close(fd);
    errno = code;
    return -1;
  }
  return fd;
}

// Makes a hidden temporary file beside path; -1 with errno.
int MakeTemp(const QString& folder, const QString& name, QString* tempPath) {
  // For folder "/d" and name "x.dsn" the pattern is "/d/.x.dsn.XXXXXX"; mkostemp replaces the six
  // X's in place, so pattern then holds the real path.
  QByteArray pattern = QFile::encodeName(folder + QStringLiteral("/.") + name + QStringLiteral(".XXXXXX"));
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) *tempPath = QFile::decodeName(pattern);
  return fd;
}

// Gives a temporary file the permissions (and owner) of what it replaces.
void SetMode(int fd, const OutputTarget& t) {
  // Ownership changes only for an existing file owned by someone else. If the full change is
  // refused, the group alone is tried, and the mode is applied after that in every case.
  if (t.Exists && (t.Owner != ::geteuid() || t.Group != ::getegid())) {
    // Only possible for the file's owner or an administrator; else the
    // file becomes the writer's, as any new file would.
    if (::fchown(fd, t.Owner, t.Group) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), t.Group);
  }
  (void)::fchmod(fd, t.Mode);
}

// Closes fd, reporting a late write error (some file systems report it here).
bool CloseChecked(int fd) {
  // A close interrupted by a signal counts as done, since the descriptor cannot be retried.
  if (::close(fd) != 0 && errno != EINTR) return false;
  return true;
}

// Copies the file at from into fd in blocks.
bool CopyInto(const QString& from, int fd, QString* error) {
  // Serves StagedOutput, which copies a finished stage into a stream or standard output in 256 KiB
  // blocks.
  const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    *error = SystemError(errno);
    return false;
  }
  QByteArray block(256 * 1024, Qt::Uninitialized);
  for (;;) {
    const ssize_t n = ::read(in, block.data(), static_cast<size_t>(block.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = SystemError(errno);
      ::close(in);
      return false;
    }
    if (n == 0) break;
    if (!WriteAll(fd, block.constData(), n)) {
      *error = SystemError(errno);
      ::close(in);
      return false;
    }
  }
  ::close(in);
  return true;
}

}  // namespace

bool ResolveOutputTarget(const QString& path, const OutputOptions& options, OutputTarget* target, QString* error) {
  *target = OutputTarget{};
  target->Requested = path;
  if (path.isEmpty()) {
    *error = TTexts::tr("no file name is given");
    return false;
  }
  if (options.DashIsStandardOutput && path == QLatin1String("-")) {
    if (options.RegularOnly) {
      *error = TTexts::tr("standard output cannot be used here: a file is needed");
      return false;
    }
    target->Kind = OutputTargetKind::StandardOutput;
    return true;
  }
  QString current = path;
  for (int hops = 0;; ++hops) {
    // After 41 links the path is treated as a loop, giving ELOOP.
    if (hops > 40) {
      *error = SystemError(ELOOP);
      return false;
    }
    const QByteArray encoded = QFile::encodeName(current);
    struct stat st {};
    // lstat sees the link itself, so the loop follows each link by hand and the final Path is the
    // real file; renaming over it replaces the target and leaves the link in place.
    if (::lstat(encoded.constData(), &st) != 0) {
      if (errno != ENOENT) {
        *error = SystemError(errno);
        return false;
      }
      // A new file (or the missing target of a link).
      if (!CheckFolder(FolderOf(current), error)) return false;
      target->Path = current;
      target->Kind = OutputTargetKind::File;
      target->Mode = NewFileMode();
      return true;
    }
    if (S_ISLNK(st.st_mode)) {
      // readlink does not add a NUL, so the buffer is cut to the returned length.
      QByteArray link(PATH_MAX, Qt::Uninitialized);
      const ssize_t n = ::readlink(encoded.constData(), link.data(), static_cast<size_t>(link.size()));
      if (n < 0) {
        *error = SystemError(errno);
        return false;
      }
      link.truncate(n);
      const QString next = QFile::decodeName(link);
      // A relative link is resolved against the folder holding the link, not the working
      // directory.
      current = next.startsWith(QLatin1Char('/')) ? next : FolderOf(current) + QLatin1Char('/') + next;
      continue;
    }
    target->Path = current;
    if (S_ISDIR(st.st_mode)) {
      *error = TTexts::tr("%1 is a folder").arg(Shown(current));
      return false;
    }
    if (S_ISREG(st.st_mode)) {
      if (!CheckFolder(FolderOf(current), error)) return false;
      target->Kind = OutputTargetKind::File;
      target->Exists = true;
      // The 07777 mask keeps the set-id and sticky bits along with the permissions.
      target->Mode = st.st_mode & 07777;
      target->Owner = st.st_uid;
      target->Group = st.st_gid;
      return true;
    }
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
      if (options.RegularOnly) {
        *error = TTexts::tr("%1 is not a regular file").arg(Shown(current));
        return false;
      }
      target->Kind = OutputTargetKind::Stream;
      target->IsSocket = S_ISSOCK(st.st_mode);
      return true;
    }
    *error = TTexts::tr("%1 is a device that is not written to").arg(Shown(current));
    return false;
  }
}

// ---------------------------------------------------------------- FileOutput

FileOutput::FileOutput(const QString& path, const OutputOptions& options) : requested_(path), options_(options) {}

FileOutput::~FileOutput() { Discard(); }

bool FileOutput::open(OpenMode mode) {
  if (isOpen()) return false;
  // The device must be opened write-only: any read mode, or a mode without write, fails.
  if ((mode & ReadOnly) || !(mode & WriteOnly)) {
    setErrorString(TTexts::tr("an output is opened for writing only"));
    return false;
  }
  failed_ = false;
  buffer_.clear();
  QString error;
  if (!ResolveOutputTarget(requested_, options_, &target_, &error)) {
    setErrorString(error);
    return false;
  }
  switch (target_.Kind) {
    case OutputTargetKind::StandardOutput:
      // stdio's buffer is flushed so that text printed earlier comes before these raw writes.
      std::fflush(stdout);
      fd_ = STDOUT_FILENO;
      break;
    case OutputTargetKind::Stream:
      fd_ = OpenStream(target_);
      break;
    case OutputTargetKind::File:
      fd_ = MakeTemp(FolderOf(target_.Path), NameOf(target_.Path), &tempPath_);
      // The temporary file gets its final mode and owner now, before any data goes in.
      if (fd_ >= 0) SetMode(fd_, target_);
      break;
  }
  if (fd_ < 0) {
    setErrorString(SystemError(errno));
    return false;
  }
  // Unbuffered because this class does its own buffering in buffer_.
  return QIODevice::open(mode | Unbuffered);
}

qint64 FileOutput::readData(char*, qint64) { return -1; }

qint64 FileOutput::writeData(const char* data, qint64 size) {
  if (failed_ || fd_ < 0) return -1;
  constexpr qint64 kBlock = 256 * 1024;
  // With 200 KiB buffered, 50 KiB more is just appended. With 100 KiB more, the buffer is flushed
  // first; a chunk of 256 KiB or more is then written straight through, and a smaller one starts a
  // new buffer.
  if (buffer_.size() + size <= kBlock) {
    buffer_.append(data, size);
    return size;
  }
  if (!Flush()) return -1;
  if (size >= kBlock) {
    if (!WriteAll(fd_, data, size)) {
      Fail(SystemError(errno));
      return -1;
    }
  } else {
    buffer_.append(data, size);
  }
  return size;
}

bool FileOutput::Flush() {
  // An empty buffer still reports an earlier failure, so Commit notices it.
  if (buffer_.isEmpty()) return !failed_;
  if (!WriteAll(fd_, buffer_.constData(), buffer_.size())) {
    Fail(SystemError(errno));
    return false;
  }
  buffer_.clear();
  return true;
}

void FileOutput::Fail(const QString& message) {
  // Only the first failure's message is kept.
  if (failed_) return;
  failed_ = true;
  setErrorString(message);
}

bool FileOutput::Commit() {
  if (!isOpen() || fd_ < 0) {
    if (!failed_) setErrorString(TTexts::tr("the output is not open"));
    return false;
  }
  bool ok = Flush() && !failed_;
  if (ok && target_.Kind == OutputTargetKind::File) {
    // EINVAL means the descriptor cannot be synced, which is not treated as a failure.
    if (::fsync(fd_) != 0 && errno != EINVAL) {
      Fail(SystemError(errno));
      ok = false;
    }
    const int fd = fd_;
    // fd_ is cleared before the close so that Discard does not close it a second time.
    fd_ = -1;
    if (!CloseChecked(fd) && ok) {
      Fail(SystemError(errno));
      ok = false;
    }
    // The rename runs only after the flush, sync and close succeed, so the target never holds a
    // partial file.
    if (ok && ::rename(QFile::encodeName(tempPath_).constData(), QFile::encodeName(target_.Path).constData()) != 0) {
      Fail(SystemError(errno));
      ok = false;
    }
    // Once renamed, the temporary path is forgotten so that Discard does not delete the new file.
    if (ok) tempPath_.clear();
  } else if (ok && target_.Kind == OutputTargetKind::Stream) {
    const int fd = fd_;
    fd_ = -1;
    if (!CloseChecked(fd)) {
      Fail(SystemError(errno));
      ok = false;
    }
  }
  // Discard closes the device and, after any failure, deletes the temporary file; standard output
  // stays open.
  Discard();
  return ok;
}

void FileOutput::Cancel() { Discard(); }

void FileOutput::close() { Discard(); }

void FileOutput::Discard() {
  // Standard output is never closed.
  if (fd_ >= 0 && target_.Kind != OutputTargetKind::StandardOutput) ::close(fd_);
  fd_ = -1;
  buffer_.clear();
  if (!tempPath_.isEmpty()) {
    ::unlink(QFile::encodeName(tempPath_).constData());
    tempPath_.clear();
  }
  if (isOpen()) QIODevice::close();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error, const OutputOptions& options) {
  FileOutput out(path, options);
  // A short write counts as failure, and an unopened or failed output leaves nothing behind when
  // out is destroyed.
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.Commit()) {
    if (error) *error = out.errorString();
    return false;
  }
  return true;
}

// -------------------------------------------------------------- StagedOutput

StagedOutput::StagedOutput(const QString& path, const OutputOptions& options) : requested_(path), options_(options) {}

StagedOutput::~StagedOutput() {
  // An uncommitted stage is deleted along with the object.
  if (!committed_) Cancel();
}

bool StagedOutput::Begin(QString* error, bool freshName) {
  // Begin can be called again; the earlier stage is deleted first.
  Cancel();
  committed_ = false;
  if (!ResolveOutputTarget(requested_, options_, &target_, error)) return false;
  int fd;
  if (target_.Kind == OutputTargetKind::File) {
    fd = MakeTemp(FolderOf(target_.Path), NameOf(target_.Path), &stagePath_);
  } else {
    // A stream gets the whole output once it is complete, from a private
    // file in the temporary folder.
    fd = MakeTemp(QDir::tempPath(), QStringLiteral("ornisflex-output"), &stagePath_);
  }
  if (fd < 0) {
    *error = SystemError(errno);
    return false;
  }
  // The stage stays private (and writable for its writer) until Commit
  // gives it the target's permissions.
  ::close(fd);
  // freshName removes the file and keeps only its unique name, for a writer that must create the
  // file itself.
  if (freshName) ::unlink(QFile::encodeName(stagePath_).constData());
  return true;
}

bool StagedOutput::Commit(QString* error) {
  if (stagePath_.isEmpty()) {
    *error = TTexts::tr("nothing was written");
    return false;
  }
  const QByteArray stage = QFile::encodeName(stagePath_);
  if (target_.Kind == OutputTargetKind::File) {
    // The permissions (and owner) of the file it replaces, or the umask's.
    const int fd = ::open(stage.constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      SetMode(fd, target_);
      ::close(fd);
    }
    if (::rename(stage.constData(), QFile::encodeName(target_.Path).constData()) != 0) {
      *error = SystemError(errno);
      // After a failed rename the stage is deleted and the target is left as it was.
      Cancel();
      return false;
    }
    stagePath_.clear();
    committed_ = true;
    return true;
  }
  // Standard output and streams receive a copy of the stage, since a rename cannot reach them.
  int fd = STDOUT_FILENO;
  if (target_.Kind == OutputTargetKind::Stream) {
    fd = OpenStream(target_);
    if (fd < 0) {
      *error = SystemError(errno);
      Cancel();
      return false;
    }
  } else {
    std::fflush(stdout);
  }
  QString reason;
  bool ok = CopyInto(stagePath_, fd, &reason);
  // Only a stream descriptor is closed here; a late error it reports counts only if the copy
  // succeeded.
  if (target_.Kind == OutputTargetKind::Stream && !CloseChecked(fd) && ok) {
    ok = false;
    reason = SystemError(errno);
  }
  // The stage is deleted whether or not the copy succeeded.
  Cancel();
  if (!ok) {
    *error = reason;
    return false;
  }
  committed_ = true;
  return true;
}

void StagedOutput::Cancel() {
  if (stagePath_.isEmpty()) return;
  // The empty suffix removes the stage itself; the other three remove companion files with the
  // same base name.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    ::unlink((QFile::encodeName(stagePath_) + suffix).constData());
  stagePath_.clear();
}

}  // namespace ornis
