/*
 * Checks the barcode text, module and drawing code on fuzzer input, returning an empty string when
 * every check passes and a short message naming the broken property otherwise. Byte 0 picks a
 * linear barcode type, byte 1 holds option bits, and the rest is UTF-8 text cut to 200 characters.
 * The text is normalised and checked; only a text that passes is built into modules and tested for
 * valid module characters and guard positions. Every input then goes through drawing and export to
 * SVG, WMF and EMF.
 */
#include "BarcodeFuzzTarget.h"

#include "barcode/BarcodeRenderer.h"
#include "barcode/BarcodeText.h"
#include "barcode/ModuleString.h"

namespace ornis::fuzz {

QString FuzzBarcodeText(const std::uint8_t* data, std::size_t size) {
  // Inputs shorter than 2 bytes have no type and flags byte and count as passing.
  if (size < 2) return {};
  const auto type = static_cast<TTypBarCode>(data[0] % kLinearBarcodeTypeCount);
  const std::uint8_t flags = data[1];
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2)).left(200);

  const QString stored = NormalizeBarCode(type, text);
  // Normalising must be idempotent: a normalised text normalised again has to stay the same.
  if (NormalizeBarCode(type, stored) != stored) return QStringLiteral("normalising twice changes the text");
  const TBarcodeCheck check = CheckBarCode(type, stored);
  if (check.error == erCharOutOfSet || check.error == erCharMustBeSpace) {
    // Error positions are 1-based, so position 1 must point at stored[0].
    if (check.position < 1 || check.position > stored.size() || stored[check.position - 1] != check.character)
      return QStringLiteral("the error position does not point at the character");
  }
  TModuleOptions options;
  options.showLabels = flags & 1;
  options.autoCheckDigit = flags & 2;
  if (check.error == erOK) {
    for (QChar c : check.text)
      if (c.unicode() < 0x20 || c.unicode() > 0x7F) return QStringLiteral("a checked text holds a non-ASCII character");
    const TBarcodeModules m = BuildModules(type, check.text, options);
    const int n = m.Count();
    if (n == 0) return QStringLiteral("a checked text gives no modules");
    for (char c : m.modules)
      if (c != '0' && c != '1' && c != '2' && c != 'M' && c != ' ' && c != 'X')
        return QStringLiteral("an unknown module");
    for (int p : {m.mainStart, m.leftGuardEnd, m.centreGuardStart, m.centreGuardEnd, m.rightGuardStart, m.mainEnd})
      if (p < 0 || p > n) return QStringLiteral("a guard position outside the modules");
    if (m.leftGuardEnd > m.centreGuardStart || m.centreGuardEnd > m.rightGuardStart || m.rightGuardStart > m.mainEnd)
      return QStringLiteral("guard positions out of order");
    if (m.HasAddOn() && (m.addOnStart < m.mainEnd || m.addOnStart >= n || m.modules[m.addOnStart] != 'X'))
      return QStringLiteral("the add-on mark is not where its position says");
  }

  // Draw into a rectangle chosen by the option bits, and write every vector form.
  TBarcodeStyle style;
  style.TypBarCode = type;
  style.ShowLabels = options.showLabels;
  style.AutoCheckDigit = options.autoCheckDigit;
  style.Security = flags & 4;
  style.FontAutoSize = flags & 8;
  // The same flag bits serve several options: 0x30 turns on rotation with (48 >> 5) * 45 = 45
  // degrees and also sets the label mask.
  style.Angle = (flags & 16) ? (flags >> 5) * 45 : 0;
  style.LabelMask = (flags & 32) ? QStringLiteral("_X") : QString();
  style.HorzLines.LinesCount = flags >> 6;
  if (flags & 64) style.Caption.Text = text.left(20);
  // The drawing width follows flags 1 to 7, from 1 pixel for flags 0 to 1 + 127 * 7 = 890 pixels
  // for flags 255.
  const int width = 1 + (flags >> 1) * 7;
  TBarcodePicture picture(QSize(width, 60));
  const TBarcodeDrawResult r = DrawBarcode(style, stored, QRect(0, 0, width, 60), {}, picture);
  // A text that passed the checks may still be too big for a narrow box, so the paint-box and
  // security-box errors are accepted in that case only.
  if (r.error != check.error && !(check.error == erOK && (r.error == erSmallPaintBox || r.error == erOutOfSecurityBox)))
    return QStringLiteral("drawing reports another error than the checks");
  picture.ToSvg();
  picture.ToWmf();
  picture.ToEmf();
  return {};
}

}  // namespace ornis::fuzz
