/*
 * Builds the fixed member form from the kEdits table. Each row makes one line edit on its tab,
 * keyed by column name in edits_, with extra widgets for the postal lookups, the honorific combo
 * and the home-page and e-mail links. The constructor fills the form from the cursor's current
 * record, or prepares an empty one, and then disables each editor whose column the cursor lacks.
 * Values() skips disabled editors, so those columns are not written. Confirm copies home or
 * company data to the mailing page while AutoSync is still set, saves through SaveMember, and
 * either closes or clears the form for the next entry.
 */
#include "ui/datawindow/AddMember.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "data/DataCursor.h"
#include "data/DataError.h"
#include "ui/postal/ZipCodeWindow.h"

namespace ornis {

namespace {

// One edit of the form: its page, label, control name and column.
struct TEditDef {
  // The 1-based tab number; BuildLayout uses widget(page - 1) and forms[page].
  int page;
  const char* label;
  const char* control;
  // The record's column name, which is also the key in edits_ and in the saved values.
  const char16_t* column;
  // When set, it equals the row's own page (1, 2 or 4), which also indexes lookup_.
  int lookup;   // the page whose postal-code lookup sits beside it (0 none)
  bool latin;   // numbers, web and e-mail: Latin input
};

// 23 rows in tab order; Columns() lists them in this order before the three non-edit columns.
const TEditDef kEdits[] = {
    {1, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "이름:"), "Edit11", u"이름", 0, false},
    {1, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "우편번호:"), "Edit12", u"집우편번호", 1, true},
    {1, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "집주소:"), "Edit13", u"집주소", 0, false},
    {1, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "전화번호:"), "Edit14", u"집전화번호", 0, true},
    {1, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "팩스번호:"), "Edit15", u"집팩스", 0, true},
    {1, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "휴대폰:"), "Edit16", u"휴대폰", 0, true},
    {1, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "홈페이지:"), "Edit17", u"홈페이지", 0, true},
    {1, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "전자우편:"), "Edit18", u"전자우편", 0, true},
    {2, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "회사:"), "Edit21", u"회사명", 0, false},
    {2, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "부서:"), "Edit22", u"부서", 0, false},
    {2, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "직위:"), "Edit23", u"직위", 0, false},
    {2, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "전화번호:"), "Edit24", u"회사전화", 0, true},
    {2, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "팩스번호:"), "Edit25", u"회사팩스", 0, true},
    {2, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "우편번호:"), "Edit26", u"회사우편번호", 2, true},
    {2, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "회사주소:"), "Edit27", u"회사주소", 0, false},
    {3, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "생년월일:"), "Edit31", u"생일", 0, true},
    {3, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "결혼기념일:"), "Edit32", u"결혼기념일", 0, true},
    {4, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "이름:"), "Edit41", u"발송이름", 0, false},
    {4, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "회사:"), "Edit42", u"발송회사", 0, false},
    {4, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "부서:"), "Edit43", u"발송부서", 0, false},
    {4, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "직위:"), "Edit44", u"발송직위", 0, false},
    {4, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "우편번호:"), "Edit45", u"발송우편번호", 4, true},
    {4, QT_TRANSLATE_NOOP("ornis::TfmAddMember", "주소:"), "Edit46", u"발송주소", 0, false},
};

// These columns are edited by the memo box, the honorific combo and the mailing-kind radios; kHome
// and kCompany are the two stored mailing-kind values.
const QString kMemo = QStringLiteral("메모");
const QString kHonorific = QStringLiteral("존칭");
const QString kMailingKind = QStringLiteral("발송구분");
const QString kHome = QStringLiteral("집");
const QString kCompany = QStringLiteral("회사");

// Turns a column literal of the tables into a QString for hash lookups and comparisons.
QString Col(const char16_t* c) { return QString::fromUtf16(c); }

// The postal-code and address edits of each page with a lookup.
struct TAddressPair {
  const char16_t* code;
  const char16_t* address;
};
// Maps a lookup page to its postal-code and address columns; any page other than 1 or 2 gets the
// mailing pair, which covers page 4.
TAddressPair AddressColumns(int page) {
  switch (page) {
    case 1: return {u"집우편번호", u"집주소"};
    case 2: return {u"회사우편번호", u"회사주소"};
    default: return {u"발송우편번호", u"발송주소"};
  }
}

}  // namespace

