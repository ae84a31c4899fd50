#pragma once
// The data field and UDF dialogs as real windows over a parent. The
// application's object dialogs (given to the design surface) derive from
// this as well, so that data fields and UDF texts find it.
#include <QWidget>

#include "objects/DataDialogs.h"

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QGroupBox;
class QPushButton;

namespace ornis {

class TQtDataDialogs : public TDataDialogs {
 public:
  explicit TQtDataDialogs(QWidget* parent) : dataParent_(parent) {}
  bool EditField(TFieldDialogValues& values) override;
  bool EditFxLabel(const QString& title, TFxLabelDialogValues& values) override;

 private:
  QWidget* dataParent_;
};

// Shared by the two dialogs: the font dialog on a font (the colour is kept),
// the colour dialog starting at a colour; each returns false when cancelled.
bool AskTextFont(QWidget* parent, TFont& font);
bool AskBackgroundColor(QWidget* parent, TColor& color);
// A titled box of radio buttons side by side, numbered from 0.
QButtonGroup* AddRadioRow(QWidget* owner, QGroupBox*& box, const QString& title, const QStringList& items);

// The row "透明", "自动对齐", "字体...", "背景颜色" of both dialogs.
struct TTextStyleRow {
  QCheckBox* Transparent;
  QCheckBox* AutoSize;
  QPushButton* FontButton;
  QPushButton* ColorButton;
};
TTextStyleRow AddTextStyleRow(QWidget* owner, QBoxLayout* into);
// "确定" (the default button) and "取消" closing the dialog.
void AddOkCancel(QDialog* dialog, QBoxLayout* into);

}  // namespace ornis
