/*
 * Checks GS1 element strings written as bracketed application identifiers, each followed by its
 * data. ParseGs1 walks the text element by element and looks each AI up in the Rules table through
 * FindRule. It then checks the data component by component for length, character set, check digit
 * or date. The first failure returns with the AI, a 1-based position in the text and a translated
 * message. Gs1HumanText and Gs1BracketText rebuild the text from parsed elements in either bracket
 * style.
 */
#include "barcode/Gs1Data.h"

#include <QCoreApplication>
#include <array>
#include <initializer_list>

namespace ornis {

namespace {

// The texts of this file, translated under the context "Gs1Data".
struct TTexts {
  // Gives TTexts::tr so the messages below are translated under the context "Gs1Data".
  Q_DECLARE_TR_FUNCTIONS(Gs1Data)
};

// One component of an element's data: digits (N) or GS1 characters (X),
// min to max long, with a check digit or as a date YYMMDD.
struct Part {
  char kind;  // 'N' or 'X'
  int min;
  int max;
  // CheckDigit means the last character of the piece is the check digit over the characters before
  // it; Date checks the piece as YYMMDD.
  enum Check : std::uint8_t { None, CheckDigit, Date } check = None;
};

struct AiRule {
  const char* ai;  // the AI, or its first three digits for a four-digit family
  // The total number of AI digits; when it exceeds the length of ai, any trailing digit matches,
  // so "310" with length 4 accepts 3100 to 3109.
  int aiLength;
  // Slots past partCount are filled with copies of the last part and are never read.
  std::array<Part, 3> parts;
  int partCount;
};

// N is a fixed length (min equals max); NV and XV allow a range of lengths.
constexpr Part N(int n, Part::Check c = Part::None) { return {'N', n, n, c}; }
constexpr Part NV(int min, int max) { return {'N', min, max, Part::None}; }
constexpr Part XV(int min, int max) { return {'X', min, max, Part::None}; }

constexpr AiRule R1(const char* ai, int len, Part a) { return {ai, len, {a, a, a}, 1}; }
constexpr AiRule R2(const char* ai, int len, Part a, Part b) { return {ai, len, {a, b, b}, 2}; }
constexpr AiRule R3(const char* ai, int len, Part a, Part b, Part c) { return {ai, len, {a, b, c}, 3}; }

// The application identifiers of the GS1 General Specifications in use on
// labels: identification keys, dates, batch and serial numbers, measures,
// locations, amounts and the internal AIs 90 to 99.
const std::vector<AiRule>& Rules() {
  // Built once, on the first call; the initialisation of a function-local static is thread-safe.
  static const std::vector<AiRule> rules = [] {
    std::vector<AiRule> r = {
        R1("00", 2, N(18, Part::CheckDigit)), R1("01", 2, N(14, Part::CheckDigit)),
        R1("02", 2, N(14, Part::CheckDigit)), R1("10", 2, XV(1, 20)),
        R1("11", 2, N(6, Part::Date)), R1("12", 2, N(6, Part::Date)),
        R1("13", 2, N(6, Part::Date)), R1("15", 2, N(6, Part::Date)),
        R1("16", 2, N(6, Part::Date)), R1("17", 2, N(6, Part::Date)),
        R1("20", 2, N(2)), R1("21", 2, XV(1, 20)), R1("22", 2, XV(1, 20)),
        R1("235", 3, XV(1, 28)), R1("240", 3, XV(1, 30)), R1("241", 3, XV(1, 30)),
        R1("242", 3, NV(1, 6)), R1("243", 3, XV(1, 20)), R1("250", 3, XV(1, 30)),
        R1("251", 3, XV(1, 30)), R2("253", 3, N(13, Part::CheckDigit), XV(0, 17)),
        R1("254", 3, XV(1, 20)), R2("255", 3, N(13, Part::CheckDigit), NV(0, 12)),
        R1("30", 2, NV(1, 8)), R1("37", 2, NV(1, 8)),
        R1("390", 4, NV(1, 15)), R2("391", 4, N(3), NV(1, 15)), R1("392", 4, NV(1, 15)),
        R2("393", 4, N(3), NV(1, 15)), R1("394", 4, N(4)), R1("395", 4, N(6)),
        R1("400", 3, XV(1, 30)), R1("401", 3, XV(1, 30)), R1("402", 3, N(17, Part::CheckDigit)),
        R1("403", 3, XV(1, 30)),
        R1("420", 3, XV(1, 20)), R2("421", 3, N(3), XV(1, 9)), R1("422", 3, N(3)),
        R2("423", 3, N(3), NV(0, 12)), R1("424", 3, N(3)), R2("425", 3, N(3), NV(0, 12)),
        R1("426", 3, N(3)), R1("427", 3, XV(1, 3)),
        R1("7001", 4, N(13)), R1("7002", 4, XV(1, 30)), R1("7003", 4, N(10)), R1("7004", 4, NV(1, 4)),
        R1("7005", 4, XV(1, 12)), R1("7006", 4, N(6, Part::Date)), R2("7007", 4, N(6, Part::Date), NV(0, 6)),
        R1("7008", 4, XV(1, 3)), R1("7009", 4, XV(1, 10)), R1("7010", 4, XV(1, 2)),
        R1("7020", 4, XV(1, 20)), R1("7021", 4, XV(1, 20)), R1("7022", 4, XV(1, 20)),
        R1("7023", 4, XV(1, 30)), R1("7240", 4, XV(1, 20)),
        R1("8001", 4, N(14)), R1("8002", 4, XV(1, 20)), R3("8003", 4, N(1), N(13, Part::CheckDigit), XV(0, 16)),
        R1("8004", 4, XV(1, 30)), R1("8005", 4, N(6)), R2("8006", 4, N(14, Part::CheckDigit), N(4)),
        R1("8007", 4, XV(1, 34)), R2("8008", 4, N(8), NV(0, 4)), R1("8009", 4, XV(1, 50)),
        R1("8010", 4, XV(1, 30)), R1("8011", 4, NV(1, 12)), R1("8012", 4, XV(1, 20)),
        R1("8013", 4, XV(1, 25)), R1("8017", 4, N(18, Part::CheckDigit)), R1("8018", 4, N(18, Part::CheckDigit)),
        R1("8019", 4, NV(1, 10)), R1("8020", 4, XV(1, 25)), R2("8026", 4, N(14, Part::CheckDigit), N(4)),
        R1("8110", 4, XV(1, 70)), R1("8111", 4, N(4)), R1("8112", 4, XV(1, 70)), R1("8200", 4, XV(1, 70)),
        R1("90", 2, XV(1, 30)),
    };
    // Trade measures 310n to 369n: six digits, n the decimal point's place.
    static const char* kMeasures[] = {"310", "311", "312", "313", "314", "315", "316", "320", "321", "322",
                                      "323", "324", "325", "326", "327", "328", "329", "330", "331", "332",
                                      "333", "334", "335", "336", "337", "340", "341", "342", "343", "344",
                                      "345", "346", "347", "348", "349", "350", "351", "352", "353", "354",
                                      "355", "356", "357", "360", "361", "362", "363", "364", "365", "366",
                                      "367", "368", "369"};
    // Each trade measure is a four-digit AI family with six digits of data.
    for (const char* m : kMeasures) r.push_back(R1(m, 4, N(6)));
    // Company internal information 91 to 99.
    static const char* kInternal[] = {"91", "92", "93", "94", "95", "96", "97", "98", "99"};
    for (const char* i : kInternal) r.push_back(R1(i, 2, XV(1, 90)));
    // GLNs of locations and parties 410 to 417.
    static const char* kLocations[] = {"410", "411", "412", "413", "414", "415", "416", "417"};
    for (const char* l : kLocations) r.push_back(R1(l, 3, N(13, Part::CheckDigit)));
    return r;
  }();
  return rules;
}

const AiRule* FindRule(const QString& ai) {
  for (const AiRule& rule : Rules()) {
    const QLatin1String head(rule.ai);
    if (ai.size() != rule.aiLength) continue;
    // The first rule that matches wins. The length must be equal, so "310" alone matches no
    // measure; when the length equals the head, the match is exact, and otherwise a prefix, so
    // "3103" finds "310".
    if (rule.aiLength == static_cast<int>(head.size()) ? ai == head : ai.startsWith(head)) return &rule;
  }
  return nullptr;
}

// GS1's character set 82: the characters allowed in alphanumeric data.
bool IsGs1Char(QChar c) {
  const char16_t u = c.unicode();
  if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  // Anything else, including space and non-ASCII letters, is rejected.
  return QStringView(u"!\"%&'()*+,-./:;<=>?_").contains(c);
}

bool ValidDate(const QString& yymmdd) {
  const int yy = yymmdd.left(2).toInt();
  const int mm = yymmdd.mid(2, 2).toInt();
  const int dd = yymmdd.mid(4, 2).toInt();
  if (mm < 1 || mm > 12) return false;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int last = kDays[mm - 1];
  // Leap years are judged by yy % 4 only, so "240229" passes and "230229" fails; yy 00 counts as a
  // leap year.
  if (mm == 2 && yy % 4 != 0) last = 28;
  // Day 00 is accepted; the string's digits are checked before this is called.
  return dd <= last;  // day 00: the end of the month
}

}  // namespace

int Gs1CheckDigit(const QString& digits) {
  int sum = 0;
  int weight = 3;
  // Weights alternate 3, 1, 3 starting from the rightmost digit; for example, "12" gives 2·3 + 1·1
  // = 7 and a check digit of 3. An empty string gives 0.
  for (auto i = digits.size() - 1; i >= 0; --i) {
    sum += (digits[i].unicode() - '0') * weight;
    weight = 4 - weight;
  }
  return (10 - sum % 10) % 10;
}

TGs1Parse ParseGs1(const QString& text) {
  TGs1Parse out;
  // Records the failure and returns a copy of the result, so each check can return it directly.
  auto fail = [&](const QString& ai, int position, const QString& message) {
    out.ok = false;
    out.badAi = ai;
    out.position = position;
    out.message = message;
    return out;
  };
  if (text.isEmpty()) return fail(QString(), 1, TTexts::tr("The GS1 data is empty."));
  const QChar open = text[0];
  if (open != QLatin1Char('(') && open != QLatin1Char('['))
    return fail(QString(), 1, TTexts::tr("GS1 data begins with an application identifier in parentheses, such as (01)."));
  // Every later AI must use the same bracket kind as the first one.
  const QChar close = open == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char(']');
  qsizetype i = 0;
  while (i < text.size()) {
    const qsizetype end = text.indexOf(close, i + 1);
    if (end < 0)
      return fail(QString(), static_cast<int>(i + 1), TTexts::tr("An application identifier is not closed with \"%1\".").arg(close));
    const QString ai = text.mid(i + 1, end - i - 1);
    // isDigit alone would accept digits of other scripts; the < 128 test keeps ASCII only.
    bool digits = ai.size() >= 2 && ai.size() <= 4;
    for (QChar c : ai) digits = digits && c.isDigit() && c.unicode() < 128;
    if (!digits)
      return fail(ai, static_cast<int>(i + 2), TTexts::tr("(%1) is not an application identifier (two to four digits).").arg(ai));
    // The data runs up to the next opening bracket, so an opening bracket inside data starts a new
    // element.
    qsizetype next = text.indexOf(open, end + 1);
    if (next < 0) next = text.size();
    const QString data = text.mid(end + 1, next - end - 1);
    // end is the 0-based index of the closing bracket, so the data's first character is at 1-based
    // position end + 2.
    const int dataPos = static_cast<int>(end + 2);
    const AiRule* rule = FindRule(ai);
    if (!rule) return fail(ai, static_cast<int>(i + 2), TTexts::tr("GS1 application identifier (%1) is unknown.").arg(ai));
    if (data.isEmpty()) return fail(ai, dataPos, TTexts::tr("GS1 (%1): the data is missing.").arg(ai));
    // The components one after the other; only the last may be of variable length.
    qsizetype at = 0;
    for (int p = 0; p < rule->partCount; ++p) {
      const Part& part = rule->parts[static_cast<std::size_t>(p)];
      const qsizetype left = data.size() - at;
      const bool last = p == rule->partCount - 1;
      // Every part but the last takes up to its maximum, and the last takes the rest; for example,
      // 20 characters under 8003 split into 1, 13 and 6.
      const qsizetype take = last ? left : std::min<qsizetype>(left, part.max);
      // This also catches data that runs out before a fixed-length part is filled. The message
      // gives the totals over all parts; 253 reports "13 to 30".
      if (take < part.min || take > part.max) {
        int total = 0, totalMin = 0;
        for (int q = 0; q < rule->partCount; ++q) {
          total += rule->parts[static_cast<std::size_t>(q)].max;
          totalMin += rule->parts[static_cast<std::size_t>(q)].min;
        }
        if (totalMin == total)
          return fail(ai, dataPos, TTexts::tr("GS1 (%1): \"%2\" must be %3 characters long.").arg(ai, data).arg(total));
        return fail(ai, dataPos,
                    TTexts::tr("GS1 (%1): \"%2\" must be %3 to %4 characters long.").arg(ai, data).arg(std::max(1, totalMin)).arg(total));
      }
      const QString piece = data.mid(at, take);
      for (qsizetype k = 0; k < piece.size(); ++k) {
        const QChar c = piece[k];
        const bool fits = part.kind == 'N' ? (c.unicode() >= '0' && c.unicode() <= '9') : IsGs1Char(c);
        if (!fits) {
          // A 1-based position in the whole text, counted from the data's start.
          const int pos = dataPos + static_cast<int>(at + k);
          if (part.kind == 'N')
            return fail(ai, pos, TTexts::tr("GS1 (%1): \"%2\" may hold digits only ('%3' at position %4).").arg(ai, data, QString(c)).arg(pos));
          return fail(ai, pos, TTexts::tr("GS1 (%1): the character '%2' at position %3 is not allowed in GS1 data.").arg(ai, QString(c)).arg(pos));
        }
      }
      if (part.check == Part::CheckDigit) {
        // The check digit is computed over all but the piece's last character and compared with
        // that character.
        const int want = Gs1CheckDigit(piece.left(piece.size() - 1));
        if (piece.back().unicode() - '0' != want)
          return fail(ai, dataPos + static_cast<int>(at + piece.size() - 1),
                      TTexts::tr("GS1 (%1): the check digit of \"%2\" is wrong; it must be %3.").arg(ai, piece).arg(want));
      }
      if (part.check == Part::Date && !ValidDate(piece))
        return fail(ai, dataPos + static_cast<int>(at), TTexts::tr("GS1 (%1): \"%2\" is not a date YYMMDD.").arg(ai, piece));
      at += take;
    }
    // The data is stored whole, not split into its parts.
    out.elements.push_back({ai, data});
    i = next;
  }
  out.ok = true;
  return out;
}

QString Gs1HumanText(const std::vector<TGs1Element>& elements) {
  QString s;
  // The elements are joined without any further validation.
  for (const TGs1Element& e : elements) s += QLatin1Char('(') + e.ai + QLatin1Char(')') + e.data;
  return s;
}

QString Gs1BracketText(const std::vector<TGs1Element>& elements) {
  QString s;
  // Writes the same elements with square brackets.
  for (const TGs1Element& e : elements) s += QLatin1Char('[') + e.ai + QLatin1Char(']') + e.data;
  return s;
}

}  // namespace ornis
