#pragma once
// The report's preview window "打印预览": the recorded pages with zoom and
// paging, the printer list, printer set-up, print and close. Printing hides
// the window, asks its owner to record every page again (OnPrint) and closes
// the window in any case.
#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QStatusBar;
class QToolBar;

namespace ornis {

class TdzPreview;
class TdzPreviewView;

class TfmDataPreview : public QDialog {
  Q_OBJECT

 public:
  TfmDataPreview(TdzPreview& preview, QWidget* owner = nullptr);

  // Records and prints the pages; set by the report dialog.
  std::function<void()> OnPrint;
  // The printer set-up dialog (tests replace it).
  std::function<void(TdzPreview&)> SetUpPrinter;

  QAction* FitAction() const { return fit_; }
  QAction* ZoomOutAction() const { return zoomOut_; }
  QAction* ZoomInAction() const { return zoomIn_; }
  QAction* FirstAction() const { return first_; }
  QAction* PriorAction() const { return prior_; }
  QAction* NextAction() const { return next_; }
  QAction* LastAction() const { return last_; }
  QAction* PrintAction() const { return print_; }
  QAction* CloseAction() const { return close_; }
  QComboBox* PrinterList() const { return printers_; }
  QStatusBar* StatusBar() const { return status_; }
  TdzPreviewView* View() const { return view_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowPage(int page);

  TdzPreview& preview_;
  TdzPreviewView* view_;
  QToolBar* bar_;
  QStatusBar* status_;
  QComboBox* printers_;
  QAction* fit_;
  QAction* zoomOut_;
  QAction* zoomIn_;
  QAction* first_;
  QAction* prior_;
  QAction* next_;
  QAction* last_;
  QAction* setUp_;
  QAction* print_;
  QAction* close_;
};

}  // namespace ornis
