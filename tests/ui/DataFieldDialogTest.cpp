// The data field dialog: the field list, its starting entry, the rules of
// the alignment and colour controls, and what OK gives back.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "ui/dialogs/DataFieldDialog.h"

namespace ornis {
namespace {

TFieldDialogValues Values(const QString& field) {
  TFieldDialogValues v;
  v.FieldNames = {"Checked", "Member_No", "Group_No", "姓名", "地址", "City"};
  v.DataField = field;
  v.Color = 0x00FFEEDD;
  v.Alignment = 0;
  v.Transparent = true;
  v.AutoSize = true;
  return v;
}

QStringList Items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

TEST(DataFieldDialog, ListsTheTableFieldsAndStartsOnTheCurrentOne) {
  TfmFieldInfo d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("字段属性"));
  d.Fill(Values(QStringLiteral("地址")));
  EXPECT_EQ(Items(d.FieldList()), QStringList({"姓名", "地址", "City"}));
  EXPECT_EQ(d.FieldList()->currentText(), QStringLiteral("地址"));
  // ORNIS_SCREENSHOT_DIR=folder saves a picture of the dialog to look at.
  if (const QByteArray dir = qgetenv("ORNIS_SCREENSHOT_DIR"); !dir.isEmpty()) {
    d.show();
    d.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/field-dialog.png"));
    d.hide();
  }
  d.Fill(Values(QString()));
  EXPECT_EQ(d.FieldList()->currentIndex(), 0);
  EXPECT_EQ(d.Values().DataField, QStringLiteral("姓名"));

  // A table of bookkeeping fields only offers nothing.
  TFieldDialogValues empty;
  empty.FieldNames = {"Checked", "Member_No", "Group_No"};
  d.Fill(empty);
  EXPECT_EQ(d.FieldList()->count(), 0);
  EXPECT_TRUE(d.Values().DataField.isEmpty());
}

TEST(DataFieldDialog, AlignmentAndColourRules) {
  TfmFieldInfo d;
  d.Fill(Values(QStringLiteral("City")));
  // OK without touching the colour keeps the object's colour.
  EXPECT_EQ(d.Values().Color, 0x00FFEEDDu);
  EXPECT_TRUE(d.Values().Transparent);

  // A non-left alignment unticks auto size; left leaves it as it is.
  d.AlignmentGroup()->button(0)->click();
  EXPECT_TRUE(d.AutoSizeBox()->isChecked());
  d.AlignmentGroup()->button(2)->click();
  EXPECT_FALSE(d.AutoSizeBox()->isChecked());
  d.AutoSizeBox()->setChecked(true);
  d.AlignmentGroup()->button(1)->click();
  EXPECT_FALSE(d.AutoSizeBox()->isChecked());

  // A chosen colour unticks "透明".
  d.ChooseColor(0x000080FF);
  EXPECT_FALSE(d.TransparentBox()->isChecked());
  TFont font;
  font.Name = QStringLiteral("Arial");
  font.Size = 16;
  d.ChooseFont(font);
  d.FieldList()->setCurrentIndex(0);

  const TFieldDialogValues v = d.Values();
  EXPECT_EQ(v.DataField, QStringLiteral("姓名"));
  EXPECT_EQ(v.Alignment, 1);
  EXPECT_EQ(v.Color, 0x000080FFu);
  EXPECT_FALSE(v.Transparent);
  EXPECT_FALSE(v.AutoSize);
  EXPECT_EQ(v.Font.Name, QStringLiteral("Arial"));
  EXPECT_EQ(v.Font.Size, 16);
}

}  // namespace
}  // namespace ornis
