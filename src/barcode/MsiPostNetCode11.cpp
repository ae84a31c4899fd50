// MSI (modified Plessey), POSTNET and Code 11.
#include "barcode/CheckDigits.h"
#include "barcode/Symbologies.h"

namespace ornis::barcode {

namespace {

// POSTNET: five bars per digit, 1 tall and 0 short.
constexpr std::string_view kPostNet[10] = {"11000", "00011", "00101", "00110", "01001",
                                           "01010", "01100", "10001", "10010", "10100"};

// Code 11 characters 0-9 and '-' with the one-module gap that follows them.
constexpr std::string_view kCode11[11] = {"1010110", "11010110", "10010110", "11001010", "10110110", "11011010",
                                          "10011010", "10100110", "11010010", "1101010", "1011010"};
constexpr std::string_view kCode11StartStop = "2022002";

// Five modules per bit, so ones and zeros take the same width.
void AppendMsiBit(std::string& m, bool one) { m.append(one ? "11100" : "10000"); }

int MsiValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

char Code11Char(int v) { return v == 10 ? '-' : static_cast<char>('0' + v); }

}  // namespace

void EncodeMsi(std::string_view text, TBarcodeModules& out) {
  std::string data(text);
  data.push_back(static_cast<char>('0' + MsiCheck(data)));
  // A second check digit is added only when the text has 13 characters: 13 plus the first check
  // makes 14, and the second check is then taken over those 14.
  if (data.size() == 14) data.push_back(static_cast<char>('0' + MsiCheck(data)));
  std::string& m = out.modules;
  // Four bits per character plus start and two stop bits, five modules each: three characters
  // reserve 5 * (12 + 3) = 75.
  m.reserve(m.size() + 5 * (4 * data.size() + 3));
  AppendMsiBit(m, true);  // start
  for (char c : data) {
    const int v = MsiValue(c);
    // Most significant bit first: a value of 6 gives 0, 1, 1, 0.
    for (int b = 3; b >= 0; --b) AppendMsiBit(m, (v >> b) & 1);
  }
  AppendMsiBit(m, false);  // stop
  AppendMsiBit(m, false);
  SetPlainLayout(out);
}

void EncodePostNet(std::string_view text, TBarcodeModules& out) {
  std::string& m = out.modules;
  int sum = 0;
  auto appendDigit = [&m](int d) {
    // Each bar is followed by a one-module space, so a digit takes ten modules.
    for (char bar : kPostNet[d]) m.append(bar == '1' ? "10" : "M0");
  };
  m.append("10");  // frame bar
  for (char c : text) {
    sum += c - '0';
    appendDigit(c - '0');
  }
  // The check digit brings the digit sum up to a multiple of ten: sum 26 gives 4, sum 30 gives 0,
  // the outer modulo turning 10 into 0.
  appendDigit((10 - sum % 10) % 10);
  m.append("10");  // frame bar
  SetPlainLayout(out);
}

void EncodeCode11(std::string_view text, TBarcodeModules& out) {
  std::string data(text);
  data.push_back(Code11Char(Code11Check(data, 10)));  // C
  data.push_back(Code11Char(Code11Check(data, 9)));   // K, over the text with C
  std::string& m = out.modules;
  m.append(kCode11StartStop);
  m.push_back('0');
  for (char c : data) m.append(kCode11[c == '-' ? 10 : c - '0']);
  m.append(kCode11StartStop);
  SetPlainLayout(out);
}

}  // namespace ornis::barcode
