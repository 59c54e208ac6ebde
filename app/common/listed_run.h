// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/sequence.h"

#include <QString>

#include <cstdint>

// The run whose rows the results list shows: its kind, the start texts it
// was given, their values and the decimal separator of its ratio texts.
struct ListedRun {
    morvane::TSequenceKind kind;
    QString first;
    QString second;
    std::int32_t firstValue;
    std::int32_t secondValue;
    char32_t decimalSeparator;
};
