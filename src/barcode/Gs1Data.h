#pragma once
// GS1 element strings as people type them: "(01)09501101530003(17)261231(10)ABC".
// Each application identifier (AI) is checked against its rule (fixed or
// maximum length, digits or GS1 characters, check digit, date); the first
// failure names its AI.
#include <QString>
#include <vector>

namespace ornis {

struct TGs1Element {
  QString ai;    // "01"
  QString data;  // "09501101530003"
  bool operator==(const TGs1Element&) const = default;
};

struct TGs1Parse {
  bool ok = false;
  std::vector<TGs1Element> elements;
  QString badAi;     // the AI that failed (empty for a syntax error before any AI)
  QString message;   // why, in words
  int position = 0;  // 1-based position in the text where the fault was found
};

// Splits and checks an element string. Texts given in square brackets
// "[01]..." are accepted as well.
TGs1Parse ParseGs1(const QString& text);

// The element string with parentheses, as printed under the symbol.
QString Gs1HumanText(const std::vector<TGs1Element>& elements);
// The element string with square brackets, as libzint takes it.
QString Gs1BracketText(const std::vector<TGs1Element>& elements);

// The GS1 mod-10 check digit of the digits (weights 3, 1, 3 ... from the right).
int Gs1CheckDigit(const QString& digits);

}  // namespace ornis
