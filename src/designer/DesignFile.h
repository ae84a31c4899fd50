#pragma once
// Designs, templates, clip files and object streams on a design surface:
// the records of DesignRecords.h turned into objects and back. Every read is
// all-or-nothing: the records are read and turned into objects first, and
// the surface changes only when all of that succeeded.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "designfile/DesignRecords.h"
#include "objects/Graphic.h"

namespace ornis {

class TdzDesigner;
class TDZSurface;
class CodePage;

// The data link of a design, filled by the main window before saving and
// read by it after loading.
struct DesignDataLink {
  QString DataKind;
  QString DataFileName;  // empty while no data table is open
  std::int32_t DataFilter = 0;
  std::int32_t DataGroupNo = 0;
  QString DataIndexFields;
};

enum class LoadStatus {
  Loaded,        // the design was read
  Legacy,        // a file of the previous generation: refused, nothing changed
  NotADesign,    // not a design file: nothing changed
  Declined,      // a newer version and the user said No: nothing changed
  Failed,        // unreadable or damaged: nothing changed
};

struct LoadResult {
  LoadStatus status = LoadStatus::Failed;
  QString message;  // for the user, when not Loaded
  DesignDataLink link;
};

// Texts the reader shows.
inline const QString kNotADesignMessage = QStringLiteral(QT_TRANSLATE_NOOP("DesignFile", "此文件不是 Pavorin 设计文件."));
inline const QString kLegacyDesignMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("DesignFile", "此文件是旧版本 (PavorinOrnisFlex 5.0) 的设计文件, 本程序不支持这种格式."));
QString NewerVersionQuestionText(bool designFileHeader);

class DesignFile {
 public:
  // The question asked before reading a newer version (true goes on).
  using Ask = std::function<bool(const QString& text)>;

  // Saves the design atomically; false (with a message) when the file could
  // not be written. Clears the Modified flag on success.
  static bool SaveToFile(TdzDesigner& designer, const QString& fileName, const DesignDataLink& link,
                         QString* error = nullptr);
  static LoadResult LoadFromFile(TdzDesigner& designer, const QString& fileName, const Ask& ask);
  static LoadResult LoadFromBytes(TdzDesigner& designer, const QByteArray& bytes, const Ask& ask);

  // The design as records and bytes.
  static DesignRecord ToRecord(const TdzDesigner& designer, const DesignDataLink& link);
  static QByteArray ToBytes(const TdzDesigner& designer, const DesignDataLink& link);

  // Object streams: the selection (with its groups) or every object (without groups).
  static ObjectStream SelectionToStream(const TdzDesigner& designer);
  static ObjectStream AllObjectsToStream(const TdzDesigner& designer);
  static QByteArray WriteSelection(const TdzDesigner& designer, bool utf8 = false);
  static QByteArray WriteAllObjects(const TdzDesigner& designer, bool utf8 = false);
  // Adds the objects of a stream; false (with the reason) and no change when
  // the stream cannot be read or no design is open. With select, the new
  // objects become the selection; added receives their ids.
  static bool ReadObjects(TdzDesigner& designer, const QByteArray& bytes, bool select, const Ask& ask,
                          QString* error = nullptr, std::vector<ObjectId>* added = nullptr);
  static bool SaveClipFile(const TdzDesigner& designer, const QString& fileName, QString* error = nullptr);
  static bool LoadClipFile(TdzDesigner& designer, const QString& fileName, bool select, const Ask& ask,
                           QString* error = nullptr, std::vector<ObjectId>* added = nullptr);

  // Undo bytes: the given objects as a UTF-8 stream of records (group ids as
  // they are, no group records), and such a stream made into objects again
  // (not yet on the surface; throws FormatError).
  static QByteArray ObjectsToBytes(const std::vector<const TDZGraphic*>& objects);
  static std::vector<std::unique_ptr<TDZGraphic>> ObjectsFromBytes(TdzDesigner& designer, const QByteArray& bytes);

  // One object to its record and back (the record's GroupId is kept as stored).
  static ObjectRecord RecordOf(const TDZGraphic& object);
  // Throws FormatError when the record cannot become an object.
  static std::unique_ptr<TDZGraphic> ObjectFrom(const ObjectRecord& record, TdzDesigner& designer);
};

}  // namespace ornis
