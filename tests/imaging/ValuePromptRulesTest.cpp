/*
 * Checks the value prompt's rules as pure functions on text: which characters may be typed at a
 * cursor position, when OK is enabled, and whether the text gives a whole number inside a range,
 * written through the out pointer.
 */
#include <gtest/gtest.h>

#include "imaging/ValuePromptRules.h"

namespace ornis {
namespace {

TEST(ValuePromptRules, TypedCharacters) {
  const struct {
    const char* text;
    int position;
    char16_t ch;
    bool accepted;
  } rows[] = {
      {"", 0, u'5', true},     {"12", 2, u'0', true},  {"12", 0, u'-', true},   // minus first
      {"12", 1, u'-', false},  {"-1", 0, u'-', false}, {"-1", 0, u'3', false},  // nothing before the minus
      {"1", 1, u'a', false},   {"1", 1, u'.', false},  {"1", 1, u'\b', true},
      {"1", 1, u'٣', false},  // only ASCII digits
  };
  for (const auto& r : rows) {
    // Each row gives the text before the keystroke and the cursor position; a minus passes only at
    // position 0 of text that has none yet, and the backspace passes where a letter does not.
    SCOPED_TRACE(r.text);
    EXPECT_EQ(TValuePromptRules::AcceptsChar(QString::fromLatin1(r.text), r.position, QChar(r.ch)), r.accepted);
  }
}

TEST(ValuePromptRules, OkAndRange) {
  EXPECT_FALSE(TValuePromptRules::OkEnabled(QString()));
  EXPECT_FALSE(TValuePromptRules::OkEnabled(QStringLiteral("-")));
  EXPECT_TRUE(TValuePromptRules::OkEnabled(QStringLiteral("-5")));
  int v = 0;
  // Both bounds are inclusive: 800 passes with a maximum of 800, while 801 and 9 fail; an
  // eleven-digit text, too big for an int, also fails.
  EXPECT_TRUE(TValuePromptRules::ValueInRange(QStringLiteral("800"), 10, 800, &v));
  EXPECT_EQ(v, 800);
  EXPECT_FALSE(TValuePromptRules::ValueInRange(QStringLiteral("801"), 10, 800, &v));
  EXPECT_FALSE(TValuePromptRules::ValueInRange(QStringLiteral("9"), 10, 800, &v));
  EXPECT_FALSE(TValuePromptRules::ValueInRange(QStringLiteral("99999999999"), 10, 800, &v));
}

}  // namespace
}  // namespace ornis
