/*
 * Pure checks on the value edit's text: which keys it takes, when OK is enabled, and which values
 * pass.
 */
#include "imaging/ValuePromptRules.h"

namespace ornis {

bool TValuePromptRules::AcceptsChar(const QString& text, int position, QChar ch) {
  // A digit is refused in front of an existing minus sign. unicode() < 128 keeps to ASCII digits.
  if (ch.isDigit() && ch.unicode() < 128) return !(position == 0 && text.startsWith(QLatin1Char('-')));
  if (ch == QChar(8)) return true;
  if (ch == QLatin1Char('-')) return position == 0 && !text.startsWith(QLatin1Char('-'));
  return false;
}

bool TValuePromptRules::OkEnabled(const QString& text) { return !text.isEmpty() && text != QLatin1String("-"); }

bool TValuePromptRules::ValueInRange(const QString& text, int minimum, int maximum, int* value) {
  bool ok = false;
  // Parsing as 64-bit means values beyond int fail the range check instead of wrapping.
  const qlonglong v = text.toLongLong(&ok);
  if (!ok || v < minimum || v > maximum) return false;
  if (value) *value = static_cast<int>(v);
  return true;
}

}  // namespace ornis