// Built once on the first call: the 23 edit columns, then memo, honorific and mailing kind, 26
// names in all.
const QStringList& TfmAddMember::Columns() {
  static const QStringList columns = [] {
    QStringList out;
    for (const TEditDef& d : kEdits) out << Col(d.column);
    out << kMemo << kHonorific << kMailingKind;
    return out;
  }();
  return columns;
}

TfmAddMember::TfmAddMember(DataCursor& members, bool isNew, TfmZipCode* zipCode, QWidget* parent)
    : QDialog(parent), members_(members), isNew_(isNew), zipCode_(zipCode) {
  setObjectName(QStringLiteral("fmAddMember"));
  setWindowTitle(tr("구성원 등록정보"));
  // OpenLink and LookupPostalCode are public hooks that a caller may replace after construction;
  // the link labels and the lookup read them at each use.
  OpenLink = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  if (zipCode_) {
    // The empty string passed to the prepare calls leaves the postal window without a starting
    // search text. An empty result from Run means cancelled or nothing found.
    LookupPostalCode = [this](bool byAddress) -> std::optional<TZipChoice> {
      if (byAddress)
        zipCode_->PrepareByAddress(QString());
      else
        zipCode_->PrepareByPostalCode(QString());
      return zipCode_->Run();
    };
  }
  // Load needs the widgets built first. DisableMissingColumns runs last so its lookup check sees
  // the LookupPostalCode set above.
  BuildLayout();
  Load();
  DisableMissingColumns();
}

TfmAddMember::~TfmAddMember() = default;

