/*
 * Creates the name, type and size editors as children of owner in the given form and maps them to
 * and from a TdzFieldInfo. It emits Changed when the name or type changes, so the owning dialog
 * can refresh its buttons.
 */
#include "ui/database/FieldEditors.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace ornis {

namespace {
// The position of the text type in OfferedTypeNames; TypeChosen tests the chosen index against it.
constexpr int kTextIndex = 0;  // "文字列"
constexpr int kDefaultTextSize = 50;
}  // namespace

TFieldEditors::TFieldEditors(QWidget* owner, QFormLayout* layout) : QObject(owner) {
  edName_ = new QLineEdit(owner);
  edName_->setObjectName(QStringLiteral("edFieldName"));
  cbType_ = new QComboBox(owner);
  cbType_->setObjectName(QStringLiteral("cbFieldType"));
  for (const QString& name : OfferedTypeNames()) cbType_->addItem(tr(name.toUtf8().constData()));
  seSize_ = new QSpinBox(owner);
  seSize_->setObjectName(QStringLiteral("seFieldSize"));
  seSize_->setRange(0, 255);
  // The type signal is connected only after the items are added, so TypeChosen does not run for
  // the first item's selection; the size is set here to match that type.
  seSize_->setValue(kDefaultTextSize);
  layout->addRow(tr("字段名:"), edName_);
  layout->addRow(tr("字段类型:"), cbType_);
  layout->addRow(tr("字段大小:"), seSize_);
  connect(cbType_, &QComboBox::currentIndexChanged, this, &TFieldEditors::TypeChosen);
  connect(edName_, &QLineEdit::textChanged, this, &TFieldEditors::Changed);
}

void TFieldEditors::TypeChosen(int index) {
  const bool text = index == kTextIndex;
  // The minimum is set before the value; otherwise switching from text would clamp setValue(0) up
  // to the old minimum of 1.
  seSize_->setMinimum(text ? 1 : 0);
  seSize_->setValue(text ? kDefaultTextSize : 0);
  seSize_->setEnabled(text);
  emit Changed();
}

TdzFieldInfo TFieldEditors::Definition() const {
  TdzFieldInfo info;
  info.Name = edName_->text().trimmed();
  // The combo's index leads back to the offered name, then to its type word.
  info.DataType = TypeNameToTypeWord(OfferedTypeNames().value(cbType_->currentIndex()));
  // Types other than VARCHAR get Size 0, whatever the spin box shows.
  info.Size = info.DataType == QLatin1String("VARCHAR") ? seSize_->value() : 0;
  return info;
}

void TFieldEditors::Show(const TdzFieldInfo& info) {
  edName_->setText(info.Name);
  const int index = TypeWordToIndex(info.DataType);
  const bool text = info.DataType.compare(QLatin1String("VARCHAR"), Qt::CaseInsensitive) == 0;
  {
    // Blocking keeps TypeChosen from overwriting the size with 50 or 0 before the shown size is
    // set; a single Changed is emitted at the end instead.
    const QSignalBlocker block(cbType_);
    // A type word without a valid index leaves the previous type selected.
    if (index >= 0 && index < cbType_->count()) cbType_->setCurrentIndex(index);
  }
  seSize_->setMinimum(text ? 1 : 0);
  // VARCHAR with Size 0 shows 50, and VARCHAR with Size 20 shows 20; every other type shows 0.
  seSize_->setValue(text ? (info.Size > 0 ? info.Size : kDefaultTextSize) : 0);
  seSize_->setEnabled(text);
  emit Changed();
}

}  // namespace ornis
