/*
 * Checks FormatNumber: fixed decimals, halves rounded away from zero, thousands separators by
 * default, and no minus sign on a value that rounds to zero.
 */
#include <gtest/gtest.h>

#include "core/NumberFormat.h"

using namespace ornis;

TEST(NumberFormat, ExactDecimalHalvesRoundAwayFromZero) {
  const struct {
    Extended value;
    int decimals;
    const char* text;
  } rows[] = {
      {34.125L, 2, "34.13"}, {98.75L, 2, "98.75"},   {210, 1, "210.0"},  {8.2677165354L, 1, "8.3"},
      {-34.125L, 2, "-34.13"}, {1234567.5L, 0, "1,234,568"}, {0.004L, 2, "0.00"},
      {-0.004L, 2, "0.00"},  {999.995L, 2, "1,000.00"}, {1.005L, 2, "1.01"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(FormatNumber(r.value, r.decimals), QString::fromLatin1(r.text)) << r.text;
  // A false third argument drops the thousands separator.
  EXPECT_EQ(FormatNumber(1234.5L, 1, false), QStringLiteral("1234.5"));
}
