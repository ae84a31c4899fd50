// EAN-13 (and JAN-13, ISBN, ISSN, ISMN), UPC-A, EAN-8 (and JAN-8), UPC-E and
// the 2- and 5-digit add-ons.
#include "barcode/Symbologies.h"

namespace ornis::barcode {

namespace {

// Set A (odd parity, "L") of each digit; set C is its complement and set B
// (even parity, "G") the mirror image of set C.
constexpr std::string_view kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                        "0110001", "0101111", "0111011", "0110111", "0001011"};
// Sets of the six left digits of EAN-13 by the first digit.
constexpr std::string_view kEan13Parity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                               "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Sets of the six UPC-E digits by the check digit, number system 0; number
// system 1 swaps A and B.
constexpr std::string_view kUpcEParity[10] = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                              "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};
constexpr std::string_view kAddOn2Parity[4] = {"AA", "AB", "BA", "BB"};
constexpr std::string_view kAddOn5Parity[10] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                                "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};

// The modules of each digit in sets A, B and C, built once from set A.
struct DigitSets {
  char modules[3][10][7];
  DigitSets() {
    for (int d = 0; d < 10; ++d)
      for (int i = 0; i < 7; ++i) {
        modules[0][d][i] = kSetA[d][i];                             // A
        modules[1][d][i] = kSetA[d][6 - i] == '0' ? '1' : '0';      // B: mirrored C
        modules[2][d][i] = kSetA[d][i] == '0' ? '1' : '0';          // C: complement of A
      }
  }
};

void AppendDigit(std::string& m, char digit, char set, char bar) {
  static const DigitSets sets;
  const char* modules = sets.modules[set == 'A' ? 0 : set == 'B' ? 1 : 2][digit - '0'];
  const std::size_t at = m.size();
  m.append(modules, 7);
  if (bar != '1')
    for (std::size_t i = at; i < m.size(); ++i)
      if (m[i] == '1') m[i] = bar;
}

// 7 blank modules, the 'X' mark, then the add-on start and its digits in
// the parity the standard gives them, separated by "01".
void AppendAddOn(std::string_view addOn, TBarcodeModules& out) {
  out.modules.append(7, ' ');
  out.addOnStart = out.Count();
  out.modules.push_back('X');
  out.modules.append("1011");
  std::string_view parity;
  if (addOn.size() == 2) {
    parity = kAddOn2Parity[((addOn[0] - '0') * 10 + (addOn[1] - '0')) % 4];
  } else {
    const int sum = 3 * ((addOn[0] - '0') + (addOn[2] - '0') + (addOn[4] - '0')) +
                    9 * ((addOn[1] - '0') + (addOn[3] - '0'));
    parity = kAddOn5Parity[sum % 10];
  }
  for (std::size_t i = 0; i < addOn.size(); ++i) {
    if (i > 0) out.modules.append("01");
    AppendDigit(out.modules, addOn[i], parity[i], '1');
  }
}

}  // namespace

void EncodeEan13(std::string_view text, const TModuleOptions& o, bool upcA, TBarcodeModules& out) {
  // UPC-A is EAN-13 with a leading 0; its first and last digit are guards.
  std::string digits;
  std::string_view addOn;
  if (upcA) {
    digits = "0";
    digits.append(text.substr(0, 12));
    if (text.size() > 13) addOn = text.substr(13);
  } else {
    digits = std::string(text.substr(0, 13));
    if (text.size() > 14) addOn = text.substr(14);
  }
  std::string& m = out.modules;
  if (o.showLabels) m.append(8, ' ');
  out.mainStart = out.Count();
  m.append("202");
  out.leftGuardEnd = out.Count();
  const std::string_view parity = kEan13Parity[digits[0] - '0'];
  for (int i = 1; i <= 6; ++i) {
    AppendDigit(m, digits[i], parity[i - 1], upcA && i == 1 ? '2' : '1');
    if (upcA && i == 1) out.leftGuardEnd = out.Count();
  }
  out.centreGuardStart = out.Count();
  m.append("02020");
  out.centreGuardEnd = out.Count();
  for (int i = 7; i <= 12; ++i) {
    if (upcA && i == 12) out.rightGuardStart = out.Count();
    AppendDigit(m, digits[i], 'C', upcA && i == 12 ? '2' : '1');
  }
  if (!upcA) out.rightGuardStart = out.Count();
  m.append("202");
  out.mainEnd = out.Count();
  if (!addOn.empty())
    AppendAddOn(addOn, out);
  else if (upcA && o.showLabels)
    m.append(9, ' ');  // room for the check digit printed outside
}

void EncodeEan8(std::string_view text, TBarcodeModules& out) {
  std::string& m = out.modules;
  out.mainStart = 0;
  m.append("202");
  out.leftGuardEnd = out.Count();
  for (int i = 0; i < 4; ++i) AppendDigit(m, text[i], 'A', '1');
  out.centreGuardStart = out.Count();
  m.append("02020");
  out.centreGuardEnd = out.Count();
  for (int i = 4; i < 8; ++i) AppendDigit(m, text[i], 'C', '1');
  out.rightGuardStart = out.Count();
  m.append("202");
  out.mainEnd = out.Count();
  if (text.size() > 9) AppendAddOn(text.substr(9), out);
}

void EncodeUpcE(std::string_view text, const TModuleOptions& o, bool numberSystem1, TBarcodeModules& out) {
  std::string& m = out.modules;
  if (o.showLabels) m.append(8, ' ');
  out.mainStart = out.Count();
  m.append("202");
  out.leftGuardEnd = out.Count();
  const std::string_view parity = kUpcEParity[text[7] - '0'];
  for (int i = 0; i < 6; ++i) {
    char set = parity[i];
    if (numberSystem1) set = set == 'A' ? 'B' : 'A';
    AppendDigit(m, text[1 + i], set, '1');
  }
  out.centreGuardStart = out.centreGuardEnd = out.rightGuardStart = out.Count();
  m.append("020202");
  out.mainEnd = out.Count();
  if (text.size() > 9)
    AppendAddOn(text.substr(9), out);
  else if (o.showLabels)
    m.append(5, ' ');  // room for the check digit printed outside
}

}  // namespace ornis::barcode
