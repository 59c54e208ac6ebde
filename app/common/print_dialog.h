// SPDX-License-Identifier: MIT
#pragma once

#include "common/print_job.h"

#include <QPageLayout>
#include <QString>

class QWidget;

// Qt's print dialog in a module of its own (common/app_module.h), loaded on
// the first printout, so that starting the program does not map
// QtPrintSupport. common/print_job is its one user.

struct PrintRequest {
    QString title;
    QPageLayout::Orientation orientation;
    QString offeredFileName; // for the dialog's print to file
};

struct PrintOutcome {
    enum Choice {
        Cancelled,
        ToFile,       // print to file: the caller writes the PDF
        Printed,      // painted on the chosen printer
        PrinterFailed // the printer could not be started
    } choice = Cancelled;
    QString fileName; // ToFile: the file chosen
    QPageLayout layout;
    int resolution = 0;
    QString printerName;
};

// Shows the dialog over owner; paints the pages itself when a printer was
// chosen, and returns what the user chose.
using RunPrintDialogFunction = PrintOutcome (*)(QWidget* owner, const PrintRequest& request,
                                                const PagePainter& paint);
inline constexpr char runPrintDialogSymbol[] = "morvaneRunPrintDialog";
