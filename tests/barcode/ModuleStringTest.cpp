// Module strings: the symbologies no reader knows are pinned by their whole
// module string (their tables and check characters); the EAN/UPC layouts by
// the guard positions the digits are placed by.
#include <gtest/gtest.h>

#include "barcode/BarcodeText.h"
#include "barcode/Ean.h"
#include "barcode/ModuleString.h"

namespace ornis {
namespace {

TBarcodeModules Modules(TTypBarCode t, const char* text, TModuleOptions o = {}) {
  const TBarcodeCheck check = CheckBarCode(t, NormalizeBarCode(t, QString::fromLatin1(text)));
  EXPECT_EQ(check.error, erOK) << text;
  return BuildModules(t, check.text, o);
}

struct PinRow {
  int id;
  TTypBarCode type;
  const char* input;
  bool autoCheck;
  const char* modules;
  const char* why;
};

// clang-format off
const PinRow kPins[] = {
  {1, bc25Datalogic, "12", true, "2020" "11010110" "10010110" "2202", "Datalogic start, digits, stop"},
  {2, bc25Matrix, "12", true, "22202020" "11010110" "10010110" "2220202", "Matrix: Datalogic digits, own start/stop"},
  {3, bc25Coop, "12", true, "220220" "10100110" "10110110" "20022", "Coop table"},
  {4, bc25Industrial, "12", true, "22022020" "110101010110" "101101010110" "2202022", "Industrial table"},
  {5, bc25IATA, "12", true, "2020" "11101010101110" "10111010101110" "22202", "IATA table"},
  {6, bc25Invert, "12", true, "20002000202" "00010101010001" "01000101010001" "0002020002", "Invert table"},
  {7, bcABCCodabar, "A1B C2D", true,
   "1011001001" "0" "101011001" "0" "1001001011" "            " "1010010011" "0" "101001011" "0" "1010011001",
   "Codabar characters without added start/stop; a space is 12 blank modules"},
  {8, bcMSIPlessey, "1234", true,
   "11100" "10000100001000011100" "10000100001110010000" "10000100001110011100" "10000111001000010000"
   "10000111001000010000" "1000010000",
   "MSI: start 1, 4 bits per character, check 4, stop 00"},
  {9, bcMSIPlessey, "123", true,
   "11100" "10000100001000011100" "10000100001110010000" "10000100001110011100" "10000100001000010000"
   "1000010000",
   "odd length: the check counts positions from the right (0, not 2)"},
  {10, bcPostNet, "12345", true, "10" "M0M0M01010" "M0M010M010" "M0M01010M0" "M010M0M010" "M010M010M0"
   "M010M010M0" "10", "POSTNET frame bars, digits, check 5"},
  {11, bcCode11, "123", true,
   "2022002" "0" "11010110" "10010110" "11001010" "1011010" "10110110" "2022002",
   "Code 11: start with gap, 1 2 3, C '-', K 4, stop"},
};
// clang-format on

TEST(ModuleStringTest, SymbologiesWithoutReaderArePinned) {
  for (const PinRow& row : kPins) {
    TModuleOptions o;
    o.autoCheckDigit = row.autoCheck;
    EXPECT_EQ(Modules(row.type, row.input, o).modules, std::string(row.modules))
        << "row " << row.id << ": " << row.why;
  }
}

TEST(ModuleStringTest, LongChecksWrapTheirWeights) {
  // Code 11: C weights wrap after 10 and K weights after 9, giving C '1', K '7'
  // for this text (without wrapping they would be '2' and '-').
  const std::string m = Modules(bcCode11, "12345678901-23").modules;
  const std::string tail = "11010110" /*1*/ "10100110" /*7*/ "2022002";
  EXPECT_EQ(m.substr(m.size() - tail.size()), tail);
  // MSI: 13 characters with the first check are 14 long and get a second check.
  const std::string msi = Modules(bcMSIPlessey, "1234567890123").modules;
  EXPECT_EQ(msi.size(), 5u * (1 + 4 * 15 + 2));
}

TEST(ModuleStringTest, OptionalChecksFollowAutoCheckDigit) {
  TModuleOptions off;
  off.autoCheckDigit = false;
  EXPECT_EQ(Modules(bcCode128, "ABC").Count() - Modules(bcCode128, "ABC", off).Count(), 11);
  EXPECT_EQ(Modules(bcCode93Standard, "ABC").Count() - Modules(bcCode93Standard, "ABC", off).Count(), 9)
      << "C goes, K stays";
  EXPECT_EQ(Modules(bcCodabar, "A12B").Count() - Modules(bcCodabar, "A12B", off).Count(), 11)
      << "check ':' (three wide elements) and its gap";
}

TEST(ModuleStringTest, LongElementsOfGuardsAndStartStop) {
  // Code 39: start and stop '*' are long, data bars are not.
  const std::string c39 = Modules(bcCode39Standard, "A").modules;
  ASSERT_EQ(c39.size(), 39u);
  EXPECT_EQ(c39.substr(0, 13), "2002022022020");
  EXPECT_EQ(c39.find('2', 13), 26u);
  // Codabar: the text's own start and stop are long.
  const std::string cb = Modules(bcCodabar, "A1B", {true, false}).modules;
  EXPECT_EQ(cb, "2022002002" "0" "101011001" "0" "2002002022");
  // Code 93: start, stop and termination bar long.
  const std::string c93 = Modules(bcCode93Standard, "A").modules;
  EXPECT_EQ(c93.substr(0, 9), "202022220");
  EXPECT_EQ(c93.substr(c93.size() - 10), "2020222202");
  // PZN is Code 39 of "-" and the number.
  EXPECT_EQ(Modules(bcPZN, "123456").modules, Modules(bcCode39Standard, "-1234562").modules);
}

TEST(ModuleStringTest, EanUpcLayouts) {
  // EAN-13 with digits: 8 blank modules for the first digit, then the bars.
  TBarcodeModules m = Modules(bcEan13, "9771210107001");
  EXPECT_EQ(m.Count(), 103);
  EXPECT_EQ(m.modules.substr(0, 11), "        202");
  EXPECT_EQ(m.mainStart, 8);
  EXPECT_EQ(m.leftGuardEnd, 11);
  EXPECT_EQ(m.centreGuardStart, 53);
  EXPECT_EQ(m.modules.substr(53, 5), "02020");
  EXPECT_EQ(m.centreGuardEnd, 58);
  EXPECT_EQ(m.rightGuardStart, 100);
  EXPECT_EQ(m.mainEnd, 103);
  EXPECT_FALSE(m.HasAddOn());
  // Without digits no blank room.
  EXPECT_EQ(Modules(bcEan13, "9771210107001", {false, true}).Count(), 95);
  // 2- and 5-digit add-ons: 7 blanks, the mark, start 1011, digits with 01 between.
  m = Modules(bcEan13, "9771210107001 12");
  EXPECT_EQ(m.Count(), 103 + 7 + 1 + 4 + 7 + 2 + 7);
  EXPECT_EQ(m.addOnStart, 110);
  EXPECT_EQ(m.modules.substr(103, 12), "       X1011");
  EXPECT_EQ(Modules(bcEan13, "9771210107001 12345").Count(), 103 + 7 + 1 + 4 + 5 * 7 + 4 * 2);
  // UPC-A: the first and last digit's bars are long and count as guards;
  // 9 blanks follow for the check digit.
  m = Modules(bcUPCA, "01234567890");
  EXPECT_EQ(m.Count(), 112);
  EXPECT_EQ(m.modules.substr(11, 7), "0002202");  // digit 0 in set A, drawn long
  EXPECT_EQ(m.leftGuardEnd, 18);
  EXPECT_EQ(m.rightGuardStart, 93);
  EXPECT_EQ(m.modules.substr(93, 7), "2002220");  // check digit 5 in set C, long
  EXPECT_EQ(m.modules.substr(103), "         ");
  // UPC-E: guard 202, six digits, end guard 020202, 5 blanks.
  m = Modules(bcUPCE0, "0123456");
  EXPECT_EQ(m.Count(), 8 + 3 + 42 + 6 + 5);
  EXPECT_EQ(m.modules.substr(53, 6), "020202");
  EXPECT_EQ(m.centreGuardStart, 53);
  // EAN-8: 67 modules, no blank room.
  m = Modules(bcEan8, "1234567");
  EXPECT_EQ(m.Count(), 67);
  EXPECT_EQ(m.leftGuardEnd, 3);
  EXPECT_EQ(m.centreGuardStart, 31);
  EXPECT_EQ(m.rightGuardStart, 64);
}

TEST(ModuleStringTest, InterleavedAndShippingAddOn) {
  // 10 blanks, start 1010, the pair 1-2 (bars of 1: wnnnw, spaces of 2: nwnnw), stop 1101, 10 blanks.
  const std::string itf = Modules(bc25Interleaved, "12").modules;
  EXPECT_EQ(itf, std::string(10, ' ') + "1010" + "11010010101100" + "1101" + std::string(10, ' '));
  // UPC-Shipping: its add-on is a second interleaved symbol after 9 blanks,
  // marked X on its first module, with narrow bars.
  const TBarcodeModules m = Modules(bcUPCShipping, "12345678901231 123456");
  const int main = 10 + 4 + 7 * 14 + 4 + 10;
  EXPECT_EQ(m.mainEnd, main);
  EXPECT_EQ(m.addOnStart, main + 9);
  EXPECT_EQ(m.modules.substr(static_cast<std::size_t>(main), 9), std::string(9, ' '));
  const std::string addOn = m.modules.substr(static_cast<std::size_t>(m.addOnStart));
  EXPECT_EQ(addOn.substr(0, 14), "X         1010");
  EXPECT_EQ(addOn.find("11"), std::string::npos) << "no wide bar in the add-on";
  EXPECT_EQ(addOn.substr(addOn.size() - 13), "101" + std::string(10, ' '));
}

TEST(ModuleStringTest, MinWidthIsModulesPlusOne) {
  TEan ean;
  EXPECT_EQ(ean.MinWidth(), 104);  // the EAN-13 sample with digits
  ean.SetShowLabels(false);
  EXPECT_EQ(ean.MinWidth(), 96);
  ean.SetTypBarCode(bcMSIPlessey);  // empty sample: fails its checks
  EXPECT_EQ(ean.MinWidth(), 1);
}

}  // namespace
}  // namespace ornis
