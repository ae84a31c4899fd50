#pragma once
// Reading a whole file into memory, bounded.
//
// The size is checked before anything is read, and the read stops at the
// limit, so a huge file, a sparse file or an endless input (a device such
// as /dev/zero, a pipe that never ends) fails at once with a clear message
// instead of taking all the memory there is.
#include <QByteArray>
#include <QString>

namespace ornis {

// Designs, templates and clip files: far above any real design, and the
// same as the largest object stream a design may hold.
constexpr qint64 kMaxDesignFileBytes = 512LL * 1024 * 1024;

struct FileInputOptions {
  // "-" is standard input (the batch commands).
  bool DashIsStandardInput = false;
};

// Reads the file at path whole, at most maxBytes; false with the reason
// (for the caller's message, which names the file) when it cannot be read
// or is larger.
// tooLarge, when given, tells that the limit was the reason.
bool ReadWholeFile(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error,
                   const FileInputOptions& options = {}, bool* tooLarge = nullptr);

// The message for a file over the limit.
QString FileTooLargeMessage(qint64 maxBytes);

}  // namespace ornis