void TfmAddMember::BuildLayout() {
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl"));
  // Indexed by page number 1..4 so the table's page field is used directly; slot 0 and titles[0]
  // stay unused.
  QFormLayout* forms[5] = {};
  const char* titles[] = {"", QT_TR_NOOP("개인정보"), QT_TR_NOOP("회사정보"), QT_TR_NOOP("메모"), QT_TR_NOOP("발송정보")};
  for (int p = 1; p <= 4; ++p) {
    auto* page = new QWidget(pages_);
    forms[p] = new QFormLayout(page);
    pages_->addTab(page, tr(titles[p]));
  }
  for (const TEditDef& d : kEdits) {
    QWidget* page = pages_->widget(d.page - 1);
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(d.control));
    // Latin-only hints on the number, web and e-mail rows keep an input method from composing
    // other scripts there.
    edit->setInputMethodHints(d.latin ? Qt::ImhLatinOnly | Qt::ImhNoAutoUppercase : Qt::ImhNone);
    edits_.insert(Col(d.column), edit);
    const QString label = tr(d.label);
    if (d.lookup) {
      auto* button = new QPushButton(tr("우편번호"), page);
      button->setObjectName(QStringLiteral("btnZip%1").arg(d.lookup));
      // lookup_ is indexed by the row's lookup page, so lookup_[0] and lookup_[3] stay null.
      lookup_[d.lookup] = button;
      const int which = d.lookup;
      connect(button, &QPushButton::clicked, this, [this, which] { LookupAddress(which); });
      // The edit's menu holds the lookup alone, also on F2.
      auto* action = new QAction(tr("우편번호"), edit);
      action->setShortcut(Qt::Key_F2);
      // WidgetShortcut makes F2 act only while this edit has focus, so each of the three lookup
      // edits keeps its own F2.
      action->setShortcutContext(Qt::WidgetShortcut);
      connect(action, &QAction::triggered, this, [this, which] { LookupAddress(which); });
      edit->addAction(action);
      // CustomContextMenu replaces the edit's standard menu with one holding just the lookup
      // action.
      edit->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(edit, &QWidget::customContextMenuRequested, edit, [edit, action](const QPoint& pos) {
        QMenu menu(edit);
        menu.addAction(action);
        menu.exec(edit->mapToGlobal(pos));
      });
      auto* row = new QHBoxLayout;
      row->addWidget(edit, 1);
      row->addWidget(button);
      forms[d.page]->addRow(label, row);
    } else if (Col(d.column) == QStringLiteral("발송이름")) {
      combo41_ = new QComboBox(page);
      combo41_->setObjectName(QStringLiteral("ComboBox41"));
      // The honorifics are values of the record, not interface texts.
      combo41_->addItems({QStringLiteral("귀하"), QStringLiteral("귀우"), QStringLiteral("님 귀하"),
                          QStringLiteral("귀중"), QStringLiteral("님께")});
      auto* row = new QHBoxLayout;
      row->addWidget(edit, 1);
      row->addWidget(combo41_);
      forms[d.page]->addRow(label, row);
    } else if (Col(d.column) == QStringLiteral("홈페이지") || Col(d.column) == QStringLiteral("전자우편")) {
      auto* link = new QLabel(page);
      const bool mail = Col(d.column) == QStringLiteral("전자우편");
      link->setObjectName(mail ? QStringLiteral("lbMail") : QStringLiteral("lbHomePage"));
      link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
      // External opening is off, so clicks reach linkActivated and go to the OpenLink hook.
      link->setOpenExternalLinks(false);
      (mail ? lbMail_ : lbHomePage_) = link;
      connect(link, &QLabel::linkActivated, this, [this](const QString& href) {
        if (OpenLink) OpenLink(QUrl(href));
      });
      // Each change in these two edits rebuilds both link labels.
      connect(edit, &QLineEdit::textChanged, this, &TfmAddMember::UpdateLinks);
      auto* column = new QVBoxLayout;
      column->addWidget(edit);
      column->addWidget(link);
      forms[d.page]->addRow(label, column);
    } else {
      forms[d.page]->addRow(label, edit);
    }
  }
  // widget(2) is page 3 and widget(3) is page 4, matching forms[3] and forms[4].
  memo31_ = new QPlainTextEdit(pages_->widget(2));
  memo31_->setObjectName(QStringLiteral("Memo31"));
  forms[3]->addRow(tr("메 모:"), memo31_);

  auto* kindBox = new QWidget(pages_->widget(3));
  radio41_ = new QRadioButton(tr("집주소"), kindBox);
  radio41_->setObjectName(QStringLiteral("RadioButton41"));
  radio42_ = new QRadioButton(tr("회사주소"), kindBox);
  radio42_->setObjectName(QStringLiteral("RadioButton42"));
  // The company address is the default mailing kind.
  radio42_->setChecked(true);
  auto* kindRow = new QHBoxLayout(kindBox);
  kindRow->setContentsMargins(0, 0, 0, 0);
  kindRow->addWidget(radio41_);
  kindRow->addWidget(radio42_);
  kindRow->addStretch(1);
  forms[4]->addRow(tr("발송구분:"), kindBox);
  // The handler uses clicked, not toggled, so Load's setChecked does not recopy the mailing page
  // over stored data. Only a user choice or the sync button does.
  connect(radio41_, &QRadioButton::clicked, this, &TfmAddMember::SyncMailing);
  connect(radio42_, &QRadioButton::clicked, this, &TfmAddMember::SyncMailing);
  btnSync_ = new QPushButton(tr("동기"), pages_->widget(3));
  btnSync_->setObjectName(QStringLiteral("btnSync"));
  btnSync_->setToolTip(tr("발송구분에 따라 발송정보의 값들을 업데이트 합니다."));
  forms[4]->addRow(QString(), btnSync_);
  connect(btnSync_, &QPushButton::clicked, this, &TfmAddMember::SyncMailing);

  // Switching to the mailing page fills it once for a new member.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    // Tab index 3 is the mailing page. The first visit for a new member copies the data in.
    // Clearing AutoSync keeps later visits, and Confirm, from overwriting what the user then types
    // there.
    if (index == 3 && AutoSync) {
      AutoSync = false;
      SyncMailing();
    }
  });

  btnOK_ = new QPushButton(tr("확인"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnOK_->setDefault(true);
  btnCancel_ = new QPushButton(tr("취소"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  cbContinuous_ = new QCheckBox(tr("연속입력"), this);
  cbContinuous_->setObjectName(QStringLiteral("cbContinuous"));
  connect(btnOK_, &QPushButton::clicked, this, &TfmAddMember::Confirm);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cbContinuous_);
  buttons->addStretch(1);
  buttons->addWidget(btnOK_);
  buttons->addWidget(btnCancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);
  resize(460, 420);
}

QLineEdit* TfmAddMember::EditFor(const QString& column) const { return edits_.value(column); }

// Null for page 3, which has no lookup, and for numbers outside 1..4.
QPushButton* TfmAddMember::LookupButton(int page) const { return page >= 1 && page <= 4 ? lookup_[page] : nullptr; }

void TfmAddMember::Load() {
  // A new member starts blank apart from the honorific; only here is the continuous-entry box
  // shown.
  if (isNew_) {
    AutoSync = true;
    cbContinuous_->setVisible(true);
    cbContinuous_->setChecked(false);
    combo41_->setCurrentText(QStringLiteral("귀하"));
    UpdateLinks();
    return;
  }
  cbContinuous_->setVisible(false);
  AutoSync = false;
  const TMemberValues values = CurrentMemberValues(members_);
  for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
    // Blocking textChanged keeps UpdateLinks from running once per edit; it runs once below
    // instead.
    const QSignalBlocker block(it.value());
    it.value()->setText(values.value(it.key()).toString());
  }
  memo31_->setPlainText(values.value(kMemo).toString());
  // A stored honorific outside the list is shown as it is.
  const QString honorific = values.value(kHonorific).toString();
  // A stored value not among the five is appended and selected. An empty value gives index -1, so
  // no honorific is selected.
  if (combo41_->findText(honorific) < 0 && !honorific.isEmpty()) combo41_->addItem(honorific);
  combo41_->setCurrentIndex(combo41_->findText(honorific));
  (values.value(kMailingKind).toString() == kHome ? radio41_ : radio42_)->setChecked(true);
  UpdateLinks();
}

void TfmAddMember::DisableMissingColumns() {
  // A file whose table lacks a column of the form (dropped or converted)
  // still opens: that editor is disabled, the rest saves.
  for (auto it = edits_.cbegin(); it != edits_.cend(); ++it)
    if (!members_.FindField(it.key())) it.value()->setEnabled(false);
  if (!members_.FindField(kMemo)) memo31_->setEnabled(false);
  if (!members_.FindField(kHonorific)) combo41_->setEnabled(false);
  if (!members_.FindField(kMailingKind)) {
    radio41_->setEnabled(false);
    radio42_->setEnabled(false);
  }
  // A lookup button also needs its postal-code column and some lookup to call. For example, a
  // table without 회사우편번호 disables the page-2 button while 회사주소 stays editable.
  for (int page = 1; page <= 4; ++page) {
    if (!lookup_[page]) continue;
    const TAddressPair pair = AddressColumns(page);
    const bool usable = members_.FindField(Col(pair.code)) && (LookupPostalCode || zipCode_);
    lookup_[page]->setEnabled(usable);
  }
}

void TfmAddMember::UpdateLinks() {
  // Only a web page or a one-line address becomes a link; anything else is
  // shown as plain text.
  auto show = [](QLabel* label, const QString& text, const QUrl& url, const QString& hint) {
    // Returns at once when the label was not built.
    if (!label) return;
    if (url.isEmpty()) {
      label->setTextFormat(Qt::PlainText);
      label->setText(text);
      label->setToolTip(QString());
    } else {
      label->setTextFormat(Qt::RichText);
      // Both the encoded URL and the shown text are HTML-escaped, so characters such as < or & in
      // the typed text show literally instead of forming markup.
      label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                         .arg(QString::fromUtf8(url.toEncoded()).toHtmlEscaped(), text.toHtmlEscaped()));
      label->setToolTip(hint);
    }
  };
  const QString page = edits_.value(QStringLiteral("홈페이지"))->text();
  const QString mail = edits_.value(QStringLiteral("전자우편"))->text();
  // An empty URL from these helpers selects the plain-text branch of show.
  const QUrl pageUrl = HomePageLink(page);
  const QUrl mailUrl = MailLink(mail);
  show(lbHomePage_, page, pageUrl, pageUrl.toString());
  show(lbMail_, mail, mailUrl, mailUrl.toString());
}

