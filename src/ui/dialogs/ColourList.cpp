/*
 * Builds the colour lists used by the object dialogs: one item per table colour, each with a
 * swatch, a translated name and its TColor as item data. SelectColour picks the matching item, or
 * adds or reuses one extra entry after the table for any other colour.
 */
#include "ui/dialogs/ColourList.h"

#include <QCoreApplication>
#include <QPixmap>

namespace ornis {

namespace {

// QT_TRANSLATE_NOOP only marks the names for extraction; they are translated when the list is
// built, under the same "ColourList" context.
const struct {
  TColor colour;
  const char* name;
} kColours[] = {
    {0x000000, QT_TRANSLATE_NOOP("ColourList", "黑色")},
    {0x000080, QT_TRANSLATE_NOOP("ColourList", "栗色")},
    {0x008000, QT_TRANSLATE_NOOP("ColourList", "绿色")},
    {0x008080, QT_TRANSLATE_NOOP("ColourList", "橄榄色")},
    {0x800000, QT_TRANSLATE_NOOP("ColourList", "深蓝")},
    {0x800080, QT_TRANSLATE_NOOP("ColourList", "紫色")},
    {0x808000, QT_TRANSLATE_NOOP("ColourList", "蓝绿")},
    {0x808080, QT_TRANSLATE_NOOP("ColourList", "灰色")},
    {0xC0C0C0, QT_TRANSLATE_NOOP("ColourList", "银色")},
    {0x0000FF, QT_TRANSLATE_NOOP("ColourList", "红色")},
    {0x00FF00, QT_TRANSLATE_NOOP("ColourList", "亮绿")},
    {0x00FFFF, QT_TRANSLATE_NOOP("ColourList", "黄色")},
    {0xFF0000, QT_TRANSLATE_NOOP("ColourList", "蓝色")},
    {0xFF00FF, QT_TRANSLATE_NOOP("ColourList", "紫红")},
    {0xFFFF00, QT_TRANSLATE_NOOP("ColourList", "浅绿")},
    {0xFFFFFF, QT_TRANSLATE_NOOP("ColourList", "白色")},
};
// This must equal the table's length, because SelectColour treats the index just past it as the
// extra entry.
constexpr int kBasicCount = 16;

QIcon Swatch(TColor c) {
  QPixmap pm(16, 12);
  pm.fill(ToQColor(c));
  return QIcon(pm);
}

}  // namespace

QComboBox* MakeColourList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (const auto& c : kColours) list->addItem(Swatch(c.colour), QCoreApplication::translate("ColourList", c.name), c.colour);
  return list;
}

void SelectColour(QComboBox* list, TColor c) {
  int i = list->findData(c);
  // Even a colour found only in the extra entry is rewritten there. For example, a colour outside
  // the table on a fresh list adds item 16; the next such colour reuses item 16, with no new item.
  if (i < 0 || i >= kBasicCount) {
    if (list->count() == kBasicCount) list->addItem(QString(), c);
    i = kBasicCount;
    list->setItemText(i, QCoreApplication::translate("ColourList", "其它"));
    list->setItemIcon(i, Swatch(c));
    list->setItemData(i, c);
  }
  list->setCurrentIndex(i);
}

}  // namespace ornis
