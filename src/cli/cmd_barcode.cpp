// ornisflex-batch barcode: renders one symbol to a picture file.
#include <QFileInfo>

#include "barcode/Ean.h"
#include "cli/BatchCommand.h"

namespace ornis::cli {

namespace {

const QString kSynopsis = QStringLiteral(
    "barcode --type TYPE --text TEXT [--width W] [--height H] [--no-labels] [--security] -o FILE");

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
      return ean.TypBarCode() == bcUPCE1 ? QStringLiteral("the first digit must be 0 or 1")
                                         : QStringLiteral("the first digit must be 0");
    case erCountCharMustBeEven:
      return QStringLiteral("%1 needs an even number of digits").arg(type);
    case erEmptyCode:
      return QStringLiteral("the text is empty");
    case erMustBe:
      return QStringLiteral("the text must begin and end with one of A, B, C, D");
    case erSmallPaintBox:
      return QStringLiteral("the symbol needs at least %1 pixels across").arg(ean.MinWidth() - 1);
    case erOutOfSecurityBox:
      return QStringLiteral("not one whole pixel per module fits");
    default:
      return QStringLiteral("the symbol cannot be drawn");
  }
}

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

int Run(const QStringList& args) {
  QString typeName, text, output, widthText, heightText;
  bool haveText = false, noLabels = false, security = false;
  for (int i = 0; i < args.size(); ++i) {
    QString arg = args[i];
    QString value;
    bool inlineValue = false;
    if (arg.startsWith(QLatin1String("--")) && arg.contains(QLatin1Char('='))) {
      value = arg.section(QLatin1Char('='), 1);
      arg = arg.section(QLatin1Char('='), 0, 0);
      inlineValue = true;
    }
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
    } else if (arg == QLatin1String("--no-labels") && !inlineValue) {
      noLabels = true;
    } else if (arg == QLatin1String("--security") && !inlineValue) {
      security = true;
    } else {
      return Usage(QStringLiteral("unknown option '%1'").arg(args[i]));
    }
  }
  if (typeName.isEmpty()) return Usage(QStringLiteral("--type is required"));
  if (!haveText) return Usage(QStringLiteral("--text is required"));
  if (output.isEmpty()) return Usage(QStringLiteral("-o FILE is required"));
  TTypBarCode type;
  if (!BarcodeTypeFromName(typeName, &type))
    return Usage(QStringLiteral("unknown barcode type '%1' (see: ornisflex-batch help barcode)").arg(typeName));
  int width = 0, height = 125;
  if (!widthText.isEmpty() && !PositiveInt(widthText, &width))
    return Usage(QStringLiteral("--width must be a whole number of pixels from 1 to 20000"));
  if (!heightText.isEmpty() && !PositiveInt(heightText, &height))
    return Usage(QStringLiteral("--height must be a whole number of pixels from 1 to 20000"));
  const QString ext = QFileInfo(output).suffix().toLower();
  static const QStringList kFormats = {QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("svg"),
                                       QStringLiteral("wmf"), QStringLiteral("emf")};
  if (!kFormats.contains(ext))
    return Usage(QStringLiteral("cannot tell the format of '%1': use .png, .bmp, .svg, .wmf or .emf").arg(output));

  TEan ean;
  ean.SetAutoSize(width == 0);
  ean.SetTypBarCode(type);
  ean.SetShowLabels(!noLabels);
  ean.SetSecurity(security);
  ean.SetBarCode(text);
  ean.SetSize(QSize(width > 0 ? width : ean.Width(), height));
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

const BatchCommandRegistrar kRegistrar({QStringLiteral("barcode"), kSynopsis, Help(), Run});

}  // namespace

}  // namespace ornis::cli