void TfmAddMember::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first show resets to page 1 and focuses the name; showing the same dialog again keeps
  // the user's place.
  if (shown_) return;
  shown_ = true;
  pages_->setCurrentIndex(0);
  edits_.value(QStringLiteral("이름"))->setFocus();
}

// Overwrites every mailing edit: 발송이름 from 이름, then either the company page's values or, for the
// home kind, blank 발송회사/발송부서/발송직위 with the home code and address.
void TfmAddMember::SyncMailing() {
  auto text = [this](const char16_t* column) { return edits_.value(Col(column))->text(); };
  auto set = [this](const char16_t* column, const QString& value) { edits_.value(Col(column))->setText(value); };
  set(u"발송이름", text(u"이름"));
  if (radio41_->isChecked()) {
    set(u"발송회사", QString());
    set(u"발송부서", QString());
    set(u"발송직위", QString());
    set(u"발송우편번호", text(u"집우편번호"));
    set(u"발송주소", text(u"집주소"));
  } else {
    set(u"발송회사", text(u"회사명"));
    set(u"발송부서", text(u"부서"));
    set(u"발송직위", text(u"직위"));
    set(u"발송우편번호", text(u"회사우편번호"));
    set(u"발송주소", text(u"회사주소"));
  }
}

TMemberValues TfmAddMember::Values() const {
  TMemberValues values;
  // Values are keyed by column name, and the mailing kind is read from radio41_ alone because both
  // radios are enabled or disabled together.
  for (auto it = edits_.cbegin(); it != edits_.cend(); ++it)
    if (it.value()->isEnabled()) values.insert(it.key(), it.value()->text());
  if (memo31_->isEnabled()) values.insert(kMemo, memo31_->toPlainText());
  if (combo41_->isEnabled()) values.insert(kHonorific, combo41_->currentText());
  if (radio41_->isEnabled()) values.insert(kMailingKind, radio41_->isChecked() ? kHome : kCompany);
  return values;
}

