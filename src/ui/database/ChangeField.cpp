/*
 * Edits one column's definition in TFieldEditors, which start with the field as it is, and decides
 * how the dialog ends. The caller makes the change using Before, After, NameChanged and
 * TypeChanged. added_ is kept by reference, so the list passed in must outlive the dialog.
 */
#include "ui/database/ChangeField.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "data/maintenance/FieldNames.h"
#include "ui/database/FieldEditors.h"

namespace ornis {

namespace {

// Types must be equal ignoring case, and for VARCHAR the sizes too: VARCHAR 20 and varchar 30
// differ, but INTEGER with sizes 4 and 8 does not.
bool SameType(const TdzFieldInfo& a, const TdzFieldInfo& b) {
  if (a.DataType.compare(b.DataType, Qt::CaseInsensitive) != 0) return false;
  return a.DataType.compare(QLatin1String("VARCHAR"), Qt::CaseInsensitive) != 0 || a.Size == b.Size;
}

}  // namespace

TfmChangeField::TfmChangeField(const TdzFieldInfo& field, const QStringList& otherFields, const TdzFieldList& added,
                               QWidget* parent)
    : QDialog(parent), before_(field), others_(otherFields), added_(added) {
  setWindowTitle(tr("修改字段"));
  auto* layout = new QVBoxLayout(this);
  lbField_ = new QLabel(tr("字段:") + QLatin1Char(' ') + field.Name, this);
  layout->addWidget(lbField_);
  auto* group = new QGroupBox(tr("新定义"), this);
  auto* form = new QFormLayout(group);
  editors_ = new TFieldEditors(group, form);
  editors_->Show(field);
  layout->addWidget(group);
  auto* note = new QLabel(tr("现有的值保留并转换为新类型. 修改前在文件旁边保存备份副本."), this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOk_ = new QPushButton(tr("确定"), this);
  btnCancel_ = new QPushButton(tr("取消"), this);
  buttons->addWidget(btnOk_);
  buttons->addWidget(btnCancel_);
  layout->addLayout(buttons);
  connect(btnOk_, &QPushButton::clicked, this, &TfmChangeField::Confirm);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  // OK is enabled only while the editors hold a non-empty name.
  connect(editors_, &TFieldEditors::Changed, this, [this] { btnOk_->setEnabled(!After().Name.isEmpty()); });
  editors_->edName()->setFocus();
}

TfmChangeField::~TfmChangeField() = default;

TdzFieldInfo TfmChangeField::After() const { return editors_->Definition(); }

bool TfmChangeField::NameChanged() const { return After().Name != before_.Name; }

bool TfmChangeField::TypeChanged() const { return !SameType(After(), before_); }

void TfmChangeField::Confirm() {
  const TdzFieldInfo after = After();
  if (after.Name.isEmpty()) return;
  if (NameChanged()) {
    // A change of letter case only is a rename of the column itself.
    QStringList others;
    // Any entry equal to the old name, ignoring case, is dropped, so renaming "Name" to "NAME" is
    // not refused as a clash with itself.
    for (const QString& f : std::as_const(others_))
      if (f.compare(before_.Name, Qt::CaseInsensitive) != 0) others << f;
    const FieldNameProblem problem = CheckNewFieldName(after.Name, others, added_);
    if (problem != FieldNameProblem::None) {
      UserPrompts().ShowInfo(tr(FieldNameProblemText(problem).toUtf8().constData()));
      return;
    }
  }
  // Nothing changed: closes with Cancel, so the caller makes no change.
  if (!NameChanged() && !TypeChanged()) {
    reject();
    return;
  }
  // Answering no keeps the dialog open.
  if (TypeChanged() && !UserPrompts().AskYesNo(tr("是否现在就修改字段类型?\r\n不能转换的值会使修改取消, 数据保持不变.")))
    return;
  accept();
}

}  // namespace ornis
