#pragma once
// Loading postal-code files into a postal database, all or nothing.
//
// korea-post: the six-digit postal-code lists, one row a line, fields
// separated by tabs or by "|" (told by the first line). A first line of
// column names picks the columns by name (ZIPCODE/우편번호, SIDO/시도,
// GUGUN/시군구, DONG/읍면동, RI/리, BUNJI/번지, ST_BUNJI/시작번지,
// ED_BUNJI/끝번지, BLDG/건물명, ST_DONG/시작동, ED_DONG/끝동; others are
// skipped); without it the fields are ZIPCODE, SIDO, GUGUN, DONG, RI, BUNJI,
// BLDG (at least the first four). Codes may carry their hyphen ("135-080")
// and are stored as their five or six digits. Text is UTF-8 or CP949.
//
// geonames: the postal-code dump, UTF-8, twelve tab-separated fields:
// country code, postal code, place name, admin name 1, admin code 1, admin
// name 2, admin code 2, admin name 3, admin code 3, latitude, longitude,
// accuracy. Stored as ZIPCODE = postal code, SI = admin name 1, GU = admin
// names 2 and 3, DONG = place name.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "data/postal/PostalDatabase.h"
#include "data/postal/ZipCodeSearch.h"

namespace ornis {

enum class PostalFormat { KoreaPost, GeoNames };

// "korea-post" or "geonames" (letter case ignored).
std::optional<PostalFormat> PostalFormatFromName(const QString& name);

// Reads a postal-code file into rows. Throws DataError naming the line of
// the first bad row ("line 12: ...") or the file when it cannot be read.
// Files over maxBytes are refused.
std::vector<TZipRow> ReadPostalFile(const QString& path, PostalFormat format,
                                    qint64 maxBytes = qint64(2) * 1024 * 1024 * 1024);
// The same on bytes already read (name is used in messages).
std::vector<TZipRow> ParsePostalText(const QByteArray& bytes, PostalFormat format);

struct PostalImportOptions {
  PostalFormat format = PostalFormat::KoreaPost;
  // Keep the rows already in the target and add the new ones.
  bool append = false;
  // Marks the result as the project's sample data.
  bool sample = false;
  // Told the number of rows stored so far, now and then and at the end.
  std::function<void(qint64 rows, qint64 total)> progress;
};

// Writes rows into a new postal database at target in one piece (replacing
// a previous one only when everything was written).
void WritePostalDatabase(const QString& target, const std::vector<TZipRow>& rows, const PostalInfo& info,
                         const std::function<void(qint64 rows, qint64 total)>& progress = {});

// Reads file and writes target (a postal database) in one piece: target is
// replaced only when every row was read and stored; on any failure it is
// left as it was and DataError is thrown. Returns the rows stored from file.
qint64 ImportPostalFile(const QString& file, const QString& target, const PostalImportOptions& options);
// The second half of ImportPostalFile: stores rows read from file.
qint64 StorePostalRows(const std::vector<TZipRow>& rows, const QString& file, const QString& target,
                       const PostalImportOptions& options);

}  // namespace ornis
