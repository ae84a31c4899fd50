// Code 128 (code set B, or C for an even number of digits) and UCC/EAN-128.
#include <vector>

#include "barcode/CheckDigits.h"
#include "barcode/Symbologies.h"

namespace ornis::barcode {

namespace {

// Element widths of the values 0-102, the starts A, B, C (103-105) and the
// stop with its termination bar (106).
constexpr std::string_view kCode128Widths[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};
constexpr int kFnc1 = 102;
constexpr int kStartA = 103;
constexpr int kStartB = 104;
constexpr int kStartC = 105;
constexpr int kStop = 106;

// Start value first; appends the check (when asked) and the stop.
void AppendSymbol(std::string& m, const int* values, std::size_t count, bool check) {
  m.reserve(m.size() + 11 * (count + 2) + 2);
  int sum = values[0];
  for (std::size_t i = 0; i < count; ++i) {
    AppendWidths(m, kCode128Widths[values[i]], '1');
    if (i > 0) sum += static_cast<int>(i) * values[i];
  }
  if (check) AppendWidths(m, kCode128Widths[sum % 103], '1');
  AppendWidths(m, kCode128Widths[kStop], '1');
}

bool EvenDigits(std::string_view text) { return text.size() % 2 == 0 && AllDigits(text); }

}  // namespace

void EncodeCode128(std::string_view text, const TModuleOptions& o, TBarcodeModules& out) {
  std::vector<int> values;
  values.reserve(text.size() + 1);
  if (EvenDigits(text)) {
    values.push_back(kStartC);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
      values.push_back((text[i] - '0') * 10 + (text[i + 1] - '0'));
  } else {
    values.push_back(kStartB);
    for (char c : text) values.push_back(c - 32);
  }
  AppendSymbol(out.modules, values.data(), values.size(), o.autoCheckDigit);
  SetPlainLayout(out);
}

void EncodeEan128(std::string_view text, const TModuleOptions& o, TBarcodeModules& out) {
  // Code set A has no lower-case letters and no ` { | } ~: their code set B
  // values would read as control characters there, so such texts start in B.
  bool needsB = false;
  for (char c : text) needsB = needsB || c >= 96;
  std::vector<int> values;
  values.reserve(text.size() + 2);
  values.push_back(needsB ? kStartB : kStartA);
  values.push_back(kFnc1);
  for (char c : text) values.push_back(c - 32);
  AppendSymbol(out.modules, values.data(), values.size(), o.autoCheckDigit);
  SetPlainLayout(out);
}

}  // namespace ornis::barcode
