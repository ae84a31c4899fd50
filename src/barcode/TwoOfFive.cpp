// The 2 of 5 family: interleaved (2/5 Interleaved, ITF, OPC, UPC-Shipping)
// and the variants with their own module tables.
#include "barcode/Symbologies.h"

namespace ornis::barcode {

namespace {

// Interleaved 2 of 5: five elements per digit, a set bit is wide.
constexpr unsigned kInterleaved[10] = {0x06, 0x11, 0x09, 0x18, 0x05, 0x14, 0x0C, 0x03, 0x12, 0x0A};

// Module strings written with '0', '1' and '2', which EncodeTwoOfFive copies unchanged: start,
// then one entry per digit indexed by its value, then stop.
struct TwoOfFiveTable {
  std::string_view start;
  std::string_view stop;
  std::string_view digits[10];
};

constexpr TwoOfFiveTable kDatalogic = {
    "2020", "2202",
    {"10110010", "11010110", "10010110", "11001010", "10110110", "11011010", "10011010", "10100110",
     "11010010", "10010010"}};
// The digit entries are left empty, so EncodeTwoOfFive takes the digits from kDatalogic; appending
// these empty views would leave out every digit.
constexpr TwoOfFiveTable kMatrix = {"22202020", "2220202", {}};  // digits as Datalogic
constexpr TwoOfFiveTable kCoop = {
    "220220", "20022",
    {"11001010", "10100110", "10110110", "10110010", "10010110", "10010010", "10011010", "11010110",
     "11010010", "11011010"}};
constexpr TwoOfFiveTable kIndustrial = {
    "22022020", "2202022",
    {"101011011010", "110101010110", "101101010110", "110110101010", "101011010110", "110101101010",
     "101101101010", "101010110110", "110101011010", "101101011010"}};
constexpr TwoOfFiveTable kIata = {
    "2020", "22202",
    {"10101110111010", "11101010101110", "10111010101110", "11101110101010", "10101110101110",
     "11101011101010", "10111011101010", "10101011101110", "11101010111010", "10111010111010"}};
constexpr TwoOfFiveTable kInvert = {
    "20002000202", "0002020002",
    {"01010001000101", "00010101010001", "01000101010001", "00010001010101", "01010001010001",
     "00010100010101", "01000100010101", "01010100010001", "00010101000101", "01000101000101"}};

}  // namespace

// Each pair of digits makes ten elements: the first digit's five bits set the bars and the second
// digit's bits set the spaces, alternating from the highest bit. So "1234" draws the pairs "12"
// and "34", and "12345" draws the same symbol. With narrowBars every bar is one module wide and
// the stop has no wide bar.
void AppendInterleaved(std::string& m, std::string_view digits, bool narrowBars) {
  m.append(10, ' ');
  m.append("1010");
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {  // an odd last digit is dropped
    const unsigned bars = kInterleaved[digits[i] - '0'];
    const unsigned spaces = kInterleaved[digits[i + 1] - '0'];
    for (int e = 4; e >= 0; --e) {
      m.append(!narrowBars && ((bars >> e) & 1u) ? 2u : 1u, '1');
      m.append(((spaces >> e) & 1u) ? 2u : 1u, '0');
    }
  }
  m.append(narrowBars ? "101" : "1101");
  m.append(10, ' ');
}

void EncodeUpcShipping(std::string_view text, TBarcodeModules& out) {
  AppendInterleaved(out.modules, text.substr(0, 14), false);
  // Called before the add-on is appended, so mainEnd and the guard positions end at the main
  // symbol's right margin.
  SetPlainLayout(out);
  if (text.size() > 15) {
    // The add-on is a second interleaved symbol with narrow bars; its first
    // (blank) module carries the add-on mark.
    out.modules.append(9, ' ');
    // Read before the append, this is the index of the add-on's first blank margin module, the one
    // overwritten with 'X' below.
    out.addOnStart = out.Count();
    AppendInterleaved(out.modules, text.substr(15), true);
    out.modules[static_cast<std::size_t>(out.addOnStart)] = 'X';
  }
}

void EncodeTwoOfFive(TTypBarCode t, std::string_view text, TBarcodeModules& out) {
  const TwoOfFiveTable* table = &kDatalogic;
  switch (t) {
    case bc25Matrix: table = &kMatrix; break;
    case bc25Coop: table = &kCoop; break;
    case bc25Industrial: table = &kIndustrial; break;
    case bc25IATA: table = &kIata; break;
    case bc25Invert: table = &kInvert; break;
    default: break;
  }
  // Matrix keeps its own start and stop but draws the Datalogic digit patterns.
  const TwoOfFiveTable& digits = t == bc25Matrix ? kDatalogic : *table;
  std::string& m = out.modules;
  // 14 is the length of the longest digit pattern (IATA and Invert), so the reserve covers every
  // table.
  m.reserve(m.size() + table->start.size() + table->stop.size() + text.size() * 14);
  m.append(table->start);
  for (char c : text) m.append(digits.digits[c - '0']);
  m.append(table->stop);
  SetPlainLayout(out);
}

}  // namespace ornis::barcode
