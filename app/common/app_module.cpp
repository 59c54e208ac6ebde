// SPDX-License-Identifier: MIT
#include "common/app_module.h"

#include <QCoreApplication>
#include <QLibrary>

#include <map>
#include <memory>
#include <string>

std::variant<QFunctionPointer, QString> moduleFunction(const char* module, const char* symbol) {
    // Beside the program as installed and as built: MORVANE_MODULE_DIR is
    // relative to the program's folder.
    static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
    std::unique_ptr<QLibrary>& library = loaded[module];
    if (!library)
        library = std::make_unique<QLibrary>(QCoreApplication::applicationDirPath() +
                                             QStringLiteral("/" MORVANE_MODULE_DIR "/") +
                                             QLatin1String(module));
    if (const QFunctionPointer function = library->resolve(symbol))
        return function;
    return library->errorString();
}
