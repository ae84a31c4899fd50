#pragma once
// The member grid's column widths and order, remembered per data file in
// the settings (section "DataWindow", one entry per file).
#include <QHash>
#include <QString>
#include <QStringList>

namespace ornis {

struct TColumnLayout {
  QStringList order;            // column names in the order shown
  QHash<QString, int> widths;   // pixels
  bool IsEmpty() const { return order.isEmpty() && widths.isEmpty(); }
};

TColumnLayout ReadColumnLayout(const QString& dataFile);
void WriteColumnLayout(const QString& dataFile, const TColumnLayout& layout);

}  // namespace ornis
