#pragma once
// "구성원 등록정보": the fixed record form of address books, four pages of
// named columns, with the mailing data filled from the home or the company
// page and postal-code lookups for the three addresses.
#include <QDialog>
#include <QUrl>
#include <functional>
#include <optional>

#include "ui/datawindow/MemberRecord.h"
#include "ui/postal/ZipCodeWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ornis {

class DataCursor;

class TfmAddMember : public QDialog {
  Q_OBJECT

 public:
  // isNew: a new member (empty form, "연속입력" offered); otherwise the
  // cursor's current record is edited. zipCode: the postal-code window (may
  // be null: the lookup buttons are then disabled unless LookupPostalCode
  // is set).
  TfmAddMember(DataCursor& members, bool isNew, TfmZipCode* zipCode, QWidget* parent = nullptr);
  ~TfmAddMember() override;

  bool AutoSync = true;
  int LookupKind = -1;  // the postal-code search used last: -1 none yet, 0 by code, 1 by address

  // The postal-code lookup (by address when byAddress): the postal window by
  // default; nothing when it was cancelled or found nothing.
  std::function<std::optional<TZipChoice>(bool byAddress)> LookupPostalCode;
  // Opens a link of the home-page or e-mail label (the desktop by default).
  std::function<void(const QUrl&)> OpenLink;
  // The member is saved ("확인" without "연속입력" closes afterwards).
  std::function<void()> AfterSave;

  // "동기": the mailing page from the home or the company page.
  void SyncMailing();
  // "확인".
  void Confirm();
  // The lookup of a page: 1 home, 2 company, 4 mailing.
  void LookupAddress(int page);
  // The form's values by column name.
  TMemberValues Values() const;
  // The columns the form writes, in form order.
  static const QStringList& Columns();

  QTabWidget* PageControl() const { return pages_; }
  QLineEdit* EditFor(const QString& column) const;
  QPlainTextEdit* Memo31() const { return memo31_; }
  QComboBox* ComboBox41() const { return combo41_; }
  QRadioButton* RadioButton41() const { return radio41_; }
  QRadioButton* RadioButton42() const { return radio42_; }
  QCheckBox* cbContinuous() const { return cbContinuous_; }
  QPushButton* btnSync() const { return btnSync_; }
  QPushButton* btnOK() const { return btnOK_; }
  QPushButton* btnCancel() const { return btnCancel_; }
  QPushButton* LookupButton(int page) const;
  QLabel* HomePageLabel() const { return lbHomePage_; }
  QLabel* MailLabel() const { return lbMail_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();
  void Load();
  void ClearEdits();
  void UpdateLinks();
  void DisableMissingColumns();

  DataCursor& members_;
  bool isNew_;
  TfmZipCode* zipCode_;
  bool shown_ = false;
  QHash<QString, QLineEdit*> edits_;
  QTabWidget* pages_ = nullptr;
  QPlainTextEdit* memo31_ = nullptr;
  QComboBox* combo41_ = nullptr;
  QRadioButton* radio41_ = nullptr;
  QRadioButton* radio42_ = nullptr;
  QCheckBox* cbContinuous_ = nullptr;
  QPushButton* btnSync_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QPushButton* lookup_[5] = {};
  QLabel* lbHomePage_ = nullptr;
  QLabel* lbMail_ = nullptr;
};

}  // namespace ornis
