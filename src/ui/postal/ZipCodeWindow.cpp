/*
 * Runs the postal-code lookup dialog. The kind combo and keyword edit feed a ZipCodeSearch, whose
 * rows reach the table through ZipCodeModel, and whose current row decides whether OK and copy are
 * enabled. The database is either opened here and owned in connPostal_, or lent by the caller
 * through SetPostalData. After every search or data change, AfterSearch selects the current row,
 * shows a hint for missing data or a cut-off result, and refreshes the buttons. Run returns the
 * code and address only when the dialog is accepted with a row.
 */
#include "ui/postal/ZipCodeWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Prompts.h"
#include "data/DataConnection.h"
#include "data/DataError.h"
#include "data/postal/ZipCodeModel.h"

namespace ornis {

namespace {
constexpr int kZipColumnWidth = 70;
constexpr int kAddressColumnWidth = 354;
}  // namespace

TfmZipCode::TfmZipCode(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmZipCode"));
  BuildLayout();
  UpdateCaption();
  UpdateButtons();
}

TfmZipCode::~TfmZipCode() {
  // The view drops the model and the search drops its connection before the members go away, so
  // neither reads from a connection being released.
  dgResult_->setModel(nullptr);
  search_.SetConnection(nullptr);
}

void TfmZipCode::BuildLayout() {
  auto* lbKind = new QLabel(tr("검색구분:"), this);
  cbKind_ = new QComboBox(this);
  cbKind_->setObjectName(QStringLiteral("cbKind"));
  cbKind_->addItems({tr("우편번호"), tr("주소[동]")});
  lbKind->setBuddy(cbKind_);
  lbKeyword_ = new QLabel(tr("우편번호:"), this);
  lbKeyword_->setObjectName(QStringLiteral("lbKeyword"));
  edKeyword_ = new QLineEdit(this);
  edKeyword_->setObjectName(QStringLiteral("edKeyword"));
  lbKeyword_->setBuddy(edKeyword_);
  btnSearch_ = new QPushButton(tr("검색"), this);
  btnSearch_->setObjectName(QStringLiteral("btnSearch"));

  // The model reads its rows from search_, which is why search_ must outlive the view's use of the
  // model.
  model_ = new ZipCodeModel(&search_, this);
  dgResult_ = new QTableView(this);
  dgResult_->setObjectName(QStringLiteral("dgResult"));
  dgResult_->setModel(model_);
  dgResult_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dgResult_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgResult_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgResult_->setTabKeyNavigation(false);
  dgResult_->verticalHeader()->hide();
  // Rows are the font height plus 6 pixels.
  dgResult_->verticalHeader()->setDefaultSectionSize(dgResult_->fontMetrics().height() + 6);
  // Columns keep fixed widths of 70 and 354 instead of stretching; the dialog starts 70 + 354 + 60
  // = 484 pixels wide.
  dgResult_->horizontalHeader()->setStretchLastSection(false);
  dgResult_->setColumnWidth(ZipCodeModel::colZipCode, kZipColumnWidth);
  dgResult_->setColumnWidth(ZipCodeModel::colAddress, kAddressColumnWidth);
  // The filter turns Enter in the grid into Confirm.
  dgResult_->installEventFilter(this);

  lbHint_ = new QLabel(this);
  lbHint_->setObjectName(QStringLiteral("lbHint"));
  lbHint_->setWordWrap(true);

  btnCopy_ = new QPushButton(tr("클립보드로 복사"), this);
  btnCopy_->setObjectName(QStringLiteral("btnCopy"));
  rbCopyZipCode_ = new QRadioButton(tr("우편번호"), this);
  rbCopyZipCode_->setObjectName(QStringLiteral("rbCopyZipCode"));
  rbCopyZipCode_->setChecked(true);
  rbCopyAddress_ = new QRadioButton(tr("주소"), this);
  rbCopyAddress_->setObjectName(QStringLiteral("rbCopyAddress"));
  btnOK_ = new QPushButton(tr("확인"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnCancel_ = new QPushButton(tr("취소"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  // Enter belongs to the keyword edit and the grid, never to a button.
  for (QPushButton* b : {btnSearch_, btnCopy_, btnOK_, btnCancel_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  auto* top = new QHBoxLayout;
  top->addWidget(lbKind);
  top->addWidget(cbKind_);
  top->addSpacing(12);
  top->addWidget(lbKeyword_);
  top->addWidget(edKeyword_, 1);
  top->addWidget(btnSearch_);
  auto* copy = new QHBoxLayout;
  copy->addWidget(btnCopy_);
  copy->addWidget(rbCopyZipCode_);
  copy->addWidget(rbCopyAddress_);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(copy);
  bottom->addStretch();
  bottom->addWidget(btnOK_);
  bottom->addWidget(btnCancel_);
  auto* main = new QVBoxLayout(this);
  main->addLayout(top);
  main->addWidget(dgResult_, 1);
  main->addWidget(lbHint_);
  main->addLayout(bottom);
  resize(kZipColumnWidth + kAddressColumnWidth + 60, 380);

  // activated fires only on the user's choice, so SetKindControls calling setCurrentIndex does not
  // re-enter here.
  connect(cbKind_, &QComboBox::activated, this, [this](int kind) {
    SetKindControls(kind);
    edKeyword_->setFocus();
  });
  connect(btnSearch_, &QPushButton::clicked, this, &TfmZipCode::DoSearch);
  // Enter in the keyword searches and then moves focus to the results, where a second Enter
  // confirms.
  connect(edKeyword_, &QLineEdit::returnPressed, this, [this] {
    DoSearch();
    dgResult_->setFocus();
  });
  connect(dgResult_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) Confirm();
  });
  // Selecting a row makes it the search's current row, and the search's CurrentChanged in turn
  // refreshes the buttons.
  connect(dgResult_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) search_.SetCurrentRow(current.row());
          });
  connect(&search_, &ZipCodeSearch::CurrentChanged, this, &TfmZipCode::UpdateButtons);
  connect(btnOK_, &QPushButton::clicked, this, &TfmZipCode::Confirm);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnCopy_, &QPushButton::clicked, this, &TfmZipCode::CopyToClipboard);
}

bool TfmZipCode::OpenPostalData(const QString& homeFolder, const QString& userDatabase) {
  // The search lets go of the old connection before that connection is freed.
  search_.SetConnection(nullptr);
  connPostal_.reset();
  sample_ = false;
  const PostalChoice choice = ChoosePostalDatabase(homeFolder, userDatabase);
  bool opened = false;
  // With no path chosen nothing is opened, and the search is left without a connection.
  if (!choice.path.isEmpty()) {
    auto conn = std::make_unique<DataConnection>(QStringLiteral("connPostal"));
    try {
      sample_ = OpenPostalDatabase(*conn, choice.path).sample;
      // The connection is kept only after opening succeeded; on DataError the local one is freed
      // when the try scope ends.
      connPostal_ = std::move(conn);
      opened = true;
    } catch (const DataError&) {
      sample_ = false;  // shown as "no data" when searched
    }
  }
  search_.SetConnection(connPostal_.get());
  UpdateCaption();
  AfterSearch();
  return opened;
}

void TfmZipCode::SetPostalData(DataConnection* connection, bool sample) {
  // A lent connection is not owned: any owned one is freed and the pointer goes straight to the
  // search, so the caller keeps it alive.
  connPostal_.reset();
  sample_ = sample;
  search_.SetConnection(connection);
  UpdateCaption();
  AfterSearch();
}

void TfmZipCode::UpdateCaption() {
  // Only the project's sample rows: the caption says so.
  setWindowTitle(sample_ ? tr("우편번호 검색") + QStringLiteral(" - ") + tr("示例") : tr("우편번호 검색"));
}

void TfmZipCode::SetKindControls(int kind) {
  // Any kind other than zkAddress sets the postal-code controls, e.g. kind 5 shows the postal-code
  // item; the search still gets the raw kind.
  cbKind_->setCurrentIndex(kind == zkAddress ? zkAddress : zkPostalCode);
  lbKeyword_->setText(kind == zkAddress ? tr("읍/면/동:") : tr("우편번호:"));
  search_.SetKind(kind);
}

void TfmZipCode::PrepareByPostalCode(const QString& keyword) {
  SetKindControls(zkPostalCode);
  edKeyword_->setText(keyword.trimmed());
  // The text is trimmed first, so a keyword of only spaces closes the previous result instead of
  // searching.
  if (edKeyword_->text().isEmpty()) {
    search_.Close();
    AfterSearch();
  } else {
    DoSearch();
  }
}

void TfmZipCode::PrepareByAddress(const QString& keyword) {
  SetKindControls(zkAddress);
  edKeyword_->setText(keyword.trimmed());
  if (edKeyword_->text().isEmpty()) {
    search_.Close();
    AfterSearch();
  } else {
    DoSearch();
  }
}

void TfmZipCode::DoSearch() {
  // Kind and keyword are read from the controls each time, so the search matches what is on
  // screen.
  search_.SetKind(cbKind_->currentIndex());
  search_.SetKeyword(edKeyword_->text());
  try {
    search_.Search();
  } catch (const DataError& e) {
    UserPrompts().ShowError(e.Message());
  }
  AfterSearch();
}

void TfmZipCode::AfterSearch() {
  // With no current row the grid's selection is left as it is.
  if (search_.CurrentRow() >= 0) {
    dgResult_->selectionModel()->setCurrentIndex(model_->index(search_.CurrentRow(), 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    dgResult_->scrollTo(model_->index(search_.CurrentRow(), 0));
  }
  QString hint;
  if (search_.GetStatus() == ZipCodeSearch::Status::NoData) {
    hint = tr("설치된 우편번호 자료가 없습니다.");
  } else if (search_.HasMore()) {
    // The limit is formatted with English grouping, e.g. 1000 becomes 1,000, whatever the system
    // locale.
    hint = tr("처음 %1건만 표시합니다. 검색어를 더 입력하십시오.").arg(QLocale(QLocale::English).toString(search_.RowLimit()));
  }
  lbHint_->setText(hint);
  lbHint_->setVisible(!hint.isEmpty());
  UpdateButtons();
}

void TfmZipCode::UpdateButtons() {
  const bool row = search_.CurrentRow() >= 0;
  btnOK_->setEnabled(row);
  btnCopy_->setEnabled(row);
}

QString TfmZipCode::PostalCodeText() const { return search_.PostalCodeText(); }

QString TfmZipCode::AddressText() const { return search_.AddressText(); }

int TfmZipCode::SearchKind() const { return cbKind_->currentIndex(); }

void TfmZipCode::Confirm() {
  if (search_.CurrentRow() < 0) return;
  accept();
}

void TfmZipCode::CopyToClipboard() {
  const QString text = rbCopyAddress_->isChecked() ? AddressText() : PostalCodeText();
  if (text.isEmpty()) return;  // an empty result leaves the clipboard alone
  QGuiApplication::clipboard()->setText(text);
}

// Acceptance alone is not enough: a row must still be current.
bool TfmZipCode::Execute() { return exec() == QDialog::Accepted && search_.CurrentRow() >= 0; }

std::optional<TZipChoice> TfmZipCode::Run() {
  if (!Execute()) return std::nullopt;
  const TZipChoice choice{PostalCodeText(), AddressText(), SearchKind()};
  // A row whose code and address are both empty counts as no choice.
  if (choice.postalCode.isEmpty() && choice.address.isEmpty()) return std::nullopt;
  return choice;
}

void TfmZipCode::FollowWindow(QWidget* window) {
  if (!window) return;
  // Rejected only while shown, so a dialog already closed is not finished again.
  auto close = [this] {
    if (isVisible()) reject();
  };
  connect(window, &QObject::destroyed, this, close);
  // Besides destruction, a dialog also ends this one when it finishes.
  if (auto* dialog = qobject_cast<QDialog*>(window)) connect(dialog, &QDialog::finished, this, close);
}

void TfmZipCode::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Each activation puts the cursor back in the keyword edit.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) edKeyword_->setFocus();
}

void TfmZipCode::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  edKeyword_->setFocus();
}

bool TfmZipCode::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dgResult_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter is consumed even with no current row, where Confirm does nothing.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Confirm();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ornis
