#pragma once
// The data field dialog TfmFieldInfo ("字段属性"): the field from the open
// data table, horizontal alignment, transparency, auto size, font and
// background colour.
#include <QDialog>

#include "objects/DataDialogs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;

namespace ornis {

class TfmFieldInfo : public QDialog {
  Q_OBJECT

 public:
  explicit TfmFieldInfo(QWidget* parent = nullptr);

  // Fills the dialog: the list from the data set's fields (without the
  // bookkeeping fields), starting on the current field or else the first.
  void Fill(const TFieldDialogValues& values);
  // What OK gives back: the chosen field and the settings; the colour is
  // the colour dialog's, which starts at the object's colour.
  TFieldDialogValues Values() const;

  // The buttons' actions, also used by tests: the font dialog's and the
  // colour dialog's choice. A chosen colour unticks "透明".
  void ChooseFont(const TFont& font) { values_.Font = font; }
  void ChooseColor(TColor color);

  // Controls, for tests.
  QComboBox* FieldList() const { return fields_; }
  QButtonGroup* AlignmentGroup() const { return alignment_; }
  QCheckBox* TransparentBox() const { return transparent_; }
  QCheckBox* AutoSizeBox() const { return autoSize_; }
  QPushButton* FontButton() const { return fontButton_; }
  QPushButton* ColorButton() const { return colorButton_; }

 private:
  TFieldDialogValues values_;
  QComboBox* fields_;
  QButtonGroup* alignment_;
  QCheckBox* transparent_;
  QCheckBox* autoSize_;
  QPushButton* fontButton_;
  QPushButton* colorButton_;
};

}  // namespace ornis
