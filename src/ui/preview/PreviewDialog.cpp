/*
 * Builds and drives the label print preview window around a TdzPreview and a QPrinter that the
 * caller owns. The constructor sets the preview's zoom limits, shadow, margins and header/footer,
 * lays out a tool bar, a TdzPreviewView and a status bar, and connects each action to a preview
 * call. The preview's page signals refresh the status line and the paging buttons. Keys and wheel
 * turns reach HandleKey and HandleWheel through keyPressEvent and through an event filter on the
 * view and its viewport. The checked fit action means "keep the page fitted": any manual zoom
 * unchecks it, and resizes refit the page only while it is checked.
 */
#include "ui/preview/PreviewDialog.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/Prompts.h"
#include "print/TdzPreview.h"
#include "ui/preview/TdzPreviewView.h"
#include "ui/print/CurrentPrinter.h"

namespace ornis {

TfmPreview::TfmPreview(TdzPreview& preview, QPrinter& printer, QWidget* parent)
    : QDialog(parent), preview_(preview), printer_(printer) {
  setObjectName(QStringLiteral("fmPreview"));
  setWindowTitle(tr("打印预览"));
  setMinimumSize(610, 550);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

  // The preview component as this window shows it.
  preview_.MaxZoom = 400;
  preview_.MinZoom = 20;
  preview_.ZoomIncrement = 20;
  TdzShadow shadow = preview_.Shadow();
  shadow.Width = 2;
  preview_.SetShadow(shadow);
  TdzMargins margins = preview_.Margins();
  margins.Visible = false;
  margins.Pen = TdzPen{clSilver, psDot, 1};
  preview_.SetMargins(margins);
  const TdzFont headerFont{clBlack, QStringLiteral("Arial"), 12, 0};  // 16 pixels at 96 per inch
  preview_.Header().SetCaption(QStringLiteral("Page {PAGE} of {NUMPAGES}"));
  preview_.Footer().SetCaption(QStringLiteral("Page {PAGE} of {NUMPAGES} - {DATE}  {TIME}"));
  // Header and Footer are cast to their common TdzHeaderFooter base so the braced list has a
  // single element type for the range-for.
  for (TdzHeaderFooter* part : {static_cast<TdzHeaderFooter*>(&preview_.Header()),
                                static_cast<TdzHeaderFooter*>(&preview_.Footer())}) {
    part->SetFont(headerFont);
    part->SetShowLine(true);
    part->SetVisible(false);
  }
  preview_.Options.PrintColor = dzColor;
  preview_.Options.DitherType = dzNone;
  // The job title until the preview command gives the design's.
  if (preview_.Title.isEmpty()) preview_.Title = QStringLiteral("Pavorin Ornis Flex 6");

  bar_ = new QToolBar(this);
  bar_->setObjectName(QStringLiteral("ToolBar"));
  bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  view_ = new TdzPreviewView(preview_, this);
  view_->setObjectName(QStringLiteral("Preview"));
  view_->setToolTip(tr("打印预览"));
  view_->setFocusPolicy(Qt::StrongFocus);
  auto* statusBar = new QStatusBar(this);
  statusBar->setSizeGripEnabled(false);
  status_ = new QLabel(statusBar);
  status_->setObjectName(QStringLiteral("StatusText"));
  statusBar->addWidget(status_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar_);
  layout->addWidget(view_, 1);
  layout->addWidget(statusBar);

  // Starts checked to match the ZoomToFit done at the end of the constructor.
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
  printerList_ = new QComboBox(bar_);
  printerList_->setObjectName(QStringLiteral("PrinterList"));
  printerList_->setFixedWidth(200);
  printerList_->setPlaceholderText(NoPrinterText());
  bar_->addWidget(printerList_);
  setup_ = bar_->addAction(tr("打印机设置"));
  bar_->addSeparator();
  cutLines_ = bar_->addAction(tr("切割线"));
  cutLines_->setToolTip(tr("切割线印刷"));
  cutLines_->setCheckable(true);
  print_ = bar_->addAction(tr("打印"));
  close_ = bar_->addAction(tr("关闭"));

  // Triggering a checkable action toggles it, so a click while already fitted would uncheck it;
  // forcing it back on keeps fit a state rather than a switch.
  connect(fit_, &QAction::triggered, this, [this] {
    preview_.ZoomToFit();
    fit_->setChecked(true);
  });
  connect(zoomOut_, &QAction::triggered, this, [this] { Zoom(false); });
  connect(zoomIn_, &QAction::triggered, this, [this] { Zoom(true); });
  connect(first_, &QAction::triggered, this, [this] { preview_.FirstPage(); });
  connect(prior_, &QAction::triggered, this, [this] { preview_.PriorPage(); });
  connect(next_, &QAction::triggered, this, [this] { preview_.NextPage(); });
  connect(last_, &QAction::triggered, this, [this] { preview_.LastPage(); });
  // activated fires only on a user choice, so the setCurrentIndex inside FillPrinterList never
  // selects a printer again.
  connect(printerList_, &QComboBox::activated, this, &TfmPreview::PrinterChosen);
  connect(setup_, &QAction::triggered, this, [this] {
    // The list is rebuilt only when the set-up dialog was confirmed, so the selection follows any
    // printer change made there.
    if (RunPrinterSetup(printer_, this)) FillPrinterList();
  });
  // toggled also fires when SetPrintCutLines changes the check state, so the callback sees
  // programmatic changes too.
  connect(cutLines_, &QAction::toggled, this, [this](bool on) {
    preview_.PrintLabelLayout = on;
    if (OnPrintCutLinesChange) OnPrintCutLinesChange(on);
  });
  connect(print_, &QAction::triggered, this, [this] { PrintPages(); });
  connect(close_, &QAction::triggered, this, &QDialog::reject);
  // OnPageChange passes the page number, whereas OnNewPage does not, so that handler reads
  // PageNumber instead.
  connect(&preview_, &TdzPreview::OnPageChange, this, [this](int page) {
    ShowStatus(page);
    UpdatePageButtons();
  });
  connect(&preview_, &TdzPreview::OnNewPage, this, [this] {
    ShowStatus(preview_.PageNumber());
    UpdatePageButtons();
  });
  // Keys arrive at the focused view, but QAbstractScrollArea delivers wheel events to its
  // viewport, so both objects need the filter.
  view_->installEventFilter(this);
  view_->viewport()->installEventFilter(this);

  // Creation: no sheet text yet, the printers, the page fitted.
  SheetStatusText.clear();
  FillPrinterList();
  preview_.ZoomToFit();
  UpdatePageButtons();
  setWindowState(Qt::WindowMaximized);
}

TfmPreview::~TfmPreview() {
  // The preview outlives this window: nothing of it may call back here.
  disconnect(&preview_, nullptr, this, nullptr);
}

// setChecked emits toggled only when the state changes; the direct assignment also covers the case
// where the action was already in that state.
void TfmPreview::SetPrintCutLines(bool on) { cutLines_->setChecked(on); preview_.PrintLabelLayout = on; }

bool TfmPreview::PrintCutLines() const { return cutLines_->isChecked(); }

void TfmPreview::SetImagePrintMode(int mode) { preview_.ImagePrintMode = mode; }

// The PDF entry is always appended after the installed queues, so it is the last item; with no
// queues it is index 0.
int TfmPreview::PdfEntryIndex() const { return printerList_->count() - 1; }

void TfmPreview::FillPrinterList() {
  const QStringList names = InstalledPrinterNames();
  printerList_->clear();
  printerList_->addItems(names);
  printerList_->addItem(tr("PDF 文件"));
  // The current printer; with no printer installed nothing is selected.
  const int index = HasPrinterQueue(printer_) ? static_cast<int>(names.indexOf(printer_.printerName())) : -1;
  printerList_->setCurrentIndex(index);
}

void TfmPreview::PrinterChosen(int index) {
  // The PDF entry and anything past it leave the printer unchanged.
  if (index < 0 || index >= PdfEntryIndex()) return;  // the PDF entry asks for its file when printing
  const QString name = printerList_->itemText(index);
  if (!SelectPrinterQueue(printer_, name)) {
    // Removed since the list was filled.
    UserPrompts().ShowInfo(QStringLiteral("TdzPreview Error...\n\n") + QStringLiteral("Printer index is out of range."));
    FillPrinterList();
    return;
  }
  // Listeners on the preview learn of the new printer first, then the page view is laid out again
  // for it.
  emit preview_.OnChangePrinter();
  preview_.UpdatePageView();
}

void TfmPreview::ShowStatus(int page) {
  // For example, page 2 of 5 with sheet text "S" reads "页: 2 of 5 [S]".
  QString text = tr("页: ") + QString::number(page) + QStringLiteral(" of ") + QString::number(preview_.PageCount());
  if (!SheetStatusText.isEmpty()) text += QStringLiteral(" [") + SheetStatusText + QLatin1Char(']');
  status_->setText(text);
}

// With one page every paging button is off. Otherwise, for 5 pages: on page 1 only next/last are
// on, on page 3 all four are, and on page 5 only first/prior are.
void TfmPreview::UpdatePageButtons() {
  const int count = preview_.PageCount();
  const int page = preview_.PageNumber();
  if (count == 1) {
    for (QAction* a : {first_, prior_, next_, last_}) a->setEnabled(false);
    return;
  }
  first_->setEnabled(page != 1);
  prior_->setEnabled(page != 1);
  next_->setEnabled(page == 1 || page != count);
  last_->setEnabled(page == 1 || page != count);
}

void TfmPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first show fits, focuses and refreshes; later shows keep the user's zoom and page.
  if (shown_) return;
  shown_ = true;
  preview_.ZoomToFit();
  view_->setFocus();
  ShowStatus(preview_.PageNumber());
  UpdatePageButtons();
  // Once the window has its final (maximised) size.
  QTimer::singleShot(0, this, [this] {
    if (fit_->isChecked()) preview_.ZoomToFit();
  });
}

void TfmPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (fit_->isChecked())
    preview_.ZoomToFit();
  else
    preview_.UpdatePageView();  // re-centres the page at the current zoom
}

void TfmPreview::Zoom(bool in) {
  if (in)
    preview_.ZoomIn();
  else
    preview_.ZoomOut();
  // Unchecked so resizeEvent keeps the chosen zoom instead of refitting.
  fit_->setChecked(false);
}

bool TfmPreview::HandleKey(const QKeyEvent& event) {
  const bool ctrl = event.modifiers() & Qt::ControlModifier;
  switch (event.key()) {
    case Qt::Key_PageUp: preview_.PriorPage(); return true;
    case Qt::Key_PageDown: preview_.NextPage(); return true;
    case Qt::Key_Home: preview_.FirstPage(); return true;
    case Qt::Key_End: preview_.LastPage(); return true;
    // Key_Equal also counts as plus, since on many keyboards plus is Shift with the equals key.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      // Without Ctrl the key is passed on unhandled.
      if (!ctrl) return false;
      Zoom(true);
      return true;
    case Qt::Key_Minus:
      if (!ctrl) return false;
      Zoom(false);
      return true;
    default: return false;
  }
}

bool TfmPreview::HandleWheel(const QWheelEvent& event) {
  const int delta = event.angleDelta().y();
  // A purely horizontal wheel turn gives y 0 and is left to normal scrolling.
  if (delta == 0) return false;
  if (event.modifiers() & Qt::ControlModifier) {
    Zoom(delta > 0);
    return true;
  }
  // While the page fits, the wheel turns the pages; otherwise it scrolls
  // and turns the page at either end.
  const QScrollBar* bar = view_->verticalScrollBar();
  // When the page can scroll, the wheel scrolls until it reaches an end. For example, wheeling
  // down with value 120 of maximum 300 returns false so the area scrolls, while at 300 it turns to
  // the next page.
  if (bar->maximum() > 0) {
    if (delta < 0 && bar->value() < bar->maximum()) return false;
    if (delta > 0 && bar->value() > bar->minimum()) return false;
  }
  if (delta < 0)
    preview_.NextPage();
  else
    preview_.PriorPage();
  return true;
}

