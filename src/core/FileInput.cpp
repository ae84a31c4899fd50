/*
 * Reads a file or standard input whole into a QByteArray, within a byte limit. ReadWholeFile opens
 * the path with POSIX calls and rejects folders and regular files whose stat size already exceeds
 * the limit. It then has ReadBlocks read in blocks of at most 1 MiB until the input ends or one
 * byte past the limit arrives. Failures return a translated reason, with a separate flag when the
 * limit was the cause.
 */
#include "core/FileInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ornis {
namespace {

// The texts of this file, translated under the context "ornis::FileInput".
struct TTexts {
  Q_DECLARE_TR_FUNCTIONS(ornis::FileInput)
};

QString Shown(const QString& path, const FileInputOptions& options) {
  return options.DashIsStandardInput && path == QLatin1String("-") ? TTexts::tr("standard input")
                                                                    : QDir::toNativeSeparators(path);
}

QString SizeText(qint64 bytes) {
  constexpr qint64 kMB = 1024 * 1024;
  // Exact multiples of 1 MiB are shown in MB: 536870912 gives "512 MB", while 1000 gives "1000
  // bytes".
  if (bytes >= kMB && bytes % kMB == 0) return TTexts::tr("%1 MB").arg(bytes / kMB);
  return TTexts::tr("%1 bytes").arg(bytes);
}

// Reads fd to its end in blocks, stopping past maxBytes.
bool ReadBlocks(int fd, qint64 maxBytes, QByteArray* bytes, bool* tooLarge, int* code) {
  // Blocks kept apart while reading, so that an input near the limit never
  // needs twice its size while it grows.
  std::vector<QByteArray> blocks;
  qint64 total = 0;
  constexpr qint64 kBlock = 1 << 20;
  for (bool atEnd = false; !atEnd;) {
    // No block asks for more than one byte past the limit; with maxBytes 10 the first block is 11
    // bytes, and filling it sets tooLarge.
    QByteArray block(static_cast<qsizetype>(std::min(kBlock, maxBytes - total + 1)), Qt::Uninitialized);
    qsizetype filled = 0;
    // Short reads are repeated until the block is full or the input ends, so only the last block
    // can be partial.
    while (filled < block.size()) {
      const ssize_t n = ::read(fd, block.data() + filled, static_cast<size_t>(block.size() - filled));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        *code = errno;
        return false;
      }
      if (n == 0) {
        atEnd = true;
        break;
      }
      filled += n;
    }
    total += filled;
    if (total > maxBytes) {
      *tooLarge = true;
      return false;
    }
    block.truncate(filled);
    if (filled > 0) blocks.push_back(std::move(block));
  }
  // The blocks are joined only when everything fit, each one freed as it is copied; an empty input
  // gives empty bytes and true.
  bytes->clear();
  bytes->reserve(static_cast<qsizetype>(total));
  for (QByteArray& b : blocks) {
    bytes->append(b);
    b = QByteArray();
  }
  return true;
}

}  // namespace

QString FileTooLargeMessage(qint64 maxBytes) { return TTexts::tr("the file is too large to read (over %1)").arg(SizeText(maxBytes)); }

bool ReadWholeFile(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error,
                   const FileInputOptions& options, bool* tooLargeOut) {
  bytes->clear();
  if (tooLargeOut) *tooLargeOut = false;
  const QString shown = Shown(path, options);
  const bool standardInput = options.DashIsStandardInput && path == QLatin1String("-");
  int fd = STDIN_FILENO;
  if (!standardInput) {
    do {
      // Retried on EINTR; O_NOCTTY keeps a terminal from becoming the process's controlling
      // terminal.
      fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
      *error = errno == ENOENT ? TTexts::tr("no such file") : QString::fromLocal8Bit(std::strerror(errno));
      return false;
    }
  }
  // Every exit after the open goes through done, which closes a descriptor it opened, never
  // standard input, and empties bytes on failure.
  auto done = [&](bool ok) {
    if (!standardInput) ::close(fd);
    if (!ok) bytes->clear();
    return ok;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return done(false);
  }
  // A folder can be opened read-only, so it is fstat that catches it.
  if (S_ISDIR(st.st_mode)) {
    *error = TTexts::tr("%1 is a folder").arg(shown);
    return done(false);
  }
  // Only a regular file has a size to trust beforehand; pipes and devices are stopped by the limit
  // in ReadBlocks instead.
  if (S_ISREG(st.st_mode) && st.st_size > maxBytes) {
    if (tooLargeOut) *tooLargeOut = true;
    *error = FileTooLargeMessage(maxBytes);
    return done(false);
  }
  bool tooLarge = false;
  int code = 0;
  if (!ReadBlocks(fd, maxBytes, bytes, &tooLarge, &code)) {
    if (tooLargeOut) *tooLargeOut = tooLarge;
    *error = tooLarge ? FileTooLargeMessage(maxBytes) : QString::fromLocal8Bit(std::strerror(code));
    return done(false);
  }
  return done(true);
}

}  // namespace ornis