void TfmAddMember::Confirm() {
  // AutoSync still set means the mailing page was never opened for this new member. Home data
  // wins, so with only 회사주소 filled the company kind is chosen; with nothing filled the radios keep
  // their state.
  if (AutoSync) {
    auto filled = [this](const char16_t* column) { return !edits_.value(Col(column))->text().isEmpty(); };
    if (filled(u"집우편번호") || filled(u"집주소"))
      radio41_->setChecked(true);
    else if (filled(u"회사우편번호") || filled(u"회사주소"))
      radio42_->setChecked(true);
    SyncMailing();
  }
  TMemberValues values = Values();
  // New records get Checked = false alongside the form's columns.
  if (isNew_) values.insert(QStringLiteral("Checked"), false);
  try {
    SaveMember(members_, isNew_, values);
  } catch (const DataError& e) {
    // Nothing typed is lost: the form stays open with the message.
    UserPrompts().ShowError(e.Message());
    return;
  }
  // AfterSave runs after every successful save, including before the form is cleared for the next
  // entry.
  if (AfterSave) AfterSave();
  // Continuous entry clears and re-arms the form for another new member instead of closing; the
  // mailing-kind radios keep their last state.
  if (isNew_ && cbContinuous_->isChecked()) {
    ClearEdits();
    AutoSync = true;
    pages_->setCurrentIndex(0);
    edits_.value(QStringLiteral("이름"))->setFocus();
    return;
  }
  accept();
}

void TfmAddMember::ClearEdits() {
  for (QLineEdit* e : std::as_const(edits_)) e->clear();
  memo31_->clear();
  // The honorific returns to its default.
  combo41_->setCurrentText(QStringLiteral("귀하"));
}

void TfmAddMember::LookupAddress(int page) {
  if (!LookupPostalCode) return;
  const TAddressPair pair = AddressColumns(page);
  QLineEdit* code = edits_.value(Col(pair.code));
  QLineEdit* address = edits_.value(Col(pair.address));
  // LookupKind != 0 means search by address. The first lookup (-1) searches by address; later ones
  // repeat the kind of the last choice, so kind 0 makes the next one search by postal code.
  const std::optional<TZipChoice> choice = LookupPostalCode(LookupKind != 0);
  // A cancelled lookup or one that found nothing leaves the typed address.
  if (!choice) return;
  LookupKind = choice->kind;
  // Empty parts of the choice leave the edit as it was, and a disabled address edit is never
  // filled.
  if (!choice->postalCode.isEmpty()) code->setText(choice->postalCode);
  if (!choice->address.isEmpty() && address->isEnabled()) address->setText(choice->address);
  address->setFocus();
  // On the home page the cursor is moved to the end of the address without a selection.
  if (page == 1) address->end(false);
}

}  // namespace ornis
