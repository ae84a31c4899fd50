/*
 * Brings a value into its limit for writing: an extended NaN first becomes 0, extended and integer
 * values are clamped to [Min, Max], and bytes are capped at Max.
 */
#include "designfile/DesignLimits.h"

#include <algorithm>
#include <cmath>

namespace ornis {

Extended ClampToLimit(Extended v, const ExtLimit& limit) {
  if (std::isnan(v)) v = 0;
  return std::clamp(v, limit.Min, limit.Max);
}

std::int32_t ClampToLimit(std::int32_t v, const IntLimit& limit) { return std::clamp(v, limit.Min, limit.Max); }

std::uint8_t ClampToLimit(std::uint8_t v, const ByteLimit& limit) { return std::min(v, limit.Max); }

}  // namespace ornis
