/*
 * Computes the check characters of the linear symbologies from ASCII text. Each function adds up
 * the characters with a weight that depends on their position, reduces the sum by a modulus, and
 * shares no state with the others.
 */
#include "barcode/CheckDigits.h"

namespace ornis::barcode {

namespace {
// Hex digits in either case map to 0..15; any other character counts as 0.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}
int DigitSum(int v) {
  int s = 0;
  for (; v > 0; v /= 10) s += v % 10;
  return s;
}
}  // namespace

// The final mod 10 turns a remainder of 0 into check 0, not 10: "1234567" with weights 3, 1 sums
// to 60, which gives 0.
int Mod10Check(std::string_view digits, int w1, int w2) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? w1 : w2);
  return (10 - sum % 10) % 10;
}

// The first character of upce7 is ignored and replaced by numberSystem. Every branch yields 11
// characters; for example "0123450" gives "01200000345".
std::string UpcEExpand(std::string_view upce7, char numberSystem) {
  if (upce7.size() < 7) return {};
  const std::string_view d = upce7.substr(1, 6);
  std::string a(1, numberSystem);
  switch (d[5]) {
    case '0':
    case '1':
    case '2':
      a.append(d.substr(0, 2)).push_back(d[5]);
      a.append("0000").append(d.substr(2, 3));
      break;
    case '3':
      a.append(d.substr(0, 3)).append("00000").append(d.substr(3, 2));
      break;
    case '4':
      a.append(d.substr(0, 4)).append("00000").push_back(d[4]);
      break;
    default:
      a.append(d.substr(0, 5)).append("0000").push_back(d[5]);
      break;
  }
  return a;
}

// Non-digits such as '-' are skipped, and digits after the ninth are ignored: "80-7226-102" sums
// to 108, and 108 mod 11 gives '9'.
char IsbnCheck(std::string_view text) {
  int sum = 0;
  int j = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    if (++j > 9) break;
    sum += j * (c - '0');
  }
  const int r = sum % 11;
  return r == 10 ? 'X' : static_cast<char>('0' + r);
}

int OpcCheck(std::string_view digits9) {
  int sum = 0;
  for (std::size_t i = 0; i < digits9.size(); ++i) {
    int v = digits9[i] - '0';
    // Subtracting 9 equals adding the two digits of the doubled value, so 7 doubled to 14 counts
    // as 5.
    if (i % 2 == 0) {  // positions 1, 3, 5, ... counted from 1
      v *= 2;
      if (v > 9) v -= 9;
    }
    sum += v;
  }
  return (10 - sum % 10) % 10;
}

int PznCheck(std::string_view digits6) {
  int sum = 0;
  // The weights run 2..7: "123456" sums to 112, which gives 2.
  for (std::size_t i = 0; i < digits6.size(); ++i) sum += static_cast<int>(i + 2) * (digits6[i] - '0');
  return sum % 11;
}

int MsiCheck(std::string_view text) {
  // Doubling the number formed by the digits and adding the digits of the
  // product gives the same sum as adding the digit sums of each doubled
  // digit (a carry happens exactly for digits 5 to 9), so it is done per digit.
  int sum = 0;
  int posFromRight = 1;
  for (auto it = text.rbegin(); it != text.rend(); ++it, ++posFromRight) {
    const int v = DigitValue(*it);
    sum += (posFromRight % 2 == 1) ? DigitSum(2 * v) : v;
  }
  return (10 - sum % 10) % 10;
}

int CodabarCheck(std::string_view text) {
  static constexpr std::string_view kSet = "0123456789-$:/.+ABCD";
  int sum = 0;
  for (char c : text) {
    // Lowercase start and stop letters fold to capitals, and characters outside the set add
    // nothing.
    if (c >= 'a' && c <= 'd') c = static_cast<char>(c - 'a' + 'A');
    const auto p = kSet.find(c);
    if (p != std::string_view::npos) sum += static_cast<int>(p);
  }
  return (16 - sum % 16) % 16;
}

int Code11Check(std::string_view text, int maxWeight) {
  int sum = 0;
  int weight = 1;
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    const int v = *it == '-' ? 10 : *it - '0';
    sum += v * weight;
    weight = weight == maxWeight ? 1 : weight + 1;
  }
  return sum % 11;
}

int Code93Check(const std::vector<int>& values, int maxWeight) {
  int sum = 0;
  int weight = 1;
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    sum += *it * weight;
    weight = weight == maxWeight ? 1 : weight + 1;
  }
  return sum % 47;
}

}  // namespace ornis::barcode
