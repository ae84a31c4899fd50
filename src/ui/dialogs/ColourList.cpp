#include "ui/dialogs/ColourList.h"

#include <QPixmap>

namespace ornis {

namespace {

const struct {
  TColor colour;
  const char16_t* name;
} kColours[] = {
    {0x000000, u"黑色"}, {0x000080, u"栗色"}, {0x008000, u"绿色"}, {0x008080, u"橄榄色"},
    {0x800000, u"深蓝"}, {0x800080, u"紫色"}, {0x808000, u"蓝绿"}, {0x808080, u"灰色"},
    {0xC0C0C0, u"银色"}, {0x0000FF, u"红色"}, {0x00FF00, u"亮绿"}, {0x00FFFF, u"黄色"},
    {0xFF0000, u"蓝色"}, {0xFF00FF, u"紫红"}, {0xFFFF00, u"浅绿"}, {0xFFFFFF, u"白色"},
};
constexpr int kBasicCount = 16;

QIcon Swatch(TColor c) {
  QPixmap pm(16, 12);
  pm.fill(ToQColor(c));
  return QIcon(pm);
}

}  // namespace

QComboBox* MakeColourList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (const auto& c : kColours) list->addItem(Swatch(c.colour), QString::fromUtf16(c.name), c.colour);
  return list;
}

void SelectColour(QComboBox* list, TColor c) {
  int i = list->findData(c);
  if (i < 0 || i >= kBasicCount) {
    if (list->count() == kBasicCount) list->addItem(QString(), c);
    i = kBasicCount;
    list->setItemText(i, QStringLiteral("其它"));
    list->setItemIcon(i, Swatch(c));
    list->setItemData(i, c);
  }
  list->setCurrentIndex(i);
}

}  // namespace ornis
