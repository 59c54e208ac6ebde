// SPDX-License-Identifier: MIT
#include "common/kind_captions.h"

#include <algorithm>

// Searches the menu-order table for the kind's row and converts its caption; the kind must have a
// row there.
QString kindCaption(morvane::TSequenceKind kind) {
    const auto* found = std::find_if(kindsInMenuOrder.begin(), kindsInMenuOrder.end(),
                                     [kind](const KindCaption& k) { return k.kind == kind; });
    Q_ASSERT(found != kindsInMenuOrder.end());
    return QString::fromUtf16(found->caption);
}
