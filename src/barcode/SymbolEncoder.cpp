/*
 * Turns text into the module matrix of a matrix symbol or GS1-128 through libzint. EncodeSymbol
 * refuses non-matrix kinds and empty text, then picks the input: a GS1 string is parsed,
 * length-checked for GS1-128 and rebuilt in bracket form, while other text goes in as UTF-8,
 * marked with ECI 26 when it is not ASCII and the option and the kind allow. The options are
 * mapped onto zint's three option fields, and Encode runs once, or once per size for rectangular
 * Data Matrix. A zint error becomes an error code and message; otherwise the packed rows are
 * unpacked into TSymbolMatrix with quiet zone and row heights.
 */
#include "barcode/SymbolEncoder.h"

#include <QCoreApplication>
#include <QStringList>
#include <memory>
#include <zint.h>

#include "barcode/Gs1Data.h"

namespace ornis {

namespace {

// The texts of this file, translated under the context "SymbolEncoder".
struct TTexts {
  Q_DECLARE_TR_FUNCTIONS(SymbolEncoder)
};

// Lets the unique_ptr in Attempt free the zint symbol with ZBarcode_Delete on every return path,
// failed encodes included.
struct ZintDeleter {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

int ZintSymbology(TTypBarCode type) {
  switch (type) {
    case bcQRCode: return BARCODE_QRCODE;
    case bcMicroQR: return BARCODE_MICROQR;
    case bcDataMatrix: return BARCODE_DATAMATRIX;
    case bcPDF417: return BARCODE_PDF417;
    case bcMicroPDF417: return BARCODE_MICROPDF417;
    case bcAztec: return BARCODE_AZTEC;
    case bcGS1_128: return BARCODE_GS1_128;
    default: return 0;
  }
}

bool HasEci(TTypBarCode type) { return type != bcMicroQR && type != bcGS1_128; }
bool HasGs1(TTypBarCode type) {
  return type == bcQRCode || type == bcDataMatrix || type == bcAztec || type == bcGS1_128;
}

bool IsAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 127) return false;
  return true;
}

// Counts AI digits and data characters only; FNC1 separators are not included.
constexpr int kMaxGs1128Characters = 48;

// Data Matrix sizes of zint's numbering 25 to 30 are the rectangular ones.
constexpr int kFirstRectangularSize = 25;
constexpr int kLastRectangularSize = 30;

// Keeps zint's return code with the symbol so errtxt stays readable after a failed attempt;
// assigning a new Attempt frees the previous symbol.
struct Attempt {
  int rc = 0;
  std::unique_ptr<zint_symbol, ZintDeleter> symbol;
};

Attempt Encode(TTypBarCode type, const QByteArray& bytes, int inputMode, int eci, int option1, int option2,
               int option3) {
  Attempt a;
  a.symbol.reset(ZBarcode_Create());
  zint_symbol* s = a.symbol.get();
  s->symbology = ZintSymbology(type);
  s->input_mode = inputMode;
  s->eci = eci;
  s->option_1 = option1;
  s->option_2 = option2;
  s->option_3 = option3;
  s->show_hrt = 1;
  // Quiet zones are left out here and added by the drawing through quietX and quietY.
  s->output_options = BARCODE_NO_QUIET_ZONES;
  // Codes below ZINT_ERROR are warnings and still leave a usable symbol; callers compare rc
  // against ZINT_ERROR.
  a.rc = ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size()));
  return a;
}

}  // namespace

float TSymbolMatrix::HeightInModules() const {
  float h = 0;
  for (float r : rowHeights) h += r;
  return h;
}

int DefaultQuietZone(TTypBarCode type) {
  switch (type) {
    case bcQRCode: return 4;
    case bcMicroQR: return 2;
    case bcPDF417:
    case bcMicroPDF417: return 2;
    case bcGS1_128: return 10;
    default: return 1;  // Data Matrix, Aztec
  }
}

// The list index is what EncodeSymbol reads as EccLevel for QR, Micro QR and PDF417.
QStringList SymbolEccNames(TTypBarCode type) {
  switch (type) {
    case bcQRCode: return {QStringLiteral("L (7%)"), QStringLiteral("M (15%)"), QStringLiteral("Q (25%)"), QStringLiteral("H (30%)")};
    case bcMicroQR: return {QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("Q")};
    case bcPDF417: {
      QStringList l;
      for (int i = 0; i <= 8; ++i) l << QString::number(i);
      return l;
    }
    case bcAztec: return {QStringLiteral("10%"), QStringLiteral("23%"), QStringLiteral("36%"), QStringLiteral("50%")};
    default: return {};
  }
}

