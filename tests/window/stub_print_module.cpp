// SPDX-License-Identifier: MIT
// A print module of the tests' own: it shows no dialog and says the pages
// were painted on a printer, as a real printer's successful printout does.
#include "common/print_dialog.h"

// NOLINTNEXTLINE(clang-diagnostic-return-type-c-linkage)
extern "C" Q_DECL_EXPORT PrintOutcome morvaneRunPrintDialog(QWidget*, const PrintRequest&,
                                                            const PagePainter&) {
    PrintOutcome outcome;
    outcome.choice = PrintOutcome::Printed;
    outcome.printerName = QStringLiteral("stub");
    return outcome;
}
