#pragma once
// The start screen's lists from the catalogue: the label categories of a
// wizard (TA310, "wizd_gubn" 1 design, 2 data) and the label types of a
// category (TA320), each in "SORT_ORDR" order, with the tip of each type.
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace ornis {

class DataConnection;

struct TWorkCategory {
  QVariant Number;  // POOM_NOXX; null when the category has none
  QString Name;     // POOM_NAME
};

struct TWorkType {
  std::optional<int> TypeCode;  // TYPE_CODE; empty when the row has none
  QString Name;                 // TYPE_NAME
  QString TipImage;             // TIPX_IMGX: a picture in the image folder
  QString TipText;              // TIPX_TEXT
};

// The categories of one wizard; empty when the catalogue is closed or has no
// such table.
std::vector<TWorkCategory> ReadWorkCategories(DataConnection* catalogue, int wizardKind);
// The types of a category (filter POOM_NOXX = number, or 9999 when the
// category has no number, which matches no type).
std::vector<TWorkType> ReadWorkTypes(DataConnection* catalogue, const QVariant& categoryNumber);

// The tip picture's file: imageFolder + name, only when it stays inside the
// image folder (no absolute path, no "..", no link leading out); empty
// otherwise or when the name is empty.
QString TipPicturePath(const QString& imageFolder, const QString& name);
// The tip text shown: every line followed by a line break.
QString TipTextLines(const QString& text);

}  // namespace ornis
