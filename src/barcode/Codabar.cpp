// Codabar, and AbcCodabar (Codabar symbols separated by spaces).
#include "barcode/CheckDigits.h"
#include "barcode/Symbologies.h"

namespace ornis::barcode {

namespace {

constexpr std::string_view kCodabarChars = "0123456789-$:/.+ABCD";
// Seven elements, bar first; a set bit is a wide element.
constexpr unsigned kCodabarPatterns[20] = {
    0x003, 0x006, 0x009, 0x060, 0x012, 0x042, 0x021, 0x024, 0x030, 0x048,  // 0-9
    0x00C, 0x018, 0x045, 0x051, 0x054, 0x015,                              // - $ : / . +
    0x01A, 0x029, 0x00B, 0x00E,                                            // A B C D
};

void AppendCodabarChar(std::string& m, char c, char bar) {
  if (c >= 'a' && c <= 'd') c = static_cast<char>(c - 'a' + 'A');
  const auto p = kCodabarChars.find(c);
  AppendWideNarrow(m, kCodabarPatterns[p == std::string_view::npos ? 0 : p], 7, bar);
}

}  // namespace

void EncodeCodabar(std::string_view text, const TModuleOptions& o, TBarcodeModules& out) {
  // The text's own first and last characters (A-D) are the start and stop,
  // drawn long; the optional check character goes just before the stop.
  std::string& m = out.modules;
  const std::size_t last = text.size() - 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == last && o.autoCheckDigit) {
      AppendCodabarChar(m, kCodabarChars[CodabarCheck(text)], '1');
      m.push_back('0');
    }
    AppendCodabarChar(m, text[i], i == 0 || i == last ? '2' : '1');
    if (i != last) m.push_back('0');
  }
  SetPlainLayout(out);
}

void EncodeAbcCodabar(std::string_view text, TBarcodeModules& out) {
  std::string& m = out.modules;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') {
      m.append(12, ' ');
      continue;
    }
    AppendCodabarChar(m, text[i], '1');
    if (i + 1 < text.size() && text[i + 1] != ' ') m.push_back('0');
  }
  SetPlainLayout(out);
}

}  // namespace ornis::barcode
