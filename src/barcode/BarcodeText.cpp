#include "barcode/BarcodeText.h"

#include "barcode/SymbolEncoder.h"

#include <QList>
#include <array>
#include <bitset>
#include <string>

#include "barcode/CheckDigits.h"

namespace ornis {

using namespace barcode;

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool IsDigits(const QString& s, int from, int count) {
  if (from < 0 || count < 0 || from + count > s.size()) return false;
  for (int i = from; i < from + count; ++i)
    if (!IsDigit(s[i])) return false;
  return true;
}

std::string Ascii(const QString& s, int from, int count) { return s.mid(from, count).toStdString(); }

// (10 - sum mod 10) mod 10 of the first count digits with weights w1, w2, w1, ...
int Mod10(const QString& s, int count, int w1, int w2) {
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += (s[i].unicode() - '0') * (i % 2 == 0 ? w1 : w2);
  return (10 - sum % 10) % 10;
}

// A text of exactly dataLen digits gets a space; from dataLen + 1 characters
// on, the character after the data becomes the check digit, provided the
// data are digits.
void SetMod10(QString& s, int dataLen, int w1, int w2) {
  if (s.size() == dataLen && IsDigits(s, 0, dataLen)) s += QLatin1Char(' ');
  if (s.size() > dataLen && IsDigits(s, 0, dataLen)) {
    const QChar check = QLatin1Char(static_cast<char>('0' + Mod10(s, dataLen, w1, w2)));
    if (s[dataLen] != check) s[dataLen] = check;
  }
}

// Which ASCII characters each type accepts (its SetOfChars), for quick lookups.
const std::array<std::bitset<128>, kBarcodeTypeCount>& CharSets() {
  static const std::array<std::bitset<128>, kBarcodeTypeCount> sets = [] {
    std::array<std::bitset<128>, kBarcodeTypeCount> a;
    for (int t = 0; t < kBarcodeTypeCount; ++t)
      for (QChar c : BarcodeSetOfChars(static_cast<TTypBarCode>(t)))
        if (c.unicode() < 128) a[static_cast<std::size_t>(t)].set(c.unicode());
    return a;
  }();
  return sets;
}

bool InSet(TTypBarCode t, QChar c) {
  const char16_t u = c.unicode();
  return u < 128 && CharSets()[t].test(u);
}

bool IsCodabarStartStop(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'A' && u <= 'D') || (u >= 'a' && u <= 'd');
}

// Length and form of the EAN/UPC families and UPC-Shipping: the main part
// alone, or followed by a space and an add-on of one of the given lengths.
TBarcodeCheck MainWithAddOn(const QString& s, int mainLen, int addOn1, int addOn2) {
  TBarcodeCheck r;
  const int n = s.size();
  if (n == mainLen) return r;
  if (n == mainLen + 1 + addOn1 || (addOn2 > 0 && n == mainLen + 1 + addOn2)) {
    if (s[mainLen] != QLatin1Char(' ')) {
      r.error = erCharMustBeSpace;
      r.position = mainLen + 1;
      r.character = s[mainLen];
    }
    return r;
  }
  r.error = erBarcodeLengthInvalid;
  return r;
}

// The positions (0-based) of the characters of an ISBN text other than '-'.
QList<int> IsbnPositions(const QString& s) {
  QList<int> p;
  for (int i = 0; i < s.size(); ++i)
    if (s[i] != QLatin1Char('-')) p.append(i);
  return p;
}

TBarcodeCheck OutOfSet(const QString& s, int index) {
  TBarcodeCheck r;
  r.error = erCharOutOfSet;
  r.position = index + 1;
  r.character = s[index];
  return r;
}

// The first character of s[from, to) outside the type's set, skipping the
// position skip (-1: none).
TBarcodeCheck CheckSet(const QString& s, TTypBarCode t, int from, int to, int skip = -1) {
  for (int i = from; i < to; ++i) {
    if (i == skip) continue;
    if (!InSet(t, s[i])) return OutOfSet(s, i);
  }
  return {};
}

TBarcodeCheck CheckAsciiRange(const QString& s, char16_t last) {
  for (int i = 0; i < s.size(); ++i) {
    const char16_t u = s[i].unicode();
    if (u < 0x20 || u > last) return OutOfSet(s, i);
  }
  return {};
}

QString IsbnPrefix(TTypBarCode t) {
  return t == bcISBN ? QStringLiteral("978") : t == bcISSN ? QStringLiteral("977") : QStringLiteral("979");
}

}  // namespace

