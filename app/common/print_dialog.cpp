// SPDX-License-Identifier: MIT
#include "common/print_dialog.h"

#include "common/app_module.h"

// Resolves the dialog module's entry point, or passes on the failure text.
std::variant<RunPrintDialogFunction, QString> loadPrintDialog() {
    const std::variant<QFunctionPointer, QString> entry =
        moduleFunction("morvane_print", runPrintDialogSymbol);
    if (const QString* failure = std::get_if<QString>(&entry))
        return *failure;
    // The cast fits because the module asserts this exact type.
    return reinterpret_cast<RunPrintDialogFunction>(std::get<QFunctionPointer>(entry));
}
