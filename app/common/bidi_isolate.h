// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>

// A text inside Hebrew text, kept as a left-to-right run (between U+2066 and
// U+2069): a number, a path, a reason in another language.
inline QString isolated(const QString& text) {
    return QChar(0x2066) + text + QChar(0x2069);
}
