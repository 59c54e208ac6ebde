// SPDX-License-Identifier: MIT
#include "common/suggested_name.h"

#include "common/bidi_isolate.h"
#include "common/engine_text.h"
#include "common/kind_presentation.h"

#include <QCoreApplication>

// Builds the names a run is saved and printed under from its kind and its two start values, with a
// fixed file name for no run.
QString suggestedBaseName(const std::optional<ListedRun>& run) {
    if (!run)
        return QStringLiteral("morvane");
    return QStringLiteral("morvane-%1-%2-%3")
        .arg(fromEngineText(morvane::kindName(run->kind)))
        .arg(run->firstValue)
        .arg(run->secondValue);
}

QString printoutTitle(const ListedRun& run) {
    // The numbers are isolated so that right-to-left text around them cannot displace a minus
    // sign.
    return QCoreApplication::translate("SuggestedName", "%1 — first term %2, second term %3")
        .arg(kindCaption(run.kind), isolated(QString::number(run.firstValue)),
             isolated(QString::number(run.secondValue)));
}
