// SPDX-License-Identifier: MIT
#include "shell/startup_error.h"

#include "common/engine_text.h"
#include "morvane/number_text.h"

#include <QFileInfo>

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

// Builds the text reported when start-up fails. Both applicationErrorText overloads settle on a
// place and hand it to report(), which sets kind, module, place and message into one fixed layout.
// The overload that takes an exception also names its kind through typeName(), which falls back to
// the raw type name when demangling fails.
QString typeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return fromEngineText(status == 0 && demangled ? demangled.get() : type.name());
}

QString report(const QString& kind, const QString& moduleName, const QString& place,
               const std::string& message) {
    // One arg() call fills all four places, so a "%1" inside the message is not taken for a
    // placeholder.
    return QStringLiteral("Exception %1 in module %2 %3.\n%4")
        .arg(kind, moduleName, place, fromEngineText(morvane::errorReportText(message)));
}

} // namespace

QString applicationErrorText(const std::exception& error, const QString& moduleName,
                             const QString& step) {
    QString place = QStringLiteral("while %1").arg(step);
    if (const auto* startupError = dynamic_cast<const StartupError*>(&error)) {
        const std::source_location& where = startupError->where();
        place = QStringLiteral("at %1:%2 (%3)")
                    .arg(QFileInfo(fromEngineText(where.file_name())).fileName())
                    .arg(where.line())
                    .arg(fromEngineText(where.function_name()));
    }
    // typeid on this polymorphic reference gives the class that was thrown, such as
    // ThemeLoadError, not std::exception.
    return report(typeName(typeid(error)), moduleName, place, error.what());
}

QString applicationErrorText(const QString& moduleName, const QString& step) {
    return report(QStringLiteral("of an unknown kind"), moduleName,
                  QStringLiteral("while %1").arg(step), "Unknown error");
}
