#pragma once
// The postal-code window "우편번호 검색": a search kind, a keyword, the rows
// found, and the chosen code and address handed back to the record forms.
// It is made once and reused: a caller prepares it with a kind and a keyword,
// runs it modally and, on OK, reads PostalCodeText and AddressText.
//
//   fm->PrepareByAddress(town);               // or PrepareByPostalCode(code)
//   if (fm->Execute()) { code = fm->PostalCodeText(); address = fm->AddressText(); }
//   kind = fm->SearchKind();                   // the kind the user ended with
#include <QDialog>
#include <memory>
#include <optional>

#include "data/postal/PostalDatabase.h"
#include "data/postal/ZipCodeSearch.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace ornis {

class DataConnection;
class ZipCodeModel;

// What OK hands back.
struct TZipChoice {
  QString postalCode;
  QString address;
  int kind = zkPostalCode;
};

class TfmZipCode : public QDialog {
  Q_OBJECT

 public:
  explicit TfmZipCode(QWidget* parent = nullptr);
  ~TfmZipCode() override;

  // Opens the postal database in use (the user's, else the one installed
  // under homeFolder) on the window's own read-only connection. False when
  // there is none or it cannot be opened: the window then says that no
  // postal-code data is installed.
  bool OpenPostalData(const QString& homeFolder, const QString& userDatabase = UserPostalDatabase());
  // Searches another connection's TAZIP instead (not owned; null: none).
  void SetPostalData(DataConnection* connection, bool sample);
  bool SampleData() const { return sample_; }

  // Kind 0 / 1, its label, the trimmed keyword; searches at once when the
  // keyword is not empty, otherwise closes the previous result.
  void PrepareByPostalCode(const QString& keyword);
  void PrepareByAddress(const QString& keyword);
  // cZIPCODE of the current row ("" without one).
  QString PostalCodeText() const;
  // Kind 1: SI GU DONG; kind 0: cADDRESS, by the kind the rows were found
  // with ("" without a current row).
  QString AddressText() const;
  // The search kind of the combo box.
  int SearchKind() const;

  // Shows the window modally; true when the user confirmed a row.
  bool Execute();
  // Execute, and the choice when there is one: a cancelled window or an
  // empty result gives nothing, so the caller's fields stay as they are.
  std::optional<TZipChoice> Run();
  // The window closes (Cancel) when window closes or goes.
  void FollowWindow(QWidget* window);

  ZipCodeSearch& Search() { return search_; }

  // The controls, for the callers' tests.
  QComboBox* cbKind() const { return cbKind_; }
  QLabel* lbKeyword() const { return lbKeyword_; }
  QLineEdit* edKeyword() const { return edKeyword_; }
  QPushButton* btnSearch() const { return btnSearch_; }
  QTableView* dgResult() const { return dgResult_; }
  QLabel* lbHint() const { return lbHint_; }
  QPushButton* btnOK() const { return btnOK_; }
  QPushButton* btnCancel() const { return btnCancel_; }
  QPushButton* btnCopy() const { return btnCopy_; }
  QRadioButton* rbCopyZipCode() const { return rbCopyZipCode_; }
  QRadioButton* rbCopyAddress() const { return rbCopyAddress_; }

  // The search button / Enter in the keyword edit.
  void DoSearch();
  // "확인", a double click or Enter in the grid: OK when there is a row.
  void Confirm();
  // "클립보드로 복사".
  void CopyToClipboard();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void SetKindControls(int kind);
  void AfterSearch();
  void UpdateCaption();
  void UpdateButtons();

  ZipCodeSearch search_;
  ZipCodeModel* model_ = nullptr;
  std::unique_ptr<DataConnection> connPostal_;
  bool sample_ = false;

  QComboBox* cbKind_ = nullptr;
  QLabel* lbKeyword_ = nullptr;
  QLineEdit* edKeyword_ = nullptr;
  QPushButton* btnSearch_ = nullptr;
  QTableView* dgResult_ = nullptr;
  QLabel* lbHint_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QPushButton* btnCopy_ = nullptr;
  QRadioButton* rbCopyZipCode_ = nullptr;
  QRadioButton* rbCopyAddress_ = nullptr;
};

}  // namespace ornis
