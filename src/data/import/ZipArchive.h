#pragma once
// Reading parts of a zip archive (the container of .xlsx and .ods files),
// each part at most kMaxImportBytes once inflated.
#include <QByteArray>
#include <QString>

namespace ornis {

class ZipArchive {
 public:
  // Opens the archive; throws DataError when it is not a zip archive.
  explicit ZipArchive(const QString& path);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  bool Contains(const QString& name) const;
  // The inflated bytes of a part; throws DataError when it is missing,
  // damaged, encrypted or too large.
  QByteArray Read(const QString& name) const;

 private:
  QString path_;
  void* zip_ = nullptr;
};

}  // namespace ornis
