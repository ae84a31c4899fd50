/*
 * Builds a record form from whatever columns the cursor has: one caption and one type-specific
 * editor per non-reserved field. The editors are kept in editors_ in field order and placed by
 * Layout into the scrolled grid. SetValue and Values convert between record values and editors by
 * checking the editor's widget class. kNoDate and empty text are the blank states and map to an
 * invalid value. Load fills the editors from the current record for an existing member; Confirm
 * saves through SaveMember and then closes or clears for continuous entry.
 */
#include "ui/datawindow/AddMember2.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "data/FieldInfo.h"

namespace ornis {

namespace {

// The date shown blank: a date editor holding it holds no value.
const QDateTime kNoDate(QDate(100, 1, 1), QTime(0, 0));

bool IsNumber(StoredType t) {
  return t == StoredType::Float || t == StoredType::Currency;
}
bool IsInteger(StoredType t) {
  return t == StoredType::SmallInt || t == StoredType::Integer;
}
// Date, time and date-time all use a QDateTime editor, told apart by its display format and by the
// stored type in Values.
bool IsDate(StoredType t) {
  return t == StoredType::Date || t == StoredType::Time || t == StoredType::DateTime;
}

}  // namespace

TfmAddMember2::TfmAddMember2(DataCursor& members, bool isNew, QWidget* parent)
    : QDialog(parent), members_(members), isNew_(isNew) {
  setObjectName(QStringLiteral("fmAddMember2"));
  setWindowTitle(tr("成员登录情报"));
  panel_ = new QWidget;
  panel_->setObjectName(QStringLiteral("RecordViewPanel"));
  grid_ = new QGridLayout(panel_);
  for (int i = 0; i < members_.FieldCount(); ++i) {
    const ColumnInfo& c = members_.Column(i);
    // Reserved fields get no editor, so Values never includes them.
    if (IsReservedFieldName(c.name)) continue;
    auto* label = new QLabel(c.name, panel_);
    QWidget* editor = MakeEditor(c);
    editor->setObjectName(c.name);
    label->setBuddy(editor);
    // The type is kept as an int and cast back to StoredType in Values.
    editors_.push_back({c.name, static_cast<int>(c.type), label, editor});
  }
  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(panel_);

  rbVertical_ = new QRadioButton(tr("垂直"), this);
  rbVertical_->setObjectName(QStringLiteral("rbVertical"));
  rbVertical_->setChecked(true);
  rbHorizontal_ = new QRadioButton(tr("水平"), this);
  rbHorizontal_->setObjectName(QStringLiteral("rbHorizontal"));
  connect(rbVertical_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) SetHorizontal(false);
  });
  connect(rbHorizontal_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) SetHorizontal(true);
  });
  cbContinuous_ = new QCheckBox(tr("连续输入"), this);
  cbContinuous_->setObjectName(QStringLiteral("cbContinuous"));
  cbContinuous_->setVisible(isNew_);
  btnOK_ = new QPushButton(tr("确定"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnOK_->setDefault(true);
  btnCancel_ = new QPushButton(tr("取消"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  connect(btnOK_, &QPushButton::clicked, this, &TfmAddMember2::Confirm);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(rbVertical_);
  top->addWidget(rbHorizontal_);
  top->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cbContinuous_);
  buttons->addStretch(1);
  buttons->addWidget(btnOK_);
  buttons->addWidget(btnCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(scroll_, 1);
  layout->addLayout(buttons);
  // Layout must run after the scroll area exists, because it sets that area's scroll-bar policy.
  Layout();
  Load();
  resize(480, 460);
}

TfmAddMember2::~TfmAddMember2() = default;

QWidget* TfmAddMember2::MakeEditor(const ColumnInfo& c) {
  // SetValue and Values dispatch on the widget class chosen here; line edits are further told
  // apart by the stored type.
  if (c.type == StoredType::Boolean) return new QCheckBox(panel_);
  if (c.type == StoredType::Memo) {
    auto* memo = new QPlainTextEdit(panel_);
    memo->setMinimumHeight(60);
    return memo;
  }
  if (IsInteger(c.type)) {
    // A number editor that may be left blank: a line edit taking digits only.
    auto* edit = new QLineEdit(panel_);
    const bool small = c.type == StoredType::SmallInt;
    // SmallInt accepts -32768..32767 and Integer the full qint32 range. The validator still lets
    // intermediate text such as "-" stand.
    edit->setValidator(new QIntValidator(small ? -32768 : std::numeric_limits<qint32>::min(),
                                         small ? 32767 : std::numeric_limits<qint32>::max(), edit));
    edit->setAlignment(Qt::AlignRight);
    return edit;
  }
  if (IsNumber(c.type)) {
    auto* edit = new QLineEdit(panel_);
    auto* v = new QDoubleValidator(edit);
    // The C locale fixes "." as the decimal point, matching QLocale::c() in Values, so "3.5" is
    // accepted whatever the system locale is.
    v->setLocale(QLocale::c());
    v->setNotation(QDoubleValidator::StandardNotation);
    // Currency allows at most 4 decimals.
    if (c.type == StoredType::Currency) v->setDecimals(4);
    edit->setValidator(v);
    edit->setAlignment(Qt::AlignRight);
    return edit;
  }
  if (IsDate(c.type)) {
    auto* edit = new QDateTimeEdit(panel_);
    edit->setCalendarPopup(true);
    // The minimum is kNoDate, and the special value text replaces the minimum's display with a
    // blank, so kNoDate reads as empty. Dates before that minimum cannot be entered.
    edit->setMinimumDateTime(kNoDate);
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setDisplayFormat(c.type == StoredType::Date   ? QStringLiteral("yyyy-MM-dd")
                           : c.type == StoredType::Time ? QStringLiteral("HH:mm:ss")
                                                        : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    edit->setDateTime(kNoDate);
    return edit;
  }
  // Text (and anything else shown as text). The length is checked on saving,
  // so that nothing typed or pasted is cut silently.
  return new QLineEdit(panel_);
}

void TfmAddMember2::SetHorizontal(bool horizontal) {
  horizontal_ = horizontal;
  {
    // Without blocking, each setChecked would emit toggled, and the radio lambdas would run
    // SetHorizontal and Layout again.
    const QSignalBlocker a(rbVertical_), b(rbHorizontal_);
    rbVertical_->setChecked(!horizontal);
    rbHorizontal_->setChecked(horizontal);
  }
  Layout();
}

void TfmAddMember2::Layout() {
  // Every widget is taken out first, so re-adding never leaves an editor in its old cell.
  for (const TEditor& e : std::as_const(editors_)) {
    grid_->removeWidget(e.label);
    grid_->removeWidget(e.editor);
  }
  for (int i = 0; i < editors_.size(); ++i) {
    const TEditor& e = editors_[i];
    // With three editors, horizontal puts captions at (0,0)..(0,2) and editors at (1,0)..(1,2).
    // Vertical puts pairs at (0,0),(0,1) down to (2,0),(2,1).
    if (horizontal_) {
      // Captions in one row, editors in the row below.
      grid_->addWidget(e.label, 0, i);
      grid_->addWidget(e.editor, 1, i);
    } else {
      grid_->addWidget(e.label, i, 0);
      grid_->addWidget(e.editor, i, 1);
    }
  }
  // Only the horizontal layout can grow wider than the view.
  scroll_->setHorizontalScrollBarPolicy(horizontal_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QWidget* TfmAddMember2::EditorFor(const QString& column) const {
  // The match is case-insensitive and the first one wins; null when no editor has the column.
  for (const TEditor& e : editors_)
    if (e.column.compare(column, Qt::CaseInsensitive) == 0) return e.editor;
  return nullptr;
}

void TfmAddMember2::SetValue(const QString& column, const QVariant& value) {
  // A null editor fails every qobject_cast below, so an unknown column is ignored.
  QWidget* w = EditorFor(column);
  if (auto* box = qobject_cast<QCheckBox*>(w)) {
    box->setChecked(value.toBool());
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
    memo->setPlainText(value.toString());
  } else if (auto* date = qobject_cast<QDateTimeEdit*>(w)) {
    QDateTime dt = value.toDateTime();
    // A value without a time converts through its date at midnight. A bare QTime is placed on
    // 2000-01-01 because the time editor shows only the time. Anything still invalid shows blank.
    if (!dt.isValid() && value.canConvert<QDate>() && value.toDate().isValid()) dt = value.toDate().startOfDay();
    if (!dt.isValid() && value.typeId() == QMetaType::QTime) dt = QDateTime(QDate(2000, 1, 1), value.toTime());
    date->setDateTime(dt.isValid() ? dt : kNoDate);
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // A null value clears the edit. Doubles use up to 15 significant digits, e.g. 1234.5 shows as
    // 1234.5 and 1e20 as 1e+20.
    if (value.isNull())
      edit->clear();
    else if (value.typeId() == QMetaType::Double)
      edit->setText(QString::number(value.toDouble(), 'g', 15));
    else
      edit->setText(value.toString());
  }
}

TMemberValues TfmAddMember2::Values() const {
  TMemberValues values;
  for (const TEditor& e : editors_) {
    const auto type = static_cast<StoredType>(e.type);
    QVariant v;
    // A checkbox always yields a bool; the other editors yield an invalid QVariant when blank.
    if (auto* box = qobject_cast<QCheckBox*>(e.editor)) {
      v = box->isChecked();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(e.editor)) {
      if (!memo->toPlainText().isEmpty()) v = memo->toPlainText();
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(e.editor)) {
      // The editor's QDateTime is reduced to the part the column type stores.
      if (date->dateTime() != kNoDate) {
        if (type == StoredType::Date) v = date->date();
        else if (type == StoredType::Time) v = date->time();
        else v = date->dateTime();
      }
    } else if (auto* edit = qobject_cast<QLineEdit*>(e.editor)) {
      const QString t = edit->text();
      if (!t.isEmpty()) {
        bool ok = false;
        if (IsInteger(type)) {
          const int n = t.toInt(&ok);
          // Text that does not parse, such as a lone "-", is passed on as the raw string rather
          // than dropped.
          v = ok ? QVariant(n) : QVariant(t);
        } else if (IsNumber(type)) {
          const double d = QLocale::c().toDouble(t, &ok);
          v = ok ? QVariant(d) : QVariant(t);
        } else {
          v = t;
        }
      }
    }
    // Every editor's column is inserted, blank ones with an invalid QVariant.
    values.insert(e.column, v);
  }
  return values;
}

void TfmAddMember2::Load() {
  // A new member keeps the blank editors made by MakeEditor.
  if (isNew_) return;
  const TMemberValues values = CurrentMemberValues(members_);
  for (const TEditor& e : std::as_const(editors_)) SetValue(e.column, values.value(e.column));
}

void TfmAddMember2::Confirm() {
  TMemberValues values = Values();
  // New records get Checked = false besides the form's columns.
  if (isNew_) values.insert(QStringLiteral("Checked"), false);
  try {
    SaveMember(members_, isNew_, values);
  } catch (const DataError& e) {
    // The form stays open with everything typed.
    UserPrompts().ShowError(e.Message());
    return;
  }
  if (isNew_ && cbContinuous_->isChecked()) {
    // An invalid QVariant resets each editor: an unchecked box, empty text, or kNoDate for dates.
    for (const TEditor& e : std::as_const(editors_)) SetValue(e.column, QVariant());
    // Focus returns to the first field for the next entry.
    if (!editors_.isEmpty()) editors_.front().editor->setFocus();
    return;
  }
  accept();
}

}  // namespace ornis
