#pragma once
// The text label's property dialog: horizontal and vertical alignment,
// transparency, auto size, font and background colour.
#include <QDialog>

#include "objects/ObjectDialogs.h"

class QButtonGroup;
class QCheckBox;

namespace ornis {

class TfmLabelInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TfmLabelInfo(QWidget* parent = nullptr);

  void SetValues(const TLabelDialogValues& values);
  TLabelDialogValues Values() const;

  // The buttons' actions, also used by tests: the font dialog's and the
  // colour dialog's choice.
  void ChooseFont(const TFont& font) { values_.Font = font; }
  void ChooseColor(TColor color);

 private:
  void RadioClicked();
  TLabelDialogValues values_;
  QButtonGroup* alignment_;
  QButtonGroup* layout_;
  QCheckBox* transparent_;
  QCheckBox* autoSize_;
};

}  // namespace ornis
