// ornisflex-batch barcode: renders one symbol to a picture file.
#include <QFileInfo>

#include "barcode/Ean.h"
#include "barcode/SymbolDrawing.h"
#include "cli/BatchCommand.h"

namespace ornis::cli {

namespace {

// The continuation line is indented to stand under the options of the first line.
const QString kSynopsis = QStringLiteral(
    "barcode --type TYPE --text TEXT [--width W] [--height H] [--no-labels] [--security]\n"
    "        [--ecc LEVEL] [--size N] [--rectangular] [--gs1] [--no-eci] [--quiet-zone N] [--rotate DEG] -o FILE");

// Lists the type numbers 0 to kBarcodeTypeCount - 1, each beside its trimmed display name, so the
// list follows the library's own type table.
QString Help() {
  QString s = QStringLiteral(
      "Usage: ornisflex-batch %1\n\n"
      "Renders one barcode symbol to FILE. The extension chooses the format:\n"
      "png, bmp, svg, wmf (placeable Windows metafile) or emf (enhanced metafile).\n\n"
      "  --type TYPE      the symbology, by display name or number (below)\n"
      "  --text TEXT      the text to encode; check digits are added or corrected\n"
      "  --width W        width in pixels (default: 264, widened to fit the symbol)\n"
      "  --height H       height in pixels (default: 125)\n"
      "  --no-labels      draw no human-readable digits\n"
      "  --security       give every module the same whole number of pixels\n"
      "Matrix symbols (qr, microqr, datamatrix, pdf417, micropdf417, aztec, gs1-128):\n"
      "  --ecc LEVEL      error correction: QR L, M, Q or H; Micro QR L, M or Q;\n"
      "                   PDF417 0 to 8; Aztec 1 to 4 (10, 23, 36, 50 %)\n"
      "  --size N         QR version 1-40, Micro QR M1-M4 as 1-4, Data Matrix size 1-30,\n"
      "                   PDF417 columns 1-30, Micro PDF417 columns 1-4, Aztec size 1-36\n"
      "  --rectangular    Data Matrix: a rectangular symbol\n"
      "  --gs1            the text is GS1 data \"(01)...(17)...\" (QR, Data Matrix, Aztec)\n"
      "  --no-eci         put non-ASCII text in as UTF-8 bytes without the ECI mark\n"
      "  --quiet-zone N   quiet zone in modules (default: the symbol's standard)\n"
      "  --rotate DEG     0, 90, 180 or 270 degrees counter-clockwise\n"
      "  Without --width/--height a matrix symbol gets 4 pixels per module.\n"
      "  -o, --output FILE\n\n"
      "Exit status: 0 written, 2 usage error, 3 the text or size cannot be drawn, 1 write error.\n\n"
      "Types:\n")
                  .arg(kSynopsis);
  for (int i = 0; i < kBarcodeTypeCount; ++i)
    s += QStringLiteral("  %1  %2\n").arg(i, 2).arg(BarcodeDisplayName(static_cast<TTypBarCode>(i)).trimmed());
  return s;
}

// Why the symbol could not be drawn, for a person reading the message.
QString Explain(const TCustomEAN& ean) {
  const QString type = BarcodeDisplayName(ean.TypBarCode()).trimmed();
  switch (ean.LastPaintError()) {
    case erCharOutOfSet:
      return QStringLiteral("character '%1' at position %2 is not in the character set of %3")
          .arg(QString(ean.LastErrorChar()), QString::number(ean.LastErrorPosition()), type);
    case erCharMustBeSpace:
      return QStringLiteral("the character at position %1 must be a space before the add-on")
          .arg(ean.LastErrorPosition());
    case erBarcodeLengthInvalid:
      return QStringLiteral("the text has a length that %1 does not allow").arg(type);
    case erFirstCharMustBeZero:
      // UPC-E1 also allows 1 as its first digit; for every other type that reports this error only
      // 0 is allowed.
      return ean.TypBarCode() == bcUPCE1 ? QStringLiteral("the first digit must be 0 or 1")
                                         : QStringLiteral("the first digit must be 0");
    case erCountCharMustBeEven:
      return QStringLiteral("%1 needs an even number of digits").arg(type);
    case erEmptyCode:
      return QStringLiteral("the text is empty");
    case erGs1DataInvalid:
      return ean.LastErrorMessage();
    case erMustBe:
      return QStringLiteral("the text must begin and end with one of A, B, C, D");
    case erSmallPaintBox:
      return QStringLiteral("the symbol needs at least %1 pixels across").arg(ean.MinWidth() - 1);
    case erOutOfSecurityBox:
      return QStringLiteral("not one whole pixel per module fits");
    default:
      break;
  }
  if (!ean.LastErrorMessage().isEmpty()) return ean.LastErrorMessage();
  return QStringLiteral("the symbol cannot be drawn");
}

// Accepts 1 to 20000 only; on rejection *value keeps what it held, so callers keep their default.
bool PositiveInt(const QString& text, int* value) {
  bool ok = false;
  const int v = text.toInt(&ok);
  if (!ok || v <= 0 || v > 20000) return false;
  *value = v;
  return true;
}

int Usage(const QString& message) {
  Err() << "ornisflex-batch barcode: " << message << "\n"
        << "Usage: ornisflex-batch " << kSynopsis << "\n";
  return kExitUsage;
}

// Reads every argument in one pass, checks required options and ranges, then configures a TEan,
// draws it and saves the picture. A usage problem returns 2 before anything is drawn, an
// undrawable text returns 3 and a failed save returns 1.
int Run(const QStringList& args) {
  QString typeName, text, output, widthText, heightText, eccText, sizeText, quietText, rotateText;
  bool haveText = false, noLabels = false, security = false, rectangular = false, gs1 = false, noEci = false;
  for (int i = 0; i < args.size(); ++i) {
    QString arg = args[i];
    QString value;
    bool inlineValue = false;
    // For "--name=value" the value is everything after the first '=', so "--text=a=b" gives "a=b";
    // options with a single dash never take an inline value.
    if (arg.startsWith(QLatin1String("--")) && arg.contains(QLatin1Char('='))) {
      value = arg.section(QLatin1Char('='), 1);
      arg = arg.section(QLatin1Char('='), 0, 0);
      inlineValue = true;
    }
    // Uses the inline value, or else consumes the next argument; returns false only when the
    // option comes last without an inline value.
    auto take = [&](QString* target) {
      if (inlineValue) {
        *target = value;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      *target = args[++i];
      return true;
    };
    if (arg == QLatin1String("--type")) {
      if (!take(&typeName)) return Usage(QStringLiteral("--type needs a value"));
    } else if (arg == QLatin1String("--text")) {
      if (!take(&text)) return Usage(QStringLiteral("--text needs a value"));
      haveText = true;
    } else if (arg == QLatin1String("--width")) {
      if (!take(&widthText)) return Usage(QStringLiteral("--width needs a value"));
    } else if (arg == QLatin1String("--height")) {
      if (!take(&heightText)) return Usage(QStringLiteral("--height needs a value"));
    } else if (arg == QLatin1String("-o") || arg == QLatin1String("--output")) {
      if (!take(&output)) return Usage(QStringLiteral("%1 needs a file name").arg(arg));
    } else if (arg == QLatin1String("--ecc")) {
      if (!take(&eccText)) return Usage(QStringLiteral("--ecc needs a value"));
    } else if (arg == QLatin1String("--size")) {
      if (!take(&sizeText)) return Usage(QStringLiteral("--size needs a value"));
    } else if (arg == QLatin1String("--quiet-zone")) {
      if (!take(&quietText)) return Usage(QStringLiteral("--quiet-zone needs a value"));
    } else if (arg == QLatin1String("--rotate")) {
      if (!take(&rotateText)) return Usage(QStringLiteral("--rotate needs a value"));
    } else if (arg == QLatin1String("--rectangular") && !inlineValue) {
      rectangular = true;
    } else if (arg == QLatin1String("--gs1") && !inlineValue) {
      gs1 = true;
    } else if (arg == QLatin1String("--no-eci") && !inlineValue) {
      noEci = true;
    } else if (arg == QLatin1String("--no-labels") && !inlineValue) {
      noLabels = true;
    } else if (arg == QLatin1String("--security") && !inlineValue) {
      security = true;
    } else {
      // args[i] holds the whole argument, "=value" included, for the message.
      return Usage(QStringLiteral("unknown option '%1'").arg(args[i]));
    }
  }
  if (typeName.isEmpty()) return Usage(QStringLiteral("--type is required"));
  if (!haveText) return Usage(QStringLiteral("--text is required"));
  if (output.isEmpty()) return Usage(QStringLiteral("-o FILE is required"));
  TTypBarCode type;
  if (!BarcodeTypeFromName(typeName, &type))
    return Usage(QStringLiteral("unknown barcode type '%1' (see: ornisflex-batch help barcode)").arg(typeName));
  // A width of 0 means none was given: it switches on automatic sizing below and lets the symbol
  // choose its width.
  int width = 0, height = 125;
  if (!widthText.isEmpty() && !PositiveInt(widthText, &width))
    return Usage(QStringLiteral("--width must be a whole number of pixels from 1 to 20000"));
  if (!heightText.isEmpty() && !PositiveInt(heightText, &height))
    return Usage(QStringLiteral("--height must be a whole number of pixels from 1 to 20000"));
  TSymbolOptions options;
  options.Shape = rectangular ? 1 : 0;
  options.Gs1 = gs1;
  options.Eci = !noEci;
  if (!eccText.isEmpty()) {
    static const QStringList kQrLevels = {QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("Q"), QStringLiteral("H")};
    // A letter level applies only to QR and Micro QR, and a number only to PDF417 and Aztec; any
    // other pair is a usage error. toUpper turns "m" into M, which is index 1.
    const int letter = static_cast<int>(kQrLevels.indexOf(eccText.trimmed().toUpper()));
    bool ok = false;
    const int number = eccText.toInt(&ok);
    if (letter >= 0 && (type == bcQRCode || type == bcMicroQR)) options.EccLevel = letter;
    else if (ok && number >= 0 && number <= kMaxSymbolEccLevel && (type == bcPDF417 || type == bcAztec)) options.EccLevel = number;
    else return Usage(QStringLiteral("--ecc '%1' does not suit %2").arg(eccText, BarcodeDisplayName(type)));
  }
  // SymbolSize is set only when the text is valid, and its upper bound here is the same 20000 as
  // for pixels.
  if (!sizeText.isEmpty() && !PositiveInt(sizeText, &options.SymbolSize))
    return Usage(QStringLiteral("--size must be a whole number from 1"));
  if (!quietText.isEmpty()) {
    bool ok = false;
    options.QuietZone = quietText.toInt(&ok);
    if (!ok || options.QuietZone < 0 || options.QuietZone > kMaxQuietZone)
      return Usage(QStringLiteral("--quiet-zone must be 0 to %1 modules").arg(kMaxQuietZone));
  }
  int angle = 0;
  if (!rotateText.isEmpty()) {
    bool ok = false;
    angle = rotateText.toInt(&ok);
    // Accepts 0, 90, 180 and 270 only; -90 and 360 fail the range test even though they divide by
    // 90.
    if (!ok || angle % 90 != 0 || angle < 0 || angle > 270)
      return Usage(QStringLiteral("--rotate must be 0, 90, 180 or 270"));
  }
  if (angle != 0 && !IsSymbolType(type))
    return Usage(QStringLiteral("--rotate is for the matrix symbols; a linear symbol turns in a design"));
  // Checked before drawing; ".PNG" passes because the suffix is lowered.
  const QString ext = QFileInfo(output).suffix().toLower();
  static const QStringList kFormats = {QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("svg"),
                                       QStringLiteral("wmf"), QStringLiteral("emf")};
  if (!kFormats.contains(ext))
    return Usage(QStringLiteral("cannot tell the format of '%1': use .png, .bmp, .svg, .wmf or .emf").arg(output));

  TEan ean;
  // Automatic sizing applies only when no width was given.
  ean.SetAutoSize(width == 0);
  ean.SetTypBarCode(type);
  ean.SetShowLabels(!noLabels);
  ean.SetSecurity(security);
  TBarcodeStyle style = ean.Style();
  style.Symbol = options;
  style.Angle = angle;
  ean.SetStyle(style);
  ean.SetBarCode(text);
  // Matrix types are encoded once here only to measure them: a 21 x 21 module symbol becomes 84 x
  // 84 pixels. A failed encoding falls back to 264 x 125 and leaves its error for the drawing
  // below to report.
  if (IsSymbolType(type)) {
    // Four pixels per module unless a size is given.
    const TSymbolEncoding e = EncodeSymbol(type, text, options);
    QSize size = e.error == erOK ? SymbolModuleSize(e.matrix) * 4 : QSize(264, 125);
    // A matrix type that encodes as a single linear row keeps a linear height, 125 unless --height
    // is given.
    if (e.error == erOK && e.matrix.IsLinear()) size.setHeight(heightText.isEmpty() ? 125 : height);
    // Turned a quarter, the width and height swap before a given --width or --height overrides
    // either side.
    if (angle == 90 || angle == 270) size.transpose();
    ean.SetSize(QSize(width > 0 ? width : size.width(), !heightText.isEmpty() ? height : size.height()));
  } else {
    // Unless --width was given, a linear symbol takes the width the barcode reports after
    // SetBarCode.
    ean.SetSize(QSize(width > 0 ? width : ean.Width(), height));
  }
  // Drawing the picture is what sets LastPaintError, so it has to come before the check.
  const TBarcodePicture picture = ean.Picture();
  if (ean.LastPaintError() != erOK) {
    Err() << "ornisflex-batch barcode: cannot draw \"" << text << "\" as "
          << BarcodeDisplayName(type).trimmed() << ": " << LastPaintErrorName(ean.LastPaintError()) << " ("
          << Explain(ean) << ")\n";
    return kExitInput;
  }
  QString error;
  if (!picture.SaveToFile(output, &error)) {
    Err() << "ornisflex-batch barcode: cannot write '" << output << "': " << error << "\n";
    return kExitFailure;
  }
  Out() << output << ": " << BarcodeDisplayName(type).trimmed() << " \"" << ean.BarCode() << "\", "
        << ean.Width() << " x " << ean.Height() << " pixels\n";
  return kExitOk;
}

// Built during static initialization, this adds the command to BatchCommands(); Help() is
// evaluated once, at that time.
const BatchCommandRegistrar kRegistrar({QStringLiteral("barcode"), kSynopsis, Help(), Run});

}  // namespace

}  // namespace ornis::cli
