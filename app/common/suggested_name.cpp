// SPDX-License-Identifier: MIT
#include "common/suggested_name.h"

#include "common/engine_text.h"

#include <QRegularExpression>

QString suggestedBaseName(const std::optional<ListedRun>& run) {
    if (!run)
        return QStringLiteral("morvane");
    static const QRegularExpression unsafe(QStringLiteral("[^0-9A-Za-z$+-]"));
    const std::string_view kind = morvane::kindName(run->kind);
    QString first = run->first;
    QString second = run->second;
    return QStringLiteral("morvane-%1-%2-%3")
        .arg(fromEngineText(kind), first.replace(unsafe, QStringLiteral("_")),
             second.replace(unsafe, QStringLiteral("_")));
}