void TfmPreview::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(*event)) return;
  QDialog::keyPressEvent(event);
}

bool TfmPreview::eventFilter(QObject* watched, QEvent* event) {
  // A true result consumes the event, so the view never sees a paging or zoom key.
  if (event->type() == QEvent::KeyPress && watched == view_) return HandleKey(*static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::Wheel && watched == view_->viewport())
    return HandleWheel(*static_cast<QWheelEvent*>(event));
  return QDialog::eventFilter(watched, event);
}

bool TfmPreview::PrintPages() {
  // Where to: the caller's choice, else the printer list.
  TPrintTarget target;
  // A caller-supplied chooser replaces the printer list entirely, including any Cancel it returns.
  if (ChoosePrintTarget) {
    target = ChoosePrintTarget(preview_);
  } else if (printerList_->currentIndex() == PdfEntryIndex()) {
    const QString path = UserPrompts().ChooseSaveFile(tr("PDF 文件"), tr("PDF 文件(*.pdf)|*.pdf"), QString(),
                                                      QStringLiteral("pdf"));
    // An empty path, from a cancelled save dialog, leaves no target, so nothing prints.
    if (!path.isEmpty()) target = TPrintTarget{TPrintTarget::PdfFile, path};
  } else if (HasPrinterQueue(printer_) && printerList_->currentIndex() >= 0) {
    target = TPrintTarget{TPrintTarget::Printer, QString()};
  } else {
    UserPrompts().ShowWarning(NoPrinterText());
  }
  if (target.kind == TPrintTarget::Cancel) return false;

  // The window is hidden before the pages are recorded again and printed, so it is off screen
  // during that work.
  hide();
  // Without a RecordForPrinter hook the pages print as they are shown.
  bool ok = !RecordForPrinter || RecordForPrinter(preview_);
  if (ok) {
    // The owner is raised because this window is now hidden.
    if (QWidget* owner = parentWidget()) owner->raise();
    if (target.kind == TPrintTarget::PdfFile)
      ok = preview_.PrintToPdf(target.pdfPath);
    else
      ok = PrintPreviewOn(preview_, printer_);
  }
  // accept runs whether or not printing succeeded, so Printed is how a caller tells the two cases
  // apart.
  printed_ = ok;
  accept();
  return ok;
}

}  // namespace ornis
