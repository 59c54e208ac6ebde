// SPDX-License-Identifier: MIT
#pragma once

#include "common/engine_text.h"
#include "morvane/sequence.h"
#include "morvane/start_value.h"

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

// The run of kind from the start texts first and second, which are integers.
inline ListedRun listedRunOf(morvane::TSequenceKind kind, const QString& first,
                             const QString& second, char32_t decimalSeparator) {
    const auto value = [](const QString& text) {
        return morvane::StrToInt(toEngineText(text)).value_or(0);
    };
    return {kind, first, second, value(first), value(second), decimalSeparator};
}
