/*
 * Builds the three texts of the main window's status line: the open sheet's description, the
 * record position and the pointer position. Each function keeps no state and joins its parts in a
 * single expression. Lengths arrive in millimetres, and only the sheet line converts them to
 * inches.
 */
#include "ui/StatusLine.h"

#include <QCoreApplication>

#include "core/NumberFormat.h"

namespace ornis {

namespace {
constexpr Extended kMMPerInch = 25.4L;
}  // namespace

QString SheetStatusLine(const TdzSheetInfo& s, const QString& unit) {
  // Any unit other than exactly "Inch" leaves lengths in millimetres. For example, with "Inch" a
  // 210 mm sheet width becomes 210 / 25.4 = 8.27 before formatting. The unit text itself is
  // printed exactly as given.
  const Extended divisor = unit == QLatin1String("Inch") ? kMMPerInch : 1;
  // Paper sizes are formatted with one decimal and label sizes with two. The count is rows times
  // columns, e.g. 5 rows and 2 columns give 10.
  const QString fields[] = {s.LabelDescription,
                            s.LabelName,
                            s.SheetCode,
                            FormatNumber(s.SheetWidth / divisor, 1),
                            FormatNumber(s.SheetHeight / divisor, 1),
                            FormatNumber(s.LabelWidth() / divisor, 2),
                            FormatNumber(s.LabelHeight() / divisor, 2),
                            s.LabelGubun,
                            QString::number(s.LabelRows),
                            QString::number(s.LabelCols),
                            QString::number(s.LabelRows * s.LabelCols)};
  return fields[0] + QStringLiteral(": ") + fields[1] + QStringLiteral(" (") + fields[2] + QStringLiteral(" [") +
         fields[3] + QStringLiteral(" x ") + fields[4] + QLatin1Char(' ') + unit + QStringLiteral("], Size: ") +
         fields[5] + QStringLiteral(" x ") + fields[6] + QLatin1Char(' ') + unit + QStringLiteral(",  ") + fields[7] +
         QStringLiteral(": ") + fields[8] + QStringLiteral(" x ") + fields[9] + QStringLiteral(" = ") + fields[10] +
         QStringLiteral(" EA)");
}

QString RecordStatusLine(int record, int count) {
  return QCoreApplication::translate("StatusLine", "当前数据: ") + QString::number(record) + QStringLiteral(" / ") + QString::number(count);
}

QString PointerStatusLine(Extended xMM, Extended yMM) {
  return QStringLiteral("X: ") + FormatNumber(xMM, 2) + QStringLiteral("  Y: ") + FormatNumber(yMM, 2);
}

}  // namespace ornis
