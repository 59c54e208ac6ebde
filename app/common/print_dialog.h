// SPDX-License-Identifier: MIT
#pragma once

#include "common/page_painter.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QString>

#include <algorithm>
#include <variant>

class QWidget;

// Qt's print dialog in a module of its own (common/app_module.h), loaded on
// the first printout, so that starting the program does not map
// QtPrintSupport: print_dialog_module.cpp is the module, print_dialog.cpp
// loads it. common/print_job is its one user.

// The page a printout is painted on: layout's paper and orientation, its
// margins no narrower than 10 mm. A printer's own least margins (often 3 to
// 5 mm) are where most printers cut, and a PDF's are none.
inline QPageLayout withSensibleMargins(const QPageLayout& layout) {
    constexpr qreal least = 10;
    const QMarginsF now = layout.margins(QPageLayout::Millimeter);
    const QMarginsF margins(std::max(now.left(), least), std::max(now.top(), least),
                            std::max(now.right(), least), std::max(now.bottom(), least));
    return QPageLayout(layout.pageSize(), layout.orientation(), margins, QPageLayout::Millimeter);
}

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
    QString fileName;   // ToFile: the file chosen
    QPageLayout layout; // withSensibleMargins
    int resolution = 0;
    QString printerName;
};

// Shows the dialog over owner; paints the pages itself when a printer was
// chosen, and returns what the user chose.
using RunPrintDialogFunction = PrintOutcome (*)(QWidget* owner, const PrintRequest& request,
                                                const PagePainter& paint);
inline constexpr char runPrintDialogSymbol[] = "morvaneRunPrintDialog";

// The module's entry point, loaded on the first call, or the reason why the
// module could not be loaded.
std::variant<RunPrintDialogFunction, QString> loadPrintDialog();
