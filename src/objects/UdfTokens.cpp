/*
 * Builds and expands the UDF tokens. Their names, picker entries and example lines come from
 * TUdfToken. FormatUdfToken renders a date or time from a moment and a locale. ExpandTokens
 * replaces each occurrence kind by kind in enum order, reading the clock only for kinds that
 * occur. The clock comes from g_clock, which points to the innermost live TTokenClockOverride, or
 * else from a system clock built on first use.
 */
#include "objects/UdfTokens.h"

#include <QCoreApplication>

namespace ornis {

namespace {

const TTokenClock& SystemClock() {
  // Built once, on first use, and reads the real time on every Now() call.
  static const TTokenClock clock{[] { return QDateTime::currentDateTime(); }, QLocale::system()};
  return clock;
}

// Null when no override is alive.
const TTokenClock* g_clock = nullptr;

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

const TTokenClock& CurrentTokenClock() { return g_clock ? *g_clock : SystemClock(); }

// The previous clock is saved and put back on destruction, so overrides must end in reverse order
// of creation.
TTokenClockOverride::TTokenClockOverride(TTokenClock clock) : clock_(std::move(clock)), previous_(g_clock) {
  g_clock = &clock_;
}

TTokenClockOverride::~TTokenClockOverride() { g_clock = previous_; }

QString UdfTokenText(TUdfToken token) {
  switch (token) {
    case utSerialNo: return QStringLiteral("{SERIALNO}");
    case utDate1: return QStringLiteral("{DATE:1}");
    case utDate2: return QStringLiteral("{DATE:2}");
    case utDate3: return QStringLiteral("{DATE:3}");
    case utTime1: return QStringLiteral("{TIME:1}");
    case utTime2: return QStringLiteral("{TIME:2}");
    case utTime3: return QStringLiteral("{TIME:3}");
  }
  // Reached only for values outside the enum, which give an empty string.
  return QString();
}

QString UdfPickerEntry(TUdfToken token) {
  switch (token) {
    // Entries are translated in the "UdfTokens" context.
    case utSerialNo: return QCoreApplication::translate("UdfTokens", "序列号 {SERIALNO} : 1, 2, 3, ...");
    case utDate1: return QCoreApplication::translate("UdfTokens", "日期1    {DATE:1} : YY-MM-DD");
    case utDate2: return QCoreApplication::translate("UdfTokens", "日期2    {DATE:2} : YYYY-MM-DD");
    case utDate3: return QCoreApplication::translate("UdfTokens", "日期3    {DATE:3} : YYYY-MM-DD WEEK");
    case utTime1: return QCoreApplication::translate("UdfTokens", "时间1    {TIME:1} : HH:MM");
    case utTime2: return QCoreApplication::translate("UdfTokens", "时间2    {TIME:2} : AM/PM HH:MM");
    case utTime3: return QCoreApplication::translate("UdfTokens", "时间3    {TIME:3} : HH:MM:SS");
  }
  return QString();
}

QString FormatUdfToken(TUdfToken token, const QDateTime& moment, const QLocale& locale) {
  const QDate date = moment.date();
  const QTime time = moment.time();
  switch (token) {
    case utSerialNo: return QString();
    // The year is taken modulo 100, so 2026-03-05 gives "26-03-05".
    case utDate1: return TwoDigits(date.year() % 100) + u'-' + TwoDigits(date.month()) + u'-' + TwoDigits(date.day());
    case utDate2:
      // The year is zero-padded to at least four digits.
      return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')) + u'-' + TwoDigits(date.month()) + u'-' +
             TwoDigits(date.day());
    case utDate3: return locale.toString(date, QLocale::LongFormat);
    case utTime1: return TwoDigits(time.hour()) + u':' + TwoDigits(time.minute());
    case utTime2: {
      // A 12-hour clock after the locale's morning or afternoon marker.
      const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
      const QString marker = time.hour() < 12 ? locale.amText() : locale.pmText();
      return marker + u' ' + TwoDigits(hour) + u':' + TwoDigits(time.minute());
    }
    case utTime3: return TwoDigits(time.hour()) + u':' + TwoDigits(time.minute()) + u':' + TwoDigits(time.second());
  }
  return QString();
}

QString UdfExampleLine(TUdfToken token, const TTokenClock& clock) {
  switch (token) {
    case utSerialNo: return QCoreApplication::translate("UdfTokens", "序列号, ex) 1, 2, 3, ...");
    case utDate1:
    case utDate2:
    // The clock is read at each call, so the example shows the current moment.
    case utDate3: return QCoreApplication::translate("UdfTokens", "日期, ex) ") + FormatUdfToken(token, clock.Now(), clock.Locale);
    case utTime1:
    case utTime2:
    case utTime3: return QCoreApplication::translate("UdfTokens", "时间, ex) ") + FormatUdfToken(token, clock.Now(), clock.Locale);
  }
  return QString();
}

QString ExpandTokens(const QString& text, std::int64_t number, const TTokenClock& clock) {
  QString out = text;
  // The enum is walked as integers 0 to kUdfTokenCount - 1, which is the replacement order.
  for (int t = 0; t < kUdfTokenCount; ++t) {
    const auto token = static_cast<TUdfToken>(t);
    const QString name = UdfTokenText(token);
    qsizetype at = out.indexOf(name);
    // Kinds that do not occur skip the clock read entirely.
    if (at < 0) continue;
    // The moment is read once per token kind that occurs.
    const QString value =
        token == utSerialNo ? QString::number(number) : FormatUdfToken(token, clock.Now(), clock.Locale);
    // Each occurrence in turn; the search goes on after the inserted text,
    // which never holds a token itself.
    while (at >= 0) {
      out.replace(at, name.size(), value);
      // Searching resumes after the inserted value. Example with number 7: "{SERIALNO}x{SERIALNO}"
      // becomes "7x{SERIALNO}", and the search from index 1 finds the next token at 2.
      at = out.indexOf(name, at + value.size());
    }
  }
  return out;
}

}  // namespace ornis