QStringList SymbolSizeNames(TTypBarCode type) {
  QStringList l;
  switch (type) {
    case bcQRCode:
      // Side length 17 + 4v: version 1 is 21, version 40 is 177.
      for (int v = 1; v <= 40; ++v) l << TTexts::tr("Version %1 (%2 x %2)").arg(v).arg(17 + 4 * v);
      break;
    case bcMicroQR:
      for (int v = 1; v <= 4; ++v) l << TTexts::tr("M%1 (%2 x %2)").arg(v).arg(9 + 2 * v);
      break;
    case bcDataMatrix: {
      static const int kSquare[] = {10, 12, 14, 16, 18, 20, 22, 24, 26, 32, 36, 40,
                                    44, 48, 52, 64, 72, 80, 88, 96, 104, 120, 132, 144};
      // 24 square names then 6 rectangular ones, 30 in all, in the order of zint's size numbers 1
      // to 30.
      for (int s : kSquare) l << QStringLiteral("%1 x %1").arg(s);
      static const int kRect[][2] = {{8, 18}, {8, 32}, {12, 26}, {12, 36}, {16, 36}, {16, 48}};
      for (const auto& r : kRect) l << QStringLiteral("%1 x %2").arg(r[0]).arg(r[1]);
      break;
    }
    case bcPDF417:
      for (int c = 1; c <= 30; ++c) l << TTexts::tr("%n column(s)", nullptr, c);
      break;
    case bcMicroPDF417:
      for (int c = 1; c <= 4; ++c) l << TTexts::tr("%n column(s)", nullptr, c);
      break;
    case bcAztec:
      for (int s = 1; s <= 4; ++s) l << TTexts::tr("Compact, %1 layer(s) (%2 x %2)").arg(s).arg(11 + 4 * s);
      // Sizes 5 to 36 are full symbols, named by layer count: size 5 is one layer.
      for (int s = 5; s <= 36; ++s) l << TTexts::tr("Full, %1 layer(s)").arg(s - 4);
      break;
    default: break;
  }
  return l;
}

