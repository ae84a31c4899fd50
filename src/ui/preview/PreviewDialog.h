#pragma once
// The preview window "打印预览" of label printing: the recorded pages in the
// preview component with zoom and paging (tool bar, keys and wheel), the
// printer list with a PDF file entry, the printer set-up, the cut-line
// switch and the print action, and a status line with the page and sheet.
#include <QDialog>
#include <functional>

#include "ui/print/PrintTarget.h"

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QToolBar;

namespace ornis {

class TdzPreview;
class TdzPreviewView;

class TfmPreview : public QDialog {
  Q_OBJECT

 public:
  // preview: the recorded pages (owned by the caller, kept for the
  // dialog's life); printer: the printer that printing and the set-up
  // dialog use (the program's current printer).
  TfmPreview(TdzPreview& preview, QPrinter& printer, QWidget* parent = nullptr);
  ~TfmPreview() override;

  // The sheet shown in the status line after the page ("[...]"), set by
  // the preview command before the window shows.
  QString SheetStatusText;
  // The cut-line switch: the preview's PrintLabelLayout and the main
  // window's PrintCutLines follow it.
  void SetPrintCutLines(bool on);
  bool PrintCutLines() const;
  std::function<void(bool)> OnPrintCutLinesChange;
  // Records every page again for the printer (with the margin corrections)
  // before printing; false ends the print. None: the pages print as shown.
  std::function<bool(TdzPreview&)> RecordForPrinter;
  // Replaces the choice by the printer list (the main window's seam for
  // scripted printing).
  std::function<TPrintTarget(TdzPreview&)> ChoosePrintTarget;
  // The picture print mode given to the preview at creation.
  void SetImagePrintMode(int mode);

  // The print action: chooses the target, hides the window, records the
  // pages again, prints them and closes the window. True when the pages
  // were printed.
  bool PrintPages();
  bool Printed() const { return printed_; }

  // The printer list: the installed queues, then the PDF file entry.
  QComboBox* PrinterList() const { return printerList_; }
  int PdfEntryIndex() const;
  // Fills the printer list again and selects the current printer.
  void FillPrinterList();

  // Tool bar items, the view and the status line, for tests.
  QAction* FitAction() const { return fit_; }
  QAction* ZoomOutAction() const { return zoomOut_; }
  QAction* ZoomInAction() const { return zoomIn_; }
  QAction* FirstAction() const { return first_; }
  QAction* PriorAction() const { return prior_; }
  QAction* NextAction() const { return next_; }
  QAction* LastAction() const { return last_; }
  QAction* SetupAction() const { return setup_; }
  QAction* CutLinesAction() const { return cutLines_; }
  QAction* PrintAction() const { return print_; }
  QAction* CloseAction() const { return close_; }
  TdzPreviewView* View() const { return view_; }
  QLabel* StatusText() const { return status_; }
  QToolBar* ToolBar() const { return bar_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowStatus(int page);
  void UpdatePageButtons();
  void PrinterChosen(int index);
  // Paging and zoom keys; true when the key was one of them.
  bool HandleKey(const QKeyEvent& event);
  bool HandleWheel(const QWheelEvent& event);
  void Zoom(bool in);

  TdzPreview& preview_;
  QPrinter& printer_;
  QToolBar* bar_;
  TdzPreviewView* view_;
  QLabel* status_;
  QComboBox* printerList_;
  QAction* fit_;
  QAction* zoomOut_;
  QAction* zoomIn_;
  QAction* first_;
  QAction* prior_;
  QAction* next_;
  QAction* last_;
  QAction* setup_;
  QAction* cutLines_;
  QAction* print_;
  QAction* close_;
  bool printed_ = false;
  bool shown_ = false;
};

}  // namespace ornis
