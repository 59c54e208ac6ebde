// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/sequence.h"

#include <QString>

// The run whose rows the results list shows: its kind, the start texts it
// was given and the decimal separator of its ratio texts.
struct ListedRun {
    morvane::TSequenceKind kind;
    QString first;
    QString second;
    char32_t decimalSeparator;
};
