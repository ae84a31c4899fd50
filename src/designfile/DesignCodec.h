#pragma once
// Reading and writing the stored form of designs and object streams.
// Readers are all-or-nothing: they either return complete records or throw
// FormatError, and never touch a design.
#include <QByteArray>
#include <functional>

#include "core/ByteStream.h"
#include "core/CodePage.h"
#include "designfile/DesignRecords.h"

namespace ornis {

enum class HeaderKind { NotADesign, Legacy, Current };

// Classifies the first bytes of a file: "PAVORIN" in any letter case in the
// first seven characters, and the previous generation's exact header text.
HeaderKind ClassifyHeader(const QByteArray& bytes);
// True when bytes 32 to 45 of the header carry the UTF-8 mark.
bool HeaderMarksUtf8(const QByteArray& bytes);

// How the strings of a stream are turned into text.
class StringCodec {
 public:
  enum class Mode { CodePageOnly, Utf8, Auto };
  StringCodec(CodePage page, Mode mode) : page_(page), mode_(mode) {}
  QString Decode(const QByteArray& bytes) const;  // CR LF becomes \n
  QByteArray Encode(const QString& text) const;    // \n becomes CR LF
  bool IsUtf8() const { return mode_ == Mode::Utf8; }

 private:
  CodePage page_;
  Mode mode_;
};

// Called when a stream's version is newer than this program's; true goes on.
using NewerVersionQuestion = std::function<bool()>;

struct ReadOutcome {
  DesignRecord design;
  // The user answered No to the newer-version question of the file header:
  // nothing was read.
  bool declinedNewerFile = false;
  // The user answered No to the question of the object stream: no objects.
  bool declinedNewerStream = false;
};

// Reads a whole design file (header already classified as Current).
ReadOutcome ReadDesignBytes(const QByteArray& bytes, const CodePage& page,
                            const NewerVersionQuestion& askFile,
                            const NewerVersionQuestion& askStream);

// Reads an object stream from the reader's position to its end. Strings are
// decoded with the codec. declined is set when the user refused a newer version.
ObjectStream ReadObjectStream(ByteReader& reader, const StringCodec& codec,
                              const NewerVersionQuestion& askStream, bool* declined = nullptr);

// A header-less object stream (clip file, clipboard, undo step): strings that
// are valid UTF-8 with non-ASCII bytes are read as UTF-8, others in the page.
ObjectStream ReadObjectStreamBytes(const QByteArray& bytes, const CodePage& page,
                                   const NewerVersionQuestion& askStream, bool* declined = nullptr);

// Writes a design file. Texts go in the code page; when any text has no form
// in it, every string is written as UTF-8 and the header carries the mark.
QByteArray WriteDesignBytes(const DesignRecord& design, const CodePage& page);
// Writes an object stream in the code page, or all in UTF-8 when needed (or
// always, with forceUtf8: undo and clipboard bytes).
QByteArray WriteObjectStreamBytes(const ObjectStream& stream, const CodePage& page,
                                  bool forceUtf8 = false);

// True when every text of the records can be stored in the code page.
bool FitsCodePage(const DesignRecord& design, const CodePage& page);
bool FitsCodePage(const ObjectStream& stream, const CodePage& page);

}  // namespace ornis
