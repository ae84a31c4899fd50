/*
 * Builds the preview window around a TdzPreview that already holds the recorded pages: a toolbar
 * of zoom, paging, printer and print actions, the page view below it, and a status bar at the
 * foot. Each toolbar action only forwards to the preview. The preview's OnPageChange signal drives
 * ShowPage, which keeps the page count and the paging actions current. The fit action's checked
 * state is shared by the zoom handlers, resizeEvent and showEvent: while it is checked, every
 * resize or show fits the page again, and zooming in or out unchecks it.
 */
#include "ui/report/DataPreview.h"

#include <QAction>
#include <QComboBox>
#include <QPageSetupDialog>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "print/TdzPreview.h"
#include "ui/preview/TdzPreviewView.h"

namespace ornis {

TfmDataPreview::TfmDataPreview(TdzPreview& preview, QWidget* owner) : QDialog(owner), preview_(preview) {
  setWindowTitle(tr("打印预览"));
  setMinimumSize(610, 550);
  preview_.MaxZoom = 400;
  preview_.MinZoom = 10;
  // The preview's margin guides are switched off for this window; the other margin settings are
  // written back as they were read.
  TdzMargins margins = preview_.Margins();
  margins.Visible = false;
  preview_.SetMargins(margins);

  bar_ = new QToolBar(this);
  view_ = new TdzPreviewView(preview_, this);
  status_ = new QStatusBar(this);
  status_->setSizeGripEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar_);
  layout->addWidget(view_, 1);
  layout->addWidget(status_);

  fit_ = bar_->addAction(tr("实际大小"));
  fit_->setCheckable(true);
  fit_->setChecked(true);
  zoomOut_ = bar_->addAction(tr("缩小"));
  zoomIn_ = bar_->addAction(tr("放大"));
  bar_->addSeparator();
  first_ = bar_->addAction(tr("第一页"));
  prior_ = bar_->addAction(tr("前一页"));
  next_ = bar_->addAction(tr("下一页"));
  last_ = bar_->addAction(tr("最后一页"));
  bar_->addSeparator();
  printers_ = new QComboBox(bar_);
  printers_->addItems(preview_.PrinterNames());
  // The list is filled in PrinterNames order, so a combo index is the same number as the preview's
  // printer index, both here and in SelectPrinter below.
  printers_->setCurrentIndex(preview_.PrinterIndex());
  printers_->setMinimumContentsLength(16);
  bar_->addWidget(printers_);
  setUp_ = bar_->addAction(tr("打印机设置"));
  print_ = bar_->addAction(tr("打印"));
  close_ = bar_->addAction(tr("关闭"));

  // The default set-up is a page set-up dialog on the preview's own printer. Its result is not
  // checked, so cancelling it simply leaves the printer as it was.
  SetUpPrinter = [this](TdzPreview& p) {
    QPageSetupDialog dialog(&p.Printer(), this);
    dialog.exec();
  };
  connect(&preview_, &TdzPreview::OnPageChange, this, &TfmDataPreview::ShowPage);
  connect(fit_, &QAction::triggered, this, [this] {
    preview_.ZoomToFit();
    fit_->setChecked(true);
  });
  connect(zoomOut_, &QAction::triggered, this, [this] {
    preview_.ZoomOut();
    fit_->setChecked(false);
  });
  connect(zoomIn_, &QAction::triggered, this, [this] {
    preview_.ZoomIn();
    fit_->setChecked(false);
  });
  connect(first_, &QAction::triggered, this, [this] { preview_.FirstPage(); });
  connect(prior_, &QAction::triggered, this, [this] { preview_.PriorPage(); });
  connect(next_, &QAction::triggered, this, [this] { preview_.NextPage(); });
  connect(last_, &QAction::triggered, this, [this] { preview_.LastPage(); });
  // activated is emitted only for a choice the user makes, so the setCurrentIndex call above does
  // not select the printer a second time.
  connect(printers_, &QComboBox::activated, this, [this](int index) { preview_.SelectPrinter(index); });
  connect(setUp_, &QAction::triggered, this, [this] {
    if (SetUpPrinter) SetUpPrinter(preview_);
  });
  connect(print_, &QAction::triggered, this, [this] {
    // The window is hidden while OnPrint records and prints. accept then closes it whether or not
    // OnPrint is set.
    hide();
    if (OnPrint) OnPrint();
    accept();
  });
  connect(close_, &QAction::triggered, this, &QDialog::reject);
  setWindowState(Qt::WindowMaximized);
  // Sets the status text and the paging actions for the page already shown, before any page change
  // arrives.
  ShowPage(preview_.PageNumber());
}

// For example, page 1 of 3 disables first and prior and enables next and last. With 1 of 1, or 0
// of 0, all four actions are off.
void TfmDataPreview::ShowPage(int page) {
  const int count = preview_.PageCount();
  status_->showMessage(tr("页: ") + QString::number(page) + QStringLiteral(" of ") + QString::number(count));
  first_->setEnabled(page > 1);
  prior_->setEnabled(page > 1);
  next_->setEnabled(page < count);
  last_->setEnabled(page < count);
}

void TfmDataPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // In fit mode a resize fits the page again; otherwise the page is only redrawn at the zoom it
  // already has.
  if (fit_->isChecked())
    preview_.ZoomToFit();
  else
    preview_.UpdatePageView();
}

void TfmDataPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Deferred to the event loop so that the fit, the focus and the status run after the show has
  // been processed and the view has its shown size.
  QTimer::singleShot(0, this, [this] {
    if (fit_->isChecked()) preview_.ZoomToFit();
    view_->setFocus();
    ShowPage(preview_.PageNumber());
  });
}

}  // namespace ornis
