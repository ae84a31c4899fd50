// Code 39 (and PZN, which is Code 39 of "-" and the number) and the
// full-ASCII mapping shared with Code 93.
#include <QString>
#include <array>
#include <cstdint>

#include "barcode/Symbologies.h"

namespace ornis {

namespace barcode {

namespace {

constexpr std::string_view kCode39Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. *$/+%";
// Nine elements per character, bar first; a set bit is a wide element.
constexpr unsigned kCode39Patterns[44] = {
    0x034, 0x121, 0x061, 0x160, 0x031, 0x130, 0x070, 0x025, 0x124, 0x064,  // 0-9
    0x109, 0x049, 0x148, 0x019, 0x118, 0x058, 0x00D, 0x10C, 0x04C, 0x01C,  // A-J
    0x103, 0x043, 0x142, 0x013, 0x112, 0x052, 0x007, 0x106, 0x046, 0x016,  // K-T
    0x181, 0x0C1, 0x1C0, 0x091, 0x190, 0x0D0,                              // U-Z
    0x085, 0x184, 0x0C4, 0x094, 0x0A8, 0x0A2, 0x08A, 0x02A,                // - . space * $ / + %
};

// A character is 12 modules and a one-module gap.
void AppendCode39Char(std::string& m, char c, char bar) {
  static const auto index = [] {
    std::array<std::uint8_t, 128> a{};
    for (std::size_t i = 0; i < kCode39Chars.size(); ++i) a[static_cast<std::size_t>(kCode39Chars[i])] = static_cast<std::uint8_t>(i);
    return a;
  }();
  AppendWideNarrow(m, kCode39Patterns[index[static_cast<unsigned char>(c) & 0x7F]], 9, bar);
  m.push_back('0');
}

// The two-character form of an ASCII character in the full-ASCII tables,
// written with the given shift characters for $ % / +.
QString FullAscii(char16_t c, QChar dollar, QChar percent, QChar slash, QChar plus) {
  auto pair = [](QChar shift, int letter) { return QString(shift) + QChar(letter); };
  if (c == 0) return pair(percent, 'U');
  if (c <= 26) return pair(dollar, 'A' + c - 1);
  if (c <= 31) return pair(percent, 'A' + c - 27);
  if (c == ' ' || c == '-' || c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return QString(QChar(c));
  if (c <= ',') return pair(slash, 'A' + c - '!');
  if (c == '/') return pair(slash, 'O');
  if (c == ':') return pair(slash, 'Z');
  if (c <= '?') return pair(percent, 'F' + c - ';');
  if (c == '@') return pair(percent, 'V');
  if (c <= '_') return pair(percent, 'K' + c - '[');
  if (c == '`') return pair(percent, 'W');
  if (c <= 'z') return pair(plus, 'A' + c - 'a');
  return pair(percent, 'P' + c - '{');  // { | } ~ DEL
}

}  // namespace

void EncodeCode39(std::string_view text, TBarcodeModules& out) {
  std::string& m = out.modules;
  m.reserve(m.size() + 13 * (text.size() + 2));
  AppendCode39Char(m, '*', '2');
  for (char c : text) AppendCode39Char(m, c, '1');
  AppendCode39Char(m, '*', '2');
  SetPlainLayout(out);
}

}  // namespace barcode

QString Code39FullAsciiText(const QString& text) {
  QString s;
  for (QChar c : text)
    s += barcode::FullAscii(c.unicode(), QLatin1Char('$'), QLatin1Char('%'), QLatin1Char('/'), QLatin1Char('+'));
  return s;
}

QString Code93FullAsciiText(const QString& text) {
  // The Code 93 shift characters ($) (%) (/) (+), written & " ( ).
  QString s;
  for (QChar c : text)
    s += barcode::FullAscii(c.unicode(), QLatin1Char('&'), QLatin1Char('"'), QLatin1Char('('), QLatin1Char(')'));
  return s;
}

}  // namespace ornis