TSymbolEncoding EncodeSymbol(TTypBarCode type, const QString& text, const TSymbolOptions& o) {
  TSymbolEncoding out;
  const QString kind = BarcodeDisplayName(type);
  if (!IsSymbolType(type)) {
    out.error = erErrorInBarCode;
    out.message = TTexts::tr("%1 is not a matrix symbol.").arg(kind);
    return out;
  }
  if (text.isEmpty()) {
    out.error = erEmptyCode;
    out.message = TTexts::tr("The text is empty.");
    return out;
  }

  // The input: a checked GS1 element string, UTF-8 with ECI 26, or bytes.
  const bool gs1 = type == bcGS1_128 || (o.Gs1 && HasGs1(type));
  QByteArray bytes;
  int inputMode = DATA_MODE;
  int eci = 0;
  QString human;
  if (gs1) {
    const TGs1Parse parse = ParseGs1(text);
    if (!parse.ok) {
      out.error = erGs1DataInvalid;
      out.message = parse.message;
      out.gs1Ai = parse.badAi;
      out.position = parse.position;
      return out;
    }
    bytes = Gs1BracketText(parse.elements).toLatin1();
    human = Gs1HumanText(parse.elements);
    // GS1-128 carries at most 48 data characters (AIs and data, without FNC1).
    qsizetype dataChars = 0;
    // (01) with 14 digits and (17) with 6 count 2 + 14 + 2 + 6 = 24.
    for (const TGs1Element& element : parse.elements) dataChars += element.ai.size() + element.data.size();
    if (type == bcGS1_128 && dataChars > kMaxGs1128Characters) {
      out.error = erBarcodeLengthInvalid;
      out.message = TTexts::tr("The GS1 data is too long for GS1-128: %1 characters, at most %2.").arg(dataChars).arg(kMaxGs1128Characters);
      return out;
    }
    inputMode = GS1_MODE;
  } else {
    bytes = text.toUtf8();
    // ASCII text, or ECI turned off, stays in DATA_MODE with eci 0, so the UTF-8 bytes go in
    // unmarked.
    if (!IsAscii(text) && o.Eci && HasEci(type)) {
      inputMode = UNICODE_MODE;
      eci = 26;
    }
  }

  // The options in zint's terms.
  int option1 = -1, option2 = 0, option3 = 0;
  switch (type) {
    case bcQRCode:
      // EccLevel 0 to 3 becomes zint's 1 to 4 (3, H, gives 4); anything else gives 2.
      option1 = o.EccLevel >= 0 && o.EccLevel <= 3 ? o.EccLevel + 1 : 2;
      option2 = o.SymbolSize >= 1 && o.SymbolSize <= 40 ? o.SymbolSize : 0;
      break;
    case bcMicroQR:
      option1 = o.EccLevel >= 0 && o.EccLevel <= 2 ? o.EccLevel + 1 : 1;
      option2 = o.SymbolSize >= 1 && o.SymbolSize <= 4 ? o.SymbolSize : 0;
      break;
    case bcDataMatrix:
      // Sizes up to 30 reach the rectangular numbers; DM_SQUARE keeps automatic sizing square
      // unless Shape is 1.
      option2 = o.SymbolSize >= 1 && o.SymbolSize <= kLastRectangularSize ? o.SymbolSize : 0;
      option3 = o.Shape == 1 ? 0 : DM_SQUARE;
      break;
    case bcPDF417:
      option1 = o.EccLevel >= 0 && o.EccLevel <= 8 ? o.EccLevel : -1;
      option2 = o.SymbolSize >= 1 && o.SymbolSize <= 30 ? o.SymbolSize : 0;
      break;
    case bcMicroPDF417:
      option2 = o.SymbolSize >= 1 && o.SymbolSize <= 4 ? o.SymbolSize : 0;
      break;
    case bcAztec:
      option1 = o.EccLevel >= 1 && o.EccLevel <= 4 ? o.EccLevel : -1;
      option2 = o.SymbolSize >= 1 && o.SymbolSize <= 36 ? o.SymbolSize : 0;
      break;
    default: break;
  }

  Attempt a;
  // Only rectangular shape with automatic size loops; a fixed size goes straight to zint.
  if (type == bcDataMatrix && o.Shape == 1 && option2 == 0) {
    // Rectangular: the smallest rectangular size that holds the text, else
    // whatever size zint chooses.
    for (int size = kFirstRectangularSize; size <= kLastRectangularSize; ++size) {
      a = Encode(type, bytes, inputMode, eci, option1, size, 0);
      // Stops at the first size that encodes: if 25 is too small and 26 holds the text, the symbol
      // is size 26.
      if (a.rc < ZINT_ERROR) break;
    }
    // No rectangular size held the text: one more try with automatic size and option3 0.
    if (a.rc >= ZINT_ERROR) a = Encode(type, bytes, inputMode, eci, option1, 0, 0);
  } else {
    a = Encode(type, bytes, inputMode, eci, option1, option2, option3);
  }

  const zint_symbol* s = a.symbol.get();
  if (a.rc >= ZINT_ERROR) {
    const QString detail = QString::fromLatin1(s->errtxt);
    switch (a.rc) {
      case ZINT_ERROR_TOO_LONG:
        out.error = erBarcodeLengthInvalid;
        // option2 is 0 after the rectangular loop, so that case gets the message without a size.
        out.message = option2 > 0 ? TTexts::tr("The text is too long for %1 at the chosen size.").arg(kind)
                                  : TTexts::tr("The text is too long for %1.").arg(kind);
        break;
      case ZINT_ERROR_INVALID_DATA:
        out.error = gs1 ? erGs1DataInvalid : erCharOutOfSet;
        out.message = gs1 ? TTexts::tr("The GS1 data is not valid: %1").arg(detail)
                          : TTexts::tr("The text holds characters that %1 cannot carry.").arg(kind);
        if (gs1) {
          // zint names the AI as "AI (nn)".
          const qsizetype at = detail.indexOf(QLatin1String("AI ("));
          // For detail containing "AI (17)", at points at the A, and the text between at + 4 and
          // the closing parenthesis gives "17".
          if (at >= 0) out.gs1Ai = detail.mid(at + 4, detail.indexOf(QLatin1Char(')'), at) - at - 4);
        }
        break;
      default:
        out.error = erErrorInBarCode;
        out.message = TTexts::tr("%1 cannot be made with these settings (%2).").arg(kind, detail);
        break;
    }
    return out;
  }

  TSymbolMatrix& m = out.matrix;
  m.rows = s->rows;
  m.cols = s->width;
  m.dark.assign(static_cast<std::size_t>(m.rows) * m.cols, 0);
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c)
      m.dark[static_cast<std::size_t>(r) * m.cols + c] = (s->encoded_data[r][c >> 3] >> (c & 7)) & 1;
  // Negative asks for the kind's standard; larger values are capped, so 50 becomes 40.
  const int quiet = o.QuietZone >= 0 ? std::min(o.QuietZone, kMaxQuietZone) : DefaultQuietZone(type);
  m.quietX = quiet;
  if (type == bcGS1_128) {
    // A single row of height 0 is what IsLinear looks for; the bars then fill the height and take
    // no quiet zone above or below.
    m.rowHeights = {0};
    m.quietY = 0;
  } else {
    m.quietY = quiet;
    // Row heights in module widths: 3 for PDF417, 2 for Micro PDF417, 1 for the square-module
    // kinds.
    const float rowHeight = type == bcPDF417 ? 3.0f : type == bcMicroPDF417 ? 2.0f : 1.0f;
    m.rowHeights.assign(static_cast<std::size_t>(m.rows), rowHeight);
  }
  m.humanText = human;
  return out;
}

}  // namespace ornis
