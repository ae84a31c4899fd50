#pragma once
// The tokens of UDF text: a serial number, today's date in three forms and
// the current time in three forms, replaced wherever they occur (in capital
// letters only). The moment and the locale come from a token clock, so that
// tests can fix both; the program uses the system clock and locale.
//
//   ExpandTokens(QStringLiteral("No.{SERIALNO} {DATE:2}"), 7)  // "No.7 2026-12-16"
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace ornis {

struct TTokenClock {
  std::function<QDateTime()> Now;  // the current moment
  QLocale Locale;                  // long date and morning/afternoon markers
};

// The clock the objects use: the system clock and locale unless a
// TTokenClockOverride is alive.
const TTokenClock& CurrentTokenClock();

// Puts a clock in place for its lifetime (tests); overrides nest.
class TTokenClockOverride {
 public:
  explicit TTokenClockOverride(TTokenClock clock);
  ~TTokenClockOverride();
  TTokenClockOverride(const TTokenClockOverride&) = delete;
  TTokenClockOverride& operator=(const TTokenClockOverride&) = delete;

 private:
  TTokenClock clock_;
  const TTokenClock* previous_;
};

// The tokens in the order they are replaced.
enum TUdfToken { utSerialNo, utDate1, utDate2, utDate3, utTime1, utTime2, utTime3 };
constexpr int kUdfTokenCount = 7;

// "{SERIALNO}", "{DATE:1}" ... "{TIME:3}".
QString UdfTokenText(TUdfToken token);
// The picker entry of the UDF dialog for a token.
QString UdfPickerEntry(TUdfToken token);
// The example line shown under the picker for a token, with the clock's
// date or time in that token's form.
QString UdfExampleLine(TUdfToken token, const TTokenClock& clock = CurrentTokenClock());

// What a date or time token stands for at a moment ({SERIALNO}: empty).
QString FormatUdfToken(TUdfToken token, const QDateTime& moment, const QLocale& locale);

// Replaces every occurrence of each token, kind by kind in token order:
// {SERIALNO} by number in decimal, the date and time tokens by the clock's
// moment, read once per token kind that occurs. The search runs on the text
// itself (never on its code-page bytes), so a character whose second byte
// happens to be "{" or "}" never takes part in a token.
QString ExpandTokens(const QString& text, std::int64_t number, const TTokenClock& clock = CurrentTokenClock());

}  // namespace ornis
