/*
 * Opens a zip archive through minizip and returns the inflated bytes of named parts. Each Read
 * locates and decompresses one part and enforces the size cap on the inflated bytes.
 */
#include "data/import/ZipArchive.h"

#include <unzip.h>

#include <QFile>

#include "data/DataError.h"
#include "data/import/ImportSupport.h"

namespace ornis {

ZipArchive::ZipArchive(const QString& path) : path_(path) {
  QFile probe(path);
  if (!probe.open(QIODevice::ReadOnly)) throw DataError(QStringLiteral("'%1' cannot be read.").arg(path));
  // The size is checked on the packed file before minizip opens it; Read checks each inflated part
  // on its own.
  if (probe.size() > kMaxImportBytes) throw DataError(QStringLiteral("'%1' is too large to be read.").arg(path));
  probe.close();
  zip_ = unzOpen64(QFile::encodeName(path).constData());
  if (!zip_) throw DataError(QStringLiteral("'%1' is not a workbook that can be read.").arg(path));
}

ZipArchive::~ZipArchive() {
  if (zip_) unzClose(static_cast<unzFile>(zip_));
}

bool ZipArchive::Contains(const QString& name) const {
  // The 1 asks minizip for a case-sensitive name match.
  return unzLocateFile(static_cast<unzFile>(zip_), name.toUtf8().constData(), 1) == UNZ_OK;
}

QByteArray ZipArchive::Read(const QString& name) const {
  unzFile z = static_cast<unzFile>(zip_);
  const auto damaged = [&] {
    return DataError(QStringLiteral("The part '%1' of '%2' cannot be read.").arg(name, path_));
  };
  // Locating a part makes it the current file, which the calls below act on.
  if (unzLocateFile(z, name.toUtf8().constData(), 1) != UNZ_OK) throw damaged();
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(z, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) throw damaged();
  // Bit 0 of the zip flags marks an encrypted part.
  if (info.flag & 1) throw DataError(QStringLiteral("'%1' is encrypted.").arg(path_));
  if (unzOpenCurrentFile(z) != UNZ_OK) throw damaged();
  QByteArray out;
  char buffer[65536];
  for (;;) {
    const int n = unzReadCurrentFile(z, buffer, sizeof buffer);
    if (n < 0) {
      unzCloseCurrentFile(z);
      throw damaged();
    }
    if (n == 0) break;
    // The cap is checked before each append, so out never grows past kMaxImportBytes.
    if (out.size() + n > kMaxImportBytes) {
      unzCloseCurrentFile(z);
      throw DataError(QStringLiteral("'%1' is too large to be read.").arg(path_));
    }
    out.append(buffer, n);
  }
  // Closing after a full read also reports a failed checksum, which is treated as damage.
  if (unzCloseCurrentFile(z) != UNZ_OK) throw damaged();
  return out;
}

}  // namespace ornis
