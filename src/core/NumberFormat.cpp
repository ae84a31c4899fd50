/*
 * Formats a number by rounding its shortest decimal digit string rather than the binary value,
 * then adds an optional sign, thousands commas and the fixed decimals.
 */
#include "core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ornis {

QString FormatNumber(Extended value, int decimals, bool thousands) {
  // NaN and infinities print as "0"; negative decimals are treated as zero.
  if (!std::isfinite(value)) return QStringLiteral("0");
  if (decimals < 0) decimals = 0;
  // Shortest round-trip decimal of the double value.
  char buf[64];
  const double d = static_cast<double>(value);
  // Fixed format without a precision gives the shortest round-trip digits; the sign is handled
  // separately through fabs.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::fixed);
  std::string s(buf, res.ptr);
  std::string intPart = s, frac;
  if (auto dot = s.find('.'); dot != std::string::npos) {
    intPart = s.substr(0, dot);
    frac = s.substr(dot + 1);
  }
  // Rounding looks only at the first dropped digit: 34.125 with 2 decimals has frac "125", and '5'
  // rounds up.
  bool roundUp = static_cast<int>(frac.size()) > decimals && frac[static_cast<size_t>(decimals)] >= '5';
  frac.resize(static_cast<size_t>(decimals), '0');
  std::string digits = intPart + frac;
  // The carry runs leftwards: 9.995 with 2 decimals gives digits "999", which becomes "000", then
  // "1000", so ip is "10" and the result is "10.00".
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
      if (digits[static_cast<size_t>(i)] == '9') {
        digits[static_cast<size_t>(i)] = '0';
      } else {
        ++digits[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) digits.insert(digits.begin(), '1');
  }
  const size_t intLen = digits.size() - static_cast<size_t>(decimals);
  std::string ip = digits.substr(0, intLen);
  std::string fp = digits.substr(intLen);
  if (ip.empty()) ip = "0";
  std::string grouped;
  for (size_t i = 0; i < ip.size(); ++i) {
    // A comma goes before each group of three counted from the right: "1234567" becomes
    // "1,234,567".
    if (thousands && i > 0 && (ip.size() - i) % 3 == 0) grouped += ',';
    grouped += ip[i];
  }
  // A negative value that rounds to all zeros loses its sign: -0.004 with 2 decimals gives "0.00".
  bool allZero = ip.find_first_not_of('0') == std::string::npos &&
                 fp.find_first_not_of('0') == std::string::npos;
  std::string out = (d < 0 && !allZero ? "-" : "") + grouped;
  if (decimals > 0) out += "." + fp;
  return QString::fromStdString(out);
}

}  // namespace ornis