QString NormalizeBarCode(TTypBarCode t, const QString& text) {
  QString s = text;
  switch (t) {
    case bcJAN13:
      s = QStringLiteral("49") + s.mid(2);
      [[fallthrough]];
    case bcEan13:
      SetMod10(s, 12, 1, 3);
      break;
    case bcJAN8:
      s = QStringLiteral("49") + s.mid(2);
      [[fallthrough]];
    case bcEan8:
      SetMod10(s, 7, 3, 1);
      break;
    case bcUPCA:
      SetMod10(s, 11, 3, 1);
      break;
    case bcUPCShipping:
      SetMod10(s, 13, 3, 1);
      break;
    case bcITF: {
      const int n = s.size();
      if ((n == 5 || n == 13 || n == 15) && IsDigits(s, 0, n)) s += QLatin1Char(' ');
      if (s.size() == 6 || s.size() == 14 || s.size() == 16) SetMod10(s, s.size() - 1, 3, 1);
      break;
    }
    case bcUPCE0:
    case bcUPCE1:
      if (s.size() == 6 && IsDigits(s, 0, 6)) s.prepend(QLatin1Char('0'));
      if (s.size() == 7 && IsDigits(s, 0, 7)) s += QLatin1Char(' ');
      if (s.size() >= 8 && IsDigits(s, 0, 7)) {
        // UPC-E1 always encodes number system 1, whatever the stored first digit.
        const char ns = t == bcUPCE1 ? '1' : s[0].toLatin1();
        const std::string upca = UpcEExpand(Ascii(s, 0, 7), ns);
        s[7] = QLatin1Char(static_cast<char>('0' + Mod10Check(upca, 3, 1)));
      }
      break;
    case bcISBN:
    case bcISSN:
    case bcISMN: {
      if (s.size() == 11)
        s += QStringLiteral("- ");
      else if (s.size() == 12)
        s += QLatin1Char(' ');
      // The check goes to position 13 only in the hyphenated ISBN-10 form
      // (nine digits among the first 12 characters); in any other form
      // position 13 holds data, an add-on digit for example.
      if (s.size() >= 13) {
        int digits = 0;
        for (int i = 0; i < 12; ++i) digits += IsDigit(s[i]) ? 1 : 0;
        if (digits == 9) s[12] = QLatin1Char(IsbnCheck(Ascii(s, 0, 12)));
      }
      break;
    }
    case bcOPC:
      if (s.size() == 9 && IsDigits(s, 0, 9)) s += QLatin1Char(' ');
      if (s.size() >= 10 && IsDigits(s, 0, 9))
        s[9] = QLatin1Char(static_cast<char>('0' + OpcCheck(Ascii(s, 0, 9))));
      break;
    case bcPZN:
      if (s.size() == 6 && IsDigits(s, 0, 6)) s += QLatin1Char(' ');
      // A check value of 10 is written ':', which the character check refuses:
      // such numbers are not issued.
      if (s.size() >= 7 && IsDigits(s, 0, 6))
        s[6] = QLatin1Char(static_cast<char>('0' + PznCheck(Ascii(s, 0, 6))));
      break;
    default:
      break;
  }
  return s;
}

TBarcodeCheck CheckBarCode(TTypBarCode t, const QString& storedText, const TSymbolOptions& options) {
  if (!IsSymbolType(t)) return CheckBarCode(t, storedText);
  const TSymbolEncoding e = EncodeSymbol(t, storedText, options);
  TBarcodeCheck r;
  r.error = e.error;
  r.position = e.position;
  if (e.position > 0 && e.position <= storedText.size()) r.character = storedText[e.position - 1];
  r.message = e.message;
  r.gs1Ai = e.gs1Ai;
  if (e.error == erOK) r.text = storedText;
  return r;
}

