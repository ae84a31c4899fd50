#pragma once
// The code-page layer. Texts are QString inside the program; at every file
// or byte boundary they pass through here. GBK is the default, CP949 can be
// chosen with the setting "CodePage". Conversion uses glibc iconv.
#include <QByteArray>
#include <QString>

namespace ornis {

enum class CodePageId { GBK, CP949, UTF8 };

class CodePage {
 public:
  explicit CodePage(CodePageId id = CodePageId::GBK);
  static CodePage FromName(const QString& name, bool* ok = nullptr);

  CodePageId Id() const { return id_; }
  QString Name() const;  // "GBK", "CP949", "UTF-8"

  // True when every character of text has a representation in this page.
  bool CanEncode(const QString& text) const;
  // Encodes text; characters without a representation become '?'.
  QByteArray Encode(const QString& text) const;
  // Decodes bytes; invalid sequences become U+FFFD.
  QString Decode(const QByteArray& bytes) const;

 private:
  CodePageId id_;
};

// The code page of the setting "CodePage" (the process default, GBK unless changed).
CodePage DefaultCodePage();
void SetDefaultCodePage(CodePageId id);

// True when bytes are valid UTF-8 and contain at least one non-ASCII byte.
bool IsNonAsciiUtf8(const QByteArray& bytes);

// Decodes bytes of a header-less stream: UTF-8 when valid UTF-8 with
// non-ASCII bytes, else in the given code page.
QString DecodeAuto(const QByteArray& bytes, const CodePage& page);

}  // namespace ornis
