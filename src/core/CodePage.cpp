/*
 * Converts text between QString and bytes in GBK, CP949 or UTF-8. A CodePage holds only an id:
 * UTF-8 goes straight through Qt, while the other two go through iconv. Encoding works on a UTF-8
 * copy of the text in ConvertFromUtf8, and decoding is done in Decode. A process-wide default,
 * read by DefaultCodePage and replaced by SetDefaultCodePage, gives the page when none is chosen.
 * DecodeAuto first checks whether the bytes are strict UTF-8 with some non-ASCII byte and
 * otherwise decodes them in the given page.
 */
#include "core/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace ornis {

namespace {

CodePageId g_default = CodePageId::GBK;

const char* IconvName(CodePageId id) {
  switch (id) {
    case CodePageId::GBK: return "GBK";
    case CodePageId::CP949: return "CP949";
    case CodePageId::UTF8: return "UTF-8";
  }
  // Reached only for a value outside the three enumerators, which is then converted as GBK.
  return "GBK";
}

// Converts one UTF-8 chunk; returns false if a character could not be converted.
bool ConvertFromUtf8(const char* to, const QByteArray& utf8, QByteArray* out, bool substitute) {
  // When iconv_open fails this returns false before out is cleared, so Encode then hands back an
  // empty byte array.
  iconv_t cd = iconv_open(to, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  bool complete = true;
  // Four output bytes per input byte plus slack; if a chunk still fills the buffer, E2BIG repeats
  // the loop with the same buffer after its contents were appended.
  std::vector<char> buffer(static_cast<size_t>(utf8.size()) * 4 + 16);
  char* in = const_cast<char*>(utf8.constData());
  size_t inLeft = static_cast<size_t>(utf8.size());
  out->clear();
  while (inLeft > 0) {
    char* o = buffer.data();
    size_t oLeft = buffer.size();
    size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    out->append(buffer.data(), static_cast<qsizetype>(buffer.size() - oLeft));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      complete = false;
      if (!substitute) break;
      // Skip one UTF-8 character and emit '?'.
      out->append('?');
      // The lead byte gives the length to skip: below 0x80 one byte, below 0xE0 two, below 0xF0
      // three, else four, clamped to the input left; a lead of 0xE4 skips three.
      unsigned char lead = static_cast<unsigned char>(*in);
      size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      if (len > inLeft) len = inLeft;
      in += len;
      inLeft -= len;
    }
  }
  iconv_close(cd);
  return complete;
}

}  // namespace

CodePage::CodePage(CodePageId id) : id_(id) {}

CodePage CodePage::FromName(const QString& name, bool* ok) {
  // Case, surrounding blanks and hyphens are ignored, so " utf-8 " becomes "UTF8" and "cp-949"
  // becomes "CP949".
  const QString n = name.trimmed().toUpper().remove(QLatin1Char('-'));
  if (ok) *ok = true;
  if (n == QLatin1String("GBK") || n == QLatin1String("CP936") || n == QLatin1String("936"))
    return CodePage(CodePageId::GBK);
  if (n == QLatin1String("CP949") || n == QLatin1String("949") || n == QLatin1String("UHC"))
    return CodePage(CodePageId::CP949);
  if (n == QLatin1String("UTF8")) return CodePage(CodePageId::UTF8);
  // An unknown name reports ok as false but still yields a GBK page.
  if (ok) *ok = false;
  return CodePage(CodePageId::GBK);
}

QString CodePage::Name() const { return QString::fromLatin1(IconvName(id_)); }

bool CodePage::CanEncode(const QString& text) const {
  if (id_ == CodePageId::UTF8) return true;
  QByteArray out;
  return ConvertFromUtf8(IconvName(id_), text.toUtf8(), &out, false);
}

QByteArray CodePage::Encode(const QString& text) const {
  if (id_ == CodePageId::UTF8) return text.toUtf8();
  QByteArray out;
  // The result is ignored because unconvertible characters are already '?' in out.
  ConvertFromUtf8(IconvName(id_), text.toUtf8(), &out, true);
  return out;
}

QString CodePage::Decode(const QByteArray& bytes) const {
  if (id_ == CodePageId::UTF8) return QString::fromUtf8(bytes);
  iconv_t cd = iconv_open("UTF-8", IconvName(id_));
  // Without a converter each byte is read as one Latin-1 character.
  if (cd == reinterpret_cast<iconv_t>(-1)) return QString::fromLatin1(bytes);
  QByteArray out;
  std::vector<char> buffer(static_cast<size_t>(bytes.size()) * 4 + 16);
  char* in = const_cast<char*>(bytes.constData());
  size_t inLeft = static_cast<size_t>(bytes.size());
  while (inLeft > 0) {
    char* o = buffer.data();
    size_t oLeft = buffer.size();
    size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    out.append(buffer.data(), static_cast<qsizetype>(buffer.size() - oLeft));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      out.append("\xEF\xBF\xBD");  // U+FFFD for an invalid or incomplete sequence
      // Each undecodable byte gives one U+FFFD and is skipped alone; the null iconv call then
      // resets the converter's shift state so decoding restarts at the next byte.
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return QString::fromUtf8(out);
}

CodePage DefaultCodePage() { return CodePage(g_default); }
void SetDefaultCodePage(CodePageId id) { g_default = id; }

bool IsNonAsciiUtf8(const QByteArray& bytes) {
  bool nonAscii = false;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    unsigned char c = p[i];
    if (c < 0x80) { ++i; continue; }
    nonAscii = true;
    int len;
    unsigned int cp;
    // Leads C0, C1 and F5 to FF are refused outright; cp starts with the lead's payload bits.
    if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; }
    else return false;
    if (i + len > n) return false;
    for (int k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Overlong three- and four-byte forms and values above U+10FFFF fail: E0 80 80 gives cp 0 and
    // is refused, while C3 A9 gives (0x03<<6)|0x29 = 0xE9 and passes.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
    // UTF-16 surrogate halves are not characters on their own.
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    i += len;
  }
  // Empty or pure ASCII input gives false, so DecodeAuto sends it to the page's decoder.
  return nonAscii;
}

QString DecodeAuto(const QByteArray& bytes, const CodePage& page) {
  if (IsNonAsciiUtf8(bytes)) return QString::fromUtf8(bytes);
  return page.Decode(bytes);
}

}  // namespace ornis