TBarcodeCheck CheckBarCode(TTypBarCode t, const QString& storedText) {
  if (IsSymbolType(t)) return CheckBarCode(t, storedText, TSymbolOptions{});
  const QString s = NormalizeBarCode(t, storedText);
  const int n = s.size();
  static const QString kDigits = QStringLiteral("0123456789");
  TBarcodeCheck r;
  if (n == 0) {
    r.error = erEmptyCode;
    return r;
  }

  // Length and form.
  int skip = -1;  // the add-on separator, exempt from the character check
  switch (t) {
    case bcEan8:
    case bcJAN8:
      r = n == 7 ? TBarcodeCheck{} : MainWithAddOn(s, 8, 2, 5);
      if (n > 8) skip = 8;
      break;
    case bcEan13:
    case bcJAN13:
      r = n == 12 ? TBarcodeCheck{} : MainWithAddOn(s, 13, 2, 5);
      if (n > 13) skip = 13;
      break;
    case bcUPCA:
      r = n == 11 ? TBarcodeCheck{} : MainWithAddOn(s, 12, 2, 5);
      if (n > 12) skip = 12;
      break;
    case bcUPCE0:
    case bcUPCE1:
      r = MainWithAddOn(s, 8, 2, 5);
      if (n > 8) skip = 8;
      if (r.error == erOK && s[0] != QLatin1Char('0') && !(t == bcUPCE1 && s[0] == QLatin1Char('1')))
        r.error = erFirstCharMustBeZero;
      break;
    case bcUPCShipping:
      r = MainWithAddOn(s, 14, 6, 0);
      if (n > 14) skip = 14;
      break;
    case bcITF:
      if (n != 6 && n != 14 && n != 16) r.error = erBarcodeLengthInvalid;
      break;
    case bcISBN:
    case bcISSN:
    case bcISMN: {
      const QList<int> p = IsbnPositions(s);
      if (p.size() == 13 || p.size() == 16) {
        skip = p[10];
        if (s[skip] != QLatin1Char(' ')) {
          r.error = erCharMustBeSpace;
          r.position = skip + 1;
          r.character = s[skip];
        }
      } else if (p.size() != 10) {
        r.error = erBarcodeLengthInvalid;
      }
      break;
    }
    case bcMSIPlessey:
      if (n > 13) r.error = erBarcodeLengthInvalid;
      break;
    case bcPostNet:
      if (n != 5 && n != 9 && n != 11) r.error = erBarcodeLengthInvalid;
      break;
    case bcOPC:
      if (n != 10) r.error = erBarcodeLengthInvalid;
      break;
    case bcPZN:
      if (n != 6 && n != 7) r.error = erBarcodeLengthInvalid;
      break;
    case bc25Interleaved:
      if (n % 2 != 0) r.error = erCountCharMustBeEven;
      break;
    case bcCodabar:
      // The text carries its own start and stop characters.
      if (n < 2 || !IsCodabarStartStop(s[0]) || !IsCodabarStartStop(s[n - 1])) r.error = erMustBe;
      break;
    default:
      break;
  }
  if (r.error != erOK) return r;

  // Character set.
  switch (t) {
    case bcCodabar:
      // The start and stop (either case) were checked above; the rest must be in the set.
      r = CheckSet(s, t, 1, n - 1);
      break;
    case bcCode39Standard:
      // '*' is the start and stop character and cannot be data.
      for (int i = 0; i < n; ++i)
        if (!InSet(t, s[i]) || s[i] == QLatin1Char('*')) return OutOfSet(s, i);
      break;
    case bcCode39Full:
      r = CheckAsciiRange(s, 0x7F);
      break;
    case bcCode93Full:
    case bcCode128:
    case bcEan128:
      r = CheckAsciiRange(s, 0x7E);
      break;
    case bcISBN:
    case bcISSN:
    case bcISMN: {
      const QList<int> p = IsbnPositions(s);
      for (int k = 0; k < p.size(); ++k) {
        const int i = p[k];
        if (i == skip) continue;
        // The tenth character may be the ISBN-10 check value 10, written X.
        const bool checkX = k == 9 && (s[i] == QLatin1Char('X') || s[i] == QLatin1Char('x'));
        if (!IsDigit(s[i]) && !checkX) return OutOfSet(s, i);
      }
      break;
    }
    default:
      r = CheckSet(s, t, 0, n, skip);
      break;
  }
  if (r.error != erOK) return r;

  // The text the symbol encodes.
  r.text = s;
  switch (t) {
    case bcISBN:
    case bcISSN:
    case bcISMN: {
      QString digits = s;
      digits.remove(QLatin1Char('-'));
      QString ean = IsbnPrefix(t) + digits.left(9);
      ean += QLatin1Char(static_cast<char>('0' + Mod10(ean, 12, 1, 3)));
      if (digits.size() > 10) ean += digits.mid(10);
      r.text = ean;
      break;
    }
    case bcUPCE1:
      r.text[0] = QLatin1Char('1');
      break;
    case bcCodabar:
      r.text[0] = r.text[0].toUpper();
      r.text[n - 1] = r.text[n - 1].toUpper();
      break;
    default:
      break;
  }
  return r;
}

}  // namespace ornis
