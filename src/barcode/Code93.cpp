// Code 93: 47 characters of nine modules, checks C and K modulo 47.
#include <vector>

#include "barcode/CheckDigits.h"
#include "barcode/Symbologies.h"

namespace ornis::barcode {

namespace {

// Values 0-42, then the shift characters ($) (%) (/) (+) written & " ( ).
constexpr std::string_view kCode93Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%&\"()";
constexpr int kStartStop = 47;
// Nine modules per character, highest bit first, 1 = bar.
constexpr unsigned kCode93Patterns[48] = {
    0x114, 0x148, 0x144, 0x142, 0x128, 0x124, 0x122, 0x150, 0x112, 0x10A,  // 0-9
    0x1A8, 0x1A4, 0x1A2, 0x194, 0x192, 0x18A, 0x168, 0x164, 0x162, 0x134,  // A-J
    0x11A, 0x158, 0x14C, 0x146, 0x12C, 0x116, 0x1B4, 0x1B2, 0x1AC, 0x1A6,  // K-T
    0x196, 0x19A, 0x16C, 0x166, 0x136, 0x13A,                              // U-Z
    0x12E, 0x1D4, 0x1D2, 0x1CA, 0x16E, 0x176, 0x1AE,                       // - . space $ / + %
    0x126, 0x1DA, 0x1D6, 0x132,                                            // ($) (%) (/) (+)
    0x15E,                                                                 // start/stop
};

}  // namespace

void EncodeCode93(std::string_view text, const TModuleOptions& o, TBarcodeModules& out) {
  std::vector<int> values;
  values.reserve(text.size() + 2);
  for (char c : text) {
    const auto p = kCode93Chars.find(c);
    values.push_back(p == std::string_view::npos ? 0 : static_cast<int>(p));
  }
  if (o.autoCheckDigit) values.push_back(Code93Check(values, 20));
  values.push_back(Code93Check(values, 15));

  std::string& m = out.modules;
  m.reserve(m.size() + 9 * (values.size() + 2) + 1);
  AppendBits(m, kCode93Patterns[kStartStop], 9, '2');
  for (int v : values) AppendBits(m, kCode93Patterns[v], 9, '1');
  AppendBits(m, kCode93Patterns[kStartStop], 9, '2');
  m.push_back('2');  // termination bar
  SetPlainLayout(out);
}

}  // namespace ornis::barcode
