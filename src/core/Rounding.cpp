#include "core/Rounding.h"

#include <cfenv>
#include <climits>
#include <cmath>

namespace ornis {

std::int64_t RoundHalfEven64(Extended value) {
  if (std::isnan(value)) return 0;
  // rint honours the current rounding mode; the program never changes it
  // from the default round-to-nearest-even. (nearbyint gives the same values
  // but saves and restores the floating-point state on every call.)
  const Extended r = std::rint(value);
  if (r >= static_cast<Extended>(INT64_MAX)) return INT64_MAX;
  if (r <= static_cast<Extended>(INT64_MIN)) return INT64_MIN;
  return static_cast<std::int64_t>(r);
}

int RoundHalfEven(Extended value) {
  const std::int64_t r = RoundHalfEven64(value);
  if (r > INT_MAX) return INT_MAX;
  if (r < INT_MIN) return INT_MIN;
  return static_cast<int>(r);
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const std::uint64_t num = static_cast<std::uint64_t>(product < 0 ? -product : product);
  const std::uint64_t den = static_cast<std::uint64_t>(c < 0 ? -static_cast<std::int64_t>(c) : c);
  std::uint64_t q = num / den;
  const std::uint64_t rem = num % den;
  if (rem * 2 >= den) ++q;
  if (q > static_cast<std::uint64_t>(INT_MAX)) return -1;
  return negative ? -static_cast<int>(q) : static_cast<int>(q);
}

}  // namespace ornis
