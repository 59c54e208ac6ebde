// SPDX-License-Identifier: MIT
// The module that carries QtPrintSupport; see print_dialog.h.
#include "common/print_dialog.h"

#include "common/message_box.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <type_traits>

namespace {

// Qt's dialog tries the file it is to print to by opening it for appending,
// and removes it again when it was not there: a FIFO blocks that open until
// some reader comes (the program freezes), and a dangling link gets its
// target created, empty, and is itself removed. Such a target is refused
// before Qt opens it; the dialog stays open for another name.
bool refusedTarget(QPrintDialog& dialog) {
    const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!field || !field->isEnabled())
        return false; // a printer, not a file
    const QFileInfo target(field->text());
    const bool dangling = target.isSymLink() && !target.exists();
    const bool special = target.exists() && !target.isFile() && !target.isDir();
    if (!dangling && !special)
        return false;
    QString shown = field->text();
    for (QChar& c : shown)
        if (c.unicode() < 0x20)
            c = QChar(char16_t(0x2400 + c.unicode()));
    messageBox(
        QMessageBox::Warning, dialog.windowTitle(),
        QStringLiteral("\u2066%1\u2069 אינו קובץ רגיל (צינור, התקן או קישור לקובץ שאינו קיים).\n"
                       "בחרו שם אחר.")
            .arg(shown),
        BoxWords::Hebrew, &dialog)
        ->exec();
    return true;
}

} // namespace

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
    // The print button runs the target's check first, then Qt's own.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] {
            if (!refusedTarget(dialog))
                QMetaObject::invokeMethod(&dialog, "_q_checkFields");
        });
    }
    PrintOutcome outcome;
    if (dialog.exec() != QDialog::Accepted)
        return outcome;
    printer.setPageLayout(withSensibleMargins(printer.pageLayout()));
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
