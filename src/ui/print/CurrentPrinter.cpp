/*
 * Keeps one lazily made QPrinter for the whole program and wraps the print-service queries around
 * it: listing queues, pointing the printer at one, checking that it still names an installed
 * queue, and the set-up dialog. PrintPreviewOn sets the paper from the preview's page and drives
 * the preview's job: BeginPrintJob, then DrawPage for each page of each copy, then EndPrintJob
 * with the outcome.
 */
#include "ui/print/CurrentPrinter.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/Prompts.h"
#include "print/TdzPreview.h"

namespace ornis {

QPrinter& CurrentPrinter() {
  static QPrinter* printer = nullptr;
  if (!printer) {
    printer = new QPrinter(QPrinter::HighResolution);
    // Freed with the application, while the print service is still there.
    if (QCoreApplication* app = QCoreApplication::instance()) {
      // The keeper is a child of the application object and is destroyed with it; its destroyed
      // signal deletes the printer and clears the pointer, so a later call would make a new one.
      auto* keeper = new QObject(app);
      QObject::connect(keeper, &QObject::destroyed, [] {
        delete printer;
        printer = nullptr;
      });
    }
  }
  return *printer;
}

QStringList InstalledPrinterNames() { return QPrinterInfo::availablePrinterNames(); }

bool SelectPrinterQueue(QPrinter& printer, const QString& name) {
  if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull()) return false;
  // The result is true only when the printer ends up in native format with exactly the name asked
  // for.
  printer.setOutputFileName(QString());
  printer.setPrinterName(name);
  return printer.outputFormat() == QPrinter::NativeFormat && printer.printerName() == name;
}

bool HasPrinterQueue(const QPrinter& printer) {
  // The name is checked against the list as it is now, so a queue removed since it was chosen
  // fails here.
  return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty() &&
         InstalledPrinterNames().contains(printer.printerName());
}

QString NoPrinterText() { return QCoreApplication::translate("ornis::TfmPreview", "未安装打印机."); }

bool PrintPreviewOn(TdzPreview& preview, QPrinter& printer) {
  if (!HasPrinterQueue(printer)) {
    UserPrompts().ShowWarning(NoPrinterText());
    return false;
  }
  const int last = preview.PageCount();
  if (last < 1) return false;
  // The paper is the page the labels were laid out on, given upright; the
  // job turns it for a landscape preview.
  const bool landscape = preview.Orientation() == dzLandscape;
  // A landscape page has its width and height swapped: a 297 x 210 mm landscape page becomes 210 x
  // 297 mm paper.
  const Extended w = (landscape ? preview.PageHeight() : preview.PageWidth()).Millimetres();
  const Extended h = (landscape ? preview.PageWidth() : preview.PageHeight()).Millimetres();
  printer.setPageSize(QPageSize(QSizeF(static_cast<qreal>(w), static_cast<qreal>(h)), QPageSize::Millimeter));

  QPainter painter;
  int dpi = 0;
  QPoint offset;
  if (!preview.BeginPrintJob(printer, painter, dpi, offset)) return false;
  const int copies = std::max(1, preview.PrintCopies);
  const int total = copies * last;
  int printed = 0;
  bool ok = true;
  for (int copy = 0; copy < copies && ok; ++copy) {
    for (int n = 1; n <= last; ++n) {
      // Every page but the first of the whole job starts with newPage; 2 copies of 3 pages print
      // 1, 2, 3, 1, 2, 3 and report progress up to 6. A failed newPage ends both loops and
      // EndPrintJob gets false.
      if (printed > 0 && !printer.newPage()) {
        ok = false;
        break;
      }
      preview.DrawPage(painter, n, dpi, offset, true);
      ++printed;
      emit preview.OnPrintProgress(printed, total);
    }
  }
  return preview.EndPrintJob(printer, painter, ok);
}

bool RunPrinterSetup(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QCoreApplication::translate("ornis::TfmPreview", "打印机设置"));
  // Only the printer and its settings: the pages come from the preview.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace ornis
