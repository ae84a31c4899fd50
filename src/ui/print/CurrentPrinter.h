#pragma once
// The program's current printer, shared by the preview window, the printer
// set-up command and the margin test page, and printing a preview's pages
// on it. Printers are the queues of the system's print service.
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace ornis {

class TdzPreview;

// The current printer (the default queue when there is one), made on first
// use and kept while the program runs.
QPrinter& CurrentPrinter();

// The names of the installed printer queues, in the system's order.
QStringList InstalledPrinterNames();

// Makes printer print on the queue called name with that queue's defaults;
// false when no such queue is installed (printer unchanged).
bool SelectPrinterQueue(QPrinter& printer, const QString& name);

// True when printer names an installed queue (a job on it can start).
bool HasPrinterQueue(const QPrinter& printer);

// The message shown when there is no printer to print on.
QString NoPrinterText();

// Prints every page of preview on the printer queue of printer, PrintCopies
// times, the paper being the preview's page (orientation and job title as
// the preview says). With no queue to print on the user is told and
// nothing is printed; a job that fails is reported by the preview. True
// when the job was handed to the print service.
bool PrintPreviewOn(TdzPreview& preview, QPrinter& printer);

// The printer set-up dialog on printer (choice of printer, paper and its
// properties); true when it ended with OK.
bool RunPrinterSetup(QPrinter& printer, QWidget* parent);

}  // namespace ornis
