// SPDX-License-Identifier: MIT
// The module that carries QtPrintSupport; see print_dialog.h.
#include "common/print_dialog.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <type_traits>

// C linkage only fixes the symbol's name: the program and the module are built
// together, by one compiler. NOLINTNEXTLINE(clang-diagnostic-return-type-c-linkage)
extern "C" Q_DECL_EXPORT PrintOutcome morvaneRunPrintDialog(QWidget* owner,
                                                            const PrintRequest& request,
                                                            const PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(request.title);
    printer.setPageOrientation(request.orientation);
    // The dialog's print to file offers this name; a default printer, when
    // there is one, stays the dialog's first choice.
    printer.setOutputFileName(request.offeredFileName);
    if (const QString name = QPrinterInfo::defaultPrinterName(); !name.isEmpty())
        printer.setPrinterName(name);

    QPrintDialog dialog(&printer, owner);
    // The whole document, always: no page range, selection or current page.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    PrintOutcome outcome;
    if (dialog.exec() != QDialog::Accepted)
        return outcome;
    outcome.layout = printer.pageLayout();
    outcome.resolution = printer.resolution();
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        outcome.choice = PrintOutcome::ToFile;
        outcome.fileName = printer.outputFileName();
        return outcome;
    }
    outcome.printerName = printer.printerName();
    QPainter painter;
    if (!painter.begin(&printer)) {
        outcome.choice = PrintOutcome::PrinterFailed;
        return outcome;
    }
    paint(painter, printer);
    outcome.choice = painter.end() ? PrintOutcome::Printed : PrintOutcome::PrinterFailed;
    return outcome;
}

// Compile-time check that the entry point has the type the loader expects.
static_assert(std::is_same_v<decltype(&morvaneRunPrintDialog), RunPrintDialogFunction>);
