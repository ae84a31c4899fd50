#pragma once
// The three editors of a column definition that TfmCreateDB and TfmModifyDB
// share: "字段名:", "字段类型:" (the seven offered types) and "字段大小:".
// Choosing a type sets the size to 50 for "文字列" and to 0 otherwise, and
// enables the size only for "文字列".
#include <QObject>

#include "data/FieldInfo.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace ornis {

class TFieldEditors : public QObject {
  Q_OBJECT

 public:
  TFieldEditors(QWidget* owner, QFormLayout* layout);

  QLineEdit* edName() const { return edName_; }
  QComboBox* cbType() const { return cbType_; }
  QSpinBox* seSize() const { return seSize_; }

  // The definition in the editors (name trimmed).
  TdzFieldInfo Definition() const;
  // Shows a definition (type by its type word's index; size enabled only for "VARCHAR").
  void Show(const TdzFieldInfo& info);

 signals:
  void Changed();

 private:
  void TypeChosen(int index);

  QLineEdit* edName_ = nullptr;
  QComboBox* cbType_ = nullptr;
  QSpinBox* seSize_ = nullptr;
};

}  // namespace ornis
