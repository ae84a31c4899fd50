/*
 * Registers process-wide font substitutions so stored font names draw with installed families, and
 * builds a QFont from a stored name, size and style bits.
 */
#include "core/Fonts.h"

#include <QStringList>

namespace ornis {

void InstallFontSubstitutions() {
  // Families are tried in this order for each name in the list below.
  const QStringList cjk = {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("WenQuanYi Zen Hei Sharp"),
                           QStringLiteral("Noto Sans CJK SC")};
  for (const QString& name : {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("新宋体"),
                              QStringLiteral("NSimSun"), QStringLiteral("黑体"), QStringLiteral("SimHei"),
                              QStringLiteral("굴림"), QStringLiteral("Gulim"), QStringLiteral("바탕"),
                              QStringLiteral("Batang")})
    QFont::insertSubstitutions(name, cjk);
  // Arial gets a CJK family as second choice after Liberation Sans.
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Zen Hei")});
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
  QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
}

QFont MakeFont(const QString& name, int pointSize, int style) {
  QFont f(name);
  // A size of zero or less keeps QFont's default size. Style 5, for example, sets bold and
  // underline.
  if (pointSize > 0) f.setPointSize(pointSize);
  f.setBold(style & 1);
  f.setItalic(style & 2);
  f.setUnderline(style & 4);
  f.setStrikeOut(style & 8);
  return f;
}

}  // namespace ornis
