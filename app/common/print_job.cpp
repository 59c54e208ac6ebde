// SPDX-License-Identifier: MIT
#include "common/print_job.h"

#include "common/app_title.h"
#include "common/bidi_isolate.h"
#include "common/failure_box.h"
#include "common/file_write.h"
#include "common/print_dialog.h"
#include "common/save_dialog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

// Turns a PagePainter's pages into a PDF file or a paper printout. printDocument loads the
// dialog's entry point, runs it and acts on the outcome it returns. For a printer, the pages are
// already painted by then; for a file, the outcome carries the name, layout and resolution, and
// writePdf does the painting. Either way paint runs at most once for a printDocument call, on a
// painter already begun.
std::optional<QString> writePdf(const QString& fileName, const QPageLayout& layout, int resolution,
                                const QString& title, const PagePainter& paint) {
    // Drawn in memory first: the file is then written whole or not at all,
    // as every other save.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends painter and then writer, in reverse order of declaration, before
        // pdf is handed to writeFile.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(resolution);
        writer.setTitle(title);
        writer.setCreator(runningApplicationTitle());
        QPainter painter;
        if (!painter.begin(&writer))
            return QCoreApplication::translate("PrintJob", "Could not make the PDF document");
        paint(painter, writer);
        if (!painter.end())
            return QCoreApplication::translate("PrintJob", "Could not finish the PDF document");
    }
    return writeFile(fileName, pdf);
}

bool printDocument(QWidget* owner, const QString& shownTitle, const QString& baseName,
                   QPageLayout::Orientation orientation, const PagePainter& paint) {
    // The document's name for the printer's queue and the PDF's title, which
    // a viewer shows as it is: without the marks that order the runs of the
    // Hebrew text on screen.
    static const QRegularExpression marks(
        QStringLiteral("[\u200E\u200F\u202A-\u202E\u2066-\u2069]"));
    const QString title = QString(shownTitle).remove(marks);
    const QString offered = QDir(saveFolder()).filePath(baseName + QStringLiteral(".pdf"));
    const std::variant<RunPrintDialogFunction, QString> entry = loadPrintDialog();
    if (const QString* failure = std::get_if<QString>(&entry)) {
        // The isolate characters around the reason keep its own direction from reordering the
        // sentence above it.
        failureBox(owner, QCoreApplication::translate("PrintJob", "Cannot print.\n%1")
                              .arg(QChar(0x2068) + *failure + QChar(0x2069)))
            ->exec();
        return false;
    }
    keepDialogStateForThisRun();
    const RunPrintDialogFunction run = std::get<RunPrintDialogFunction>(entry);
    const PrintOutcome outcome = run(owner, {title, orientation, offered}, paint);
    switch (outcome.choice) {
    // Cancelling gives false like a failure, but shows no box.
    case PrintOutcome::Cancelled:
        return false;
    case PrintOutcome::ToFile:
        // Comes before the write, so the chosen folder is passed on even when the save then fails.
        rememberSaveFolder(outcome.fileName);
        return reportedSave(
            owner, outcome.fileName,
            writePdf(outcome.fileName, outcome.layout, outcome.resolution, title, paint));
    case PrintOutcome::Printed:
        return true;
    // Leaves the switch for the failure box below, which the other choices never reach.
    case PrintOutcome::PrinterFailed:
        break;
    }
    failureBox(owner, QCoreApplication::translate("PrintJob", "Cannot print on the printer %1.")
                          .arg(isolated(outcome.printerName)))
        ->exec();
    return false;
}
